#include "players/password_check_dialog.h"

namespace vistra {

// Scaffolding: the dialog's controls and rules come with the dialogs' own change.
TPassCheck::TPassCheck(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("PassCheck");
  setWindowTitle(QString::fromUtf8("Проверка пароля"));
}

TPassCheck::~TPassCheck() = default;

void TPassCheck::CheckPassword(std::int16_t& selectedRow) { selectedRow = 0; }

}  // namespace vistra
