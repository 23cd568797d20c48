// The chosen row travels in 16 bits: a table longer than that still opens, its later rows cannot
// be chosen and say why, and no player is created past the last row that can be.

#include <fstream>
#include <iterator>

#include "players/name_score_grid.h"
#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

class RowLimitTest : public PlayerDialogsTest {
 protected:
  // Makes the table hold records in all, as a table made by hand would: the computer players
  // first, then players "p" with an empty password.
  void GrowTableTo(int records) {
    const std::string path = table.path;
    ClosePlayerTable(table);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const PlayerRecord extra = MakePlayerRecord("p", PasswordBytes{});
    while (static_cast<int>(bytes.size()) < records * kPlayerRecordSize) {
      bytes.append(reinterpret_cast<const char*>(extra.data()), extra.size());
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_EQ(OpenPlayerTable(table, path).outcome, TableOpenOutcome::Accepted);
  }
};

TEST_F(RowLimitTest, RowsPastTheLimitAreListedButCannotBeChosenAndSayWhy) {
  GrowTableTo(kLastChoosableRow + 2);
  int rows = 0;
  QString lastTip, firstLateTip;
  bool lateSelectable = true;
  QString lateText;
  int selectedAfterLateClick = -1;
  ModalScript script;
  script
      .On<TForm2>([&](TForm2* f) {
        auto* grid = Child<NameScoreGrid>(f, "NameScore");
        rows = grid->RowCount();
        lastTip = grid->RowToolTip(kLastChoosableRow - 1);
        firstLateTip = grid->RowToolTip(kLastChoosableRow);
        grid->SelectRow(kLastChoosableRow + 1);
        lateSelectable = grid->SelectedListRow() == kLastChoosableRow + 2;
        grid->SelectRow(kLastChoosableRow - 1);
        // A click on a later row leaves the choice where it was, and the row is still read.
        grid->ScrollToRow(grid->RowCount() - 1);
        const QRect late = grid->RowRect(kLastChoosableRow + 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, late.center());
        lateText = grid->CellText(kLastChoosableRow + 1, 0);
        selectedAfterLateClick = grid->SelectedListRow() - 1;
        Child<QPushButton>(f, "Forward_Button")->click();
      })
      .On<TPassCheck>(
          [](TPassCheck* check) { Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Return); });
  RunSelection(script);
  EXPECT_EQ(rows, kLastChoosableRow + 2);
  EXPECT_TRUE(lastTip.isEmpty());
  EXPECT_EQ(firstLateTip, NameScoreGrid::UnchoosableRowText());
  EXPECT_TRUE(firstLateTip.contains(QString::number(kLastChoosableRow)));
  EXPECT_FALSE(lateSelectable);
  EXPECT_FALSE(lateText.isEmpty());
  EXPECT_EQ(selectedAfterLateClick, kLastChoosableRow - 1);
  // The last row that can be chosen is confirmed like any other.
  EXPECT_EQ(state.SelectedRow, kLastChoosableRow);
  EXPECT_EQ(state.SeatRecord[1], kLastChoosableRow - 1);
  EXPECT_EQ(state.RoundActive, 1);
}

struct CreationCase {
  const char* tag;
  int recordsBefore;
  bool created;
};

class CreationAtTheLimit : public RowLimitTest,
                           public ::testing::WithParamInterface<CreationCase> {};

// Creating the last row that can be chosen works; one more is refused in Russian, writing nothing.
TEST_P(CreationAtTheLimit, IsAllowedUpToTheLastChoosableRow) {
  const CreationCase c = GetParam();
  GrowTableTo(c.recordsBefore);
  QString warning;
  ModalScript script;
  script.On<TForm2>([](TForm2* f) { Child<QPushButton>(f, "CreatePlayer")->click(); })
      .On<TNewPlayerForm>([](TNewPlayerForm* d) {
        TypeText(Child<QLineEdit>(d, "Edit1"), U("Анна"));
        Press(Child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
      });
  if (!c.created) {
    script
        .On<QMessageBox>([&warning](QMessageBox* box) {
          warning = box->text();
          EXPECT_EQ(box->windowTitle(), U("Предупреждение"));
          box->button(QMessageBox::Ok)->click();
        })
        // The dialog stays open with the name typed; it is closed by hand.
        .On<TNewPlayerForm>([](TNewPlayerForm* d) {
          EXPECT_EQ(Child<QLineEdit>(d, "Edit1")->text(), U("Анна"));
          d->reject();
        });
  }
  script.On<TForm2>([](TForm2* f) { Child<QPushButton>(f, "Cancel_Button")->click(); });
  RunSelection(script);
  const std::vector<PlayerListing> listed = Listing();
  EXPECT_EQ(static_cast<int>(listed.size()), c.recordsBefore + (c.created ? 1 : 0));
  if (c.created) {
    EXPECT_EQ(static_cast<int>(listed.size()), kLastChoosableRow);
    EXPECT_EQ(listed.back().name, *Utf8ToCp1251("Анна"));
  } else {
    EXPECT_TRUE(warning.startsWith(U("Новый игрок не создан"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QString::number(kLastChoosableRow))) << warning.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(RowLimit, CreationAtTheLimit,
                         ::testing::Values(CreationCase{"LastChoosableRow", kLastChoosableRow - 1,
                                                        true},
                                           CreationCase{"OnePast", kLastChoosableRow, false},
                                           CreationCase{"FarPast", kLastChoosableRow + 5, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace vistra::test
