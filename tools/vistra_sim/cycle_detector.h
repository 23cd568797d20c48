// Tells the rules' one endless loop from a stall: the states after each computer step of one run
// of computer steps (no human turn in between); a state met twice in the run can only repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/game_state.h"

namespace vistra::sim {

std::uint64_t StateHash(const GameState& g);

class CycleDetector {
 public:
  // At most this many states are kept; a longer run is a stall anyway.
  explicit CycleDetector(std::size_t limit) : limit_(limit) {}

  // The state after a computer step; true when the same state was seen earlier in the run.
  bool SeenBefore(const GameState& g);
  // The human got the turn or the round ended: a new run begins.
  void Clear();
  std::size_t size() const { return states_.size(); }

 private:
  std::size_t limit_;
  std::vector<GameState> states_;
  std::unordered_multimap<std::uint64_t, std::size_t> byHash_;
};

}  // namespace vistra::sim
