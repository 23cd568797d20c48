// Who plays each seat, and what each way made of its games. The computer seats play the Parts'
// way or the strong one (--opponents), seat 1 the human bot's mode. In duplicate mode every deal
// is played once per seat, the ways turned one seat on each time, so that the luck of the cards
// falls to every way alike: the deals of a game's rounds repeat because the fake clock is set
// to the same second before each of them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/rules/round_report.h"
#include "engine/rules/strong_player.h"
#include "tools/vistra_sim/sim_options.h"

namespace vistra::sim {

struct WayStats {
  long long seatGames = 0;  // settled games in which the way held a seat
  long long wins = 0;
  long long seatRounds = 0;  // scored rounds in which the way held a seat
  long long points = 0;      // the points of its hands in them
};

class Seatings {
 public:
  explicit Seatings(const SimOptions& options);

  // The seating of the game-th game of the run (0-based).
  void ForGame(long long game);
  const std::array<ComputerWay, kMaxSeats + 1>& Ways() const { return ways_; }
  HumanMode Human() const { return human_; }
  // Whether the game-th game begins a deal (always so outside duplicate mode).
  bool BeginsDeal(long long game) const;
  // Whether a run may stop before the game-th game: not in the middle of a deal's seatings.
  bool MayStopAt(long long game) const { return BeginsDeal(game); }
  // The clock second the fake clock stands at before the round-th deal (0-based) of the game.
  std::int64_t DealClock(long long game, int round) const;

  void RoundScored(const RoundReport& round);
  void GameSettled(const GameReport& game);
  // What each way made of its seats, one line each; nothing when every seat played as before.
  std::vector<std::string> Lines() const;

 private:
  std::string Label(int seat) const;

  const SimOptions& options_;
  int seats_ = 0;  // seats of every game in duplicate mode, 0 otherwise
  std::array<ComputerWay, kMaxSeats + 1> ways_{};
  HumanMode human_ = HumanMode::Bot;
  std::map<std::string, WayStats> stats_;
};

}  // namespace vistra::sim
