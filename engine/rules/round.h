// The round engine: deal, draw, play and pass, with every card's effect. The engine's own: from
// outside it the table changes through OnInput alone.
#pragma once

#include "engine/rules/game_table.h"

namespace vistra {

// Deals a new round and makes the first play; firstSeat 0 picks a random seat. Returns false,
// and does nothing, when PlayerCount is not 2..4 or firstSeat not 0..PlayerCount.
bool DealRound(GameTable& t, int firstSeat);
// Moves up to n cards from the stock to the seat's hand, restocking from the discard pile.
// Returns how many cards were taken: fewer than n only when stock and pile hold no more (or the
// seat is none of 1..4).
int DrawCards(GameTable& t, int seat, int n);
// The seat on turn plays the last card of its hand and the card's effect is applied; the record
// tells the play from where the card stood before (`from`). With no seat on turn or an empty
// hand nothing happens.
void PlayCard(GameTable& t, PlayedFrom from = {});
// The turn goes to the next seat; with no seat on turn nothing happens.
void PassTurn(GameTable& t);

}  // namespace vistra
