/*
 * Turns key presses into a focus on the table and into the move a click on the focused place would
 * make. Nothing is stored here and the game state is only read: the caller passes in the last
 * focus and gets the next one back in a KeyOutcome. OnTableKey first runs that focus through
 * SettledFocus, since the hand may have changed since the last key, and only then moves it or acts
 * on it. To act, MoveAtFocus has ClickPointFor turn the place into a point and HumanMoveAt judge
 * that point, so permissions stay with the click code.
 */
#include "engine/table/keyboard_focus.h"

#include <algorithm>
#include <cstddef>

#include "engine/rules/game_state.h"
#include "engine/rules/table_area.h"
#include "engine/table/table_layout.h"

namespace vistra {

namespace {

// Clamped so that a damaged count cannot send the loops and lookups below past the hand's card
// array.
int HumanCards(const GameState& g) { return std::clamp(g.HandCount[1], 0, kCardArrayRoom); }

// Asks the layout rather than the rules, so the focus can stand on the icon only while it is laid
// out.
bool SuitIconShows(const GameState& g, bool sheetVisible) {
  return FindPicture(TableLayout(g, sheetVisible), {TableThing::kOrderedSuit}) != nullptr;
}

// The move whose hit area is the place: asking ClickPointFor for it gives a point on the place.
Move PlaceMove(const TableFocus& f) {
  switch (f.spot) {
    case FocusSpot::FanCard: return Move::Play(f.card);
    case FocusSpot::Marker: return Move::Of(MoveKind::Pass);
    case FocusSpot::Stock: return Move::Of(MoveKind::Draw);
    case FocusSpot::SuitIcon: return Move::Of(MoveKind::NextSuit);
  }
  return Move::Of(MoveKind::Draw);
}

// The kind of move that acts on the place itself (rather than on the felt, or nothing).
MoveKind OwnKind(FocusSpot spot) { return PlaceMove(TableFocus::At(spot)).kind; }

// Without the icon in the order, Up from the stock stays on the stock.
std::optional<TableFocus> Up(const std::vector<TableFocus>& order, const TableFocus& f) {
  const auto shown = [&](FocusSpot spot) {
    return std::any_of(order.begin(), order.end(),
                       [spot](const TableFocus& p) { return p.spot == spot; });
  };
  switch (f.spot) {
    case FocusSpot::FanCard: return TableFocus::At(FocusSpot::Marker);
    case FocusSpot::Marker: return TableFocus::At(FocusSpot::Stock);
    case FocusSpot::Stock:
      return shown(FocusSpot::SuitIcon) ? TableFocus::At(FocusSpot::SuitIcon) : f;
    case FocusSpot::SuitIcon: return f;
  }
  return f;
}

// Down from the marker lands on the card right below it, in the middle of the fan.
std::optional<TableFocus> Down(const GameState& g, const std::vector<int>& reach,
                               const TableFocus& f) {
  switch (f.spot) {
    case FocusSpot::FanCard: return f;
    case FocusSpot::Marker: {
      if (reach.empty()) return f;
      const Rect marker = TurnMarkerSpot(1);
      // The marker spans columns 209 to 241, so its middle is 225. With five cards the fan begins
      // at 162 and card 5 at 218, so Down lands on card 5.
      const int under = FanCardAt(g, (marker.Left + marker.Right) / 2);
      const int j = under != 0 ? std::clamp(under, reach.front(), reach.back()) : reach.back();
      return TableFocus::Fan(g, j);
    }
    case FocusSpot::Stock: return TableFocus::At(FocusSpot::Marker);
    case FocusSpot::SuitIcon: return TableFocus::At(FocusSpot::Stock);
  }
  return f;
}

std::optional<TableFocus> Beside(const GameState& g, const std::vector<int>& reach,
                                 const TableFocus& f, int step) {
  if (f.spot != FocusSpot::FanCard) return f;
  const auto at = std::find(reach.begin(), reach.end(), f.card);
  if (at == reach.end()) return f;
  // Steps through the reachable cards, not the raw positions, and stops at either end instead of
  // wrapping round.
  const auto index = (at - reach.begin()) + step;
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(reach.size())) return f;
  return TableFocus::Fan(g, reach[static_cast<std::size_t>(index)]);
}

}  // namespace

