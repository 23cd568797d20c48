#include "players/new_player_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "players/table_file_words.h"
#include "players/dialog_support.h"
#include "players/player_selection.h"
#include "players/typed_text.h"

namespace vistra {
namespace {

constexpr int kHelpContext = 4;

}  // namespace

TNewPlayerForm::TNewPlayerForm(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("NewPlayerForm");
  // Created in the focus order: Edit1, Edit2, Button1.
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Button1 = new QPushButton(this);
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Edit1->setObjectName("Edit1");
  Edit2->setObjectName("Edit2");
  Button1->setObjectName("Button1");
  Label1->setObjectName("Label1");
  Label2->setObjectName("Label2");

  Edit1->setMaxLength(kNameBoxLength);
  Edit1->setValidator(new TypedTextValidator(kNameBoxLength, Edit1));
  Edit2->setMaxLength(kPasswordBoxLength);
  Edit2->setValidator(new TypedTextValidator(kPasswordBoxLength, Edit2));
  Edit2->setEchoMode(QLineEdit::Password);
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Retranslate();
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Button1);
  Edit1->setFocus();

  Label1->setGeometry(10, 12, 60, 24);
  Edit1->setGeometry(76, 12, 157, 24);
  Label2->setGeometry(10, 46, 60, 24);
  Edit2->setGeometry(76, 46, 157, 24);
  Button1->setGeometry(243 - 10 - 75, 124 - 12 - 28, 75, 28);

  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &TNewPlayerForm::Button1Click);
  // Enter and Escape belong to the boxes; elsewhere (on "Ок") they do nothing.
  FixedDialogRules rules;
  rules.client = {243, 124};
  rules.help = [this] { emit HelpRequested(kHelpContext); };
  MakeFixedDialog(this, std::move(rules));
}

TNewPlayerForm::~TNewPlayerForm() = default;

void TNewPlayerForm::Retranslate() {
  //: The new player dialog's caption, and the selection dialog's button that opens it.
  setWindowTitle(tr("Новый игрок"));
  setAccessibleName(windowTitle());
  //: The new player dialog's button that creates the player.
  Button1->setText(tr("Ок"));
  Label1->setText(tr("Имя"));
  Label2->setText(tr("Пароль"));
  for (QLabel* label : {Label1, Label2}) label->setAccessibleName(label->text());
  Edit1->setAccessibleName(Label1->text());
  Edit2->setAccessibleName(Label2->text());
  Button1->setAccessibleName(Button1->text());
}

void TNewPlayerForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TNewPlayerForm::Button1Click() {
  int records = 0;
  if (CountPlayerRecords(table_, records).ok && records >= kLastChoosableRow) {
    // The new row could never be chosen: nothing is written, the dialog stays as it is.
    ShowTableFailure(this, tr("Новый игрок не создан"),
                     //: Why no new player is created: %1 the last row of the list that can be
                     //: chosen.
                     tr("в таблице игроков уже %1 строк, а выбрать в списке можно только одну из "
                        "первых %1")
                         .arg(kLastChoosableRow));
    return;
  }
  if (Edit1->text().isEmpty() &&
      //: Asked on "Ок" with no name typed: Yes creates a player without a name.
      AskWarning(this, tr("Поле 'Имя' пустое"), QMessageBox::Yes, QMessageBox::No) !=
          QMessageBox::Yes) {
    return;
  }
  const std::optional<std::string> name = TypedTextBytes(Edit1->text());
  const std::optional<std::string> password = TypedTextBytes(Edit2->text());
  // The boxes take no other text; a name that cannot be stored as typed is never written.
  if (!name || !password) return;
  PasswordBytes bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < password->size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>((*password)[i]);
  }
  const TableIoResult written = AppendPlayerRecord(table_, *name, bytes);
  // Said as when a rating write finds the table deleted: before whatever the write itself gave.
  if (written.restored) {
    QMessageBox box(QMessageBox::Warning, WarningCaption(),
                    TableFileWords::Restored(), QMessageBox::Ok, this);
    box.exec();
  }
  if (!written.ok) {
    // The player was not created: the dialog stays open with what was typed.
    ShowTableFailure(this, tr("Не удалось записать нового игрока"), TableFileWords::Failure(written));
    return;
  }
  accept();
}

bool TNewPlayerForm::Edit1KeyDown(int key) {
  if (IsEnter(key)) {
    Button1Click();
    return true;
  }
  if (key == Qt::Key_Escape) {
    reject();
    return true;
  }
  return false;
}

bool TNewPlayerForm::Edit2KeyDown(int key) {
  if (IsEnter(key)) {
    Button1Click();
    return true;
  }
  // Unlike Escape in the name box, this empties the password and keeps the dialog open.
  if (key == Qt::Key_Escape) {
    Edit2->clear();
    return true;
  }
  return false;
}

// Returning true ends the key press here, so neither the box nor the dialog acts on it a second
// time; every other event takes the base class's path.
bool TNewPlayerForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Edit1 && Edit1KeyDown(key->key())) return true;
    if (watched == Edit2 && Edit2KeyDown(key->key())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vistra
