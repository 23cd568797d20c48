// TConfigGame, "Configure Game": how computer turns are paced. Its controls are the settings.
#pragma once

#include <QDialog>

#include "ui/pacing_source.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace vistra {

class TConfigGame : public QDialog, public PacingSource {
  Q_OBJECT

 public:
  explicit TConfigGame(QWidget* parent = nullptr);
  ~TConfigGame() override;

  // The Automat, Delay and Manual controls as they stand now.
  PacingSettings Pacing() const override;
  // Sets the controls to a pacing, as if the player had set them; the delay is shown as given.
  void SetPacing(const PacingSettings& pacing);

 signals:
  void HelpRequested(int context);
  // The player changed a box (the rules have run), or the dialog has closed.
  void PacingEdited();

 protected:
  void changeEvent(QEvent* event) override;
  // The close box (and the window manager's Close) goes through the delay check.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Every caption in the language now in use, each control as wide as its caption needs.
  void Retranslate();
  // The box rules, run after a box was toggled by the mouse or by the keyboard.
  void AutomatMouseUp();
  void ManualMouseUp();
  void SetDelayEnabled(bool enabled);
  // The check on a close request; false keeps the dialog open.
  bool ValidateDelay();

  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* Automat = nullptr;
  QCheckBox* Manual = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Delay = nullptr;
  QLabel* Label2 = nullptr;
};

}  // namespace vistra
