// The clock of a test that builds the main window: whole seconds from the one the test chose, a
// second further at every reading, so that a game's deals differ and yet every run plays the
// same game. The generator is the program's.
#pragma once

#include <cstdint>

#include "ui/system_clock.h"

namespace vistra::testing {

class ChosenClock : public TwisterRandom {
 public:
  explicit ChosenClock(std::int64_t firstSecond) : next(firstSecond) {}
  std::int64_t ClockSeconds() override { return next++; }
  std::int64_t next;
};

}  // namespace vistra::testing
