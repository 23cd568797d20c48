/*
 * Moves the four choice values between the game state and a selection: ChoiceOf reads them out,
 * and TakePlayerChoice writes them back, letting SeatsWithinRules decide whether the seats enter
 * the state.
 */
#include "engine/rules/player_choice.h"

#include "engine/rules/opponents.h"

namespace vistra {

PlayerChoice ChoiceOf(const GameState& g) {
  return PlayerChoice{g.PlayerCount, g.SeatRecord, g.SelectedRow, g.RoundActive};
}

bool SeatsWithinRules(const PlayerChoice& c, int recordCount) {
  if (c.PlayerCount < 2 || c.PlayerCount > kMaxSeats) return false;
  // Seats past PlayerCount are not looked at, so kOpponentEmpty may stand there but not in a seat
  // that plays.
  for (int s = 2; s <= c.PlayerCount; ++s) {
    if (c.SeatRecord[s] < kOpponentEgor || c.SeatRecord[s] > kOpponentNina) return false;
  }
  return c.SeatRecord[1] >= 0 && (recordCount < 0 || c.SeatRecord[1] < recordCount);
}

bool TakePlayerChoice(GameState& g, const PlayerChoice& c, int recordCount) {
  const bool confirmed = c.RoundActive != 0 && c.SelectedRow != 0;
  const bool seatsOk = SeatsWithinRules(c, recordCount);
  if (seatsOk) {
    g.PlayerCount = c.PlayerCount;
    g.SeatRecord = c.SeatRecord;
  }
  if (confirmed && !seatsOk) {
    g.RoundActive = 0;
    g.SelectedRow = 0;
    return false;
  }
  g.RoundActive = c.RoundActive;
  g.SelectedRow = c.SelectedRow;
  return confirmed;
}

}  // namespace vistra
