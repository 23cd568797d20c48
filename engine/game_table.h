// What one running game acts on: the state record, the score sheet, the seam to the window, and
// the watch over the computer's steps.
#pragma once

#include "engine/endless_game.h"
#include "engine/game_state.h"
#include "engine/score_sheet.h"
#include "engine/seam.h"

namespace vistra {

struct GameTable {
  explicit GameTable(EngineSeam& s) : seam(s) {}
  GameState state{};
  ScoreSheet sheet{};
  EngineSeam& seam;
  // The states of the present run of computer steps.
  EndlessGameDetector run{};
};

}  // namespace vistra
