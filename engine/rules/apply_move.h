// What a move and the "Game" command do to the table: the engine's own, made by OnInput (from
// outside the engine the table changes through OnInput alone).
#pragma once

#include "engine/rules/game_table.h"
#include "engine/rules/move.h"

namespace vistra {

// Makes the move as the rules give it; whether it is allowed now is the caller's to ask
// (HumanMoveAt, MoveAllowed). Returns true when it made a computer step.
bool ApplyMove(GameTable& t, Move m);
// The "Game" menu command: player selection, then the first deal. Nothing while a game is under
// way (newGameAllowed clear). A selection outside the rules (PlayerCount not 2..4, an opponent's
// record not 0..2, the human's record outside the table) is refused: no game starts, and
// PlayerCount and SeatRecord stay as they were (TakePlayerChoice).
void Game1Click(GameTable& t);

}  // namespace vistra
