/*
 * Follow walks the events of each input and turns them into calls on the sink: a start becomes
 * BeginGame, a scoring AddRound, and a settlement or endless end EndGame. Rating writes arrive
 * separately through RatingWritten and wait in queues until their event is followed, so they must
 * be reported before Follow gets that input. From Begin or Resume until End, recording_ is true
 * and ratings_ carries the seats' ratings forward.
 */
#include "history/core/history_recorder.h"

#include <cstdint>
#include <utility>

namespace vistra {

// Adds as unsigned because signed overflow is undefined: 2147483647 + 1 gives -2147483648.
int AddWrapping(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

HistoryRecorder::HistoryRecorder(HistorySink& sink, RatingOf rating, WallClock now)
    : sink_(sink), rating_(std::move(rating)), now_(std::move(now)) {}

void HistoryRecorder::RatingWritten(int record, int delta, RatingChange kind, bool written) {
  if (!recording_) return;
  // Two queues keep a settlement's writes from being matched with a round's scores when both are
  // waiting.
  auto& writes = kind == RatingChange::Settlement ? settlementWrites_ : roundWrites_;
  writes.push_back(Write{record, delta, written});
}

// A deal restarts the list with itself as first entry. While the list is empty other events are
// dropped, so nothing is kept between a scoring and the next deal.
void RoundMoves::Take(const TableEvent& event) {
  if (const auto* dealt = std::get_if<RoundDealt>(&event)) {
    led = dealt->firstSeat;
    events = {event};
  } else if (std::holds_alternative<GameStarted>(event) ||
             std::holds_alternative<RoundScored>(event) ||
             std::holds_alternative<GameSettled>(event) ||
             std::holds_alternative<EndlessGameEnded>(event)) {
    led = 0;
    events.clear();
  } else if (!events.empty() && !std::holds_alternative<TableCleared>(event)) {
    events.push_back(event);
  }
}

void HistoryRecorder::Follow(const GameTable& t, const InputRecord& record) {
  for (const TableEvent& event : record.events) {
    if (const auto* started = std::get_if<GameStarted>(&event)) {
      Begin(t, *started);
    } else if (!recording_) {
      continue;
    } else if (const auto* scored = std::get_if<RoundScored>(&event)) {
      Round(scored->round);
    } else if (const auto* settled = std::get_if<GameSettled>(&event)) {
      End(settled);
    } else if (std::holds_alternative<EndlessGameEnded>(event)) {
      End(nullptr);
    }
    // A round's scoring and a game's end have read its moves by now.
    round_.Take(event);
  }
}

// Ratings are read afresh here, so later deltas build on the table's present values. Writes still
// queued are dropped.
void HistoryRecorder::Resume(const GameTable& t, RoundMoves round) {
  records_.clear();
  ratings_.clear();
  for (int s = 1; s <= t.state.PlayerCount; ++s) {
    const int record = t.state.SeatRecord[static_cast<std::size_t>(s)];
    records_.push_back(record);
    ratings_.push_back(rating_ ? rating_(record) : std::nullopt);
  }
  roundWrites_.clear();
  settlementWrites_.clear();
  round_ = std::move(round);
  recording_ = true;
  sink_.ResumeGame();
}

void HistoryRecorder::Begin(const GameTable& t, const GameStarted& started) {
  // The names are the sheet's, which the same input has just set up.
  GameBegin game{now_(), {}};
  records_.clear();
  ratings_.clear();
  for (int s = 1; s <= started.seats; ++s) {
    const int record = started.records[static_cast<std::size_t>(s)];
    const std::string name = s <= t.sheet.Columns() ? t.sheet.SeatName(s) : std::string();
    const std::optional<int> rating = rating_ ? rating_(record) : std::nullopt;
    game.seats.push_back(HistorySeat{s, record, name, rating});
    records_.push_back(record);
    ratings_.push_back(rating);
  }
  roundWrites_.clear();
  settlementWrites_.clear();
  round_ = {};
  recording_ = true;
  sink_.BeginGame(game);
}

// Removes the front write even when it does not match, so each seat uses up one and calls must
// come in seat order. A match moves the kept rating along, 1500 with a delta of -20 to 1480; an
// unknown rating stays unknown.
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
  RoundRecord round{report.round, round_.led, report.wentOut, {}, EncodeEvents(round_.events)};
  for (std::size_t i = 0; i < report.seats.size() && i < records_.size(); ++i) {
    const SeatRoundScore& score = report.seats[i];
    const int seat = static_cast<int>(i) + 1;
    // Comes before the record is built, because it updates ratings_[i], which is stored as the
    // rating after the round.
    const bool written = TakeWrite(roundWrites_, seat, score.ratingDelta);
    round.seats.push_back(RoundSeat{score.hand, score.backToZero, score.total, score.ratingDelta,
                                    written, ratings_[i]});
  }
  sink_.AddRound(round);
}

// A null settled means an endless game, which gets winner 0 and no settlement.
void HistoryRecorder::End(const GameSettled* settled) {
  GameEnd end{now_(), settled == nullptr, settled != nullptr ? settled->winner : 0, {}, {}};
  if (settled != nullptr) {
    for (std::size_t i = 0; i < settled->amounts.size() && i < records_.size(); ++i) {
      const int amount = settled->amounts[i];
      const bool written = TakeWrite(settlementWrites_, static_cast<int>(i) + 1, amount);
      end.settlement.push_back(SettlementSeat{amount, written});
    }
  }
  // Copied after the loop, so that the settlement's accepted writes are included.
  end.ratingsAfter = ratings_;
  recording_ = false;
  sink_.EndGame(end);
}

}  // namespace vistra
