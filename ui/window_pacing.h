// The program's pacing: the settings as the Configure Game dialog holds them at the moment of use,
// and the one turn timer, whose ticks go to onTick.
#pragma once

#include <QTimer>

#include <functional>

#include "engine/rules/seam.h"
#include "ui/pacing_source.h"

namespace vistra {

class WindowPacing : public TurnPacing {
 public:
  WindowPacing();
  ~WindowPacing() override;

  // Where the settings are read from, set once at start-up; the defaults hold until then.
  void ReadFrom(const PacingSource& source) { source_ = &source; }
  // The tick of the turn timer, wired once at start-up.
  std::function<void()> onTick;
  QTimer& Timer() { return timer_; }

  PacingSettings Pacing() override;
  void StartTurnTimer(int periodMs) override;
  void StopTurnTimer() override;

 private:
  const PacingSource* source_ = nullptr;
  QTimer timer_;
};

}  // namespace vistra
