#include "history/core/history_recorder.h"

#include <cstdint>
#include <utility>

namespace vistra {

int AddWrapping(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

HistoryRecorder::HistoryRecorder(HistorySink& sink, RatingOf rating, WallClock now)
    : sink_(sink), rating_(std::move(rating)), now_(std::move(now)) {}

void HistoryRecorder::RatingWritten(int record, int delta, RatingChange kind, bool written) {
  if (phase_ != Phase::Recording) return;
  auto& writes = kind == RatingChange::Settlement ? settlementWrites_ : roundWrites_;
  writes.push_back(Write{record, delta, written});
}

void HistoryRecorder::Follow(const GameTable& t) {
  // A settled game stays on the table until the click that clears it opens "Game" again.
  if (phase_ == Phase::Ended && t.newGameAllowed) phase_ = Phase::Idle;
  if (phase_ == Phase::Idle && !t.newGameAllowed) Begin(t);
  if (phase_ != Phase::Recording) return;
  while (rounds_ < t.report.rounds.size()) Round(t.report.rounds[rounds_++]);
  if (t.report.settled) {
    End(t, false);
  } else if (t.newGameAllowed) {
    // Open again with no settlement: the engine stopped the game as endless.
    End(t, true);
  }
}

void HistoryRecorder::Begin(const GameTable& t) {
  const GameState& g = t.state;
  GameBegin game{now_(), {}};
  records_.clear();
  ratings_.clear();
  for (int s = 1; s <= g.PlayerCount; ++s) {
    const int record = g.SeatRecord[static_cast<std::size_t>(s)];
    const std::string name = s <= t.sheet.Columns() ? t.sheet.SeatName(s) : std::string();
    const std::optional<int> rating = rating_ ? rating_(record) : std::nullopt;
    game.seats.push_back(HistorySeat{s, record, name, rating});
    records_.push_back(record);
    ratings_.push_back(rating);
  }
  roundWrites_.clear();
  settlementWrites_.clear();
  rounds_ = 0;
  phase_ = Phase::Recording;
  sink_.BeginGame(game);
}

bool HistoryRecorder::TakeWrite(std::deque<Write>& writes, int seat, int delta) {
  if (writes.empty()) return false;
  const Write w = writes.front();
  writes.pop_front();
  const bool taken =
      w.written && w.record == records_[static_cast<std::size_t>(seat - 1)] && w.delta == delta;
  auto& rating = ratings_[static_cast<std::size_t>(seat - 1)];
  if (taken && rating) rating = AddWrapping(*rating, delta);
  return taken;
}

void HistoryRecorder::Round(const RoundReport& report) {
  RoundRecord round{report.round, report.led, report.wentOut, {}, {}};
  for (std::size_t i = 0; i < report.seats.size() && i < records_.size(); ++i) {
    const SeatRoundScore& score = report.seats[i];
    const int seat = static_cast<int>(i) + 1;
    const bool written = TakeWrite(roundWrites_, seat, score.ratingDelta);
    round.seats.push_back(RoundSeat{score.hand, score.backToZero, score.total, score.ratingDelta,
                                    written, ratings_[i]});
  }
  sink_.AddRound(round);
}

void HistoryRecorder::End(const GameTable& t, bool endless) {
  GameEnd end{now_(), endless, endless ? 0 : t.report.winner, {}, {}};
  if (!endless) {
    for (std::size_t i = 0; i < t.report.settlement.size() && i < records_.size(); ++i) {
      const int amount = t.report.settlement[i];
      const bool written = TakeWrite(settlementWrites_, static_cast<int>(i) + 1, amount);
      end.settlement.push_back(SettlementSeat{amount, written});
    }
  }
  end.ratingsAfter = ratings_;
  phase_ = Phase::Ended;
  sink_.EndGame(end);
}

}  // namespace vistra
