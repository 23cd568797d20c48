/*
 * Passes each timeout of one QTimer to onTick and asks source_ for the settings afresh on every
 * call.
 */
#include "ui/window_pacing.h"

namespace vistra {

WindowPacing::WindowPacing() {
  timer_.setObjectName("TurnTimer");
  // onTick is looked up at each timeout, so it may be set after construction; ticks before that do
  // nothing.
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (onTick) onTick();
  });
}

WindowPacing::~WindowPacing() { timer_.stop(); }

PacingSettings WindowPacing::Pacing() {
  return source_ != nullptr ? source_->Pacing() : PacingSettings{};
}

// A timer already running starts over with the new period.
void WindowPacing::StartTurnTimer(int periodMs) { timer_.start(periodMs); }

void WindowPacing::StopTurnTimer() { timer_.stop(); }

}  // namespace vistra
