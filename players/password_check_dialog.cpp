/*
 * Asks for one player's password and compares it with the password in that player's table record.
 * The caller's row variable carries both the question and the answer: it is set to 0 before the
 * dialog opens and gets its row back only on a match, so a cancel or a failed read leaves 0.
 */
#include "players/password_check_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <string>
#include <utility>

#include "players/table_file_words.h"
#include "players/dialog_support.h"
#include "players/typed_text.h"

namespace vistra {

TPassCheck::TPassCheck(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("PassCheck");
  Edit1 = new QLineEdit(this);
  Label1 = new QLabel(this);
  Edit1->setObjectName("Edit1");
  Label1->setObjectName("Label1");
  Edit1->setMaxLength(kPasswordBoxLength);
  Edit1->setValidator(new TypedTextValidator(kPasswordBoxLength, Edit1));
  Edit1->setEchoMode(QLineEdit::Password);
  Label1->setBuddy(Edit1);
  Retranslate();

  Label1->setGeometry(10, 6, 230, 20);
  Edit1->setGeometry(10, 30, 230, 26);
  Edit1->installEventFilter(this);
  // A title and no title-bar buttons: Enter in the box checks, Escape gives up.
  FixedDialogRules rules;
  rules.client = {250, 66};
  rules.closeBox = false;
  // Escape that the box's filter did not take still closes the dialog as a cancel; with no close
  // box, the title bar offers no way out.
  rules.escape = DialogKey::Dialog;
  MakeFixedDialog(this, std::move(rules));
}

TPassCheck::~TPassCheck() = default;

void TPassCheck::Retranslate() {
  //: The password check dialog's caption.
  setWindowTitle(tr("Проверка пароля"));
  setAccessibleName(windowTitle());
  Label1->setText(tr("Введите пароль"));
  Label1->setAccessibleName(Label1->text());
  Edit1->setAccessibleName(Label1->text());
}

void TPassCheck::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

// The answer is read from selectedRow, not from the result of exec. The pointer must be set before
// FormActivate, which reads and clears the row through it, and is dropped once the dialog closes.
void TPassCheck::CheckPassword(std::int16_t& selectedRow) {
  selectedRow_ = &selectedRow;
  FormActivate();
  exec();
  selectedRow_ = nullptr;
}

void TPassCheck::FormActivate() {
  tag_ = *selectedRow_;
  *selectedRow_ = 0;
  Edit1->clear();
  Edit1->setFocus();
}

void TPassCheck::CheckTypedPassword() {
  PlayerRecord record{};
  // List rows count from 1 and records from 0: row 3 reads record 2.
  const TableIoResult read = ReadPlayerRecord(table_, tag_ - 1, record);
  if (!read.ok) {
    // No check can be made: a failure, said as such rather than as a wrong password.
    ShowTableFailure(this, ReadFailedText(), TableFileWords::Failure(read));
    reject();
    return;
  }
  const PasswordBytes stored = RecoverPassword(record[8], record[9], record[10], record[11]);
  const std::optional<std::string> typed = TypedTextBytes(Edit1->text());
  // The loop below stops at the stored length, so without this size test a longer text that merely
  // begins with the password would match.
  bool match = typed.has_value() && typed->size() <= stored.size();
  for (std::size_t i = 0; match && i < stored.size(); ++i) {
    // Shorter text is compared as if padded with zero bytes, the way the new player dialog fills a
    // short password: "ab" matches only if the stored bytes after those two are 0.
    const std::uint8_t t = i < typed->size() ? static_cast<std::uint8_t>((*typed)[i]) : 0;
    match = t == stored[i];
  }
  if (match) {
    *selectedRow_ = static_cast<std::int16_t>(tag_);
    accept();
    return;
  }
  //: A wrong password: Retry keeps what was typed, Cancel gives up.
  if (AskWarning(this, tr("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Retry,
                 QMessageBox::Cancel) != QMessageBox::Retry) {
    reject();
  }
  // Retry: the typed text stays in the box for another try.
}

bool TPassCheck::Edit1KeyDown(int key) {
  if (IsEnter(key)) {
    CheckTypedPassword();
    // True ends the key here, so neither the box nor the dialog handles it again.
    return true;
  }
  if (key == Qt::Key_Escape) {
    reject();
    return true;
  }
  return false;
}

bool TPassCheck::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress &&
      Edit1KeyDown(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vistra
