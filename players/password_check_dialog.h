// TPassCheck, "Проверка пароля": confirms the password of the row chosen in the player list.
#pragma once

#include <QDialog>

#include <cstdint>

#include "players/core/player_table.h"

class QLabel;
class QLineEdit;

namespace vistra {

class TPassCheck : public QDialog {
  Q_OBJECT

 public:
  explicit TPassCheck(TableFile& table, QWidget* parent = nullptr);
  ~TPassCheck() override;

  // Shown modally over the selection dialog: takes selectedRow as the row to check (Tag), sets
  // it to 0, and back to that row only when the right password is entered.
  void CheckPassword(std::int16_t& selectedRow);
  // The list row under examination.
  int Tag() const { return tag_; }

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every caption in the language now in use.
  void Retranslate();
  // On opening only: a message box of its own closing over it must not empty the box.
  void FormActivate();
  bool Edit1KeyDown(int key);
  void CheckTypedPassword();

  TableFile& table_;
  std::int16_t* selectedRow_ = nullptr;  // SelectedRow, while the check is shown
  int tag_ = 0;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
};

}  // namespace vistra
