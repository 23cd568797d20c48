/*
 * Reads players' names and scores from stored records and applies rating changes to them. While
 * holding_ is set, changes queue in held_ until TakeHeldWrites hands them over; otherwise WriteNow
 * applies them at once and reports the outcome.
 */
#include "ui/table_player_book.h"

#include <utility>
#include <vector>

#include "players/core/cp1251.h"

namespace vistra {

std::string TablePlayerBook::PlayerName(int record) {
  if (selection_ != nullptr) return selection_->ListedName(record);
  // No list to take it from: the record's own name, as the list would show it.
  PlayerRecord bytes{};
  if (!ReadPlayerRecord(table_, record, bytes).ok) return {};
  return Cp1251ToUtf8(ListingOf(bytes).name);
}

int TablePlayerBook::PlayerRecordCount() {
  int count = 0;
  // -1 sets a failed count apart from a table with 0 records.
  return CountPlayerRecords(table_, count).ok ? count : -1;
}

void TablePlayerBook::AdjustPlayerScore(int record, int delta, RatingChange kind) {
  // A held change has not reached the table, so Rating doesn't reflect it yet.
  if (holding_) {
    held_.push_back({record, delta, kind});
    return;
  }
  WriteNow({record, delta, kind});
}

// Empties held_ but leaves holding_ as it was.
std::vector<DueWrite> TablePlayerBook::TakeHeldWrites() { return std::exchange(held_, {}); }

void TablePlayerBook::WriteNow(const DueWrite& write) {
  const TableIoResult result = vistra::AdjustPlayerScore(table_, write.record, write.delta);
  // Failed writes are reported too, through result.
  if (onWritten) onWritten(write.kind, result);
  if (onRatingWritten) onRatingWritten(write.record, write.delta, write.kind, result.ok);
}

std::optional<int> TablePlayerBook::Rating(int record) const {
  PlayerRecord bytes{};
  if (!ReadPlayerRecord(table_, record, bytes).ok) return std::nullopt;
  return RecordScore(bytes);
}

PlayerChoice TablePlayerBook::ChoosePlayers(const PlayerChoice& now) {
  return selection_ != nullptr ? selection_->ChoosePlayers(now) : now;
}

}  // namespace vistra
