// The one defined way out of a game the rules would play for ever: with nearly every card in
// the hands a computer seat can cover its own six and draw the same cards back in turn while the
// human never gets the turn. The engine watches each run of computer steps (the steps between two
// moments, seen between inputs, at which the human holds the turn or no round is under way) and
// ends the game when a state of the run comes back (endless_watch.h). Here: the states seen.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/rules/game_state.h"

namespace vistra {

class EndlessGameDetector {
 public:
  // States kept per run. A longer run starts its record afresh, so memory stays bounded and a
  // loop shorter than this is still found.
  static constexpr std::size_t kMaxStates = 1024;

  // The state after a computer step; true when it was already met in this run.
  bool SeenBefore(const GameState& g);
  // A new run begins.
  void Clear() { seen_.clear(); }
  std::size_t size() const { return seen_.size(); }
  // The run's states, sorted, and the run taken up again from them (a game kept between runs).
  std::vector<std::string> Keys() const;
  void Restore(const std::vector<std::string>& keys);

 private:
  std::unordered_set<std::string> seen_;
};

// The state as the rules read it, in bytes: every field, and of each card array only the
// positions its count uses (what lies beyond is a left-over that no rule reads). Two states give
// the same key exactly when no rule can tell them apart.
std::string RunStateKey(const GameState& g);

}  // namespace vistra
