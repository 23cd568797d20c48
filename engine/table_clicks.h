// The human's moves on the table, and the new-game command.
#pragma once

#include "engine/game_table.h"

namespace vistra {

// One left-button click at (x, y) of the client area.
void OnTableClick(GameTable& t, int x, int y);
// Card i (1..n) of the human's fan under x, or 0 when x hits none.
int FanCardAt(const GameState& g, int x);
// The "Game" menu command: player selection, then the first deal. Nothing while a game is under
// way (newGameAllowed clear). A selection outside the rules (PlayerCount not 2..4, an opponent's
// record not 0..2, the human's record outside the table) is refused: no game starts, and
// PlayerCount and SeatRecord stay as they were (TakePlayerChoice).
void Game1Click(GameTable& t);

}  // namespace vistra
