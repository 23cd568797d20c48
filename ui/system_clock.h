// The program's clock and generator: the real clock in whole seconds, and a Mersenne twister that
// the engine reseeds from it.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>

#include "engine/rules/clock_random.h"

namespace vistra {

// The generator alone; the clock is the deriving class's.
class TwisterRandom : public ClockAndRandom {
 public:
  void SeedRandom(std::uint32_t seed) override { generator_.seed(seed); }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(generator_()); }

 private:
  std::mt19937 generator_;
};

class SystemClock : public TwisterRandom {
 public:
  // Seeded once at start-up as well, though every deal reseeds before it draws.
  SystemClock() { SeedRandom(static_cast<std::uint32_t>(ClockSeconds())); }
  std::int64_t ClockSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
};

}  // namespace vistra
