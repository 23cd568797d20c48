// The ids of the pictures, as the table and the About box name them; the art is loaded by id.
#pragma once

#include "engine/rules/cards.h"

namespace vistra {

// Card faces are 1..36, the card's own code; then the back, the suit icons (99 + suit), the turn
// marker, the portrait frames and the About box's logo "LOG" (the id is ours, the resource keeps
// the name).
inline constexpr int kCardBackPicture = 37;
inline constexpr int kFirstSuitIcon = 100;
inline constexpr int kTurnMarkerPicture = 500;
inline constexpr int kFirstPortrait = 1000;
inline constexpr int kLastPortrait = 1007;
inline constexpr int kLogoPicture = 2000;

// Who a portrait shows: the human, then the three computer players by their record.
inline constexpr int kHumanPlayer = 0;
inline constexpr int kComputerPlayers = 3;

// Each player has two frames: the even one while it is to move, the odd one after it went out.
constexpr int TurnFramePicture(int player) { return kFirstPortrait + 2 * player; }
constexpr int OutFramePicture(int player) { return TurnFramePicture(player) + 1; }

constexpr int SuitIconPicture(SuitCode suit) { return kFirstSuitIcon - 1 + suit; }
// The suit a suit icon shows; 0 for any other picture.
constexpr SuitCode SuitOfIcon(int id) {
  return id >= kFirstSuitIcon && id < kFirstSuitIcon + kSuitCount ? id - kFirstSuitIcon + 1 : 0;
}

}  // namespace vistra
