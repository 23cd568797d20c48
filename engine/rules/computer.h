// The computer opponent's step: one action per step, a function of the table as it stands, and
// the turn timer that paces the steps. The engine's own: from outside it the table changes
// through OnInput alone.
#pragma once

#include "engine/rules/computer_choice.h"
#include "engine/rules/game_table.h"

namespace vistra {

// One step for the computer seat on turn; nothing outside a round or in the human's turn.
void ComputerTurn(GameTable& t);
// The suit computer seat s orders with the queen it has just laid, by the seat's way.
SuitCode ComputerOrderedSuit(GameTable& t, int s);
// The turn timer's tick: one computer step, or the timer stopped when no computer seat holds
// the turn. Returns true when it made the step.
bool OnTurnTimer(GameTable& t);
// Starts the turn timer when automatic pacing is on.
void ArmTurnTimer(GameTable& t);

}  // namespace vistra
