// Packing the three opponent boxes into seats 2..4.
#pragma once

#include <array>

#include "engine/rules/player_choice.h"

namespace vistra {

inline constexpr int kOpponentEgor = 0;
inline constexpr int kOpponentVadim = 1;
inline constexpr int kOpponentNina = 2;
inline constexpr int kOpponentEmpty = 3;

// Drops "Empty" and repeats, packs the rest into seats 2.. in box order (Vadim when none is
// left), sets PlayerCount and SeatRecord[2..4], and writes the packed entries back to boxes.
void CollectOpponents(std::array<int, 3>& boxes, PlayerChoice& g);

}  // namespace vistra
