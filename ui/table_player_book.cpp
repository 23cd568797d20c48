#include "ui/table_player_book.h"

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
  return CountPlayerRecords(table_, count).ok ? count : -1;
}

void TablePlayerBook::AdjustPlayerScore(int record, int delta, RatingChange kind) {
  const TableIoResult result = vistra::AdjustPlayerScore(table_, record, delta);
  if (onWritten) onWritten(kind, result);
  if (onRatingWritten) onRatingWritten(record, delta, kind, result.ok);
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
