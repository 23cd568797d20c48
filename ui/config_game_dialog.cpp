#include "ui/config_game_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <string>
#include <utility>

#include "players/dialog_support.h"
#include "ui/leading_integer.h"

namespace vistra {

namespace {

constexpr int kHelpContext = 5;
constexpr int kMinDelay = 500;
constexpr int kMaxDelay = 5000;
const char* const kDefaultDelay = "2000";

int DelayValue(const QLineEdit* delay) { return LeadingInteger(delay->text().toStdString()); }

// At its place, and at least as wide as given; wider when the caption needs it in this font.
void Place(QWidget* w, int x, int y, int width, int height) {
  w->setGeometry(x, y, std::max(width, w->sizeHint().width()), height);
}

}  // namespace

TConfigGame::TConfigGame(QWidget* parent) : QDialog(parent) {
  setObjectName("ConfigGame");
  // The controls' places are fixed in pixels, so the type is too: the captions fit their boxes.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(8, 8, 241, 81);

  Automat = new QCheckBox(GroupBox1);
  Automat->setObjectName("Automat");

  Manual = new QCheckBox(GroupBox1);
  Manual->setObjectName("Manual");
  Manual->setChecked(true);

  Label1 = new QLabel(GroupBox1);
  Label1->setObjectName("Label1");

  Delay = new QLineEdit(kDefaultDelay, GroupBox1);
  Delay->setObjectName("Delay");
  Delay->setMaxLength(4);
  Delay->setGeometry(160, 24, 49, 21);
  Label1->setBuddy(Delay);

  Label2 = new QLabel(GroupBox1);
  Label2->setObjectName("Label2");
  Retranslate();

  setTabOrder(Automat, Manual);
  setTabOrder(Manual, Delay);
  Automat->setFocus();

  // clicked comes after the toggle, from the mouse and from Space alike: the rules run for both,
  // so the keyboard cannot leave both boxes clear.
  connect(Automat, &QCheckBox::clicked, this, [this] {
    AutomatMouseUp();
    emit PacingEdited();
  });
  connect(Manual, &QCheckBox::clicked, this, [this] {
    ManualMouseUp();
    emit PacingEdited();
  });
  // However it closes (the close box after the check, or a test's reject).
  connect(this, &QDialog::finished, this, [this] { emit PacingEdited(); });

  // It always opens at the same place. Escape is no way out past the delay check: only the
  // close box is, through closeEvent.
  FixedDialogRules rules;
  rules.client = {259, 99};
  rules.opensAt = QPoint(204, 214);
  rules.help = [this] { emit HelpRequested(kHelpContext); };
  MakeFixedDialog(this, std::move(rules));
}

TConfigGame::~TConfigGame() = default;

// The dialog's English is its own in Russian too; in English it may be spelt right.
void TConfigGame::Retranslate() {
  setWindowTitle(tr("Configure Game"));
  setAccessibleName(windowTitle());
  GroupBox1->setTitle(tr("Next Turn"));
  GroupBox1->setAccessibleName(GroupBox1->title());
  //: Automatic pacing of the computer players; misspelt in Russian as the dialog always had it.
  Automat->setText(tr("Automaticaly"));
  Automat->setAccessibleName(Automat->text());
  Manual->setText(tr("Manual (Click)"));
  Manual->setAccessibleName(Manual->text());
  Label1->setText(tr("Delay"));
  Label1->setAccessibleName(Label1->text());
  Delay->setAccessibleName(Label1->text());
  //: Milliseconds, after the delay.
  Label2->setText(tr("ms"));
  Label2->setAccessibleName(Label2->text());
  Delay->setAccessibleDescription(Label2->text());
  Place(Automat, 8, 24, 89, 17);
  Place(Manual, 8, 48, 97, 17);
  Place(Label1, 127, 27, 27, 13);
  Place(Label2, 215, 28, 13, 13);
}

void TConfigGame::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

PacingSettings TConfigGame::Pacing() const {
  PacingSettings pacing;
  pacing.automatic = Automat->isChecked();
  pacing.delayMs = DelayValue(Delay);
  pacing.manual = Manual->isChecked();
  return pacing;
}

void TConfigGame::SetPacing(const PacingSettings& pacing) {
  Automat->setChecked(pacing.automatic);
  Manual->setChecked(pacing.manual);
  Delay->setText(QString::number(pacing.delayMs));
  // As the box rule leaves it; with Automat clear the delay keeps the state it has.
  if (pacing.automatic) SetDelayEnabled(true);
}

void TConfigGame::AutomatMouseUp() {
  if (Automat->isChecked()) {
    SetDelayEnabled(true);
    return;
  }
  SetDelayEnabled(false);
  if (!Manual->isChecked()) Manual->setChecked(true);
}

void TConfigGame::ManualMouseUp() {
  if (!Manual->isChecked() && !Automat->isChecked()) {
    Automat->setChecked(true);
    SetDelayEnabled(true);
  }
}

void TConfigGame::SetDelayEnabled(bool enabled) {
  Delay->setEnabled(enabled);
  Label1->setEnabled(enabled);
  Label2->setEnabled(enabled);
}

bool TConfigGame::ValidateDelay() {
  if (!Automat->isChecked()) return true;
  const int value = DelayValue(Delay);
  if (value >= kMinDelay && value <= kMaxDelay) {
    Delay->setText(QString::number(value));
    return true;
  }
  //: The caption and the text of the box a delay out of range brings on closing; Yes puts 2000
  //: in its place, No goes back to the dialog. The Russian is the dialog's own, misspelling
  //: included.
  QMessageBox box(QMessageBox::Warning, tr("Ошибка при вводе значения задержки хода"),
                  tr("Значение не находиться в пределах 500..5000 и будет заменено на 2000"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("DelayMessage");
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() != QMessageBox::Yes) return false;
  Delay->setText(kDefaultDelay);
  return true;
}

void TConfigGame::closeEvent(QCloseEvent* event) {
  if (!ValidateDelay()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vistra
