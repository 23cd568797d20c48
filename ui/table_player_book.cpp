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
  std::vector<PlayerListing> players;
  if (!ReadPlayerListing(table_, players).ok) return -1;
  return static_cast<int>(players.size());
}

void TablePlayerBook::AdjustPlayerScore(int record, int delta, RatingChange kind) {
  if (holding_) {
    held_.push_back({record, delta, kind});
    return;
  }
  WriteNow({record, delta, kind});
}

std::vector<DueWrite> TablePlayerBook::TakeHeldWrites() { return std::exchange(held_, {}); }

void TablePlayerBook::WriteNow(const DueWrite& write) {
  const TableIoResult result = vistra::AdjustPlayerScore(table_, write.record, write.delta);
  if (onWritten) onWritten(write.kind, result);
}

PlayerChoice TablePlayerBook::ChoosePlayers(const PlayerChoice& now) {
  return selection_ != nullptr ? selection_->ChoosePlayers(now) : now;
}

}  // namespace vistra
