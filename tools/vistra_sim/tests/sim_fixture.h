// Fixtures for the tests of the tool's parts: a fresh directory of the test's own, and a game
// table on the tool's own seam with no transcript and, only when asked for, a real player table.
#pragma once

#include <string>

#include "engine/rules/game_table.h"
#include "engine/rules/opponents.h"
#include "engine/table/table_input.h"
#include "players/core/player_table.h"
#include "tests/support/endless_corner.h"
#include "tests/support/table_setup.h"
#include "tests/support/temp_dir.h"
#include "tools/vistra_sim/sim_seam.h"
#include "tools/vistra_sim/transcript.h"

namespace vistra::sim::testing {

using vistra::testing::TempDir;

struct SimTable {
  explicit SimTable(std::int64_t clock = 1000, bool withTable = false)
      : seam(clock, file, transcript), table(seam) {
    seam.Watch(table.state);
    if (withTable) OpenPlayerTable(file, dir.file(PlayerTableFileName));
  }
  ~SimTable() { ClosePlayerTable(file); }
  SimTable(const SimTable&) = delete;
  SimTable& operator=(const SimTable&) = delete;

  // A fresh two-to-four seat round, dealt by the engine itself: the click on the felt between
  // rounds, led by a seat drawn at random (no seat went out before it), under pacing by the
  // timer, so that the deal's first play is the only one.
  GameState& Deal(int players) {
    GameState& g = table.state;
    g.PlayerCount = players;
    g.RoundActive = 0;
    g.GameOver = 0;
    g.HandCount = {0, 1, 1, 1, 1};
    table.sheet.Visible = true;
    seam.SetPacing({true, 500, false});
    OnInput(table, TableInput::Make(Move::Of(MoveKind::Deal)));
    return g;
  }

  TempDir dir;
  TableFile file;
  Transcript transcript;
  SimSeam seam;
  GameTable table;
};

using vistra::testing::SetUpEndlessCorner;

}  // namespace vistra::sim::testing
