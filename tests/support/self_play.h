// Whole games played through OnInput alone, for tests that look at every input of many games:
// a seam with a real generator and a clock that ticks at every look (so each shuffle differs), and
// a human who picks one of its allowed moves at random, now and then a card it may not lay.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/null_seam.h"
#include "engine/table/hit_areas.h"
#include "engine/table/table_input.h"

namespace vistra::testing {

class SelfPlaySeam : public NullSeam {
 public:
  SelfPlaySeam(int players, std::int64_t firstSecond, bool manual = true)
      : players_(players), clock_(firstSecond), manual_(manual) {}

  std::int64_t ClockSeconds() override { return clock_++; }
  void SeedRandom(std::uint32_t seed) override { random_.seed(seed); }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(random_() >> 1); }
  PacingSettings Pacing() override { return {!manual_, 500, manual_}; }
  int PlayerRecordCount() override { return 4; }
  // The human on record 3, the opponents Egor, Vadim and Nina in turn.
  PlayerChoice ChoosePlayers(const PlayerChoice&) override {
    PlayerChoice c;
    c.PlayerCount = players_;
    c.SeatRecord = {0, 3, 0, 1, 2};
    c.SelectedRow = 4;
    c.RoundActive = 1;
    return c;
  }

 private:
  int players_;
  std::int64_t clock_;
  bool manual_;
  std::minstd_rand random_;
};

// What a player does next: in its turn one of the moves the rules allow (mostly a card when it
// has one), a click on a card it may not lay now and then, outside it a click on the felt, or a
// tick when the felt would do nothing, and "Game" on the idle table.
inline TableInput NextInput(const GameTable& t, std::mt19937& chooser) {
  const GameState& g = t.state;
  const TableSituation s = SituationOf(t);
  if (!g.RoundActive && !t.sheet.Visible) return TableInput::NewGame();
  if (!HumanHoldsTurn(g)) {
    if (FeltMove(s)) return TableInput::ClickAt(300, 150);
    return TableInput::TimerTick();
  }
  std::vector<Move> plays;
  std::vector<Move> others;
  for (int j = 1; j <= g.HandCount[1]; ++j) {
    if (MoveAllowed(s, Move::Play(j))) plays.push_back(Move::Play(j));
    if (MoveAllowed(s, Move::OnFan(j))) others.push_back(Move::OnFan(j));
  }
  for (const MoveKind k : {MoveKind::Draw, MoveKind::Pass, MoveKind::NextSuit}) {
    if (MoveAllowed(s, Move::Of(k))) others.push_back(Move::Of(k));
  }
  const auto pick = [&chooser](const std::vector<Move>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(chooser)];
  };
  if (plays.empty() && others.empty()) return TableInput::TimerTick();
  const bool card = !plays.empty() && (others.empty() || chooser() % 4 != 0);
  const Move m = card ? pick(plays) : pick(others);
  // Half of them clicked where the move lies, half made as moves (a key).
  if (chooser() % 2 == 0) {
    if (const std::optional<Point> p = ClickPointFor(g, m)) return TableInput::ClickAt(p->x, p->y);
  }
  return TableInput::Make(m);
}

}  // namespace vistra::testing
