// Readable failure messages for engine records that GoogleTest would otherwise dump as bytes,
// and a filter for recorded call lists.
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

namespace testing {

// The calls whose text starts with the prefix, in their order.
inline std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls,
                                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

}  // namespace testing
}  // namespace vistra
