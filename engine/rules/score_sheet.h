// The running totals of the current game: one column per seat, names in row 0.
#pragma once

#include <string>
#include <vector>

namespace vistra {

inline constexpr int kScoreSheetMaxRows = 10;

struct ScoreSheet {
  // Names[c] is the name of seat c + 1 (row 0); Totals[r - 1][c] is row r of that column.
  std::vector<std::string> Names;
  std::vector<std::vector<int>> Totals;
  // Whether the window shows the sheet: from a game's start until the click after its end.
  bool Visible = false;

  int Columns() const { return static_cast<int>(Names.size()); }
  // Rows as the grid counts them, the names row included.
  int RowCount() const { return 1 + static_cast<int>(Totals.size()); }
  int CurrentTotal(int seat) const { return Totals.back()[seat - 1]; }
  const std::string& SeatName(int seat) const { return Names[seat - 1]; }

  bool operator==(const ScoreSheet&) const = default;
};

}  // namespace vistra
