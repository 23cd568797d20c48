#include "players/selection_dialog.h"

namespace vistra {

// Scaffolding: the dialog's controls and rules come with the dialogs' own change.
TForm2::TForm2(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("Form2");
  setWindowTitle(QString::fromUtf8("Выберите игрока"));
  openResult_ = OpenPlayerTable(table_);
}

TForm2::~TForm2() = default;

void TForm2::AttachDialogs(TNewPlayerForm* newPlayer, TPassCheck* passCheck) {
  newPlayer_ = newPlayer;
  passCheck_ = passCheck;
}

void TForm2::ShowPlayerSelection(GameState& state) { (void)state; }

std::string TForm2::ListedName(int record) const {
  (void)record;
  return {};
}

}  // namespace vistra
