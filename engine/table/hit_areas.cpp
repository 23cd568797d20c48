#include "engine/table/hit_areas.h"

#include <algorithm>
#include <array>

#include "engine/rules/human_moves.h"

namespace vistra {

namespace {

// Painted at r, a place takes the clicks one pixel right of and below it.
Rect OnePixelOn(const Rect& r) { return Rect{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1}; }

// A point in the middle of the area (the upper left of the two or four middle pixels).
Point Centre(const Rect& a) {
  return Point{(a.Left + a.Right - 1) / 2, (a.Top + a.Bottom - 1) / 2};
}

// A felt click lands here: on the felt between the top fan and the piles, clear of the window's
// side column, though any point of the client area would do the same.
constexpr Point kFeltPoint{300, 150};

}  // namespace

Rect HandHitArea(const GameState& g) {
  const Rect r = AreaRect(g, 1, true);
  return Rect{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
}

Rect FanCardHitArea(const GameState& g, int j) {
  if (!InHand(g, j)) return Rect{};
  const Rect hand = HandHitArea(g);
  const Rect strip = FanCardStrip(g, 1, j);
  const bool last = j == g.HandCount[1];
  return Rect{j == 1 ? strip.Left : strip.Left + 1, hand.Top, last ? strip.Right : strip.Right + 1,
              hand.Bottom};
}

Rect StockHitArea() { return OnePixelOn(kStockCardRect); }
Rect MarkerHitArea() { return OnePixelOn(TurnMarkerSpot(1)); }
Rect SuitIconHitArea(const GameState& g) {
  return OnePixelOn(AreaRect(g, kAreaOrderedSuit, true));
}

int FanCardAt(const GameState& g, int x) {
  const int n = g.HandCount[1];
  for (int i = 1; i <= n; ++i) {
    const Rect card = FanCardHitArea(g, i);
    if (card.Left <= x && x < card.Right) return i;
  }
  return 0;
}

std::optional<Move> HumanMoveAt(const TableSituation& s, int x, int y) {
  const GameState& g = s.state;
  if (!HumanHoldsTurn(g)) return FeltMove(s);
  // The areas of the turn never overlap, so at most one of them holds the point; each is asked
  // in the order the rules give.
  std::array<std::optional<Move>, 4> under{};
  if (HandHitArea(g).Contains(x, y)) {
    const int j = FanCardAt(g, x);
    under[0] = j != 0 && CardPlayable(g, j) ? Move::Play(j) : Move::OnFan(j);
  }
  if (StockHitArea().Contains(x, y)) under[1] = Move::Of(MoveKind::Draw);
  if (MarkerHitArea().Contains(x, y)) under[2] = Move::Of(MoveKind::Pass);
  if (SuitIconHitArea(g).Contains(x, y)) under[3] = Move::Of(MoveKind::NextSuit);
  for (const std::optional<Move>& m : under) {
    if (m && MoveAllowed(s, *m)) return m;
  }
  return std::nullopt;
}

std::optional<Point> ClickPointFor(const GameState& g, Move m) {
  switch (m.kind) {
    case MoveKind::PlayCard:
    case MoveKind::FanNoPlay: {
      if (m.j != 0 || m.kind == MoveKind::PlayCard) {
        if (!InHand(g, m.j)) return std::nullopt;
        const Rect card = Intersection(FanCardHitArea(g, m.j), ClientHitArea());
        if (card.Empty()) return std::nullopt;
        return Centre(card);
      }
      // A column of the fan's area that no card takes: the fan's own right edge and beyond the
      // last card.
      const Rect hand = Intersection(HandHitArea(g), ClientHitArea());
      for (int x = hand.Right - 1; x >= hand.Left; --x) {
        if (FanCardAt(g, x) == 0) return Point{x, Centre(hand).y};
      }
      return std::nullopt;
    }
    case MoveKind::Draw: return Centre(StockHitArea());
    case MoveKind::Pass: return Centre(MarkerHitArea());
    case MoveKind::NextSuit: return Centre(SuitIconHitArea(g));
    case MoveKind::Deal:
    case MoveKind::ClearTable:
    case MoveKind::ComputerStep: return kFeltPoint;
  }
  return std::nullopt;
}

}  // namespace vistra
