// A new player created in the dialog, listed at once, and confirmed by the password check; the
// keys of both dialogs; what the boxes let a player type.
#include <QLabel>
#include <QSignalSpy>

#include "players/typed_text.h"
#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

using CreationTest = PlayerDialogsTest;

// Types name and password into the new player dialog and presses Enter in the password box.
std::function<void(TNewPlayerForm*)> Fill(const QString& name, const QString& password) {
  // The texts are captured by value because the handler runs later, once the dialog is open. Both
  // boxes are cleared first, since the dialog keeps what was typed at an earlier opening.
  return [name, password](TNewPlayerForm* d) {
    auto* edit1 = Child<QLineEdit>(d, "Edit1");
    auto* edit2 = Child<QLineEdit>(d, "Edit2");
    edit1->clear();
    edit2->clear();
    TypeText(edit1, name);
    TypeText(edit2, password);
    Press(edit2, Qt::Key_Return);
  };
}

// The list starts with three players, so the new one is list row 3, counted from 0. Handlers copy
// what they see into locals, because by the time RunSelection returns the dialogs have moved on;
// the checks after it read those copies.
TEST_F(CreationTest, ANewPlayerIsListedAtOnceAndConfirmedByEnterInTheEmptyBox) {
  int rowsAfterCreation = 0, selectedAfterCreation = -1;
  QString listedName, listedScore;
  ModalScript script;
  script
      .On<TForm2>([](TForm2* f) {
        // Selecting a row other than the new one before creation is what lets the later check show
        // that the selection stayed put.
        Child<NameScoreGrid>(f, "NameScore")->SelectRow(1);
        Child<QPushButton>(f, "CreatePlayer")->click();
      })
      .On<TNewPlayerForm>(Fill(U("Анна"), ""))
      .On<TForm2>([&](TForm2* f) {
        auto* grid = Child<NameScoreGrid>(f, "NameScore");
        rowsAfterCreation = grid->RowCount();
        // SelectedListRow counts one higher than SelectRow: after SelectRow(1) it gives 2, hence
        // the subtraction.
        selectedAfterCreation = grid->SelectedListRow() - 1;
        listedName = grid->CellText(3, 0);
        listedScore = grid->CellText(3, 1);
        grid->SelectRow(3);
        Child<QPushButton>(f, "Forward_Button")->click();
      })
      .On<TPassCheck>(
          [](TPassCheck* check) { Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return); });
  RunSelection(script);
  EXPECT_EQ(rowsAfterCreation, 4);
  EXPECT_EQ(selectedAfterCreation, 1);  // adding a row does not move the selection
  EXPECT_EQ(listedName, U("Анна"));
  EXPECT_EQ(listedScore, "0");
  EXPECT_FALSE(form->isVisible());
  // The same player under two numberings: SelectedRow counts from 1 and gives 4, while the seat
  // holds the record number, counted from 0, which is 3.
  EXPECT_EQ(state.SelectedRow, 4);
  EXPECT_EQ(state.SeatRecord[1], 3);
  EXPECT_EQ(state.RoundActive, 1);
  EXPECT_EQ(state.PlayerCount, 4);
  EXPECT_EQ(form->ListedName(3), "Анна");
}

struct PasswordCase {
  const char* stored;
  const char* typed;
  bool passes;
};

class PasswordCheckTest : public PlayerDialogsTest,
                          public ::testing::WithParamInterface<PasswordCase> {};

