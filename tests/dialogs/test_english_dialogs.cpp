// With English chosen while they are open, the player dialogs and every box they raise read
// English throughout, Qt's own buttons included: no Cyrillic letter but in a player's own name.

#include <cerrno>
#include <vector>

#include "players/name_score_grid.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/caption_fit.h"
#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "tests/support/shown_texts.h"

namespace vistra::test {
namespace {

using testing::LanguageScope;
using testing::ShownTexts;
using testing::TextsOf;

void ExpectEnglish(const ShownTexts& texts) {
  EXPECT_FALSE(texts.texts.empty());
  for (const testing::ShownText& t : texts.Cyrillic()) {
    ADD_FAILURE() << t.where.toStdString() << ": " << t.text.toStdString();
  }
}

// The dialogs are built in Russian, as at start-up, and English is chosen with them in place.
class EnglishDialogs : public PlayerDialogsTest {
 protected:
  void SetUp() override {
    PlayerDialogsTest::SetUp();
    form->FillNameScoreGrid();
    LanguageScope::Choose(Language::English);
  }
  void TearDown() override {
    table.io = nullptr;
    LanguageScope::Choose(Language::Russian);
    PlayerDialogsTest::TearDown();
  }
  // What the next message box shows, answered with `button`.
  std::function<void(QMessageBox*)> Keep(QMessageBox::StandardButton button) {
    return [this, button](QMessageBox* box) {
      boxes.push_back(TextsOf(box));
      AnswerMessageBox(box, button);
    };
  }
  std::vector<ShownTexts> boxes;
  TableIo faulty{};
};

TEST_F(EnglishDialogs, EveryDialogReadsEnglish) {
  for (const QWidget* dialog : {static_cast<QWidget*>(form.get()),
                                static_cast<QWidget*>(newPlayer.get()),
                                static_cast<QWidget*>(passCheck.get())}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    ExpectEnglish(TextsOf(dialog));
  }
  EXPECT_EQ(form->windowTitle(), "Choose a player");
  EXPECT_EQ(Child<QPushButton>(form.get(), "Forward_Button")->text(), "Next>>");
  EXPECT_EQ(Child<QPushButton>(form.get(), "CreatePlayer")->text(), "New player");
  EXPECT_EQ(Child<QComboBox>(form.get(), "Oponent1")->itemText(3), "Empty");
  EXPECT_EQ(Child<NameScoreGrid>(form.get(), "NameScore")->HeaderText(0), "Player name");
  EXPECT_EQ(newPlayer->windowTitle(), "New player");
  EXPECT_EQ(Child<QPushButton>(newPlayer.get(), "Button1")->text(), "OK");
  EXPECT_EQ(passCheck->windowTitle(), "Password check");
  // And back in Russian as they always were.
  LanguageScope::Choose(Language::Russian);
  EXPECT_EQ(form->windowTitle(), U("Выберите игрока"));
  EXPECT_EQ(Child<QPushButton>(form.get(), "Forward_Button")->text(), U("Далее>>"));
  EXPECT_EQ(Child<QPushButton>(newPlayer.get(), "Button1")->text(), U("Ок"));
}

// Every caption fits its control at the dialogs' fixed sizes, in English as in Russian.
TEST_F(EnglishDialogs, EveryCaptionFitsItsControlInEitherLanguage) {
  for (const Language language : {Language::English, Language::Russian}) {
    LanguageScope::Choose(language);
    for (const QWidget* dialog : {static_cast<QWidget*>(form.get()),
                                  static_cast<QWidget*>(newPlayer.get()),
                                  static_cast<QWidget*>(passCheck.get())}) {
      for (const QString& misfit : testing::CaptionsThatDoNotFit(dialog)) {
        ADD_FAILURE() << misfit.toStdString();
      }
    }
  }
}

// The check itself finds a caption too wide for its control, and passes one that fits.
TEST(CaptionFit, FindsACaptionWiderThanItsControl) {
  QWidget dialog;
  dialog.resize(200, 100);
  QLabel narrow(QStringLiteral("A caption far too long for its label"), &dialog);
  narrow.setGeometry(5, 5, 40, 20);
  QPushButton fits(QStringLiteral("OK"), &dialog);
  fits.setGeometry(5, 40, 75, 25);
  const QStringList misfits = testing::CaptionsThatDoNotFit(&dialog);
  ASSERT_EQ(misfits.size(), 1);
  EXPECT_TRUE(misfits[0].contains("far too long")) << misfits[0].toStdString();
}

// A player's own name stays as it was typed, whatever the language.
TEST_F(EnglishDialogs, OnlyAPlayersOwnNameMayBeCyrillic) {
  AddPlayer("Вера", "");
  form->FillNameScoreGrid();
  const ShownTexts texts = TextsOf(form.get());
  for (const testing::ShownText& t : texts.Cyrillic()) {
    EXPECT_EQ(t.text, U("Вера")) << t.where.toStdString();
  }
}

TEST_F(EnglishDialogs, TheEmptyNameQuestionAsksInEnglishWithEnglishButtons) {
  ModalScript script;
  script
      .On<TNewPlayerForm>([](TNewPlayerForm* d) {
        Child<QLineEdit>(d, "Edit1")->clear();
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
      })
      .On<QMessageBox>(Keep(QMessageBox::No))
      .On<TNewPlayerForm>([](TNewPlayerForm* d) { d->close(); });
  script.Start();
  newPlayer->exec();
  ASSERT_TRUE(script.Done());
  ASSERT_EQ(boxes.size(), 1u);
  ExpectEnglish(boxes[0]);
  QStringList seen;
  for (const testing::ShownText& t : boxes[0].texts) seen << t.text;
  EXPECT_TRUE(seen.contains("Warning"));
  EXPECT_TRUE(seen.contains("The name is empty. Create a player without a name?"));
  EXPECT_TRUE(seen.contains("&Yes") || seen.contains("Yes")) << seen.join(" | ").toStdString();
  EXPECT_TRUE(seen.contains("&No") || seen.contains("No")) << seen.join(" | ").toStdString();
}

TEST_F(EnglishDialogs, AWrongPasswordIsSaidInEnglish) {
  AddPlayer("Kim", "1");
  ModalScript script;
  script
      .On<TPassCheck>([](TPassCheck* check) {
        TypeText(Child<QLineEdit>(check, "Edit1"), "2");
        Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return);
      })
      .On<QMessageBox>(Keep(QMessageBox::Cancel));
  script.Start();
  std::int16_t row = 4;
  passCheck->CheckPassword(row);
  ASSERT_TRUE(script.Done());
  ASSERT_EQ(boxes.size(), 1u);
  ExpectEnglish(boxes[0]);
  EXPECT_EQ(boxes[0].texts.empty() ? QString() : boxes[0].texts.front().text, "Warning");
}

TEST_F(EnglishDialogs, TableFailuresAreSaidInEnglishWithTheReason) {
  // A write that fails: the new player is not created.
  faulty = SystemTableIo();
  faulty.pwrite = FailingWrite;
  table.io = &faulty;
  ModalScript writing;
  writing
      .On<TNewPlayerForm>([](TNewPlayerForm* d) {
        TypeText(Child<QLineEdit>(d, "Edit1"), "Kim");
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
      })
      .On<QMessageBox>(Keep(QMessageBox::Ok))
      .On<TNewPlayerForm>([](TNewPlayerForm* d) { d->close(); });
  writing.Start();
  newPlayer->exec();
  EXPECT_TRUE(writing.Done());
  // Reads that fail: the list, then a password's record.
  faulty.pwrite = SystemTableIo().pwrite;
  faulty.pread = FailingRead;
  ModalScript reading;
  reading.On<QMessageBox>(Keep(QMessageBox::Ok)).On<TForm2>([](TForm2* f) { f->close(); });
  RunSelection(reading);
  ModalScript checking;
  checking
      .On<TPassCheck>(
          [](TPassCheck* check) { Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return); })
      .On<QMessageBox>(Keep(QMessageBox::Ok));
  checking.Start();
  std::int16_t row = 1;
  passCheck->CheckPassword(row);
  EXPECT_TRUE(checking.Done());
  ASSERT_EQ(boxes.size(), 3u);
  for (const ShownTexts& box : boxes) ExpectEnglish(box);
}

}  // namespace
}  // namespace vistra::test
