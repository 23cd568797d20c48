// Keeps the game under way so that closing the window, or a kill, loses at most the input being
// saved: after every input that changed it the whole game is saved in one transaction, before
// the rating writes the input asked for, which the save names as due; at the next start an
// unfinished game is checked against the table, its due writes finished, and offered under
// "Continue", behind the human seat's password.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/rules/input_record.h"
#include "engine/rules/saved_game.h"
#include "history/core/history_recorder.h"
#include "history/saved_game_store.h"
#include "players/core/player_table.h"

namespace vistra {

class TConfigGame;
class TForm1;
class TPassCheck;
class TablePlayerBook;
class WindowPacing;

class GameKeeper {
  Q_DECLARE_TR_FUNCTIONS(GameKeeper)

 public:
  GameKeeper(TForm1& window, WindowPacing& pacing, TablePlayerBook& book, TableFile& table,
             TConfigGame& config, TPassCheck& passCheck, SavedGameStore& store);

  // Once the store is open: takes up the waiting game, if any, or refuses it with its reason
  // (told once, through the window). From here on the engine's rating writes wait for the save;
  // until then nothing is kept.
  void Open();
  // Whether an unfinished game waits for "Continue".
  bool Waiting() const { return waiting_.has_value(); }

  // After every outermost input.
  void AfterInput(const InputRecord& record);
  // "Continue": the human seat's password, then the game as it was.
  void Continue();
  // "Game" while a game waits: whether the player gives it up for a new one.
  bool MayStartNewGame();

  // The pacing a continued game brought back, for the kept settings.
  std::function<void(const PacingSettings& pacing)> onPacingRestored;
  // A game was taken up, in the round whose moves so far these are: for the history.
  std::function<void(const RoundMoves& round)> onContinued;

 private:
  // The game as it stands now, with the seats' records read from the table and the writes due.
  SavedGame Snapshot(std::vector<DueWrite> due) const;
  // The refusal's reason, or empty when the game may be played on.
  QString Refusal(const SavedGame& g, SeatCheck* check) const;
  void Refuse(const QString& reason);
  void MakeWrites(const std::vector<DueWrite>& writes);
  void Save(const SavedGame& g, bool durable);

  TForm1& window_;
  WindowPacing& pacing_;
  TablePlayerBook& book_;
  TableFile& table_;
  TConfigGame& config_;
  TPassCheck& passCheck_;
  SavedGameStore& store_;
  // The unfinished game of an earlier run, until it is continued or given up.
  std::optional<SavedGame> waiting_;
  bool opened_ = false;
  // This run's game is in the store, as these bytes.
  bool keeping_ = false;
  std::string lastSaved_;
  // The round under way, kept with the game for the history.
  RoundMoves round_;
  bool saveFailureTold_ = false;
};

}  // namespace vistra
