// Short names of the moves that name no card, for tables of cases.
#pragma once

#include "engine/rules/move.h"

namespace vistra::testing::moves {

constexpr Move kDraw = Move::Of(MoveKind::Draw);
constexpr Move kPass = Move::Of(MoveKind::Pass);
constexpr Move kNextSuit = Move::Of(MoveKind::NextSuit);
constexpr Move kDeal = Move::Of(MoveKind::Deal);
constexpr Move kClear = Move::Of(MoveKind::ClearTable);
constexpr Move kStep = Move::Of(MoveKind::ComputerStep);

}  // namespace vistra::testing::moves
