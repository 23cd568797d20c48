// The history's tests need Qt's core application (the SQL driver is a plugin it finds).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

namespace {

class CoreAppEnvironment : public testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[24] = "vistra_history_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

testing::Environment* const kApp = testing::AddGlobalTestEnvironment(new CoreAppEnvironment);

}  // namespace
