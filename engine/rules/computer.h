// The computer opponent: one action per step, a function of the table as it stands.
#pragma once

#include "engine/rules/game_table.h"
#include "engine/rules/round.h"

namespace vistra {

// The value by which the computer ranks playable cards: the rank code, a queen -1.
int ChoiceValue(RankCode rank);
// One step for the computer seat on turn; nothing outside a round or in the human's turn.
void ComputerTurn(GameTable& t);
// Puts the card to play at the end of the hand, and tells where it stood and how the hand was
// left; a hand with no playable card stays as it is.
PlayedFrom ChooseComputerCard(const GameState& g, CardArray& hand, int handCount);
// The six or seven of the required suit when another card of that suit is held.
bool PreferRankInSuit(const GameState& g, CardArray& hand, int handCount, RankCode rank);
// The suit a computer orders with its queen: the suit of the largest rank sum.
SuitCode ChooseOrderedSuit(const CardArray& hand, int handCount);
// The turn timer's tick: one computer step, or the timer stopped when no computer seat holds
// the turn. Returns true when it made the step.
bool OnTurnTimer(GameTable& t);
// Starts the turn timer when automatic pacing is on.
void ArmTurnTimer(GameTable& t);
}  // namespace vistra
