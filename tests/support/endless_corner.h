// The rules' endless corner, for the engine's tests and the self-play tool's.
#pragma once

#include <cstdint>

#include "engine/rules/game_state.h"
#include "engine/rules/opponents.h"
#include "tests/support/table_setup.h"

namespace vistra::testing {

// Two players: the human holds 32 cards, the computer (seat 2, on turn, its own six of clubs on
// the pile) the nine and seven of hearts and the ace of clubs, and the stock is empty. It covers
// the six with the ace (the human misses the turn), draws the six back from the restocked pile,
// lays it, draws the ace back, lays it: after five steps the state is the one after the first.
inline void SetUpEndlessCorner(GameState& g, int humanRecord) {
  const CardCode nineOfHearts = H(Nine), sevenOfHearts = H(Seven);
  const CardCode aceOfClubs = C(Ace), sixOfClubs = C(Six);
  g = GameState{};
  g.PlayerCount = 2;
  g.SeatRecord = {0, humanRecord, kOpponentVadim, kOpponentEmpty, kOpponentEmpty};
  g.SelectedRow = static_cast<std::int16_t>(humanRecord + 1);
  g.RoundActive = 1;
  g.TurnMarker[2] = 1;
  g.HasPlayed[2] = 1;
  SetHand(g, 2, {nineOfHearts, sevenOfHearts, aceOfClubs});
  SetCards(g.Discard, g.DiscardCount, {sixOfClubs});
  for (CardCode c = 1; c <= kDeckSize; ++c) {
    if (c != nineOfHearts && c != sevenOfHearts && c != aceOfClubs && c != sixOfClubs)
      g.Hands[1][++g.HandCount[1]] = c;
  }
}

}  // namespace vistra::testing
