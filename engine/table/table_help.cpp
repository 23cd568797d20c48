#include "engine/table/table_help.h"

#include <algorithm>

#include "engine/rules/human_moves.h"

namespace vistra {

namespace {

bool Acts(const std::optional<Move>& m) { return m && m->kind != MoveKind::FanNoPlay; }

Rect Within(Rect r, const Rect& bounds) {
  r.Left = std::max(r.Left, bounds.Left);
  r.Top = std::max(r.Top, bounds.Top);
  r.Right = std::min(r.Right, bounds.Right);
  r.Bottom = std::min(r.Bottom, bounds.Bottom);
  return r;
}

bool IsEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

bool Holds(const Rect& r, int x, int y) {
  return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
}

constexpr Rect kClientRect{0, 0, kClientWidth, kClientHeight};

// The part of a picture of the table that shows: a fan card of the human's covers all but the
// next card's strip, every other picture shows whole.
Rect Footprint(const GameState& g, const PlacedPicture& p) {
  int width = kCardWidth;
  int height = kCardHeight;
  switch (p.place.thing) {
    case TableThing::kFanCard:
      if (p.place.seat == 1 && p.place.card < g.HandCount[1]) width = kFanStepAcross;
      break;
    case TableThing::kStock:
    case TableThing::kPileTop: break;
    case TableThing::kTurnMarker: width = height = kMarkerSize; break;
    case TableThing::kPortrait:
    case TableThing::kIdleFrame:
      width = kPortraitWidth;
      height = kPortraitHeight;
      break;
    case TableThing::kOrderedSuit: width = height = kSuitIconSize; break;
  }
  return Within(Rect{p.at.x, p.at.y, p.at.x + width, p.at.y + height}, kClientRect);
}

// The places of the human's turn that a click may act on.
bool Outlined(const TablePlace& place) {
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

WhyNotReason WhyNotCard(const GameState& g, RankCode top, int j) {
  if (g.HasPlayed[1] && top == kRankQueen) return {WhyNot::AfterOwnQueen};
  if (IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit)) return {};
  return UnmatchedCard(g);
}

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
  if (!g.RoundActive && !g.GameOver && !s.sheetVisible) return FeltAction::StartGame;
  return FeltAction::None;
}

bool OnFelt(const TableSituation& s, int x, int y) {
  const LaidOutTable table = TableLayout(s.state, s.sheetVisible);
  const bool onPicture =
      std::any_of(table.pictures.begin(), table.pictures.end(),
                  [&](const PlacedPicture& p) { return Holds(Footprint(s.state, p), x, y); });
  const bool onStrip = std::any_of(table.strips.begin(), table.strips.end(),
                                   [&](const EdgeStrip& e) { return Holds(e.rect, x, y); });
  return !onPicture && !onStrip;
}

TableTip TableTipAt(const TableSituation& s, bool hints, int x, int y) {
  TableTip tip;
  if (hints) tip.whyNot = WhyNotAt(s, x, y);
  if (tip.whyNot.why != WhyNot::None) return tip;
  const LaidOutTable table = TableLayout(s.state, s.sheetVisible);
  const PlacedPicture* icon = FindPicture(table, {TableThing::kOrderedSuit});
  if (icon != nullptr && Holds(Footprint(s.state, *icon), x, y)) {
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
    const Rect shown = Footprint(g, p);
    if (IsEmpty(shown)) continue;
    // Asked in the middle of what shows, which lies inside the place's hit area.
    const std::optional<Move> m =
        HumanMoveAt(s, (shown.Left + shown.Right) / 2, (shown.Top + shown.Bottom) / 2);
    if (Acts(m)) outlines.push_back({p.place, shown, *m});
  }
  return outlines;
}

}  // namespace vistra
