// Playing the table with the keyboard: the places a focus can stand on, their order, what each
// key does to the focus, and the move a key makes. A key makes exactly the move a left click on
// its place would make now, so no rule is written here; the focus only says which place is meant.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/move.h"
#include "engine/table/hit_areas.h"
#include "engine/table/table_geometry.h"

namespace vistra {

// The four kinds of place, from the fan upwards: Up goes from the fan to the marker, then the
// stock, then the suit icon; Down comes back.
enum class FocusSpot : std::uint8_t { FanCard, Marker, Stock, SuitIcon };

struct TableFocus {
  FocusSpot spot = FocusSpot::FanCard;
  int card = 0;       // the fan's position 1..n, for FanCard; 0 otherwise
  CardCode code = 0;  // the card that stood there, so that the focus can follow it
  bool operator==(const TableFocus&) const = default;

  static TableFocus Fan(const GameState& g, int j);
  static constexpr TableFocus At(FocusSpot spot) { return TableFocus{spot, 0, 0}; }
};

// The fan's positions a click can reach (some of the card lies in the client area), left to
// right: in a very long fan the first cards lie off the table.
std::vector<int> ReachableFanCards(const GameState& g);

// Every place the focus can stand on now, in order: the reachable cards of the human's fan, the
// marker, the stock and the suit icon while it shows. Empty while the table shows no game.
std::vector<TableFocus> FocusOrder(const GameState& g, bool sheetVisible);

// The focus as the table stands now: on the same card when the fan has changed around it, else
// on the nearest reachable card; on the marker when the fan has none; on the stock when the suit
// icon has gone. Without a focus before, the first place of the order. None on a table that
// shows no game.
std::optional<TableFocus> SettledFocus(const GameState& g, bool sheetVisible,
                                       const std::optional<TableFocus>& focus);

struct TableKey {
  enum class Kind : std::uint8_t { Left, Right, Home, End, Up, Down, Activate, CardNumber };
  Kind kind = Kind::Activate;
  int number = 0;  // 1..10 for CardNumber: the keys 1 to 9, and 0 for the tenth

  static constexpr TableKey Of(Kind kind) { return TableKey{kind, 0}; }
  static constexpr TableKey Card(int number) { return TableKey{Kind::CardNumber, number}; }
};

struct KeyOutcome {
  std::optional<TableFocus> focus;  // where the focus stands after the key
  std::optional<Move> move;         // the move the key makes, when it makes one
};

// What the key does from the (settled) focus: the arrows, Home and End move the focus; Space or
// Enter (Activate) makes the move of a click on the focused place; a card number moves the focus
// to that reachable card and makes the move of a click on it. Outside the human's turn Activate
// makes the move of a click on the felt, wherever the focus stands.
KeyOutcome OnTableKey(const TableSituation& s, const std::optional<TableFocus>& focus,
                      TableKey key);

// The move a left click on the focused place would make now, or none.
std::optional<Move> MoveAtFocus(const TableSituation& s, const std::optional<TableFocus>& focus);

// The place a left click at (x, y) lands on, or none when it hits none of them.
std::optional<TableFocus> FocusAtPoint(const GameState& g, bool sheetVisible, int x, int y);

// The place's rectangle on the table, for the focus mark: of a fan card the part that shows
// (PlacedPicture::shows), within the client area.
Rect FocusRect(const GameState& g, const TableFocus& focus);

// Whether a click on the focused place acts on the place itself now (what assistive technology
// is told with the place's name).
bool FocusActs(const TableSituation& s, const TableFocus& focus);

}  // namespace vistra
