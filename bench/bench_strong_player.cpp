// The strong computer player, measured: how long one decision takes (median and 99th percentile,
// on this one core), and its share of won games in vistra-sim's duplicate mode, where every deal
// is played once per seat with the ways turned a seat on each time. Goals: at least 40% of the
// games against three Parts' computers at 4 seats (a fair share is 25%), at least 65% against one
// at 2 seats (fair: 50%), a decision in at most 5 ms at the median and 30 ms at the 99th
// percentile. The games are played by the real tool, a few processes at a time, each in a fresh
// folder on tmpfs; the note of the strong player gives the same figures over 100,000 games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/spawn.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/strong_player.h"
#include "engine/table/table_input.h"
#include "tests/support/self_play.h"

namespace vistra {
namespace {

// Seat 1 as the Parts' computer would play it, by the human's own rules.
Move PartsWayMove(const GameState& g) {
  if (MayChangeSuit(g)) {
    const SuitCode wanted = ChooseOrderedSuit(g.Hands[1], g.HandCount[1]);
    return Move::Of(g.OrderedSuit != wanted ? MoveKind::NextSuit : MoveKind::Pass);
  }
  if (MayPlay(g)) {
    CardArray hand = g.Hands[1];
    ChooseComputerCard(g, hand, g.HandCount[1]);
    for (int j = 1; j <= g.HandCount[1]; ++j) {
      if (g.Hands[1][j] == hand[g.HandCount[1]]) return Move::Play(j);
    }
  }
  if (MayDraw(g) && !g.DrewNothing[1]) return Move::Of(MoveKind::Draw);
  return Move::Of(MoveKind::Pass);
}

// What strong seats see at their steps in whole games of `players` seats, every computer seat
// strong, the games played through the one way in.
std::vector<SeatView> StrongPositions(int players, std::size_t wanted) {
  testing::SelfPlaySeam seam(players, 1);
  GameTable t(seam);
  OnInput(t, TableInput::AllComputers(ComputerWay::Strong));
  std::vector<SeatView> views;
  while (views.size() < wanted) {
    const GameState& g = t.state;
    TableInput input = TableInput::TimerTick();
    if (g.RoundActive && HumanHoldsTurn(g)) {
      input = TableInput::Make(PartsWayMove(g));
    } else if (g.RoundActive) {
      views.push_back(ViewOf(g, t.sheet, t.memory, CurrentSeat(g.TurnMarker)));
    } else if (const std::optional<Move> felt = FeltMove(SituationOf(t))) {
      input = TableInput::Make(*felt);  // the next deal, or the table cleared after a game
    } else {
      input = TableInput::NewGame();
    }
    OnInput(t, input);
  }
  return views;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Every decision of many positions timed once: the steps with a choice to make, and all steps.
void BM_StrongDecision(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const std::vector<SeatView> views = StrongPositions(players, 1500);
  std::vector<double> choosing;
  std::vector<double> all;
  for (auto _ : state) {
    for (const SeatView& v : views) {
      const auto start = std::chrono::steady_clock::now();
      const StrongChoice choice = ChooseStrongStep(v, ComputerStepRules(v));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      benchmark::DoNotOptimize(choice.step);
      all.push_back(ms);
      if (choice.weighed.size() > 1) choosing.push_back(ms);
    }
  }
  state.counters["choices"] = static_cast<double>(choosing.size());
  state.counters["median_ms"] = Percentile(choosing, 0.5);
  state.counters["p99_ms"] = Percentile(choosing, 0.99);
  state.counters["max_ms"] = Percentile(choosing, 1.0);
  state.counters["all_steps_median_ms"] = Percentile(all, 0.5);
}
BENCHMARK(BM_StrongDecision)->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the tool's summary says of one way: won games, seat-games, points, seat-rounds.
struct WayFigures {
  long long wins = 0;
  long long seatGames = 0;
  double points = 0;
  long long seatRounds = 0;
};

void AddWay(const std::string& summary, const std::string& way, WayFigures& f) {
  std::istringstream in(summary);
  const std::string head = "way " + way + ": won ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) != 0) continue;
    long long wins = 0;
    long long seatGames = 0;
    double perRound = 0;
    long long rounds = 0;
    double share = 0;
    const std::string pattern = head + "%lld of %lld seat-games (%lf%%), %lf points per seat-round over %lld";
    if (std::sscanf(line.c_str(), pattern.c_str(), &wins, &seatGames, &share, &perRound, &rounds) == 5) {
      f.wins += wins;
      f.seatGames += seatGames;
      f.points += perRound * static_cast<double>(rounds);
      f.seatRounds += rounds;
    }
  }
}

// Runs vistra-sim with these options in `processes` fresh folders at once, seeds apart, and adds
// up what each way made of its seats. False when a run failed.
bool RunSims(const std::vector<std::string>& options, int processes, WayFigures& strong,
             WayFigures& standard) {
  std::vector<pid_t> pids;
  std::vector<std::string> dirs;
  const std::string base = bench::Exists("/dev/shm") ? "/dev/shm" : "/tmp";
  for (int k = 0; k < processes; ++k) {
    std::string dir = base + "/vistra-bench-strong.XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) return false;
    std::vector<std::string> argv = {VISTRA_SIM, "--seed", std::to_string(1 + 1000000 * (k + 1))};
    argv.insert(argv.end(), options.begin(), options.end());
    const int out = ::open((dir + "/summary").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pids.push_back(bench::Spawn(argv, {}, dir, out));
    ::close(out);
    dirs.push_back(dir);
  }
  bool ok = true;
  for (std::size_t k = 0; k < pids.size(); ++k) {
    int status = 0;
    ::waitpid(pids[k], &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(dirs[k] + "/summary");
    std::stringstream text;
    text << in.rdbuf();
    AddWay(text.str(), "strong", strong);
    AddWay(text.str(), "standard", standard);
    std::system(("rm -rf '" + dirs[k] + "'").c_str());
  }
  return ok;
}

double Share(const WayFigures& f) {
  return f.seatGames > 0 ? 100.0 * static_cast<double>(f.wins) / static_cast<double>(f.seatGames)
                         : 0;
}
double PerRound(const WayFigures& f) {
  return f.seatRounds > 0 ? f.points / static_cast<double>(f.seatRounds) : 0;
}

// The strong player's share of the games in duplicate mode: range(0) seats, one strong, the rest
// the Parts' way; range(1) games in all, in range(2) processes.
void BM_StrongShare(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int games = static_cast<int>(state.range(1));
  const int processes = static_cast<int>(state.range(2));
  WayFigures strong;
  WayFigures standard;
  for (auto _ : state) {
    const bool ok = RunSims({"--games", std::to_string(games / processes), "--players",
                             std::to_string(players), "--opponents", "strong,standard,standard",
                             "--human", "standard", "--duplicate"},
                            processes, strong, standard);
    if (!ok) state.SkipWithError("a vistra-sim run failed");
  }
  state.counters["games"] = static_cast<double>(strong.seatGames);
  state.counters["strong_share_pct"] = Share(strong);
  state.counters["fair_share_pct"] = 100.0 / players;
  state.counters["strong_points_per_round"] = PerRound(strong);
  state.counters["standard_points_per_round"] = PerRound(standard);
}
BENCHMARK(BM_StrongShare)
    ->Args({4, 1600, 8})
    ->Args({2, 600, 6})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The human bot of vistra-sim following the hint against three Parts' computers (no duplicate:
// the hint is the human's alone).
void BM_HintFollowerShare(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  constexpr int kProcesses = 4;
  WayFigures strong;
  WayFigures standard;
  for (auto _ : state) {
    const bool ok = RunSims({"--games", std::to_string(games / kProcesses), "--players", "4",
                             "--human", "hint"},
                            kProcesses, strong, standard);
    if (!ok) state.SkipWithError("a vistra-sim run failed");
  }
  state.counters["games"] = static_cast<double>(strong.seatGames);
  state.counters["hint_share_pct"] = Share(strong);
  state.counters["hint_points_per_round"] = PerRound(strong);
  state.counters["standard_points_per_round"] = PerRound(standard);
}
BENCHMARK(BM_HintFollowerShare)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace vistra