// CheckPassword reports through its argument: the row survives a pass and becomes 0 on a failure.
// The added player follows the three already in the table, hence row 4.
TEST_P(PasswordCheckTest, PassesExactlyWhenTheTypedTextIsTheStoredPassword) {
  const PasswordCase& c = GetParam();
  AddPlayer("Борис", c.stored);
  ModalScript script;
  script.On<TPassCheck>([&](TPassCheck* check) {
    auto* edit = Child<QLineEdit>(check, "Edit1");
    TypeText(edit, U(c.typed));
    Press(edit, Qt::Key_Return);
  });
  // The message box is scripted only for a failing case; Cancel there ends the check instead of
  // offering the box again.
  if (!c.passes) script.Answer(U("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Cancel);
  script.Start();
  std::int16_t row = 4;
  passCheck->CheckPassword(row);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(row, c.passes ? 4 : 0);
  EXPECT_FALSE(passCheck->isVisible());
}

// Near misses on every side: a shorter text, a longer one, and a change of case in Latin and in
// Cyrillic. An empty stored password matches only an empty box, so "x" fails. The euro sign takes
// three bytes in UTF-8 but must pass as one character.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, PasswordCheckTest,
    ::testing::Values(PasswordCase{"", "", true}, PasswordCase{"Qw7ю", "Qw7ю", true},
                      PasswordCase{"Qw7ю", "Qw7", false}, PasswordCase{"Qw7ю", "qw7ю", false},
                      PasswordCase{"Qw7ю", "Qw7Ю", false}, PasswordCase{"ab", "abc", false},
                      PasswordCase{"ab", "a", false}, PasswordCase{"", "x", false},
                      PasswordCase{"€", "€", true}));

// Even an empty box fails here, though it passes for a created player whose password is empty. In
// the last text the hex escape ends before V, which is no hex digit, so the string is one control
// character followed by three letters.
TEST_F(CreationTest, AComputerPlayersRowFailsWhateverIsTyped) {
  for (std::int16_t computerRow = 1; computerRow <= 3; ++computerRow) {
    for (const char* typed : {"", "Egor", "Vst", "\x07Vst"}) {
      SCOPED_TRACE(std::string("row ") + std::to_string(computerRow) + " typed " + typed);
      ModalScript script;
      script
          .On<TPassCheck>([&](TPassCheck* check) {
            auto* edit = Child<QLineEdit>(check, "Edit1");
            TypeText(edit, U(typed));
            Press(edit, Qt::Key_Return);
          })
          .Answer(U("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Cancel);
      script.Start();
      // A copy is needed because CheckPassword sets its argument to 0 on failure. Handing it the
      // loop variable would restart the loop at row 1 each time, and it would never end.
      std::int16_t row = computerRow;
      passCheck->CheckPassword(row);
      EXPECT_TRUE(script.Done());
      EXPECT_EQ(row, 0);
    }
  }
}

// The first try "pW" differs from "pw" only in case. After Retry the handler edits the kept text
// instead of typing it afresh, so the pass at the end depends on the dialog having kept both text
// and row.
TEST_F(CreationTest, RetryKeepsTheTextAndTheRowAndChecksTheBoxAgain) {
  AddPlayer("Вера", "pw");
  QString keptText;
  int keptTag = 0;
  bool stillOpen = false;
  ModalScript script;
  script
      .On<TPassCheck>([](TPassCheck* check) {
        auto* edit = Child<QLineEdit>(check, "Edit1");
        TypeText(edit, "pW");
        Press(edit, Qt::Key_Return);
      })
      .Answer(U("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Retry)
      .On<TPassCheck>([&](TPassCheck* check) {
        // Becoming active again after its message box must not start the check anew.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers at once, so the values read next already show what the activation
        // did.
        QApplication::sendEvent(check, &activate);
        keptText = Child<QLineEdit>(check, "Edit1")->text();
        keptTag = check->Tag();
        stillOpen = check->isVisible();
        auto* edit = Child<QLineEdit>(check, "Edit1");
        // Removes only the W, leaving "p" for the "w" that follows. If the kept text were
        // selected, Backspace would empty the box and the second check would see just "w".
        Press(edit, Qt::Key_Backspace);
        TypeText(edit, "w");
        Press(edit, Qt::Key_Return);
      });
  script.Start();
  std::int16_t row = 4;
  passCheck->CheckPassword(row);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(keptText, "pW");
  EXPECT_EQ(keptTag, 4);
  EXPECT_EQ(row, 4);
}

// The stored password is empty on purpose: a dismissal that cleared the box and then checked it
// would pass with row 4, so the 0 shows that no check took place. The first pass leaves "zz"
// typed, and the second finds the box empty again. No message box is scripted, as dismissing
// raises none.
TEST_F(CreationTest, EscapeOrAClosedWindowIsAFailureAndTheNextOpeningStartsEmpty) {
  AddPlayer("Вера", "");
  for (const bool byEscape : {true, false}) {
    ModalScript script;
    script.On<TPassCheck>([&](TPassCheck* check) {
      auto* edit = Child<QLineEdit>(check, "Edit1");
      EXPECT_EQ(edit->text(), "");
      TypeText(edit, "zz");
      if (byEscape) {
        Press(edit, Qt::Key_Escape);
      } else {
        check->close();  // a window manager closing it regardless
      }
    });
    script.Start();
    std::int16_t row = 4;
    passCheck->CheckPassword(row);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(row, 0) << (byEscape ? "Escape" : "closed");
  }
}

// CustomizeWindowHint turns off the platform's default title bar hints, so the hints found absent
// below are really off. The limit of four characters matches the four password bytes a record
// holds.
TEST_F(CreationTest, PasswordCheckHasNoTitleBarButtonsAndAMaskedBox) {
  EXPECT_EQ(passCheck->windowTitle(), U("Проверка пароля"));
  EXPECT_EQ(passCheck->size(), QSize(250, 66));
  const Qt::WindowFlags flags = passCheck->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* edit = Child<QLineEdit>(passCheck.get(), "Edit1");
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(edit->maxLength(), 4);
  EXPECT_EQ(edit->accessibleName(), U("Введите пароль"));
  EXPECT_EQ(Child<QLabel>(passCheck.get(), "Label1")->text(), U("Введите пароль"));
}

TEST_F(CreationTest, NewPlayerDialogControlsNamesAndFocusOrder) {
  EXPECT_EQ(newPlayer->windowTitle(), U("Новый игрок"));
  EXPECT_EQ(newPlayer->size(), QSize(243, 124));
  EXPECT_TRUE(newPlayer->windowFlags() & Qt::WindowCloseButtonHint);
  const std::pair<const char*, const char*> names[] = {{"Edit1", "Имя"},
                                                       {"Edit2", "Пароль"},
                                                       {"Button1", "Ок"},
                                                       {"Label1", "Имя"},
                                                       {"Label2", "Пароль"}};
  for (const auto& [name, accessible] : names) {
    EXPECT_EQ(Child<QWidget>(newPlayer.get(), name)->accessibleName(), U(accessible)) << name;
  }
  auto* ok = Child<QPushButton>(newPlayer.get(), "Button1");
  EXPECT_EQ(ok->text(), U("\u041E\u043A"));  // Cyrillic О and к
  // Being neither default nor autoDefault, the button cannot be pressed by Enter in another
  // control; Enter in the boxes is handled by the dialog's own rules.
  EXPECT_FALSE(ok->isDefault() || ok->autoDefault());
  EXPECT_EQ(Child<QLineEdit>(newPlayer.get(), "Edit2")->echoMode(), QLineEdit::Password);
  QWidget* edit1 = Child<QWidget>(newPlayer.get(), "Edit1");
  // The dialog has not been shown, so this is the child that will receive the focus when it opens.
  EXPECT_EQ(newPlayer->focusWidget(), edit1);
  // The focus chain is a ring that also passes through widgets Tab skips, such as labels, so only
  // those accepting Tab are listed. The walk stops on returning to Edit1; the limit of ten names
  // ends it if the ring never does.
  QStringList order;
  QWidget* w = edit1;
  do {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != edit1 && order.size() < 10);
  EXPECT_EQ(order, (QStringList{"Edit1", "Edit2", "Button1"}));
}

// Both ways of confirming are covered: Enter in the name box leads to the first question, the
// button to the second. After No the dialog must still be open, or the second handler would have
// nothing to click.
TEST_F(CreationTest, AnEmptyNameAsksFirstNoWritesNothingYesWritesAnEmptyName) {
  bool openAfterNo = false;
  ModalScript script;
  script
      .On<TNewPlayerForm>(
          [](TNewPlayerForm* d) { Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return); })
      .Answer(U("Поле 'Имя' пустое"), QMessageBox::No)
      .On<TNewPlayerForm>([&](TNewPlayerForm* d) {
        openAfterNo = d->isVisible();
        // Counted inside the handler, between the two answers, because after exec returns the Yes
        // has already added the fourth player.
        EXPECT_EQ(Listing().size(), 3u);
        Child<QPushButton>(d, "Button1")->click();
      })
      .Answer(U("Поле 'Имя' пустое"), QMessageBox::Yes);
  script.Start();
  newPlayer->exec();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(openAfterNo);
  const auto players = Listing();
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(players[3].name, "");
  EXPECT_EQ(players[3].score, 0);
  // The new player dialog was run on its own here, without the selection dialog around it, so the
  // grid has to be filled again before it can show the new row.
  form->FillNameScoreGrid();
  EXPECT_EQ(form->ListedName(3), "");
  EXPECT_EQ(Child<NameScoreGrid>(form.get(), "NameScore")->RowCount(), 4);
}

// A name is typed first, so an unwanted write would really add a player and raise the count above
// 3.
TEST_F(CreationTest, EscapeInTheNameBoxOrTheCloseBoxWritesNothing) {
  for (const bool byEscape : {true, false}) {
    ModalScript script;
    script.On<TNewPlayerForm>([&](TNewPlayerForm* d) {
      TypeText(Child<QLineEdit>(d, "Edit1"), "Kim");
      if (byEscape) {
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Escape);
      } else {
        d->close();
      }
    });
    script.Start();
    newPlayer->exec();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Listing().size(), 3u) << (byEscape ? "Escape" : "close box");
  }
}

// Escape means something else here than in the name box, where it closes the dialog: it empties
// the password and leaves the name and the window alone.
TEST_F(CreationTest, EscapeInThePasswordBoxEmptiesOnlyItAndKeysOnOkDoNothing) {
  QString name, password;
  bool open = false;
  ModalScript script;
  script.On<TNewPlayerForm>([&](TNewPlayerForm* d) {
    TypeText(Child<QLineEdit>(d, "Edit1"), "Kim");
    TypeText(Child<QLineEdit>(d, "Edit2"), "1234");
    Press(Child<QLineEdit>(d, "Edit2"), Qt::Key_Escape);
    name = Child<QLineEdit>(d, "Edit1")->text();
    password = Child<QLineEdit>(d, "Edit2")->text();
    auto* ok = Child<QPushButton>(d, "Button1");
    ok->setFocus();
    Press(ok, Qt::Key_Return);
    Press(ok, Qt::Key_Escape);
    // Lets anything the two keys may have queued take effect before the dialog is looked at.
    QApplication::processEvents();
    // Being the active modal widget as well as visible rules out a message box raised on top of
    // it.
    open = d->isVisible() && QApplication::activeModalWidget() == d;
    d->close();
  });
  script.Start();
  newPlayer->exec();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(name, "Kim");
  EXPECT_EQ(password, "");
  EXPECT_TRUE(open);
  EXPECT_EQ(Listing().size(), 3u);
}

// Unlike the password check, this dialog reopens with its old texts. Pressing the button without
// typing therefore creates a second "Vera": names need not be unique, and the table grows from 3
// to 5.
TEST_F(CreationTest, TheBoxesAreKeptForTheNextOpening) {
  ModalScript first;
  first.On<TNewPlayerForm>(Fill("Vera", "pw"));
  first.Start();
  newPlayer->exec();
  QString name, password;
  ModalScript second;
  second.On<TNewPlayerForm>([&](TNewPlayerForm* d) {
    name = Child<QLineEdit>(d, "Edit1")->text();
    password = Child<QLineEdit>(d, "Edit2")->text();
    Child<QPushButton>(d, "Button1")->click();
  });
  second.Start();
  newPlayer->exec();
  EXPECT_TRUE(first.Done() && second.Done());
  EXPECT_EQ(name, "Vera");
  EXPECT_EQ(password, "pw");
  const auto players = Listing();
  ASSERT_EQ(players.size(), 5u);
  EXPECT_EQ(players[3].name, "Vera");
  EXPECT_EQ(players[4].name, "Vera");
}

// The spy records each emission with its arguments, so at(1).at(0) is the context of the second
// one. F1 is pressed in both boxes, which also shows that asking for help leaves the dialog open.
TEST_F(CreationTest, F1InTheNewPlayerDialogAsksForHelpContext4) {
  QSignalSpy help(newPlayer.get(), &TNewPlayerForm::HelpRequested);
  ModalScript script;
  script.On<TNewPlayerForm>([](TNewPlayerForm* d) {
    Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_F1);
    Press(Child<QLineEdit>(d, "Edit2"), Qt::Key_F1);
    d->close();
  });
  script.Start();
  newPlayer->exec();
  ASSERT_EQ(help.count(), 2);
  EXPECT_EQ(help.at(0).at(0).toInt(), 4);
  EXPECT_EQ(help.at(1).at(0).toInt(), 4);
}

// In CP1251 the eight letters take exactly eight bytes and fill the name field with no terminator,
// where UTF-8 would need sixteen. Code that expects a closing zero, or reserves room for one,
// would lose the last letter or run on into the password bytes.
TEST_F(CreationTest, AnEightCharacterCyrillicNameIsStoredAndListedWhole) {
  ModalScript script;
  script.On<TNewPlayerForm>(Fill(U("Владимир"), U("ёЁ")));
  script.Start();
  newPlayer->exec();
  EXPECT_TRUE(script.Done());
  PlayerRecord record{};
  ASSERT_TRUE(ReadPlayerRecord(table, 3, record).ok);
  // Compares the raw record rather than the listed name, so a mistake made alike in writing and
  // reading back cannot cancel out.
  const std::string nameField(record.begin(), record.begin() + 8);
  EXPECT_EQ(nameField, *Utf8ToCp1251("Владимир"));
  // The password is not stored as plain bytes: the four bytes after the name go through
  // RecoverPassword. The two letters come back as 0xB8 and 0xA8 in CP1251, with zeros in the
  // unused places.
  const PasswordBytes password = RecoverPassword(record[8], record[9], record[10], record[11]);
  EXPECT_EQ(password, (PasswordBytes{0xB8, 0xA8, 0, 0}));
  form->FillNameScoreGrid();
  EXPECT_EQ(form->ListedName(3), "Владимир");
}

}  // namespace
}  // namespace vistra::test
