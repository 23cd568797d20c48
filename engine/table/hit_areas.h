// What a left click does, asked before it is made: the hit areas of the human's turn, the move a
// click at a point would make now, and a point that makes a given move. The table click, a
// cursor, a hint, a key and the test players all ask here, so the areas and the permissions are
// written once.
#pragma once

#include <optional>

#include "engine/rules/game_state.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/move.h"
#include "engine/table/table_geometry.h"

namespace vistra {

// The hit areas, in the table's one rectangle. Their edges are those of the clicks the game has
// always taken, each written once here: the fan takes the column and row just past where it is
// painted (there, past its last card, a click lays nothing and only arms the timer); a card of
// it takes its strip from the pixel after its left edge (the first card from that edge itself)
// to the pixel where the next card begins; the stock, the marker and the suit icon take the
// clicks one pixel right of and below where they are painted, their left and top edges left out.

// The human's fan.
Rect HandHitArea(const GameState& g);
// Card j of the human's fan, on the fan's rows; empty for a j outside the hand.
Rect FanCardHitArea(const GameState& g, int j);
// The stock's card, the human's turn marker and the ordered-suit icon.
Rect StockHitArea();
Rect MarkerHitArea();
Rect SuitIconHitArea(const GameState& g);
// The whole client area, which every click on the felt may use.
inline constexpr Rect ClientHitArea() { return kClientRect; }

// Card i (1..n) of the human's fan under x, or 0 when x hits none.
int FanCardAt(const GameState& g, int x);

// What a left click at (x, y) would do now, or nothing: exactly what OnTableClick then does.
std::optional<Move> HumanMoveAt(const TableSituation& s, int x, int y);
// A point of the client area inside the move's hit area, or none when no point of it lies in the
// client area (the first cards of a very long fan) or the move names no card of the hand.
// Whether the move is allowed now is not asked.
std::optional<Point> ClickPointFor(const GameState& g, Move m);

}  // namespace vistra
