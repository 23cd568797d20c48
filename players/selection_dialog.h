// TForm2, "Выберите игрока": the player list, the three opponent boxes, and the way into a game
// through the password check. Creating it opens the player table.
#pragma once

#include <QDialog>

#include <array>

#include "players/core/player_table.h"
#include "players/player_selection.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vistra {

class NameScoreGrid;
class TNewPlayerForm;
class TPassCheck;

class TForm2 : public QDialog, public PlayerSelection {
  Q_OBJECT

 public:
  // FormCreate: opens (and when needed rebuilds) the table, sets the opponents Egor, Vadim, Nina.
  explicit TForm2(TableFile& table, QWidget* parent = nullptr);
  ~TForm2() override;

  // What opening the table at creation gave; the start-up reports it to the player.
  const TableOpenResult& OpenResult() const { return openResult_; }
  // The two dialogs it opens, created after it at start-up.
  void AttachDialogs(TNewPlayerForm* newPlayer, TPassCheck* passCheck);

  PlayerChoice ChoosePlayers(const PlayerChoice& now) override;
  std::string ListedName(int record) const override;

  // Lists the table in NameScore; a failed read is reported once until a read succeeds again.
  void FillNameScoreGrid();

 signals:
  // F1: the help at this context, over this dialog.
  void HelpRequested(int context);

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Every caption in the language now in use.
  void Retranslate();
  void CreatePlayerClick();
  void Cancel_ButtonClick();
  void Forward_ButtonClick();
  void FormActivate();
  void CollectOpponents();
  void ReportListFailure(const QString& reason);

  TableFile& table_;
  TableOpenResult openResult_;
  TNewPlayerForm* newPlayer_ = nullptr;
  TPassCheck* passCheck_ = nullptr;
  PlayerChoice choice_{};  // what the present showing hands back
  bool choosing_ = false;  // the dialog is shown for a choice
  bool seatsSet_ = false;  // SeatRecord[2..4] given the boxes' first entries
  bool listFailureShown_ = false;

  NameScoreGrid* NameScore = nullptr;
  QPushButton* CreatePlayer = nullptr;
  std::array<QLabel*, 3> OponentLabels{};
  std::array<QComboBox*, 3> Oponents{};
  QPushButton* Cancel_Button = nullptr;
  QPushButton* Forward_Button = nullptr;
};

}  // namespace vistra
