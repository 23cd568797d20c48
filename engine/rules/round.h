// The round engine: deal, draw, play and pass, with every card's effect.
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
// Where the card that PlayCard lays stood before it was brought to the end of the hand, and how
// the hand was left: the cards behind it closed up (MoveCardToEnd), or the hand's last card took
// its place (the computer's swap). Position 0 is the last card itself. The record tells the play
// from there.
struct PlayedFrom {
  int position = 0;
  bool lastTookItsPlace = false;
};
// The seat on turn plays the last card of its hand and the card's effect is applied. With no
// seat on turn or an empty hand nothing happens.
void PlayCard(GameTable& t, PlayedFrom from = {});
// The turn goes to the next seat; with no seat on turn nothing happens.
void PassTurn(GameTable& t);

}  // namespace vistra
