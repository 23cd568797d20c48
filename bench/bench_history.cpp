// The history at the size of 10,000 real games, which vistra-sim plays into it once per run (on
// tmpfs when there is one): opening "Statistics" on it, from nothing to its first frame, over the
// table it was played on and over that table made 10,000,000 records long (each in a process of
// its own, for its memory), and the writes a game makes (a round, a game's beginning and end),
// each one transaction on the file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "bench/busy_table.h"
#include "bench/executable_directory.h"
#include "bench/long_table.h"
#include "history/core/history_file.h"
#include "history/game_history.h"
#include "history/history_reader.h"
#include "history/history_store.h"
#include "players/core/player_table.h"
#include "ui/statistics_window.h"

#include <unistd.h>
#include <QTableView>

namespace vistra {
namespace {

namespace fs = std::filesystem;
constexpr int kGames = 10000;

// A folder of vistra-sim's table and its history of kGames games, made at the first use.
class TenThousandGames {
 public:
  static TenThousandGames& Get() {
    static TenThousandGames games;
    return games;
  }
  bool ok() const { return ok_; }
  std::string Table() const { return (dir_ / PlayerTableFileName).string(); }
  std::string History() const { return (dir_ / HistoryFileName).string(); }
  fs::path Dir() const { return dir_; }

