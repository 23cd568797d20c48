// Readable failure messages for engine records that GoogleTest would otherwise dump as bytes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/score_sheet.h"

namespace vistra {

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

}  // namespace vistra
