// TNewPlayerForm, "Новый игрок": a name and a password, appended to the table as a new player.
#pragma once

#include <QDialog>

#include "players/core/player_table.h"

namespace vistra {

class TNewPlayerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNewPlayerForm(TableFile& table, QWidget* parent = nullptr);
  ~TNewPlayerForm() override;

 signals:
  void HelpRequested(int context);

 private:
  TableFile& table_;
};

}  // namespace vistra
