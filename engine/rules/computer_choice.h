// How the computer chooses, from a hand and the pile alone: which card it lays and which suit its
// queen orders. The computer's step (computer.h) makes the choice; a test player may ask too.
#pragma once

#include "engine/rules/cards.h"
#include "engine/rules/game_state.h"

namespace vistra {

// The value by which the computer ranks playable cards: the rank code, a queen -1.
int ChoiceValue(RankCode rank);
// Puts the card to play at the end of the hand, and tells where it stood and how the hand was
// left; a hand with no playable card stays as it is.
PlayedFrom ChooseComputerCard(const GameState& g, CardArray& hand, int handCount);
// The six or seven of the required suit when another card of that suit is held.
bool PreferRankInSuit(const GameState& g, CardArray& hand, int handCount, RankCode rank);
// The suit a computer orders with its queen: the suit of the largest rank sum.
SuitCode ChooseOrderedSuit(const CardArray& hand, int handCount);

}  // namespace vistra
