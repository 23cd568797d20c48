// "Statistics": for every player of the table the figures of their finished games and their
// rating now; for the chosen player the rating over their games and the list of them, newest
// first, each opening its rounds; and the export of the whole history as CSV.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

#include "history/core/history_problem.h"
#include "history/core/statistics.h"
#include "players/core/player_table.h"

class QLabel;
class QPushButton;
class QTableView;

namespace vistra {

class GameHistory;
class PlayerFiguresModel;
class PlayerGamesModel;
class TForm1;
class RatingChart;

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // The table the players and their ratings come from, and the history of their games.
  StatisticsWindow(const TableFile& table, GameHistory& history, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // Reads the table and the history again and shows them, keeping the chosen player.
  void Reload();
  // The player whose chart and games show (a row of the players' table).
  void ChoosePlayer(int row);
  int ChosenPlayer() const;
  // Writes the whole history as CSV; false with the reason in error.
  bool ExportCsv(const QString& path, QString* error);
  // The rounds of the chosen player's game in row `row` of their list (newest first).
  void OpenGame(int row);

  // A row a record of the table, its cells made as they are shown.
  QTableView* Players() const { return players_; }
  RatingChart* Chart() const { return chart_; }
  QTableView* Games() const { return games_; }
  QLabel* Notice() const { return notice_; }

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Retranslate();
  void ShowChosen();
  void Export();
  QString GameText(const GameSummary& game, const SeatSummary& seat) const;

  const TableFile& table_;
  GameHistory& history_;
  std::vector<GameSummary> games_list_;
  std::optional<HistoryProblem> problem_;
  // While the players' rows are being filled again, the chosen one is shown once, at the end.
  bool refilling_ = false;
  // The players' rows are as high as their text, measured once on the first row: every row
  // holds one line in the same font.
  bool rowHeightMeasured_ = false;
  int styleRowHeight_ = 0;  // the style's row height, which the list's height is counted in
  int headingHeight_ = 0;

  QLabel* playersTitle_ = nullptr;
  QTableView* players_ = nullptr;
  PlayerFiguresModel* playersModel_ = nullptr;
  QLabel* notice_ = nullptr;
  QLabel* chartTitle_ = nullptr;
  RatingChart* chart_ = nullptr;
  QLabel* pointText_ = nullptr;
  QLabel* gamesTitle_ = nullptr;
  QTableView* games_ = nullptr;
  PlayerGamesModel* model_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* close_ = nullptr;
};

// Opens the window over the main window (made at the first use, kept after).
void ShowStatistics(TForm1& mainWindow, const TableFile& table, GameHistory& history);

}  // namespace vistra
