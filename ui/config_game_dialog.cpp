#include "ui/config_game_dialog.h"

namespace vistra {

// Scaffolding: the dialog's controls and rules come with the dialogs' own change.
TConfigGame::TConfigGame(QWidget* parent) : QDialog(parent) {
  setObjectName("ConfigGame");
  setWindowTitle("Configure Game");
}

TConfigGame::~TConfigGame() = default;

PacingSettings TConfigGame::Pacing() const { return PacingSettings{}; }

}  // namespace vistra
