// What must hold of the game state after every input.
#pragma once

#include <string>

#include "engine/rules/game_state.h"

namespace vistra::sim {

// The first rule the state breaks, in words; empty when it keeps them all:
// every count within 0..36; the 36 cards split between the hands of seats 1..PlayerCount, the
// stock and the pile, none twice (nowhere a card before the first deal); and in a round exactly
// one turn flag, of an occupied seat, and a pile of at least one card.
std::string BrokenInvariant(const GameState& g);

}  // namespace vistra::sim
