#include "players/core/listing_window.h"

#include <algorithm>

namespace vistra {

void ListingWindow::Hold(const TableFile* table, int first, int count) {
  const int end = first_ + static_cast<int>(rows_.size());
  if (!rows_.empty() && first >= first_ && first + count <= end) return;
  first_ = std::max(0, first - (size_ - count) / 2);
  if (table == nullptr || !ReadPlayerRange(*table, first_, std::max(count, size_), rows_).ok) {
    rows_.clear();
  }
}

const PlayerListing* ListingWindow::At(const TableFile* table, int row) {
  if (row < 0) return nullptr;
  Hold(table, row, 1);
  const int at = row - first_;
  return at >= 0 && at < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(at)]
                                                        : nullptr;
}

}  // namespace vistra
