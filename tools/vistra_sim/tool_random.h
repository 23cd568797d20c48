// The tool's own choices (opponents, clicks, pacing), drawn from a generator of their own so that
// they never disturb the engine's random numbers.
#pragma once

#include <cstdint>
#include <random>

namespace vistra::sim {

class ToolRandom {
 public:
  explicit ToolRandom(std::uint64_t seed) : generator_(seed) {}
  // A number lo..hi, both included.
  int Between(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(generator_() % span);
  }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace vistra::sim
