// What the player selection hands back for a new game: the four values it shares with the game,
// by their names in the game state. TakePlayerChoice is the one place they enter the state.
#pragma once

#include <array>
#include <cstdint>

#include "engine/rules/game_state.h"

namespace vistra {

struct PlayerChoice {
  int PlayerCount = 0;
  std::array<int, kMaxSeats + 1> SeatRecord{};
  std::int16_t SelectedRow = 0;  // the confirmed row (record + 1); 0 without a confirmed choice
  std::uint8_t RoundActive = 0;  // 1 once the choice is confirmed

  bool operator==(const PlayerChoice&) const = default;
};

// The shared values as the state holds them now.
PlayerChoice ChoiceOf(const GameState& g);

// Whether the seats of a choice are within the rules: two to four seats, opponents from the
// three computer players, and the human on a record that the table holds (recordCount -1 when
// the table cannot tell: then only a negative record is refused).
bool SeatsWithinRules(const PlayerChoice& c, int recordCount);

// Takes the selection's result into the state and says whether a game may start on it. A
// confirmed choice (RoundActive and SelectedRow both set) starts a game when its seats are within
// the rules; one outside them is refused as a cancelled choice would be, and leaves PlayerCount
// and SeatRecord as they were. An unconfirmed choice keeps what the selection left (the packed
// opponents stay even when the choice ends without a confirmed row), seats outside the rules
// excepted.
bool TakePlayerChoice(GameState& g, const PlayerChoice& c, int recordCount);

}  // namespace vistra
