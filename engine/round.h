// The round engine: deal, draw, play and pass, with every card's effect.
#pragma once

#include "engine/game_table.h"

namespace vistra {

// Deals a new round and makes the first play; firstSeat 0 picks a random seat.
bool DealRound(GameTable& t, int firstSeat);
// Moves up to n cards from the stock to the seat's hand, restocking from the discard pile.
// Returns how many cards were taken: fewer than n only when stock and pile hold no more.
int DrawCards(GameTable& t, int seat, int n);
// The seat on turn plays the last card of its hand and the card's effect is applied.
void PlayCard(GameTable& t);
// The turn goes to the next seat.
void PassTurn(GameTable& t);

}  // namespace vistra
