// Where everything lies on the 711 x 431 table, and how big every picture is: one definition for
// painting, hit tests, the self-play bot and the pictures.
#pragma once

#include "engine/rules/game_state.h"
#include "engine/rules/table_area.h"
#include "engine/table/picture_ids.h"

namespace vistra {

// Columns Left..Right-1 and rows Top..Bottom-1: Right and Bottom lie one past the last. The one
// rectangle of the table, for painting and repainting, the hit areas, the outlines, the focus
// mark and the part of a picture that shows.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const Rect&) const = default;

  bool Empty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
};

// What two rectangles share; an empty rectangle (all zero) when nothing. Inline: the painter
// asks it of every picture for every rectangle of every frame.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Rect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
               a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  return r.Empty() ? Rect{} : r;
}
inline int PixelCount(const Rect& r) {
  return r.Empty() ? 0 : (r.Right - r.Left) * (r.Bottom - r.Top);
}

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

inline constexpr int kClientWidth = 711;
inline constexpr int kClientHeight = 431;
inline constexpr Rect kClientRect{0, 0, kClientWidth, kClientHeight};

// Picture sizes: every card face and the back, a suit icon, the turn marker, a portrait frame,
// the About box's logo.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kSuitIconSize = 29;
inline constexpr int kMarkerSize = 32;
inline constexpr int kPortraitWidth = 64;
inline constexpr int kPortraitHeight = 90;
inline constexpr int kLogoWidth = 190;
inline constexpr int kLogoHeight = 160;

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};
// A picture's size by its id; an id that names no picture has a card's, which its placeholder
// takes.
Size PictureExtent(int id);
// Where the picture of that id lies with its top-left corner at `at`.
Rect PictureRect(int id, Point at);

// Steps between the cards of a fan: a fifth of a card across, an eighth down.
inline constexpr int kFanStepAcross = kCardWidth / 5;  // 14
inline constexpr int kFanStepDown = kCardHeight / 8;   // 12

// The stock's back and the pile's top card; each has its edge strip on its left.
inline constexpr Point kStockCardOrigin{150, 180};
inline constexpr Point kDiscardCardOrigin{265, 180};
// The stock's card, where a click draws (its left and top edges excluded).
inline constexpr Rect kStockCardRect{kStockCardOrigin.x, kStockCardOrigin.y,
                                     kStockCardOrigin.x + kCardWidth,
                                     kStockCardOrigin.y + kCardHeight};
// The ordered-suit icon (area 100), just above the gap between the piles.
inline constexpr Point kSuitIconOrigin{228, 149};
inline constexpr Rect kSuitIconRect{kSuitIconOrigin.x, kSuitIconOrigin.y,
                                    kSuitIconOrigin.x + kSuitIconSize,
                                    kSuitIconOrigin.y + kSuitIconSize};
// The portrait frame (area 1000), in the right-hand column.
inline constexpr Point kPortraitOrigin{560, 273};
inline constexpr Rect kPortraitRect{kPortraitOrigin.x, kPortraitOrigin.y,
                                    kPortraitOrigin.x + kPortraitWidth,
                                    kPortraitOrigin.y + kPortraitHeight};

// The right-hand column's three controls, beside the table: the score sheet StringGrid1, the turn
// caption StringTurn and the move log Info. The portrait lies between the caption and the log.
inline constexpr Rect kScoreSheetRect{482, 16, 482 + 225, 16 + 210};
inline constexpr Rect kTurnCaptionRect{511, 237, 511 + 169, 237 + 33};
inline constexpr Rect kMoveLogRect{483, 368, 483 + 225, 368 + 57};

// forPaint true: where the area is painted now (and hit-tested); false: what to invalidate
// after a change, covering also what the area showed just before it.
Rect AreaRect(const GameState& g, int area, bool forPaint);
// Top-left corner of card j (1-based) of a seat's fan as painted now.
Point FanCardOrigin(const GameState& g, int seat, int j);
// What shows of card j of a seat's fan: up to where the next card begins (across the human's and
// the top fan, down the side ones), the whole card for the last; wherever it lies, on the client
// area or off it. Empty for a j outside the hand.
Rect FanCardStrip(const GameState& g, int seat, int j);
// The turn-marker spot of a seat 1..4.
Rect TurnMarkerSpot(int seat);

}  // namespace vistra
