// One QApplication for the whole test program, on the offscreen platform unless told otherwise,
// in Russian as the game starts.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>

#include <memory>

#include "tests/support/qt_printers.h"
#include "ui/language.h"

namespace vistra {

class QtAppEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app_ = std::make_unique<QApplication>(argc_, argv_);
    SetLanguage(Language::Russian);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "vistra_qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace vistra
