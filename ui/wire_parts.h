// Wiring the main window to the parts it plays on, once at start-up (the window tests build it
// the same way): the timer's ticks and failed rating writes go to the window, names and the
// choice of players to the selection dialog, the pacing settings to their source; and the views
// that follow the table, each attached once.
#pragma once

#include "history/game_history.h"
#include "players/player_selection.h"
#include "ui/config_game_dialog.h"
#include "ui/game_keeper.h"
#include "ui/kept_settings.h"
#include "ui/main_window.h"
#include "ui/pacing_source.h"
#include "ui/table_player_book.h"
#include "ui/window_pacing.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings);

// The history follows every input by its record and hears every rating write; its file is
// opened once the first frame is up, or when the first game is chosen if there is none yet
// (HistoryNeededAtStart); what it must tell is shown as the window's messages are,
// and "Statistics" shows it with the players of the table.
void WireHistory(TForm1& window, TablePlayerBook& players, GameHistory& history,
                 const TableFile& table);

// The window's switches and the dialog's pacing start as kept, and every change the player makes
// to them, the language included, is written at once (a change made by the program, such as
// --keyboard or --language, is not). The kept language is the caller's to choose before the
// windows are built.
void KeepSettings(KeptSettings& kept, TForm1& window, TConfigGame& config);

// The kept game: every outermost input saved, "Game" asking while a game waits, "Continue", and
// the pacing a continued game brings back kept too. The keeper's Open is the caller's, once its
// store is open.
void KeepGame(GameKeeper& keeper, TForm1& window, KeptSettings* kept);

}  // namespace vistra
