// A recording seam that keeps, beside every call, what a saved game takes from outside the
// engine: the log's entries since the last deal, the turn timer, the ratings the game wrote. Its
// clock moves on a second at every reading and its generator is a real one, so a game plays as
// in the window and a copy of the seam at any moment plays the rest alike. A bot chooses the
// next input from the table alone.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/saved_game.h"
#include "engine/table/table_input.h"
#include "tests/support/recording_seam.h"

namespace vistra::testing {

class KeptGameSeam : public RecordingSeam {
 public:
  std::vector<LoggedMove> log;
  SavedTimer timer;
  std::map<int, int> ratings;  // record -> rating, as written

  std::int64_t ClockSeconds() override { return clock++; }
  void SeedRandom(std::uint32_t seed) override {
    RecordingSeam::SeedRandom(seed);
    generator_.seed(seed);
  }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(generator_()); }
  void LogMove(int seat, int rank, int extra) override {
    RecordingSeam::LogMove(seat, rank, extra);
    log.push_back({seat, rank, extra});
  }
  void ClearLog() override {
    RecordingSeam::ClearLog();
    log.clear();
  }
  void StartTurnTimer(int periodMs) override {
    RecordingSeam::StartTurnTimer(periodMs);
    timer = {true, periodMs};
  }
  void StopTurnTimer() override {
    RecordingSeam::StopTurnTimer();
    timer.running = false;
  }
  void AdjustPlayerScore(int record, int delta, RatingChange kind) override {
    RecordingSeam::AdjustPlayerScore(record, delta, kind);
    ratings[record] += delta;
  }

 private:
  std::mt19937 generator_;
};

// Ann (record 3) against the first `players` - 1 computer players.
inline void ChooseAnnAgainst(KeptGameSeam& seam, int players) {
  seam.selection = [players](PlayerChoice& c) {
    c.PlayerCount = players;
    c.SeatRecord[1] = 3;
    for (int s = 2; s <= players; ++s) c.SeatRecord[s] = s - 2;
    c.SelectedRow = 4;
    c.RoundActive = 1;
  };
}

// The whole saved game as the program puts it together after an input.
inline SavedGame SaveOf(const GameTable& t, const KeptGameSeam& seam) {
  SavedGame g = SnapshotOf(t);
  g.pacing = seam.pacing;
  g.timer = seam.timer;
  g.log = seam.log;
  for (int s = 1; s <= t.state.PlayerCount; ++s) {
    const int record = t.state.SeatRecord[s];
    const auto rating = seam.ratings.find(record);
    g.seats.push_back(
        {record, seam.names.at(record), rating == seam.ratings.end() ? 0 : rating->second});
  }
  return g;
}

// The next input of a player who lays a queen while other cards remain (and then orders the
// next suit once), else the first card the pile takes, else draws, else passes; who steps the
// computer by a click under click pacing and waits for the timer otherwise; and who starts a
// new game on the idle table.
inline TableInput BotInput(const GameTable& t) {
  const GameState& g = t.state;
  const TableSituation s = SituationOf(t);
  if (!t.sheet.Visible) return TableInput::NewGame();
  if (HumanHoldsTurn(g)) {
    if (MayChangeSuit(g)) {
      return g.OrderedSuit == kSpades ? TableInput::Make(Move::Of(MoveKind::NextSuit))
                                      : TableInput::Make(Move::Of(MoveKind::Pass));
    }
    int choice = 0;
    for (int j = 1; j <= g.HandCount[1]; ++j) {
      if (!MoveAllowed(s, Move::Play(j))) continue;
      const bool queen = DecodeCard(g.Hands[1][j]).rank == kRankQueen && g.HandCount[1] > 1;
      if (choice == 0 || queen) choice = j;
      if (queen) break;
    }
    if (choice != 0) return TableInput::Make(Move::Play(choice));
    if (MoveAllowed(s, Move::Of(MoveKind::Draw))) return TableInput::Make(Move::Of(MoveKind::Draw));
    return TableInput::Make(Move::Of(MoveKind::Pass));
  }
  if (ComputerHoldsTurn(g) && !t.pacing.Pacing().manual) return TableInput::TimerTick();
  return TableInput::ClickAt(470, 20);  // the bare felt: a step, a deal or the clearing click
}

}  // namespace vistra::testing
