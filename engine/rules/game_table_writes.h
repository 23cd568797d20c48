// What the rules write on a game table beside its state: the record of what they have just done,
// and whether "Game" may start a new game. The engine's own: from outside it the table changes
// through OnInput alone.
#pragma once

#include <utility>

#include "engine/rules/game_table.h"

namespace vistra {

// The rules note what they have just done.
inline void Record(GameTable& t, TableEvent event) { t.record.events.push_back(std::move(event)); }

// Opens or closes the "Game" command, and shows it so.
inline void AllowNewGame(GameTable& t, bool allowed) {
  t.newGameAllowed = allowed;
  t.view.SetGameMenuEnabled(allowed);
}

}  // namespace vistra
