#include "engine/table/human_move_at.h"

#include <algorithm>
#include <array>

#include "engine/rules/human_moves.h"

namespace vistra {

namespace {

// The stock, the marker and the suit icon leave out their left and top edges.
HitArea WithoutTopLeft(const Rect& r) { return HitArea{r.Left + 1, r.Top + 1, r.Right, r.Bottom}; }

HitArea InClient(const HitArea& a) {
  const HitArea c = ClientHitArea();
  return HitArea{std::max(a.left, c.left), std::max(a.top, c.top), std::min(a.right, c.right),
                 std::min(a.bottom, c.bottom)};
}

Point Centre(const HitArea& a) { return Point{(a.left + a.right) / 2, (a.top + a.bottom) / 2}; }

// A felt click lands here: on the felt between the top fan and the piles, clear of the window's
// side column, though any point of the client area would do the same.
constexpr Point kFeltPoint{300, 150};

}  // namespace

HitArea HandHitArea(const GameState& g) {
  const Rect r = AreaRect(g, 1, true);
  return HitArea{r.Left, r.Top, r.Right, r.Bottom};
}

HitArea FanCardHitArea(const GameState& g, int j) {
  if (!InHand(g, j)) return HitArea{};
  const HitArea hand = HandHitArea(g);
  const int from = FanCardOrigin(g, 1, j).x;
  const int to = j < g.HandCount[1] ? FanCardOrigin(g, 1, j + 1).x : from + kCardWidth - 1;
  return HitArea{j == 1 ? from : from + 1, hand.top, to, hand.bottom};
}

HitArea StockHitArea() { return WithoutTopLeft(kStockCardRect); }
HitArea MarkerHitArea() { return WithoutTopLeft(TurnMarkerSpot(1)); }
HitArea SuitIconHitArea(const GameState& g) {
  return WithoutTopLeft(AreaRect(g, kAreaOrderedSuit, true));
}
HitArea ClientHitArea() { return HitArea{0, 0, kClientWidth - 1, kClientHeight - 1}; }

int FanCardAt(const GameState& g, int x) {
  const int n = g.HandCount[1];
  const int left = AreaRect(g, 1, true).Left;
  for (int i = 1; i <= n; ++i) {
    const int from = left + kFanStepAcross * (i - 1);
    const int to = i < n ? left + kFanStepAcross * i : from + kCardWidth - 1;
    if (from <= x && x <= to) return i;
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
        const HitArea card = InClient(FanCardHitArea(g, m.j));
        if (card.Empty()) return std::nullopt;
        return Centre(card);
      }
      // A column of the fan's area that no card takes: the fan's own right edge and beyond the
      // last card.
      const HitArea hand = InClient(HandHitArea(g));
      for (int x = hand.right; x >= hand.left; --x) {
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
