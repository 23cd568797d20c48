// Where everything lies on the 711 x 431 table: one definition for painting and hit tests.
#pragma once

#include "engine/game_state.h"

namespace vistra {

inline constexpr int kClientWidth = 711;
inline constexpr int kClientHeight = 431;
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kFanStepAcross = kCardWidth / 5;  // 14
inline constexpr int kFanStepDown = kCardHeight / 8;   // 12

// Right and Bottom lie one past the last column and row.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// forPaint true: where the area is painted now (and hit-tested); false: what to invalidate
// after a change, covering also what the area showed just before it.
Rect AreaRect(const GameState& g, int area, bool forPaint);
// Top-left corner of card j (1-based) of a seat's fan as painted now.
Point FanCardOrigin(const GameState& g, int seat, int j);
// The turn-marker spot of a seat 1..4.
Rect TurnMarkerSpot(int seat);

}  // namespace vistra
