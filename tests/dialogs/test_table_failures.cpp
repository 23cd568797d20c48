// A table that cannot be read or written is said so, with the system's reason, and nothing is
// taken for done: no player appears to be created, no password to be checked.

#include <cerrno>
#include <filesystem>
#include <string>

#include "players/table_file_words.h"
#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

class TableFailureTest : public PlayerDialogsTest {
 protected:
  // From now on every read (or write) of the open table fails.
  void FailReads() {
    // Starts from the system's calls so that just the one replaced below fails.
    faulty_ = SystemTableIo();
    faulty_.pread = FailingRead;
    table.io = &faulty_;
  }
  void FailWrites() {
    faulty_ = SystemTableIo();
    faulty_.pwrite = FailingWrite;
    table.io = &faulty_;
  }
  void TearDown() override {
    // Taken out before the base class cleans up, so that its work does not meet the failure and
    // table does not keep a pointer to a member that dies with this fixture.
    table.io = nullptr;
    PlayerDialogsTest::TearDown();
  }

 private:
  TableIo faulty_{};
};

// Checks the warning says what failed and why, then closes it.
std::function<void(QMessageBox*)> Warning(const char* what, QString why, int* count) {
  return [what, why, count](QMessageBox* box) {
    ++*count;
    EXPECT_EQ(box->windowTitle(), U("Предупреждение"));
    EXPECT_TRUE(box->text().startsWith(U(what))) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(why)) << box->text().toStdString();
    AnswerMessageBox(box, QMessageBox::Ok);
  };
}

TEST_F(TableFailureTest, AFailedAppendIsWarnedAndTheDialogStaysOpenWithWhatWasTyped) {
  FailWrites();
  int warnings = 0;
  bool open = false;
  QString name;
  ModalScript script;
  script
      .On<TNewPlayerForm>([](TNewPlayerForm* d) {
        TypeText(Child<QLineEdit>(d, "Edit1"), "Kim");
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
      })
      .On<QMessageBox>(Warning("Не удалось записать нового игрока", TableFileWords::SystemError(ENOSPC), &warnings))
      .On<TNewPlayerForm>([&](TNewPlayerForm* d) {
        open = d->isVisible();
        name = Child<QLineEdit>(d, "Edit1")->text();
        d->close();
      });
  script.Start();
  newPlayer->exec();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(open);
  EXPECT_EQ(name, "Kim");
  table.io = nullptr;
  EXPECT_EQ(Listing().size(), 3u);
}

// The table deleted from its folder and first noticed at a new player's creation: written back
// with the new player in it, and said so as when a rating write notices it.
TEST_F(TableFailureTest, ATableDeletedBeforeANewPlayerIsWrittenBackAndSaidSo) {
  std::filesystem::remove(PlayerTableFileName);
  int told = 0;
  ModalScript script;
  script
      .On<TNewPlayerForm>([](TNewPlayerForm* d) {
        TypeText(Child<QLineEdit>(d, "Edit1"), "Kim");
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
      })
      .On<QMessageBox>([&](QMessageBox* box) {
        ++told;
        EXPECT_EQ(box->windowTitle(), U("Предупреждение"));
        EXPECT_EQ(box->text(), TableFileWords::Restored());
        AnswerMessageBox(box, QMessageBox::Ok);
      });
  script.Start();
  EXPECT_EQ(newPlayer->exec(), QDialog::Accepted);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(std::filesystem::exists(PlayerTableFileName));
  ASSERT_EQ(Listing().size(), 4u);
  EXPECT_EQ(Listing().at(3).name, "Kim");
}

TEST_F(TableFailureTest, AnUnreadableListIsWarnedOncePerShowingAndOffersNoPasswordCheck) {
  FailReads();
  int warnings = 0;
  int rows = -1;
  bool anotherBox = true;
  ModalScript script;
  script.On<QMessageBox>(Warning("Не удалось прочитать таблицу игроков", TableFileWords::SystemError(EIO), &warnings))
      .On<TForm2>([&](TForm2* f) {
        // Becoming active again reads again, but says nothing new.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(f, &activate);
        QApplication::processEvents();
        Child<QPushButton>(f, "Forward_Button")->click();
        QApplication::processEvents();
        anotherBox = QApplication::activeModalWidget() != f;
        rows = Child<NameScoreGrid>(f, "NameScore")->RowCount();
        f->close();
      });
  RunSelection(script);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(anotherBox);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(state.SelectedRow, 0);
  EXPECT_EQ(state.RoundActive, 0);
}

TEST_F(TableFailureTest, AnUnreadableRecordFailsThePasswordCheckWithAWarning) {
  AddPlayer("Вера", "");
  FailReads();
  int warnings = 0;
  ModalScript script;
  script
      .On<TPassCheck>(
          [](TPassCheck* check) { Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return); })
      .On<QMessageBox>(Warning("Не удалось прочитать таблицу игроков", TableFileWords::SystemError(EIO), &warnings));
  script.Start();
  std::int16_t row = 4;
  passCheck->CheckPassword(row);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(passCheck->isVisible());
}

}  // namespace
}  // namespace vistra::test
