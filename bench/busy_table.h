// What the table benchmarks share: the application they paint under, and a busy table.
#pragma once

#include <QtGlobal>

#include "engine/rules/cards.h"
#include "engine/rules/game_state.h"

namespace vistra {

// The one application object of a benchmark program, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
template <class Application>
void EnsureApplication(const char* programName) {
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static Application* app = new Application(argc, argv);
  (void)app;
}

// A busy table: four seats of eight, seven, six and five cards, a pile and a stock with strips,
// Vadim (seat 3) to move, the marker, a turn frame and an ordered suit.
inline GameState BusyTable() {
  GameState g;
  g.PlayerCount = 4;
  g.SeatRecord = {0, 3, 0, 1, 2};
  CardCode next = 1;
  const int counts[] = {0, 8, 7, 6, 5};
  for (int seat = 1; seat <= 4; ++seat) {
    for (int j = 1; j <= counts[seat]; ++j) g.Hands[seat][j] = next++;
    g.HandCount[seat] = counts[seat];
  }
  for (int i = 1; i <= 6; ++i) g.Discard[i] = next++;
  g.DiscardCount = 6;
  for (int i = 1; i <= 4; ++i) g.Deck[i] = next++;
  g.DeckCount = 4;
  g.TurnMarker[3] = 1;
  g.OrderedSuit = kHearts;
  g.RoundActive = 1;
  return g;
}

}  // namespace vistra
