// What one running game acts on: the state record, the score sheet, and the seam to the window.
#pragma once

#include "game_state.h"
#include "score_sheet.h"
#include "seam.h"

namespace vistra {

struct GameTable {
  explicit GameTable(EngineSeam& s) : seam(s) {}
  GameState state{};
  ScoreSheet sheet{};
  EngineSeam& seam;
};

}  // namespace vistra
