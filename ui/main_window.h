// TForm1, "Vistra": the card table, the menu, the score sheet, the turn caption and the move log.
// It carries out what the engine asks of the window and routes clicks, ticks and keys into it;
// the rules themselves live in the engine.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/saved_game.h"
#include "engine/rules/seam.h"
#include "engine/table/table_input.h"
#include "players/core/player_table.h"
#include "players/core/table_messages.h"
#include "ui/table_changes.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;

namespace vistra {

class MoveLog;
class ScoreGrid;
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
  // Every input from the window goes in here (a click, a tick, a menu command, a key's move):
  // once the engine has returned, the views that follow the table hear what it did, then the
  // messages it raised are shown.
  void Input(const TableInput& input);
  // Where the views that follow the table attach.
  TableChanges& Changes() { return changes_; }
  // Paints and sends what the input changed on the table, then makes the right-hand column's
  // changes it held: the table's pixels reach the screen first. The window does it itself after
  // its followers; the one that sets up the motion's first frame has it done right after it.
  void ShowTableFirst();
  TableView& Table() { return *tableView_; }
  MoveLog& Log() { return *info_; }
  // The client area below the menu, which holds the table and the right-hand column.
  QWidget& Client() { return *client_; }
  // A new item of the "Option" menu, under its object name (its caption follows the language),
  // after those added before it and before "Language".
  QAction* AddOption(const char* name);
  // An item after all others of "Option", the languages included.
  QAction* AppendOption(const char* name);
  // The turn caption's tooltip again, after something it tells has changed.
  void RefreshCaption() { ShowCaption(); }
  // Called after the window has said its own words again in a newly chosen language.
  void AfterRetranslation(std::function<void()> retranslate) {
    retranslations_.push_back(std::move(retranslate));
  }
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
  // What the history has to tell the player (once a run): shown as the table's messages are.
  void HistoryNotice(const QString& text, bool warning) { QueueMessage(warning, text); }

  // The kept game's part, wired at start-up: whether "Game" may go on to the selection (a
  // question while an unfinished game waits), what "Continue" does, and what follows every
  // outermost input before the views hear of it (the save, then the rating writes it names).
  std::function<bool()> mayStartNewGame;
  std::function<void()> onContinue;
  std::function<void(const InputRecord& record)> afterInput;
  // "Continue" is enabled while an unfinished game waits; the idle table then says so.
  void SetGameWaiting(bool waiting);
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
  // The table's first frame is on the screen: what may wait until then begins now.
  void FirstFrameShown();
  // "Game" was chosen and the player is choosing who plays: the game's first records follow.
  void GameChosen();
  // "Menu" > "Statistics".
  void StatisticsRequested();
  // The history has written a record (emitted on this thread).
  void HistoryWritten();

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
  // A change of the right-hand column (the sheet, the caption, the log and what stands in their
  // places): made at once, or held while an input is being made and made right after the
  // table's pixels have gone out.
  void ColumnChange(std::function<void()> change);
  // The part of a table area no opaque control above the table covers.
  QRegion UncoveredPart(const QRect& area) const;
  void QueueMessage(bool warning, const QString& text);
  // What the rating writes of the input just over have to tell.
  void QueueTableReports();
  void ShowQueuedMessages();
  std::string SeatName(int seat) const;

  TableFile& table_;
  GameTable game_;

  TableChanges changes_;
  std::vector<std::function<void()>> retranslations_;
  QWidget* client_ = nullptr;
  TableView* tableView_ = nullptr;
  ScoreGrid* grid_ = nullptr;
  TurnPanel* turn_ = nullptr;
  MoveLog* info_ = nullptr;
  QAction* game1_ = nullptr;
  QAction* continue1_ = nullptr;
  QMenu* options_ = nullptr;

  QDialog* configGame_ = nullptr;
  QDialog* about_ = nullptr;

  int captionSeat_ = 0;  // none shown yet
  std::vector<ShownLogLine> logged_;

  int engineDepth_ = 0;
  bool showingMessages_ = false;
  std::deque<Message> messages_;
  std::vector<std::function<void()>> columnChanges_;
  // What has been said about the table's rating writes in this run.
  TableWriteReports tableReports_;
};

}  // namespace vistra
