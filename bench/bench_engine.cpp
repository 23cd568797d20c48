// The engine's hot paths with a seam that does nothing: a deal, one computer step, whole rounds.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/rules/computer.h"
#include "engine/rules/endless_game.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/null_seam.h"
#include "engine/rules/round.h"
#include "engine/rules/scoring.h"
#include "engine/table/table_input.h"
#include "engine/table/table_layout.h"

namespace vistra {
namespace {

class QuietSeam : public NullSeam {
 public:
  std::int64_t ClockSeconds() override { return ++clock; }
  void SeedRandom(std::uint32_t seed) override { state = seed * 2654435761u + 1; }
  std::uint32_t NextRandom() override {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  std::string PlayerName(int) override { return "Egor"; }

  std::int64_t clock = 0;
  std::uint32_t state = 1;
};

GameTable& NewTable(QuietSeam& seam, int players) {
  static GameTable* table = nullptr;
  delete table;
  table = new GameTable(seam);
  table->state.PlayerCount = players;
  table->state.SeatRecord = {0, 3, 0, 1, 2};
  InitScoreSheet(*table);
  return *table;
}

// Seat 1 chooses as the computer would, by the human's own rules, and its move comes in as a
// key's would, so a round runs without clicks.
Move HumanStep(GameState& g) {
  if (MayPlay(g)) {
    ChooseComputerCard(g, g.Hands[1], g.HandCount[1]);
    return Move::Play(g.HandCount[1]);
  }
  if (!MayChangeSuit(g) && MayDraw(g) && !g.DrewNothing[1]) return Move::Of(MoveKind::Draw);
  return Move::Of(MoveKind::Pass);
}

// Plays one round to its end through the one way in: the human's moves, and ticks for the
// computer's steps. The engine itself ends the one known endless corner; the cut-off is a guard.
int PlayRound(GameTable& t) {
  int steps = 0;
  while (t.state.RoundActive && steps < 5000) {
    if (HumanHoldsTurn(t.state)) {
      OnInput(t, TableInput::Make(HumanStep(t.state)));
    } else {
      OnInput(t, TableInput::TimerTick());
    }
    ++steps;
  }
  return steps;
}

void BM_DealRound(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DealRound(t, 0);
    benchmark::DoNotOptimize(t.state);
    // The rules write what they did as they act; outside OnInput nothing hands it out.
    t.record.events.clear();
  }
}
BENCHMARK(BM_DealRound)->Arg(2)->Arg(4);

void BM_ComputerStep(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, 4);
  DealRound(t, 2);
  const GameState dealt = t.state;
  std::int64_t steps = 0;
  for (auto _ : state) {
    // Back to the same deal whenever the computers' run of steps is over (a plain copy).
    if (!ComputerHoldsTurn(t.state)) t.state = dealt;
    ComputerTurn(t);
    ++steps;
    benchmark::DoNotOptimize(t.state);
    t.record.events.clear();
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ComputerStep);

// The same steps as the timer makes them, with the watch over the run of computer steps.
void BM_TimerStep(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, 4);
  DealRound(t, 2);
  const GameState dealt = t.state;
  for (auto _ : state) {
    if (!ComputerHoldsTurn(t.state)) {
      OnInput(t, TableInput::TimerTick());  // the tick that finds the human on turn ends the run
      t.state = dealt;
    }
    OnInput(t, TableInput::TimerTick());
    benchmark::DoNotOptimize(t.state);
  }
}
BENCHMARK(BM_TimerStep);

// The watch at its bound: every state new, the record full and started afresh again and again.
void BM_EndlessWatchAtItsBound(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, 4);
  DealRound(t, 2);
  GameState g = t.state;
  EndlessGameDetector run;
  int n = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    g.Deck[1] = ++n;
    benchmark::DoNotOptimize(run.SeenBefore(g));
    most = std::max(most, run.size());
  }
  state.counters["most_states_kept"] = static_cast<double>(most);
  state.counters["key_bytes"] = static_cast<double>(RunStateKey(g).size());
}
BENCHMARK(BM_EndlessWatchAtItsBound);

void BM_WholeRound(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, static_cast<int>(state.range(0)));
  std::int64_t rounds = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    if (t.sheet.RowCount() > 8 || t.state.GameOver) {
      t.state.GameOver = 0;
      InitScoreSheet(t);
    }
    DealRound(t, 0);
    steps += PlayRound(t);
    ++rounds;
  }
  state.counters["steps_per_round"] = static_cast<double>(steps) / static_cast<double>(rounds);
  state.counters["rounds_per_second"] =
      benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRound)->Arg(2)->Arg(3)->Arg(4);

// Laying out a freshly dealt table, as every repaint and every description of it does.
void BM_TableLayout(benchmark::State& state) {
  QuietSeam seam;
  GameTable& t = NewTable(seam, static_cast<int>(state.range(0)));
  DealRound(t, 0);
  for (auto _ : state) {
    LaidOutTable table = TableLayout(t.state, true);
    benchmark::DoNotOptimize(table.pictures.data());
  }
}
BENCHMARK(BM_TableLayout)->Arg(2)->Arg(4);

}  // namespace
}  // namespace vistra
