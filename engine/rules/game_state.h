// The one record that holds a game in progress. All zero at start.
#pragma once

#include <cstdint>

#include "engine/rules/cards.h"

namespace vistra {

// Seat-indexed arrays use indexes 1..4 (index 0 unused), card arrays positions 1..count,
// so the code reads like the rules: Hands[seat][HandCount[seat]] is a seat's last card.
struct GameState {
  int PlayerCount = 0;
  std::array<CardArray, kMaxSeats + 1> Hands{};
  CardArray Deck{};
  CardArray Discard{};
  std::array<int, kMaxSeats + 1> HandCount{};
  int DeckCount = 0;
  int DiscardCount = 0;
  // Zero-based player-table record of each seat; opponents 0 Egor, 1 Vadim, 2 Nina, 3 none.
  std::array<int, kMaxSeats + 1> SeatRecord{};
  SuitCode OrderedSuit = 0;
  SeatFlags TurnMarker{};
  SeatFlags HasDrawn{};
  SeatFlags HasPlayed{};
  std::uint8_t RoundActive = 0;
  std::uint8_t GameOver = 0;
  std::int16_t SelectedRow = 0;
  // Set with HasDrawn when the seat's draw found no card at all (stock and pile both spent),
  // so the seat may end its turn even while it has its own six to cover. Cleared where HasDrawn
  // is, and by the seat's next play, which gives the pile cards to draw again.
  SeatFlags DrewNothing{};

  bool operator==(const GameState&) const = default;
};

// The top of the discard pile; 0 (no card) for an empty pile or a count outside the array.
inline CardCode TopCard(const GameState& g) {
  return g.DiscardCount >= 1 && g.DiscardCount <= kCardArrayRoom ? g.Discard[g.DiscardCount] : 0;
}

}  // namespace vistra
