// The tables the painter and the layout tests look at, laid out by hand.
#pragma once

#include "engine/rules/game_state.h"
#include "tests/support/table_setup.h"

namespace vistra::testing {

// Ann (seat 1) holds six cards, Vadim (seat 2) five and is to move; 20 in the stock, 5 on the pile.
inline GameState DealtRound() {
  GameState g;
  g.PlayerCount = 2;
  g.SeatRecord = {0, 3, 1, 0, 0};
  SetHand(g, 1, {S(Six), S(Queen), C(Eight), D(Ten), H(Jack), H(Ace)});
  SetHand(g, 2, {C(Six), C(Seven), D(Six), D(Seven), H(Six)});
  SetCards(g.Discard, g.DiscardCount, {S(Seven), S(Eight), S(Nine), S(Ten), C(King)});
  g.Deck = {};
  g.DeckCount = 20;
  for (int i = 1; i <= 20; ++i) g.Deck[i] = 36 - i;
  g.TurnMarker[2] = 1;
  g.RoundActive = 1;
  return g;
}

// The same round with Ann to move after a queen ordered hearts.
inline GameState HumanToMoveWithHeartsOrdered() {
  GameState g = DealtRound();
  g.TurnMarker = {};
  g.TurnMarker[1] = 1;
  g.OrderedSuit = kHearts;
  return g;
}

// Four seats between rounds: seats 2 and 4 went out, clubs still ordered.
inline GameState BetweenRoundsOfFour() {
  GameState g;
  g.PlayerCount = 4;
  g.SeatRecord = {0, 3, 1, 2, 0};
  SetHand(g, 1, {S(Six), C(Ace), H(Nine)});
  SetHand(g, 2, {});
  SetHand(g, 3, {D(Eight), D(King)});
  SetHand(g, 4, {});
  SetCards(g.Discard, g.DiscardCount, {H(Queen)});
  g.DeckCount = 10;
  g.OrderedSuit = kClubs;
  return g;
}

// A two-player game is over; its last round left these counts, and seats 3 and 4 old ones.
inline GameState IdleAfterAGame() {
  GameState g;
  g.PlayerCount = 2;
  g.HandCount = {0, 3, 0, 5, 2};
  g.DiscardCount = 7;
  g.DeckCount = 12;
  return g;
}

// The dealt round, settled: with the sheet hidden the table is bare felt.
inline GameState SettledGame() {
  GameState g = DealtRound();
  g.RoundActive = 0;
  g.GameOver = 1;
  return g;
}

}  // namespace vistra::testing
