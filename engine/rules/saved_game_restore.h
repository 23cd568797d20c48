// Putting a kept game back on a table. The engine's own: from outside it a game is taken up
// through OnInput (TableInput::Continue), like every other change of a table.
#pragma once

#include "engine/rules/game_table.h"
#include "engine/rules/saved_game.h"

namespace vistra {

// Puts a saved game back on the table and tells the window all it shows: the sheet, the three
// controls, the log's entries, the caption and the whole table; the turn timer runs again as it
// did. The pacing settings are the caller's to put back first.
void RestoreSavedGame(GameTable& t, const SavedGame& saved);

}  // namespace vistra
