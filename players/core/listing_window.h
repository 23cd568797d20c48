// A few records of the table around the rows a view shows, read as they are asked for, so that a
// view over a table of millions of records holds this window and never the table.
#pragma once

#include <vector>

#include "players/core/player_table.h"

namespace vistra {

class ListingWindow {
 public:
  // size: how many records one read takes around the rows asked for.
  explicit ListingWindow(int size) : size_(size) {}

  // Rows first to first + count - 1 held together, read with the window around them unless it
  // already holds them. A failed read holds nothing: the rows show empty, and whoever fills the
  // view next says why.
  void Hold(const TableFile* table, int first, int count);
  // The record of row, read as Hold reads it; nullptr past the end of the table or when the read
  // failed.
  const PlayerListing* At(const TableFile* table, int row);
  // The table has changed: the next row asked for is read again.
  void Forget() { rows_.clear(); }

 private:
  int size_;
  int first_ = 0;
  std::vector<PlayerListing> rows_;
};

}  // namespace vistra
