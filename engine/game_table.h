// What one running game acts on: the state record, the score sheet, and the seam to the window.
#pragma once

#include "engine/game_state.h"
#include "engine/score_sheet.h"
#include "engine/seam.h"

namespace vistra {

struct GameTable {
  explicit GameTable(EngineSeam& s) : seam(s) {}
  GameState state{};
  ScoreSheet sheet{};
  EngineSeam& seam;
};

}  // namespace vistra
