// The player list over a long table: a generated Table.Vistra of 10,000,000 records (170 MB)
// against one of the three computer players, each shown in the selection dialog and scrolled
// through by vistra-player-list in a process of its own. Reports the long table's memory over
// the short one's (the most the process ever took, each), and how long the long table took to
// open and to show its list.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/executable_directory.h"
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
    std::ofstream out(folder_ + "/" + vistra::PlayerTableFileName, std::ios::binary);
    std::vector<std::uint8_t> chunk;
    constexpr int kChunk = 65536;
    chunk.reserve(static_cast<std::size_t>(kChunk) * vistra::kPlayerRecordSize);
    for (int k = 0; k < records; ++k) {
      std::string name = k == 0 ? "Egor" : k == 1 ? "Vadim" : k == 2 ? "Nina" : "p";
      if (k >= 3) name += std::to_string(k);
      const vistra::PlayerRecord record =
          k < 3 ? vistra::MakePlayerRecord(name, vistra::ComputerPassword)
                : vistra::WithScoreAdded(vistra::MakePlayerRecord(name, {'x', 0, 0, 0}),
                                         k % 1000 - 500);
      chunk.insert(chunk.end(), record.begin(), record.end());
      if (chunk.size() >= static_cast<std::size_t>(kChunk) * vistra::kPlayerRecordSize ||
          k + 1 == records) {
        out.write(reinterpret_cast<const char*>(chunk.data()),
                  static_cast<std::streamsize>(chunk.size()));
        chunk.clear();
      }
    }
    ok_ = static_cast<bool>(out);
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
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return run;
  const std::string helper = ExecutableDirectory() + "/vistra-player-list";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::execl(helper.c_str(), helper.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  std::string output;
  std::array<char, 512> buffer{};
  for (ssize_t n; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return run;
  }
  std::istringstream in(output);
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
