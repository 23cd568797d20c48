// TPassCheck, "Проверка пароля": confirms the password of the row chosen in the player list.
#pragma once

#include <QDialog>

#include <cstdint>

#include "players/core/player_table.h"

namespace vistra {

class TPassCheck : public QDialog {
  Q_OBJECT

 public:
  explicit TPassCheck(TableFile& table, QWidget* parent = nullptr);
  ~TPassCheck() override;

  // Shown modally over the selection dialog: takes selectedRow as the row to check (Tag), sets
  // it to 0, and back to that row only when the right password is entered.
  void CheckPassword(std::int16_t& selectedRow);

 signals:
  void HelpRequested(int context);

 private:
  TableFile& table_;
};

}  // namespace vistra
