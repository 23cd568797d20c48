#include "engine/table/table_geometry.h"

#include <algorithm>

#include "engine/rules/table_area.h"

namespace vistra {

namespace {

// A count read from the state is kept within what a card array can hold, so a damaged record
// cannot overflow the arithmetic below; in play a hand holds at most 36 cards.
int ClampCount(int count) { return std::clamp(count, 0, kCardArrayRoom); }

bool IsHorizontalSeat(int seat) { return seat == 1 || seat == 3; }

// Horizontal fans are centred on the line between these two columns, vertical ones on the rows
// between these two.
constexpr int kFanCentreLeft = 225;
constexpr int kFanCentreRight = 226;
constexpr int kFanCentreTop = 220;
constexpr int kFanCentreBottom = 224;
constexpr int kHumanFanTop = 320;
constexpr int kTopFanTop = 40;
constexpr int kLeftFanLeft = 10;
constexpr int kRightFanLeft = 380;

// A fan of n cards. The widths use the exact fifth (eighth) of a card as the step, plus the part
// of the last card beyond its step.
Rect FanRect(int seat, int n) {
  if (IsHorizontalSeat(seat)) {
    const int width = kCardWidth * n / 5 + kCardWidth * 4 / 5;
    const int half = width / 2;
    const int top = seat == 1 ? kHumanFanTop : kTopFanTop;
    return Rect{kFanCentreLeft - half, top, kFanCentreRight + half, top + kCardHeight};
  }
  const int half = (kCardHeight * n / 8 + kCardHeight * 7 / 8) / 2;
  const int left = seat == 2 ? kLeftFanLeft : kRightFanLeft;
  return Rect{left, kFanCentreTop - half, left + kCardWidth, kFanCentreBottom + half};
}

// The piles' rows.
constexpr int kPileTop = kStockCardOrigin.y;
constexpr int kPileBottom = kStockCardOrigin.y + kCardHeight;
// One draw takes at most four cards (the seven of spades): the strip columns one draw uncovers.
constexpr int kMostCardsOneDraw = 4;

Rect StockRect(const GameState& g, bool forPaint) {
  const int deck = ClampCount(g.DeckCount);
  const int edge = kStockCardOrigin.x;  // the strip ends where the back begins
  if (forPaint) return Rect{edge - deck, kPileTop, edge, kPileBottom};
  // Right after a restock (or the first card of a round) the strip may have been at its widest.
  if (g.DiscardCount == 1)
    return Rect{edge - kDeckSize, kPileTop, kStockCardRect.Right, kPileBottom};
  // The columns the strip covered just before.
  return Rect{edge - kMostCardsOneDraw - deck, kPileTop, edge - deck, kPileBottom};
}

Rect DiscardRect(const GameState& g, bool forPaint) {
  const int discard = ClampCount(g.DiscardCount);
  const int edge = kDiscardCardOrigin.x;  // the strip (cards under the top) ends at the top card
  const int right = edge + kCardWidth;
  if (forPaint) return Rect{edge + 1 - discard, kPileTop, edge, kPileBottom};
  if (discard == 1) return Rect{edge - kDeckSize, kPileTop, right, kPileBottom};
  // Two more columns on the left: the pile may have just lost its top card to a restock.
  return Rect{edge - 1 - discard, kPileTop, right, kPileBottom};
}

Rect TurnMarkerRect(const GameState& g, bool forPaint) {
  // With no seat on turn there is no marker now and none before, so nothing to paint or clear.
  const int current = CurrentSeat(g.TurnMarker);
  if (current == 0) return Rect{};
  return TurnMarkerSpot(forPaint ? current : PreviousSeat(g.TurnMarker, g.PlayerCount));
}

}  // namespace

Size PictureExtent(int id) {
  if (SuitOfIcon(id) != 0) return {kSuitIconSize, kSuitIconSize};
  if (id == kTurnMarkerPicture) return {kMarkerSize, kMarkerSize};
  if (id >= kFirstPortrait && id <= kLastPortrait) return {kPortraitWidth, kPortraitHeight};
  if (id == kLogoPicture) return {kLogoWidth, kLogoHeight};
  return {kCardWidth, kCardHeight};
}

Rect PictureRect(int id, Point at) {
  const Size size = PictureExtent(id);
  return Rect{at.x, at.y, at.x + size.width, at.y + size.height};
}

Rect TurnMarkerSpot(int seat) {
  // The spots' top-left corners: above the human's fan, right of seat 2's, above seat 3's, left
  // of seat 4's.
  constexpr Point kSpots[] = {{209, 286}, {83, 204}, {209, 6}, {346, 204}};
  if (seat < 1 || seat > kMaxSeats) return Rect{};  // no such seat on the table: an empty rectangle
  const Point p = kSpots[seat - 1];
  return Rect{p.x, p.y, p.x + kMarkerSize, p.y + kMarkerSize};
}

Rect AreaRect(const GameState& g, int area, bool forPaint) {
  if (area >= 1 && area <= kMaxSeats) {
    // The invalidation rectangle also covers the fan as it stood with one card more.
    const int n = ClampCount(g.HandCount[area]) + (forPaint ? 0 : 1);
    return FanRect(area, n);
  }
  switch (area) {
    case kAreaStock: return StockRect(g, forPaint);
    case kAreaDiscard: return DiscardRect(g, forPaint);
    case kAreaOrderedSuit: return kSuitIconRect;
    case kAreaTurnMarker: return TurnMarkerRect(g, forPaint);
    case kAreaPortrait: return kPortraitRect;
    default: return Rect{};  // not an area of the table: an empty rectangle, nothing to repaint
  }
}

Point FanCardOrigin(const GameState& g, int seat, int j) {
  if (seat < 1 || seat > kMaxSeats) return Point{};  // no fan: the origin, like an empty area
  const Rect r = AreaRect(g, seat, true);
  // Positions outside a card array are kept within it, like the counts above.
  const int step = std::clamp(j, 1, kCardArrayRoom) - 1;
  if (IsHorizontalSeat(seat)) return Point{r.Left + kFanStepAcross * step, r.Top};
  return Point{r.Left, r.Top + kFanStepDown * step};
}

Rect FanCardStrip(const GameState& g, int seat, int j) {
  if (seat < 1 || seat > kMaxSeats || j < 1 || j > ClampCount(g.HandCount[seat])) return Rect{};
  const Point at = FanCardOrigin(g, seat, j);
  Rect r{at.x, at.y, at.x + kCardWidth, at.y + kCardHeight};
  if (j == ClampCount(g.HandCount[seat])) return r;
  const Point next = FanCardOrigin(g, seat, j + 1);
  if (IsHorizontalSeat(seat)) {
    r.Right = next.x;
  } else {
    r.Bottom = next.y;
  }
  return r;
}

}  // namespace vistra
