// The player list over a long table: a generated Table.Vistra of 10,000,000 records (170 MB)
// against one of the three computer players, each shown in the selection dialog and scrolled
// through by vistra-player-list in a process of its own. Reports the long table's memory over
// the short one's (the most the process ever took, each), and how long the long table took to
// open and to show its list.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "bench/executable_directory.h"
#include "bench/long_table.h"
#include "players/core/player_table.h"

namespace {

using vistra::bench::ExecutableDirectory;

constexpr int kLongTable = 10'000'000;

// A folder of its own holding a sound table of records: the computer players, then players
// "p<n>" with scores that differ.
class GeneratedTable {
 public:
  explicit GeneratedTable(int records) {
    std::string pattern = ExecutableDirectory() + "/vistra-list-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    ok_ = vistra::bench::AppendGeneratedRecords(folder_ + "/" + vistra::PlayerTableFileName, 0,
                                                records);
  }
  ~GeneratedTable() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  GeneratedTable(const GeneratedTable&) = delete;
  GeneratedTable& operator=(const GeneratedTable&) = delete;

  bool ok() const { return ok_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  bool ok_ = false;
};

struct ListRun {
  bool ok = false;
  long rows = 0, readable = 0, beforeKb = 0, rssKb = 0, hwmKb = 0;
  double openedSeconds = 0, shownSeconds = 0;
};

// Runs the helper over the folder and reads its one line.
ListRun RunList(const std::string& folder) {
  ListRun run;
  const std::optional<std::string> output =
      vistra::bench::RunHelper(ExecutableDirectory() + "/vistra-player-list", folder);
  if (!output) return run;
  std::istringstream in(*output);
  std::string word;
  in >> word >> run.rows >> word >> run.readable >> word >> run.openedSeconds >> word >>
      run.shownSeconds >> word >> run.beforeKb >> word >> run.rssKb >> word >> run.hwmKb;
  run.ok = static_cast<bool>(in);
  return run;
}

void BM_PlayerListOfTenMillionRecords(benchmark::State& state) {
  const GeneratedTable shortTable(vistra::kComputerPlayerCount);
  const GeneratedTable longTable(kLongTable);
  if (!shortTable.ok() || !longTable.ok()) {
    state.SkipWithError("the tables could not be written");
    return;
  }
  ListRun empty, full;
  for (auto _ : state) {
    empty = RunList(shortTable.folder());
    full = RunList(longTable.folder());
    if (!empty.ok || !full.ok || full.rows != kLongTable) {
      state.SkipWithError("vistra-player-list failed");
      return;
    }
  }
  constexpr double kMB = 1024.0;
  state.counters["rows"] = static_cast<double>(full.rows);
  state.counters["rows_read"] = static_cast<double>(full.readable);
  state.counters["short_peak_MB"] = static_cast<double>(empty.hwmKb) / kMB;
  state.counters["long_peak_MB"] = static_cast<double>(full.hwmKb) / kMB;
  state.counters["extra_MB"] = static_cast<double>(full.hwmKb - empty.hwmKb) / kMB;
  state.counters["long_open_s"] = full.openedSeconds;
  state.counters["long_shown_s"] = full.shownSeconds;
  state.counters["short_shown_s"] = empty.shownSeconds;
}
BENCHMARK(BM_PlayerListOfTenMillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
