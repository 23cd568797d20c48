// The cost of one AdjustPlayerScore: one record read, written back and made durable. Run on the
// file system of the build directory (a real disk) and on a RAM-backed tmpfs, where the flush is
// nearly free, to show how much of the cost is the wait for the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/executable_directory.h"
#include "players/core/player_table.h"

namespace {

using vistra::bench::ExecutableDirectory;

// A fresh table of four records in a private directory under base, removed afterwards.
class ScratchTable {
 public:
  explicit ScratchTable(const std::string& base) {
    std::string pattern = base + "/vistra-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      error_ = "cannot make a directory under " + base;
      return;
    }
    directory_ = pattern;
    const vistra::TableOpenResult opened =
        vistra::OpenPlayerTable(table_, directory_ + "/" + vistra::PlayerTableFileName);
    if (!opened.usable()) {
      error_ = opened.reason;
      return;
    }
    const vistra::TableIoResult appended =
        vistra::AppendPlayerRecord(table_, "Bench", {'b', 0, 0, 0});
    if (!appended.ok) error_ = appended.reason;
  }
  ~ScratchTable() {
    vistra::ClosePlayerTable(table_);
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  ScratchTable(const ScratchTable&) = delete;
  ScratchTable& operator=(const ScratchTable&) = delete;

  vistra::TableFile& table() { return table_; }
  const std::string& error() const { return error_; }

 private:
  std::string directory_;
  vistra::TableFile table_;
  std::string error_;
};

void AdjustOneScore(benchmark::State& state, const std::string& base) {
  ScratchTable scratch(base);
  if (!scratch.error().empty()) {
    state.SkipWithError(scratch.error().c_str());
    return;
  }
  int delta = 7;
  for (auto _ : state) {
    const vistra::TableIoResult result = vistra::AdjustPlayerScore(scratch.table(), 3, delta);
    if (!result.ok) {
      state.SkipWithError(result.reason.c_str());
      break;
    }
    delta = -delta;
  }
  state.SetLabel(base);
}

const bool kRegistered = [] {
  const std::string buildDirectory = ExecutableDirectory();
  benchmark::RegisterBenchmark("AdjustPlayerScore/build_dir", [buildDirectory](
                                                                  benchmark::State& state) {
    AdjustOneScore(state, buildDirectory);
  })->UseRealTime();
  benchmark::RegisterBenchmark("AdjustPlayerScore/tmpfs", [](benchmark::State& state) {
    AdjustOneScore(state, "/dev/shm");
  })->UseRealTime();
  return true;
}();

}  // namespace
