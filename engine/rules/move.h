// One thing the player can make happen on the table, as a plain value: a click, a key, a hint
// and the self-play bot all speak in these, and the engine alone knows where each one lies and
// when it is allowed.
#pragma once

#include <cstdint>

namespace vistra {

enum class MoveKind : std::uint8_t {
  // The human's own turn.
  PlayCard,   // lay card j of the fan
  FanNoPlay,  // a click on the fan that lays nothing (card j unplayable, or j 0: no card under
              // it); it still arms the turn timer
  Draw,       // take a card from the stock
  Pass,       // end the turn on the marker
  NextSuit,   // after the human's own queen: order the next suit
  // A click on the felt at any other time; where it lands does not matter.
  Deal,          // between rounds: deal the next one (and, under click pacing, the first step
                 // of a computer seat that leads it)
  ClearTable,    // after a settled game: clear the table and enable "Game"
  ComputerStep,  // under click pacing: one step of the computer seat on turn
};

struct Move {
  MoveKind kind = MoveKind::Draw;
  int j = 0;  // the card of the fan, for PlayCard and FanNoPlay; 0 otherwise

  bool operator==(const Move&) const = default;

  static constexpr Move Play(int card) { return Move{MoveKind::PlayCard, card}; }
  static constexpr Move OnFan(int card) { return Move{MoveKind::FanNoPlay, card}; }
  static constexpr Move Of(MoveKind kind) { return Move{kind, 0}; }
};

// The kinds a click on the felt makes outside the human's turn.
constexpr bool IsFeltMove(MoveKind kind) {
  return kind == MoveKind::Deal || kind == MoveKind::ClearTable || kind == MoveKind::ComputerStep;
}

}  // namespace vistra
