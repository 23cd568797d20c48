// TNewPlayerForm, "Новый игрок": a name and a password, appended to the table as a new player.
#pragma once

#include <QDialog>

#include "players/core/player_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vistra {

class TNewPlayerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNewPlayerForm(TableFile& table, QWidget* parent = nullptr);
  ~TNewPlayerForm() override;

 signals:
  void HelpRequested(int context);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every caption in the language now in use.
  void Retranslate();
  void Button1Click();
  // Enter and Escape in the two boxes; true when the key was theirs.
  bool Edit1KeyDown(int key);
  bool Edit2KeyDown(int key);

  TableFile& table_;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button1 = nullptr;
};

}  // namespace vistra
