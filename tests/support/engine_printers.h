// Readable failure messages for engine records that GoogleTest would otherwise dump as bytes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/rules/move.h"
#include "engine/rules/score_sheet.h"

namespace vistra {

// Writes score sheets and moves as short text through PrintTo overloads, which GoogleTest finds by
// argument-dependent lookup because they share the namespace of the types they print.
inline void PrintTo(const ScoreSheet& sheet, std::ostream* os) {
  *os << (sheet.Visible ? "shown" : "hidden") << " sheet [";
  for (const std::string& name : sheet.Names) *os << ' ' << name;
  *os << " ]";
  for (const std::vector<int>& row : sheet.Totals) {
    *os << " [";
    for (int total : row) *os << ' ' << total;
    *os << " ]";
  }
}

inline void PrintTo(const Move& m, std::ostream* os) {
  // Indexed by the numeric value of the kind, so the names must keep the order of MoveKind.
  static const char* const kNames[] = {"PlayCard", "FanNoPlay",  "Draw",      "Pass",
                                       "NextSuit", "Deal",       "ClearTable", "ComputerStep"};
  *os << kNames[static_cast<int>(m.kind)];
  if (m.kind == MoveKind::PlayCard || m.kind == MoveKind::FanNoPlay) *os << '(' << m.j << ')';
}

}  // namespace vistra
