#include "players/new_player_dialog.h"

namespace vistra {

// Scaffolding: the dialog's controls and rules come with the dialogs' own change.
TNewPlayerForm::TNewPlayerForm(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("NewPlayerForm");
  setWindowTitle(QString::fromUtf8("Новый игрок"));
}

TNewPlayerForm::~TNewPlayerForm() = default;

}  // namespace vistra
