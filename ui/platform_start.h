// Starting on the window system. Without a display to show on (none set, or one that does not
// answer) Qt would abort with a page of its own; the game says so in one line and ends with
// status 1 instead, however it was started.
#pragma once

#include <QString>

namespace vistra {

// Held while the application object is being made: a window system that cannot be started ends
// the program with WindowSystemFailedText() on stderr and kStartUpFailedStatus. What Qt says
// meanwhile is kept back and passed on once the application is made, so a failed start prints
// nothing but that line.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  // The application is made: Qt's messages go where they went before, the kept ones first.
  void Started();
};

// The one line for a start without a display, naming the display that was set (its control
// characters shown as "?"), or that none was.
QString WindowSystemFailedText(const QString& display, const QString& waylandDisplay);

}  // namespace vistra