TableFocus TableFocus::Fan(const GameState& g, int j) {
  // A position outside the hand keeps its number but gets code 0, so the hand is not read out of
  // bounds.
  const CardCode code = j >= 1 && j <= HumanCards(g) ? g.Hands[1][j] : CardCode{0};
  return TableFocus{FocusSpot::FanCard, j, code};
}

std::vector<int> ReachableFanCards(const GameState& g) {
  std::vector<int> reach;
  for (int j = 1; j <= HumanCards(g); ++j) {
    // A card counts as reachable when a click point exists for it. With 36 cards the fan begins at
    // column -58 and card 5 at -2, so cards 1 to 4 lie wholly off the table and the list starts at
    // 5.
    if (ClickPointFor(g, Move::Play(j))) reach.push_back(j);
  }
  return reach;
}

std::vector<TableFocus> FocusOrder(const GameState& g, bool sheetVisible) {
  // Without the sheet the table shows the idle frames or nothing: no place of a game.
  if (!sheetVisible) return {};
  std::vector<TableFocus> order;
  for (int j : ReachableFanCards(g)) order.push_back(TableFocus::Fan(g, j));
  order.push_back(TableFocus::At(FocusSpot::Marker));
  order.push_back(TableFocus::At(FocusSpot::Stock));
  // The icon has to stay last: SettledFocus looks only at the back of the order to learn whether
  // it shows.
  if (SuitIconShows(g, sheetVisible)) order.push_back(TableFocus::At(FocusSpot::SuitIcon));
  return order;
}

std::optional<TableFocus> SettledFocus(const GameState& g, bool sheetVisible,
                                       const std::optional<TableFocus>& focus) {
  const std::vector<TableFocus> order = FocusOrder(g, sheetVisible);
  if (order.empty()) return std::nullopt;
  if (!focus) return order.front();
  switch (focus->spot) {
    case FocusSpot::FanCard: {
      const std::vector<int> reach = ReachableFanCards(g);
      if (reach.empty()) return TableFocus::At(FocusSpot::Marker);
      for (int j : reach) {
        // Matching by code lets the focus follow its card when others leave or join the hand and
        // its position shifts.
        if (g.Hands[1][j] == focus->code) return TableFocus::Fan(g, j);
      }
      // The card is gone or out of reach, so its old position decides. After card 5 of 5 is
      // played, 5 is clamped to 4, the new last card; after card 2 is played, the focus stays at
      // 2, on the card that moved up.
      return TableFocus::Fan(g, std::clamp(focus->card, reach.front(), reach.back()));
    }
    case FocusSpot::Marker:
    case FocusSpot::Stock: return TableFocus::At(focus->spot);
    case FocusSpot::SuitIcon:
      return order.back().spot == FocusSpot::SuitIcon ? TableFocus::At(FocusSpot::SuitIcon)
                                                      : TableFocus::At(FocusSpot::Stock);
  }
  return order.front();
}

std::optional<Move> MoveAtFocus(const TableSituation& s, const std::optional<TableFocus>& focus) {
  const GameState& g = s.state;
  // Without a place, the key stands for a click on the felt.
  const std::optional<Point> at =
      focus ? ClickPointFor(g, PlaceMove(*focus)) : ClickPointFor(g, Move::Of(MoveKind::Deal));
  // A focus on a card no longer in the hand, or off the table, has no point and so makes no move.
  if (!at) return std::nullopt;
  return HumanMoveAt(s, at->x, at->y);
}

