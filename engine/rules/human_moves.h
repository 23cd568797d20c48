// Which moves the rules allow now: what the human may do in its own turn, and what a click on the
// felt does at any other time. Written once for the click's hit test, the keys, the hints, the
// tooltips, the self-play bot and OnInput's check of a move named directly. Each rule of the
// turn reads the turn flags of seat 1 as they stand and the top rank it is given, decoded once.
#pragma once

#include <optional>

#include "engine/rules/game_state.h"
#include "engine/rules/move.h"

namespace vistra {

// A round is under way and seat 1 holds the turn.
bool HumanHoldsTurn(const GameState& g);
// A round is under way and a computer seat holds the turn: the timer or a click steps it.
bool ComputerHoldsTurn(const GameState& g);
// The top card's own rank, ignoring any ordered suit.
RankCode TopRank(const GameState& g);

// Lay a card: the hand holds a playable card, and nothing has been played yet this turn or the
// human's own six lies on top.
bool MayPlay(const GameState& g, RankCode topRank);
// Draw one card: not drawn yet this turn, or over the human's own six (one card per click); never
// after the human's own queen.
bool MayDraw(const GameState& g, RankCode topRank);
// End the turn: after a draw, or after the human's own queen; never over a six, unless a draw
// found no card at all.
bool MayPass(const GameState& g, RankCode topRank);
// Order the next suit: after the human's own queen.
bool MayChangeSuit(const GameState& g, RankCode topRank);
// A pass now tells the log that the human misses the turn: it drew and laid nothing (or its draw
// over its own six found no card).
bool PassIsMissedTurn(const GameState& g);

// The same rules for the state as it stands now.
inline bool MayPlay(const GameState& g) { return MayPlay(g, TopRank(g)); }
inline bool MayDraw(const GameState& g) { return MayDraw(g, TopRank(g)); }
inline bool MayPass(const GameState& g) { return MayPass(g, TopRank(g)); }
inline bool MayChangeSuit(const GameState& g) { return MayChangeSuit(g, TopRank(g)); }

// Card j is one of the human's fan, and one the pile takes now.
bool InHand(const GameState& g, int j);
bool CardPlayable(const GameState& g, int j);

struct GameTable;

// Everything a click's effect depends on: the state, whether the score sheet shows (which tells
// "between rounds" from the idle table) and whether click pacing is on (whether a click steps a
// computer seat).
struct TableSituation {
  const GameState& state;
  bool sheetVisible = false;
  bool manualPacing = false;
};

// The situation of a running table, with the pacing as the window reports it now.
TableSituation SituationOf(const GameTable& t);

// What a click on the felt does now outside the human's turn, or nothing.
std::optional<Move> FeltMove(const TableSituation& s);
// Whether the rules allow the move now.
bool MoveAllowed(const TableSituation& s, Move m);

}  // namespace vistra
