// The clock and the reseedable generator, which is all the card helpers need of the world.
#pragma once

#include <cstdint>

namespace vistra {

class ClockAndRandom {
 public:
  virtual ~ClockAndRandom() = default;

  // The clock in whole seconds.
  virtual std::int64_t ClockSeconds() = 0;
  virtual void SeedRandom(std::uint32_t seed) = 0;
  // A uniform non-negative number; callers reduce it with mod.
  virtual std::uint32_t NextRandom() = 0;
};

}  // namespace vistra
