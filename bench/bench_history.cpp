// The history at the size of 10,000 real games, which vistra-sim plays into it once per run (on
// tmpfs when there is one): opening "Statistics" on it, from nothing to its first frame, and the
// writes a game makes (a round, a game's beginning and end), each one transaction on the file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/busy_table.h"
#include "history/core/history_file.h"
#include "history/game_history.h"
#include "history/history_reader.h"
#include "history/history_store.h"
#include "players/core/player_table.h"
#include "ui/statistics_window.h"

#include <unistd.h>
#include <QTableWidget>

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
    if (window->Players()->rowCount() < 4) state.SkipWithError("no players shown");
    delete window;
    state.ResumeTiming();
  }
  state.counters["slowest_ms"] = slowest;
  ClosePlayerTable(table);
}
BENCHMARK(BM_StatisticsWindowOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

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
