#include "engine/table/table_help.h"

#include <algorithm>

#include "engine/rules/human_moves.h"
#include "engine/rules/move_text.h"

namespace vistra {

namespace {

bool Acts(const std::optional<Move>& m) { return m && m->kind != MoveKind::FanNoPlay; }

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

std::string UnmatchedCard(const GameState& g) {
  const RequiredCard need = RequiredMatch(TopCard(g), g.OrderedSuit);
  const std::string suit = SuitGenitive(need.suit);
  if (need.rank == kRankNone) {
    return "Карта не подходит: заказаны " + SuitPlural(need.suit) + ", нужна масть " + suit +
           ", либо дама";
  }
  return "Карта не подходит: нужна масть " + suit + " или ранг «" + RankName(need.rank) +
         "», либо дама";
}

constexpr const char* kAfterOwnQueen =
    "Ваша дама уже лежит: выберите масть щелчком по значку масти и передайте ход звездой";

std::string WhyNotCard(const GameState& g, RankCode top, int j) {
  if (g.HasPlayed[1] && top == kRankQueen) return kAfterOwnQueen;
  if (IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit)) return {};
  return UnmatchedCard(g);
}

std::string WhyNotStock(const GameState& g, RankCode top) {
  if (g.HasPlayed[1] && top == kRankQueen) return kAfterOwnQueen;
  return "Карта в этот ход уже взята: положите подходящую карту или передайте ход звездой";
}

std::string WhyNotMarker(RankCode top) {
  if (top == kRankSix) return "Сначала покройте шестерку: положите карту или возьмите из колоды";
  return "Передать ход можно только после того, как взята карта из колоды";
}

}  // namespace

TableCursor CursorAt(const TableSituation& s, int x, int y) {
  return Acts(HumanMoveAt(s, x, y)) ? TableCursor::kPointingHand : TableCursor::kArrow;
}

std::string WhyNotAt(const TableSituation& s, int x, int y) {
  const GameState& g = s.state;
  if (!HumanHoldsTurn(g) || Acts(HumanMoveAt(s, x, y))) return {};
  const RankCode top = TopRank(g);
  if (HandHitArea(g).Contains(x, y)) {
    const int j = FanCardAt(g, x);
    return j != 0 ? WhyNotCard(g, top, j) : std::string();
  }
  if (StockHitArea().Contains(x, y)) return WhyNotStock(g, top);
  if (MarkerHitArea().Contains(x, y)) return WhyNotMarker(top);
  return {};
}

std::string FeltSentence(const TableSituation& s) {
  const GameState& g = s.state;
  if (const std::optional<Move> felt = FeltMove(s)) {
    switch (felt->kind) {
      case MoveKind::Deal: return "Нужна раздача карт, щелчок по столу сдает";
      case MoveKind::ClearTable: return "Игра окончена, щелчок по столу убирает счет";
      case MoveKind::ComputerStep: return "Щелчок по столу делает следующий ход компьютера";
      default: return {};
    }
  }
  if (!g.RoundActive && !g.GameOver && !s.sheetVisible) {
    return "Игра не начата; новая игра: меню Menu, пункт Game";
  }
  return {};
}

bool OnFelt(const TableSituation& s, int x, int y) {
  const LaidOutTable table = TableLayout(s.state, s.sheetVisible);
  const bool onPicture =
      std::any_of(table.pictures.begin(), table.pictures.end(),
                  [&](const PlacedPicture& p) { return p.shows.Contains(x, y); });
  const bool onStrip = std::any_of(table.strips.begin(), table.strips.end(),
                                   [&](const EdgeStrip& e) { return e.rect.Contains(x, y); });
  return !onPicture && !onStrip;
}

std::string TableTooltipAt(const TableSituation& s, bool hints, int x, int y) {
  std::string text = hints ? WhyNotAt(s, x, y) : std::string();
  if (text.empty() && OnFelt(s, x, y)) text = FeltSentence(s);
  return text.empty() ? text : text + '.';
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
