// Fixtures for the tests of the tool's parts: a fresh directory of the test's own, and a game
// table on the tool's own seam with no transcript and, only when asked for, a real player table.
#pragma once

#include <string>

#include "engine/rules/game_table.h"
#include "engine/rules/opponents.h"
#include "engine/rules/round.h"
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

  // A fresh two-to-four seat round, dealt by the engine itself.
  GameState& Deal(int players) {
    table.state.PlayerCount = players;
    DealRound(table, 0);
    return table.state;
  }

  TempDir dir;
  TableFile file;
  Transcript transcript;
  SimSeam seam;
  GameTable table;
};

using vistra::testing::SetUpEndlessCorner;

}  // namespace vistra::sim::testing
