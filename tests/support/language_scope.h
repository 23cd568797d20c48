// A test's language: chosen for the test's scope, and the one before it put back at its end.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "ui/language.h"

namespace vistra::testing {

class LanguageScope {
 public:
  explicit LanguageScope(Language language) : before_(CurrentLanguage()) { Choose(language); }
  ~LanguageScope() { Choose(before_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

  // Chooses it as the menu does, and lets every window hear of it before going on.
  static void Choose(Language language) {
    SetLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

 private:
  Language before_;
};

}  // namespace vistra::testing
