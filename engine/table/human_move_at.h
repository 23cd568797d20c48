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

// Columns left..right and rows top..bottom, every edge included; empty when right < left.
struct HitArea {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  bool Empty() const { return right < left || bottom < top; }
  bool operator==(const HitArea&) const = default;
};

// The human's fan (area 1 as painted, all four edges).
HitArea HandHitArea(const GameState& g);
// The columns of card j alone (the pixel two cards share goes to the lower one), on the fan's
// rows; empty for a j outside the hand.
HitArea FanCardHitArea(const GameState& g, int j);
// The stock's card, the human's turn marker and the ordered-suit icon: their left and top edges
// do not belong to them.
HitArea StockHitArea();
HitArea MarkerHitArea();
HitArea SuitIconHitArea(const GameState& g);
// The whole client area, which every click on the felt may use.
HitArea ClientHitArea();

// Card i (1..n) of the human's fan under x, or 0 when x hits none.
int FanCardAt(const GameState& g, int x);

// What a left click at (x, y) would do now, or nothing: exactly what OnTableClick then does.
std::optional<Move> HumanMoveAt(const TableSituation& s, int x, int y);
// A point of the client area inside the move's hit area, or none when no point of it lies in the
// client area (the first cards of a very long fan) or the move names no card of the hand.
// Whether the move is allowed now is not asked.
std::optional<Point> ClickPointFor(const GameState& g, Move m);

}  // namespace vistra