 private:
  TenThousandGames() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("vistra-bench-history-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    QProcess sim;
    sim.setWorkingDirectory(QString::fromStdString(dir_.string()));
    sim.start(VISTRA_SIM, {"--games", QString::number(kGames), "--players", "mixed", "--seed", "5",
                           "--history", HistoryFileName});
    ok_ = sim.waitForFinished(600000) && sim.exitCode() == 0;
  }
  ~TenThousandGames() { fs::remove_all(dir_); }
  fs::path dir_;
  bool ok_ = false;
};

using Clock = std::chrono::steady_clock;

// From the menu's command to the window's first frame: reading the table and every game,
// the figures of every player, the chosen one's chart and games, and painting it all.
void BM_StatisticsWindowOpens(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_history");
  TenThousandGames& games = TenThousandGames::Get();
  if (!games.ok()) {
    state.SkipWithError("vistra-sim could not fill the history");
    return;
  }
  TableFile table;
  OpenPlayerTable(table, games.Table());
  GameHistory history(games.History(), {});
  double slowest = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto* window = new StatisticsWindow(table, history);
    window->Reload();
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    slowest = std::max(slowest, ms);
    state.PauseTiming();
    if (window->Players()->model()->rowCount() < 4) state.SkipWithError("no players shown");
    delete window;
    state.ResumeTiming();
  }
  state.counters["slowest_ms"] = slowest;
  ClosePlayerTable(table);
}
BENCHMARK(BM_StatisticsWindowOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

constexpr int kLongTable = 10'000'000;

// A folder of its own beside the history's with a copy of its table and history; the table
// lengthened to `records` with generated players when it has fewer.
std::optional<fs::path> CopyOfTheGames(const TenThousandGames& games, const std::string& name,
                                       int records) {
  const fs::path folder = games.Dir() / name;
  std::error_code error;
  fs::create_directories(folder, error);
  for (const std::string& file : {std::string(PlayerTableFileName), std::string(HistoryFileName),
                                 std::string(HistoryFileName) + "-wal"}) {
    if (!fs::exists(games.Dir() / file)) continue;
    fs::copy_file(games.Dir() / file, folder / file, fs::copy_options::overwrite_existing, error);
    if (error) return std::nullopt;
  }
  const fs::path table = folder / PlayerTableFileName;
  const auto had = static_cast<int>(fs::file_size(table, error) / kPlayerRecordSize);
  if (error || (had < records && !bench::AppendGeneratedRecords(table.string(), had, records))) {
    return std::nullopt;
  }
  return folder;
}

struct WindowRun {
  bool ok = false;
  long rows = 0, readable = 0, beforeKb = 0, rssKb = 0, hwmKb = 0;
  double openedMs = 0, walkedMs = 0;
};

// vistra-statistics-window over the folder, and its one line.
WindowRun RunWindow(const fs::path& folder) {
  WindowRun run;
  const std::optional<std::string> output = bench::RunHelper(
      bench::ExecutableDirectory() + "/vistra-statistics-window", folder.string());
  if (!output) return run;
  std::istringstream in(*output);
  std::string word;
  in >> word >> run.rows >> word >> run.readable >> word >> run.openedMs >> word >>
      run.walkedMs >> word >> run.beforeKb >> word >> run.rssKb >> word >> run.hwmKb;
  run.ok = static_cast<bool>(in);
  return run;
}

// The window over the 10,000 games with the table they were played on, and with the same table
// lengthened to 10,000,000 records: the long table's time and memory against the ordinary one's.
void BM_StatisticsWindowOverTenMillionRecords(benchmark::State& state) {
  TenThousandGames& games = TenThousandGames::Get();
  if (!games.ok()) {
    state.SkipWithError("vistra-sim could not fill the history");
    return;
  }
  const std::optional<fs::path> ordinary = CopyOfTheGames(games, "ordinary", 0);
  const std::optional<fs::path> longTable = CopyOfTheGames(games, "long", kLongTable);
  if (!ordinary || !longTable) {
    state.SkipWithError("the tables could not be written");
    return;
  }
  WindowRun few, many;
  for (auto _ : state) {
    few = RunWindow(*ordinary);
    many = RunWindow(*longTable);
    if (!few.ok || !many.ok || many.rows != kLongTable) {
      state.SkipWithError("vistra-statistics-window failed");
      return;
    }
  }
  constexpr double kMB = 1024.0;
  state.counters["ordinary_rows"] = static_cast<double>(few.rows);
  state.counters["long_rows"] = static_cast<double>(many.rows);
  state.counters["long_rows_read"] = static_cast<double>(many.readable);
  state.counters["ordinary_open_ms"] = few.openedMs;
  state.counters["long_open_ms"] = many.openedMs;
  state.counters["long_walk_ms"] = many.walkedMs;
  state.counters["ordinary_peak_MB"] = static_cast<double>(few.hwmKb) / kMB;
  state.counters["long_peak_MB"] = static_cast<double>(many.hwmKb) / kMB;
  state.counters["extra_MB"] = static_cast<double>(many.hwmKb - few.hwmKb) / kMB;
  std::error_code ignored;
  fs::remove_all(*ordinary, ignored);
  fs::remove_all(*longTable, ignored);
}
BENCHMARK(BM_StatisticsWindowOverTenMillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reading the games alone, the part of the opening that grows with the history.
void BM_ReadTenThousandGames(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_history");
  TenThousandGames& games = TenThousandGames::Get();
  if (!games.ok()) {
    state.SkipWithError("vistra-sim could not fill the history");
    return;
  }
  for (auto _ : state) {
    HistoryReader reader(games.History());
    reader.Open();
    benchmark::DoNotOptimize(reader.Games().size());
  }
}
BENCHMARK(BM_ReadTenThousandGames)->Unit(benchmark::kMillisecond);

// The writes of play on a copy of the 10,000 games' history, as the writer makes them on its
// own thread: a round of four seats at a time, and a game's beginning and end with it.
void BM_HistoryWrite(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_history");
  TenThousandGames& games = TenThousandGames::Get();
  if (!games.ok()) {
    state.SkipWithError("vistra-sim could not fill the history");
    return;
  }
  const bool wholeGames = state.range(0) != 0;
  const fs::path copy = games.Dir() / "copy.history";
  fs::copy_file(games.History(), copy, fs::copy_options::overwrite_existing);
  HistoryStore store(copy.string());
  if (!store.Open()) {
    state.SkipWithError("the copy does not open");
    return;
  }
  GameBegin begin{1767225600, {}};
  for (int s = 1; s <= 4; ++s) begin.seats.push_back(HistorySeat{s, s - 1, "Vadim", 100});
  RoundRecord round{1, 1, 2, {}, {}};
  for (int s = 1; s <= 4; ++s) {
    round.seats.push_back(RoundSeat{{14, HandReason::CardsInHand, 3}, false, 40, -14, true, 86});
  }
  const GameEnd end{1767226200, false, 2, {{0, true}, {150, true}, {30, true}, {0, true}}, {}};
  double slowest = 0;
  store.BeginGame(begin);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (wholeGames) {
      store.EndGame(end);
      store.BeginGame(begin);
    } else {
      ++round.round;
      store.AddRound(round);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    slowest = std::max(slowest, ms);
  }
  if (!store.IsOpen()) state.SkipWithError("a write failed");
  state.counters["slowest_ms"] = slowest;
  fs::remove(copy);
}
BENCHMARK(BM_HistoryWrite)
    ->ArgName("game_end_and_begin")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vistra
