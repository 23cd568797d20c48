#include "engine/rules/opponents.h"

namespace vistra {

namespace {

// A box holding something that is not one of its four entries is taken as "Empty".
bool IsOpponent(int entry) { return entry >= kOpponentEgor && entry <= kOpponentNina; }

}  // namespace

void CollectOpponents(std::array<int, 3>& boxes, PlayerChoice& g) {
  std::array<bool, kOpponentNina + 1> taken{};
  int count = 0;
  for (const int entry : boxes) {
    // The earliest box that names an opponent keeps it; later repeats are dropped.
    if (!IsOpponent(entry) || taken[entry]) continue;
    taken[entry] = true;
    ++count;
    g.SeatRecord[1 + count] = entry;
  }
  // Nobody chosen: the human still gets an opponent.
  if (count == 0) {
    g.SeatRecord[2] = kOpponentVadim;
    count = 1;
  }
  g.PlayerCount = 1 + count;
  for (int seat = g.PlayerCount + 1; seat <= kMaxSeats; ++seat) g.SeatRecord[seat] = kOpponentEmpty;
  for (int box = 0; box < 3; ++box) boxes[box] = g.SeatRecord[2 + box];
}

}  // namespace vistra
