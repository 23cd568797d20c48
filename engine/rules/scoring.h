// Round scoring and game settlement. The engine's own: from outside it the table changes
// through OnInput alone.
#pragma once

#include "engine/rules/game_table.h"

namespace vistra {

inline constexpr int kGameOverTotal = 100;  // a total above this ends the game

int HandPoints(const CardArray& hand, int handCount, CardCode top);
// Called by PlayCard after every play; true when the seat went out and the round was scored.
bool CheckRoundEnd(GameTable& t, int seat);
void SettleGame(GameTable& t);
// Names of the seated players and a row of zeros; shows the sheet.
void InitScoreSheet(GameTable& t);

}  // namespace vistra
