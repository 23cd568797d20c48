// Fixtures for the tests of the tool's parts: a fresh directory of the test's own, and a game
// table on the tool's own seam with no transcript and, only when asked for, a real player table.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/game_table.h"
#include "engine/opponents.h"
#include "engine/round.h"
#include "players/core/player_table.h"
#include "tests/support/endless_corner.h"
#include "tests/support/table_setup.h"
#include "tools/vistra_sim/sim_seam.h"
#include "tools/vistra_sim/transcript.h"

namespace vistra::sim::testing {

// Removed with everything in it at the end of the test; path() is empty if it could not be made.
class TempDir {
 public:
  TempDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vistra-sim-unit.XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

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
