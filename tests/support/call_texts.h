// The recorded texts of the engine's common call sequences, for the expectations of tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/rules/cards.h"

namespace vistra::testing {

using Calls = std::vector<std::string>;

inline Calls Join(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Calls Repeat(const std::string& call, int times) {
  return Calls(static_cast<std::size_t>(times), call);
}

// PassTurn to the seat.
inline Calls PassTo(int seat) {
  return {"InvalidateArea(500,1)", "InvalidateArea(500,0)", "InvalidateArea(1000,0)",
          "ShowTurnCaption(" + std::to_string(seat) + ")"};
}

// PlayCard's log line and repaints for the seat's card.
inline Calls Played(int seat, RankCode rank, SuitCode suit) {
  return {"LogMove(" + std::to_string(seat) + "," + std::to_string(rank) + "," +
              std::to_string(suit) + ")",
          "InvalidateArea(100,0)", "InvalidateArea(11,0)",
          "InvalidateArea(" + std::to_string(seat) + ",0)"};
}

}  // namespace vistra::testing
