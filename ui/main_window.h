// TForm1, "Vistra": the card table, the menu, the score sheet, the turn caption and the move log.
// It carries out what the engine asks of the window and routes clicks, ticks and keys into it;
// the rules themselves live in the engine.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/input_record.h"
#include "engine/rules/saved_game.h"
#include "engine/rules/seam.h"
#include "players/core/player_table.h"
#include "players/core/table_messages.h"

class QAction;
class QDialog;
class QLabel;

namespace vistra {

class GameResultPanels;
class KeyboardPlay;
class MoveLog;
class ScoreGrid;
class TableMotion;
class TurnPanel;
class TableView;

class TForm1 : public QMainWindow, public TableNotifications {
  Q_OBJECT

 public:
  // The window shows the game that it plays on these parts; the table is the one opened at
  // start-up, which it closes when it goes (FormDestroy).
  TForm1(TableFile& table, ClockAndRandom& clock, TurnPacing& pacing, PlayerBook& players,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // The two dialogs its menu opens, created after the window.
  void AttachDialogs(QDialog* configGame, QDialog* about);

  GameTable& Game() { return game_; }
  KeyboardPlay& Keyboard() { return *keyboard_; }
  // The help topic F1 opens now: 2 during a round, 1 otherwise.
  int HelpContext() const;

  // The menu commands.
  void Game1Click();
  void Exit1Click();
  void Continue1Click();
  void ConfigClick();
  void Help2Click();
  void About1Click();
  // The turn timer's tick.
  void TurnTimerTick();
  // A rating write was made: what the player must know of it (a failure, a table put back under
  // its name or replaced), each text once per run.
  void RatingWritten(RatingChange kind, const TableIoResult& result);
  // A warning for the player, shown once the engine call under way (if any) has returned.
  void Warn(const QString& text) { QueueMessage(true, text); }

  // The kept game's part, wired at start-up: whether "Game" may go on to the selection (a
  // question while an unfinished game waits), what "Continue" does, and what follows every
  // outermost input, with its record.
  std::function<bool()> mayStartNewGame;
  std::function<void()> onContinue;
  std::function<void(const InputRecord& record)> afterInput;
  // "Continue" is enabled while an unfinished game waits; the idle table then says so.
  void SetGameWaiting(bool waiting);
  // Puts a kept game back on the table as it was, at once (nothing travels to it).
  void RestoreGame(const SavedGame& saved);
  // The move log's entries since it was last emptied, as the engine gave them.
  std::vector<LoggedMove> LoggedMoves() const;

  // TableNotifications.
  void InvalidateArea(int area, bool forPaint) override;
  void InvalidateTable() override;
  void LogMove(int seat, int rank, int extra) override;
  void ClearLog() override;
  void ShowTurnCaption(int seat) override;
  void ScoreSheetChanged(const ScoreSheet& sheet) override;
  void SetControlVisible(GameControl control, bool visible) override;
  void SetGameMenuEnabled(bool enabled) override;
  void ReportEndlessGame() override;

 signals:
  // F1 or Help > Help asked for this topic (the window opens it itself).
  void HelpRequested(int context);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Message {
    bool warning = false;
    QString text;
  };
  // A line of the log as the engine asked for it, so that it can be said in another language.
  struct ShownLogLine {
    QString name;
    int seat = 0;
    int rank = -1;
    int extra = -1;
  };

  void FormCreate();
  void BuildMenu();
  void RetranslateMenu();
  void BuildControls();
  // The turn caption and its tooltip for the last seat the engine showed.
  void ShowCaption();
  void FormKeyDown(int key);
  void InfoKeyDown(int key);
  void OpenHelp(int context);
  void TableMouseDown(int x, int y);
  // Every entry into the engine goes through here, so that messages raised inside it wait
  // until it has returned. An input's call returns its record; moves: whatever the call
  // changes travels there (not so for a game put back).
  template <class F>
  void EngineCall(F&& call, bool moves = true);
  void QueueMessage(bool warning, const QString& text);
  void ShowQueuedMessages();
  std::string SeatName(int seat) const;

  TableFile& table_;
  GameTable game_;

  TableView* tableView_ = nullptr;
  TableMotion* motion_ = nullptr;
  ScoreGrid* grid_ = nullptr;
  TurnPanel* turn_ = nullptr;
  MoveLog* info_ = nullptr;
  GameResultPanels* results_ = nullptr;
  QAction* game1_ = nullptr;
  QAction* continue1_ = nullptr;
  QAction* keyboardItem_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;

  QDialog* configGame_ = nullptr;
  QDialog* about_ = nullptr;

  int captionSeat_ = 0;  // none shown yet
  std::vector<ShownLogLine> logged_;

  int engineDepth_ = 0;
  bool showingMessages_ = false;
  std::deque<Message> messages_;
  // What has been said about the table's rating writes in this run.
  TableWriteReports tableReports_;
};

}  // namespace vistra
