// TForm1, "Vistra": the card table, the menu, the score sheet, the turn caption and the move log.
// It carries out what the engine asks of the window and routes clicks, ticks and keys into it;
// the rules themselves live in the engine.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/game_table.h"
#include "engine/seam.h"
#include "players/core/player_table.h"

class QAction;
class QDialog;
class QLabel;

namespace vistra {

class PacingSource;
class PlayerSelection;
class MoveLog;
class ScoreGrid;
class TurnPanel;
class TableView;

class TForm1 : public QMainWindow, public EngineSeam {
  Q_OBJECT

 public:
  // The table is the one opened at start-up; the window writes ratings to it and closes it when
  // it goes (FormDestroy).
  explicit TForm1(TableFile& table, QWidget* parent = nullptr);
  ~TForm1() override;

  // The dialogs, created after the window. Until they are attached (or with nulls) the window
  // runs on the default pacing and "Game" shows nothing.
  void AttachDialogs(PlayerSelection* selection, PacingSource* pacing, QDialog* configGame,
                     QDialog* about);

  GameTable& Game() { return game_; }
  // The help topic F1 opens now: 2 during a round, 1 otherwise.
  int HelpContext() const;

  // The menu commands.
  void Game1Click();
  void Exit1Click();
  void ConfigClick();
  void Help2Click();
  void About1Click();

  // EngineSeam.
  std::int64_t ClockSeconds() override;
  void SeedRandom(std::uint32_t seed) override;
  std::uint32_t NextRandom() override;
  void InvalidateArea(int area, bool forPaint) override;
  void InvalidateTable() override;
  void LogMove(int seat, int rank, int extra) override;
  void ClearLog() override;
  void ShowTurnCaption(int seat) override;
  void ScoreSheetChanged(const ScoreSheet& sheet) override;
  void SetControlVisible(GameControl control, bool visible) override;
  void SetGameMenuEnabled(bool enabled) override;
  PacingSettings Pacing() override;
  void StartTurnTimer(int periodMs) override;
  void StopTurnTimer() override;
  std::string PlayerName(int record) override;
  void AdjustPlayerScore(int record, int delta) override;
  int PlayerRecordCount() override;
  void ShowPlayerSelection(GameState& state) override;
  void ReportEndlessGame() override;

 signals:
  // F1 or Help > Help asked for this topic (the window opens it itself).
  void HelpRequested(int context);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Message {
    bool warning = false;
    QString text;
  };

  void FormCreate();
  void BuildMenu();
  void BuildControls();
  void FormKeyDown(int key);
  void InfoKeyDown(int key);
  void OpenHelp(int context);
  void TableMouseDown(int x, int y);
  void TurnTimerTick();
  // Every entry into the engine goes through here, so that messages raised inside it wait
  // until it has returned.
  template <class F>
  void EngineCall(F&& call);
  void QueueMessage(bool warning, const QString& text);
  void ShowQueuedMessages();
  std::string SeatName(int seat) const;

  TableFile& table_;
  GameTable game_;
  std::mt19937 random_;

  TableView* tableView_ = nullptr;
  ScoreGrid* grid_ = nullptr;
  TurnPanel* turn_ = nullptr;
  MoveLog* info_ = nullptr;
  QAction* game1_ = nullptr;
  QTimer* turnTimer_ = nullptr;

  PlayerSelection* selection_ = nullptr;
  PacingSource* pacing_ = nullptr;
  QDialog* configGame_ = nullptr;
  QDialog* about_ = nullptr;

  int engineDepth_ = 0;
  bool showingMessages_ = false;
  std::deque<Message> messages_;
  // (operation, reason) pairs already warned about in this run.
  std::set<std::pair<std::string, std::string>> warnedWrites_;
};

}  // namespace vistra
