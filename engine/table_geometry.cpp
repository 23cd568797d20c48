#include "engine/table_geometry.h"

#include <algorithm>

#include "engine/seam.h"

namespace vistra {

namespace {

// A count read from the state is kept within what a card array can hold, so a damaged record
// cannot overflow the arithmetic below; in play a hand holds at most 36 cards.
int ClampCount(int count) { return std::clamp(count, 0, kCardArrayRoom); }

bool IsHorizontalSeat(int seat) { return seat == 1 || seat == 3; }

// A fan of n cards, centred on the line between columns 225 and 226 (seats 1 and 3) or on the
// rows 220..224 (seats 2 and 4). The widths use the exact fifth (eighth) of a card as the step.
Rect FanRect(int seat, int n) {
  if (IsHorizontalSeat(seat)) {
    const int width = kCardWidth * n / 5 + kCardWidth * 4 / 5;
    const int half = width / 2;
    const int top = seat == 1 ? 320 : 40;
    return Rect{225 - half, top, 226 + half, top + kCardHeight};
  }
  const int half = (kCardHeight * n / 8 + kCardHeight * 7 / 8) / 2;
  const int left = seat == 2 ? 10 : 380;
  return Rect{left, 220 - half, left + kCardWidth, 224 + half};
}

Rect StockRect(const GameState& g, bool forPaint) {
  const int deck = ClampCount(g.DeckCount);
  if (forPaint) return Rect{150 - deck, 180, 150, 276};
  // Right after a restock (or the first card of a round) the strip may have been at its widest.
  if (g.DiscardCount == 1) return Rect{114, 180, 221, 276};
  // One draw takes at most four cards: the columns the strip covered just before.
  return Rect{146 - deck, 180, 150 - deck, 276};
}

Rect DiscardRect(const GameState& g, bool forPaint) {
  const int discard = ClampCount(g.DiscardCount);
  if (forPaint) return Rect{266 - discard, 180, 265, 276};
  if (discard == 1) return Rect{229, 180, 336, 276};
  // Two more columns on the left: the pile may have just lost its top card to a restock.
  return Rect{264 - discard, 180, 336, 276};
}

Rect TurnMarkerRect(const GameState& g, bool forPaint) {
  // With no seat on turn there is no marker now and none before, so nothing to paint or clear.
  const int current = CurrentSeat(g.TurnMarker);
  if (current == 0) return Rect{};
  return TurnMarkerSpot(forPaint ? current : PreviousSeat(g.TurnMarker, g.PlayerCount));
}

}  // namespace

Rect TurnMarkerSpot(int seat) {
  switch (seat) {
    case 1: return Rect{209, 286, 241, 318};
    case 2: return Rect{83, 204, 115, 236};
    case 3: return Rect{209, 6, 241, 38};
    case 4: return Rect{346, 204, 378, 236};
    default: return Rect{};  // no such seat on the table: an empty rectangle
  }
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
    case kAreaOrderedSuit: return Rect{228, 149, 257, 178};
    case kAreaTurnMarker: return TurnMarkerRect(g, forPaint);
    case kAreaPortrait: return Rect{560, 273, 624, 363};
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

}  // namespace vistra