KeyOutcome OnTableKey(const TableSituation& s, const std::optional<TableFocus>& focus,
                      TableKey key) {
  const GameState& g = s.state;
  const std::optional<TableFocus> f = SettledFocus(g, s.sheetVisible, focus);
  if (!f) {
    // With no place to stand on, only Activate does anything, as a click on the felt.
    return KeyOutcome{f, key.kind == TableKey::Kind::Activate ? MoveAtFocus(s, f) : std::nullopt};
  }
  const std::vector<int> reach = ReachableFanCards(g);
  switch (key.kind) {
    case TableKey::Kind::Left: return KeyOutcome{Beside(g, reach, *f, -1), std::nullopt};
    case TableKey::Kind::Right: return KeyOutcome{Beside(g, reach, *f, +1), std::nullopt};
    case TableKey::Kind::Home:
    case TableKey::Kind::End: {
      if (reach.empty()) return KeyOutcome{f, std::nullopt};
      const int j = key.kind == TableKey::Kind::Home ? reach.front() : reach.back();
      return KeyOutcome{TableFocus::Fan(g, j), std::nullopt};
    }
    case TableKey::Kind::Up: return KeyOutcome{Up(FocusOrder(g, s.sheetVisible), *f), std::nullopt};
    case TableKey::Kind::Down: return KeyOutcome{Down(g, reach, *f), std::nullopt};
    case TableKey::Kind::Activate: return KeyOutcome{f, MoveAtFocus(s, f)};
    case TableKey::Kind::CardNumber: {
      // The number counts reachable cards, not hand positions: when the first four are off the
      // table, key 1 means card 5. A number past the end leaves the focus alone and makes no move.
      if (key.number < 1 || key.number > static_cast<int>(reach.size())) {
        return KeyOutcome{f, std::nullopt};
      }
      const TableFocus card = TableFocus::Fan(g, reach[static_cast<std::size_t>(key.number - 1)]);
      return KeyOutcome{card, MoveAtFocus(s, card)};
    }
  }
  return KeyOutcome{f, std::nullopt};
}

std::optional<TableFocus> FocusAtPoint(const GameState& g, bool sheetVisible, int x, int y) {
  if (!sheetVisible) return std::nullopt;
  if (HandHitArea(g).Contains(x, y)) {
    const int j = FanCardAt(g, x);
    const std::vector<int> reach = ReachableFanCards(g);
    // Past the last card FanCardAt gives 0, which is not in the list, so that column of the fan
    // yields no place.
    if (std::find(reach.begin(), reach.end(), j) != reach.end()) return TableFocus::Fan(g, j);
    return std::nullopt;
  }
  if (StockHitArea().Contains(x, y)) return TableFocus::At(FocusSpot::Stock);
  if (MarkerHitArea().Contains(x, y)) return TableFocus::At(FocusSpot::Marker);
  // The icon's hit area exists even while no icon is laid out, hence the second test.
  if (SuitIconHitArea(g).Contains(x, y) && SuitIconShows(g, sheetVisible)) {
    return TableFocus::At(FocusSpot::SuitIcon);
  }
  return std::nullopt;
}

Rect FocusRect(const GameState& g, const TableFocus& focus) {
  switch (focus.spot) {
    case FocusSpot::FanCard: {
      // The part of the card that shows.
      const LaidOutTable table = TableLayout(g, true);
      const PlacedPicture* card = FindPicture(table, {TableThing::kFanCard, 1, focus.card});
      return card != nullptr ? card->shows : Rect{};
    }
    case FocusSpot::Marker: return TurnMarkerSpot(1);
    case FocusSpot::Stock: return kStockCardRect;
    case FocusSpot::SuitIcon: return AreaRect(g, kAreaOrderedSuit, true);
  }
  return Rect{};
}

// Comparing kinds matters because a click can yield a different move: on an unplayable card
// HumanMoveAt offers OnFan, not Play, and outside the human's turn it returns the felt's move.
bool FocusActs(const TableSituation& s, const TableFocus& focus) {
  const std::optional<Move> move = MoveAtFocus(s, focus);
  return move && move->kind == OwnKind(focus.spot);
}

}  // namespace vistra
