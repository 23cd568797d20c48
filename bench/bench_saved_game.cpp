// The save that follows an input, as the window makes it: the game's bytes with the seats'
// records read from the table, compared with the last save, and one transaction replacing the
// row in Vistra.history. Measured over the inputs of whole games (four seats, the computer
// stepped by clicks), the ones that score a round apart: they save flushed to the disk, make the
// rating writes and save again. Beside them: the bytes alone, reading them back, and the
// transaction alone, plain and flushed. The folder is one beside the build's, on the disk a
// player's folder would be on.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "bench/busy_table.h"
#include "engine/rules/saved_game.h"
#include "engine/table/table_input.h"
#include "history/saved_game_store.h"
#include "players/password_check_dialog.h"
#include "tests/support/chosen_clock.h"
#include "tests/support/kept_game_seam.h"
#include "tests/ui/window_test_support.h"
#include "ui/config_game_dialog.h"
#include "ui/game_keeper.h"
#include "ui/main_window.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// The program's parts in a folder of their own, the game kept in its database.
struct KeptWindow {
  KeptWindow() : dir(QDir::currentPath() + "/bench-saved-game-XXXXXX"), clock(1798105250) {
    const std::string folder = dir.path().toStdString();
    OpenPlayerTable(table, folder + "/Table.Vistra");
    AppendPlayerRecord(table, "Ann", PasswordBytes{'1', 0, 0, 0});
    selection.players = 4;
    form = std::make_unique<TForm1>(table, clock, pacing, book);
    WireParts(*form, pacing, book, selection, config);
    form->findChild<QAction*>("Animation")->setChecked(false);
    store = std::make_unique<SavedGameSqlStore>(folder + "/Vistra.history");
    store->Open();
    keeper = std::make_unique<GameKeeper>(*form, pacing, book, table, config, passCheck, *store);
    keeper->Open();
  }
  ~KeptWindow() {
    keeper.reset();
    store.reset();
    form.reset();
  }
  GameTable& Game() { return form->Game(); }

  QTemporaryDir dir;
  TableFile table;
  ChosenClock clock;
  ScriptedSelection selection;
  WindowPacing pacing;
  TablePlayerBook book{table};
  TConfigGame config;
  TPassCheck passCheck{table};
  std::unique_ptr<TForm1> form;
  std::unique_ptr<SavedGameSqlStore> store;
  std::unique_ptr<GameKeeper> keeper;
};

// Inputs whose save is measured: those that score a round (roundsEnd) or all the others.
void SaveAfterInputs(benchmark::State& state, bool roundsEnd) {
  EnsureApplication<QApplication>("bench_saved_game");
  KeptWindow w;
  std::int64_t saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The next input of the kind measured; the others are saved untimed.
    InputRecord record;
    while (true) {
      const std::size_t rounds = w.Game().report.rounds.size();
      record = OnInput(w.Game(), BotInput(w.Game()));
      const bool ended = w.Game().report.rounds.size() != rounds;
      if (ended == roundsEnd) break;
      w.keeper->AfterInput(record);
    }
    state.ResumeTiming();
    w.keeper->AfterInput(record);
    ++saved;
  }
  state.counters["saves"] = static_cast<double>(saved);
  state.counters["bytes"] = static_cast<double>(w.store->Waiting().value_or("").size());
}

void BM_SaveAfterAnInput(benchmark::State& state) { SaveAfterInputs(state, false); }
BENCHMARK(BM_SaveAfterAnInput)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_SaveAfterARoundsEnd(benchmark::State& state) { SaveAfterInputs(state, true); }
BENCHMARK(BM_SaveAfterARoundsEnd)->Unit(benchmark::kMicrosecond)->Iterations(40);

// A game in its third round, four seats.
SavedGame MidGame() {
  KeptGameSeam seam;
  seam.clock = 1798105400;
  ChooseAnnAgainst(seam, 4);
  GameTable t(seam);
  while (t.report.rounds.size() < 2 || !t.state.RoundActive) OnInput(t, BotInput(t));
  return SaveOf(t, seam);
}

void BM_SavedGameBytes(benchmark::State& state) {
  const SavedGame g = MidGame();
  for (auto _ : state) benchmark::DoNotOptimize(SavedGameBytes(g));
}
BENCHMARK(BM_SavedGameBytes)->Unit(benchmark::kMicrosecond);

void BM_ParseSavedGame(benchmark::State& state) {
  const std::string bytes = SavedGameBytes(MidGame());
  for (auto _ : state) benchmark::DoNotOptimize(ParseSavedGame(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseSavedGame)->Unit(benchmark::kMicrosecond);

void BM_StoreSave(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_saved_game");
  const bool durable = state.range(0) != 0;
  QTemporaryDir dir(QDir::currentPath() + "/bench-saved-game-XXXXXX");
  SavedGameSqlStore store(dir.filePath("Vistra.history").toStdString());
  if (!store.Open()) {
    state.SkipWithError("no database");
    return;
  }
  std::string bytes = SavedGameBytes(MidGame());
  for (auto _ : state) {
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] + 1);
    if (!store.Save(bytes, durable)) state.SkipWithError("a save failed");
  }
}
BENCHMARK(BM_StoreSave)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSave)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace vistra
