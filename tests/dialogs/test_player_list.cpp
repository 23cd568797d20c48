// The player list reads its rows from the table as it shows them: every row can be reached and
// read by the keys and by assistive technology, names show as they are stored, and a table cut
// from outside leaves its rows in place without their records.
#include <QAccessible>
#include <QScrollBar>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

using PlayerListTest = PlayerDialogsTest;

// What assistive technology reads of the list.
QString Described(QWidget* list) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  return face != nullptr ? face->text(QAccessible::Description) : QString();
}

TEST_F(PlayerListTest, TheKeysReachEveryRowAndTheSelectionFollowsThem) {
  for (int k = 0; k < 20; ++k) {
    std::string name = "p";
    name += std::to_string(k);
    AddPlayer(name.c_str(), "");
  }
  struct Step {
    Qt::Key key;
    int current;  // the row with the focus afterwards, from 0
  };
  const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2},  {Qt::Key_PageDown, 8},
                        {Qt::Key_End, 22}, {Qt::Key_Down, 22}, {Qt::Key_PageUp, 16},
                        {Qt::Key_Up, 15},  {Qt::Key_Home, 0},  {Qt::Key_Up, 0}};
  std::vector<std::pair<int, int>> seen;  // the current and the selected row after each key
  std::vector<QString> read;
  bool lastRowInSight = false;
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    auto* grid = Child<NameScoreGrid>(f, "NameScore");
    grid->setFocus();
    for (const Step& step : steps) {
      Press(grid, step.key);
      seen.emplace_back(grid->CurrentRow(), grid->SelectedListRow() - 1);
      read.push_back(Described(grid));
      if (step.key == Qt::Key_End) lastRowInSight = !grid->RowRect(22).isEmpty();
    }
    f->close();
  });
  RunSelection(script);
  ASSERT_EQ(seen.size(), std::size(steps));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, steps[i].current) << "after key " << i;
    EXPECT_EQ(seen[i].second, steps[i].current) << "after key " << i;
  }
  EXPECT_TRUE(lastRowInSight);
  EXPECT_EQ(read[3], U("Строка 23 из 23: p19, очки: 0"));
  EXPECT_EQ(read[7], U("Строка 1 из 23: Egor, очки: 0"));
}

// A record's name is shown as it is stored, whatever it looks like.
TEST_F(PlayerListTest, ANameOfMarkupShowsItsCharacters) {
  AddPlayer("<b>b</b>", "");
  QString cell, read;
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    auto* grid = Child<NameScoreGrid>(f, "NameScore");
    grid->SelectRow(3);
    cell = grid->CellText(3, 0);
    read = Described(grid);
    f->close();
  });
  RunSelection(script);
  EXPECT_EQ(cell, "<b>b</b>");
  EXPECT_TRUE(read.contains("<b>b</b>")) << read.toStdString();
  EXPECT_EQ(form->ListedName(3), "<b>b</b>");
}

// Cut short by another program while the dialog is open: the rows stay, those whose records are
// gone show nothing, and choosing one is refused by the password check, which finds no record.
TEST_F(PlayerListTest, ATableCutFromOutsideKeepsItsRowsAndTheGoneOnesShowNothing) {
  AddPlayer("Вера", "");
  AddPlayer("Ира", "");
  int rows = 0;
  QString kept, gone;
  int warnings = 0;
  ModalScript script;
  script
      .On<TForm2>([&](TForm2* f) {
        std::filesystem::resize_file(PlayerTableFileName, 4 * kPlayerRecordSize);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(f, &activate);
        auto* grid = Child<NameScoreGrid>(f, "NameScore");
        rows = grid->RowCount();
        kept = grid->CellText(3, 0);
        gone = grid->CellText(4, 0) + grid->CellText(4, 1);
        grid->SelectRow(4);
        Child<QPushButton>(f, "Forward_Button")->click();
      })
      .On<TPassCheck>(
          [](TPassCheck* check) { Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return); })
      .On<QMessageBox>([&](QMessageBox* box) {
        ++warnings;
        EXPECT_TRUE(box->text().contains(U("файл стал короче"))) << box->text().toStdString();
        AnswerMessageBox(box, QMessageBox::Ok);
      })
      .On<TForm2>([](TForm2* f) { f->close(); });
  RunSelection(script);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(kept, U("Вера"));
  EXPECT_EQ(gone, "");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(state.RoundActive, 0);
}

}  // namespace
}  // namespace vistra::test
