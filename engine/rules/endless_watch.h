// The watch at the end of every input over the computer's run of steps, and the way out of a
// game whose steps came back to a state already seen. The engine's own: from outside it the
// table changes through OnInput alone.
#pragma once

#include "engine/rules/game_table.h"

namespace vistra {

// Called by OnInput at the end of every input (a table click, a timer tick, the "Game" command,
// a move), after the input's own work; computerStepped tells whether it made a computer step.
// Returns true when the step brought back a state of the run and the game was ended.
bool WatchComputerRun(GameTable& t, bool computerStepped);

// Ends the game without a settlement: timer stopped, sheet, caption and log hidden, the idle
// table, "Game" enabled, then the window is told. Ratings already written stay.
void EndEndlessGame(GameTable& t);

}  // namespace vistra
