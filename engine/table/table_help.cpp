/*
 * Answers what the table can tell a player at a point, reading the game without changing it. A
 * click is judged by asking HumanMoveAt what it would do; only where that gives no acting move is
 * a reason worked out from the top card, the ordered suit and what seat 1 has played. The felt's
 * answer comes from FeltMove, and the layout from TableLayout decides which places can be outlined
 * and what counts as bare felt.
 */
#include "engine/table/table_help.h"

#include <algorithm>

#include "engine/rules/human_moves.h"

namespace vistra {

namespace {

// A move alone is not enough: a fan click that lays nothing still yields one, FanNoPlay, which
// must not count.
bool Acts(const std::optional<Move>& m) { return m && m->kind != MoveKind::FanNoPlay; }

// The places of the human's turn that a click may act on.
bool Outlined(const TablePlace& place) {
  // The stock and the suit icon are laid with seat 0, so only fans and the marker are tested for
  // the human's seat.
  switch (place.thing) {
    case TableThing::kFanCard:
    case TableThing::kTurnMarker: return place.seat == 1;
    case TableThing::kStock:
    case TableThing::kOrderedSuit: return true;
    default: return false;
  }
}

WhyNotReason UnmatchedCard(const GameState& g) {
  const RequiredCard need = RequiredMatch(TopCard(g), g.OrderedSuit);
  return {need.rank == kRankNone ? WhyNot::UnmatchedOrdered : WhyNot::Unmatched, need};
}

// The queen is tested first, since after the human's own queen even a matching card does not act.
WhyNotReason WhyNotCard(const GameState& g, RankCode top, int j) {
  if (g.HasPlayed[1] && top == kRankQueen) return {WhyNot::AfterOwnQueen};
  if (IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit)) return {};
  return UnmatchedCard(g);
}

// Relies on WhyNotAt having ruled out a click that acts: with no own queen on top, an earlier draw
// is the reason left.
WhyNotReason WhyNotStock(const GameState& g, RankCode top) {
  if (g.HasPlayed[1] && top == kRankQueen) return {WhyNot::AfterOwnQueen};
  return {WhyNot::AlreadyDrawn};
}

WhyNotReason WhyNotMarker(RankCode top) {
  return {top == kRankSix ? WhyNot::CoverSixFirst : WhyNot::PassNeedsDraw};
}

}  // namespace

TableCursor CursorAt(const TableSituation& s, int x, int y) {
  return Acts(HumanMoveAt(s, x, y)) ? TableCursor::kPointingHand : TableCursor::kArrow;
}

WhyNotReason WhyNotAt(const TableSituation& s, int x, int y) {
  const GameState& g = s.state;
  if (!HumanHoldsTurn(g) || Acts(HumanMoveAt(s, x, y))) return {};
  const RankCode top = TopRank(g);
  if (HandHitArea(g).Contains(x, y)) {
    // 0 means no card at x, and must not reach WhyNotCard, which indexes the hand with it.
    const int j = FanCardAt(g, x);
    return j != 0 ? WhyNotCard(g, top, j) : WhyNotReason{};
  }
  if (StockHitArea().Contains(x, y)) return WhyNotStock(g, top);
  if (MarkerHitArea().Contains(x, y)) return WhyNotMarker(top);
  return {};
}

FeltAction FeltActionNow(const TableSituation& s) {
  const GameState& g = s.state;
  if (const std::optional<Move> felt = FeltMove(s)) {
    switch (felt->kind) {
      case MoveKind::Deal: return FeltAction::Deal;
      case MoveKind::ClearTable: return FeltAction::ClearTable;
      case MoveKind::ComputerStep: return FeltAction::ComputerStep;
      default: return FeltAction::None;
    }
  }
  // Reached only when FeltMove gives nothing; a felt move of another kind has already returned
  // None above.
  if (!g.RoundActive && !g.GameOver && !s.sheetVisible) return FeltAction::StartGame;
  return FeltAction::None;
}

bool OnFelt(const TableSituation& s, int x, int y) {
  const LaidOutTable table = TableLayout(s.state, s.sheetVisible);
  const bool onPicture =
      std::any_of(table.pictures.begin(), table.pictures.end(),
                  [&](const PlacedPicture& p) { return p.shows.Contains(x, y); });
  // Strips are kept apart from the pictures, so a point on the stock's edge would pass for felt
  // without this second test.
  const bool onStrip = std::any_of(table.strips.begin(), table.strips.end(),
                                   [&](const EdgeStrip& e) { return e.rect.Contains(x, y); });
  return !onPicture && !onStrip;
}

TableTip TableTipAt(const TableSituation& s, bool hints, int x, int y) {
  TableTip tip;
  if (hints) tip.whyNot = WhyNotAt(s, x, y);
  // A reason wins over the rest, so a tip never holds both a reason and a felt action.
  if (tip.whyNot.why != WhyNot::None) return tip;
  const LaidOutTable table = TableLayout(s.state, s.sheetVisible);
  const PlacedPicture* icon = FindPicture(table, {TableThing::kOrderedSuit});
  if (icon != nullptr && icon->shows.Contains(x, y)) {
    tip.orderedSuit = s.state.OrderedSuit;
  } else if (OnFelt(s, x, y)) {
    tip.felt = FeltActionNow(s);
  }
  return tip;
}

std::vector<HintOutline> HintOutlines(const TableSituation& s) {
  std::vector<HintOutline> outlines;
  const GameState& g = s.state;
  if (!HumanHoldsTurn(g)) return outlines;
  for (const PlacedPicture& p : TableLayout(g, s.sheetVisible).pictures) {
    if (!Outlined(p.place)) continue;
    const Rect& shown = p.shows;
    if (shown.Empty()) continue;
    // Asked in the middle of what shows, which lies inside the place's hit area.
    const std::optional<Move> m =
        HumanMoveAt(s, (shown.Left + shown.Right) / 2, (shown.Top + shown.Bottom) / 2);
    // A fan strip from Left 100 to Right 114 is asked at x = 107, and the move found there is kept
    // for AdviceOutline to compare.
    if (Acts(m)) outlines.push_back({p.place, shown, *m});
  }
  return outlines;
}

std::optional<HintOutline> AdviceOutline(const TableSituation& s, Move advised) {
  for (const HintOutline& o : HintOutlines(s)) {
    if (o.move == advised) return o;
  }
  return std::nullopt;
}

}  // namespace vistra
