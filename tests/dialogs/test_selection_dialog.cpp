// The player selection dialog: its controls, the opponent boxes packed into seats, the list,
// and the keys that must not add a way out.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>

#include <array>

#include "engine/rules/opponents.h"
#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

// Runs the selection form through scripted modal showings and checks what it shows and what it
// leaves in the shared state. A script holds a handler for each dialog expected, in order, and a
// handler has to close its dialog or press a control that moves on to the next one. Values seen
// while the form is up are copied into locals and mostly compared after RunSelection returns.
// Tests of fixed properties, such as size and names, read the form without showing it. The four
// constants serve both as box entries and as seat records, which lets the tests compare the two
// directly.
constexpr int E = kOpponentEgor, V = kOpponentVadim, N = kOpponentNina, X = kOpponentEmpty;

// The order matters: box i goes with SeatRecord[i + 2], and the seat checks below count on that.
std::array<QComboBox*, 3> Boxes(QWidget* form) {
  return {Child<QComboBox>(form, "Oponent1"), Child<QComboBox>(form, "Oponent2"),
          Child<QComboBox>(form, "Oponent3")};
}

// An entry's index is compared with the opponent constants as it is, so it holds only while the
// boxes list their items in the constants' order.
std::array<int, 3> Entries(QWidget* form) {
  std::array<int, 3> entries{};
  const auto boxes = Boxes(form);
  for (int i = 0; i < 3; ++i) entries[i] = boxes[i]->currentIndex();
  return entries;
}

using SelectionTest = PlayerDialogsTest;

TEST_F(SelectionTest, StartsWithTheComputerPlayersListedAndEgorVadimNinaChosen) {
  std::array<int, 3> entries{};
  int rows = 0, selected = -1, columns[2] = {};
  QString header[2];
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    auto* grid = Child<NameScoreGrid>(f, "NameScore");
    rows = grid->RowCount();
    // SelectedListRow counts from 1 and the grid's own rows from 0, so 1 is taken off: Egor's row
    // reads 1 and becomes 0. The tests below do the same.
    selected = grid->SelectedListRow() - 1;
    columns[0] = grid->ColumnWidth(0);
    columns[1] = grid->ColumnWidth(1);
    header[0] = grid->HeaderText(0);
    header[1] = grid->HeaderText(1);
    // With row 0 at the top and 17 pixels high, row 1 starting at 17 means that no gap or line
    // lies between them.
    EXPECT_EQ(grid->RowRect(0).height(), 17);
    EXPECT_EQ(grid->RowRect(1).top(), 17);
    EXPECT_EQ(grid->Header()->height(), 17);
    EXPECT_EQ(grid->CellText(2, 0), "Nina");
    EXPECT_EQ(grid->CellText(2, 1), "0");
    entries = Entries(f);
    // Asking the form rather than the application gives the answer even when the window system has
    // not made the window active.
    EXPECT_EQ(f->focusWidget(), Child<QWidget>(f, "CreatePlayer"));
    Child<QPushButton>(f, "Cancel_Button")->click();
  });
  RunSelection(script);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(columns[0], 150);
  EXPECT_EQ(columns[1], 70);
  EXPECT_EQ(header[0], U("Имя Игрока"));
  EXPECT_EQ(header[1], U("Очки"));
  // The outer parentheses keep the commas between the braces from being taken for further
  // arguments of the macro.
  EXPECT_EQ(entries, (std::array<int, 3>{E, V, N}));
  // The boxes' first entries are the seats until "Далее>>" packs them; cancelling starts nothing.
  EXPECT_EQ(state.SeatRecord[2], E);
  EXPECT_EQ(state.SeatRecord[3], V);
  EXPECT_EQ(state.SeatRecord[4], N);
  EXPECT_EQ(state.RoundActive, 0);
  // Rows handed over count from 1, so 0 says that no player was chosen.
  EXPECT_EQ(state.SelectedRow, 0);
  EXPECT_EQ(form->ListedName(1), "Vadim");
  // ListedName counts from 0: the three players are 0 to 2, and 3, the first row past them, gives
  // an empty name instead of failing.
  EXPECT_EQ(form->ListedName(3), "");
}

TEST_F(SelectionTest, IsAFixedDialogWithTheCloseBoxOnly) {
  EXPECT_EQ(form->windowTitle(), U("Выберите игрока"));
  EXPECT_EQ(form->size(), QSize(313, 255));
  // Equal smallest and largest sizes are what stops the user from resizing the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
  for (const char* name : {"CreatePlayer", "Cancel_Button", "Forward_Button"}) {
    auto* button = Child<QPushButton>(form.get(), name);
    // Qt makes push buttons in a dialog autoDefault unless told otherwise, and Enter would then
    // click one. Both properties have to be off for Enter to do nothing.
    EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
  }
  for (QComboBox* box : Boxes(form.get())) {
    EXPECT_FALSE(box->isEditable());
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    // The order is checked as well as the words, because an entry's index is used as the
    // opponent's number.
    EXPECT_EQ(items, (QStringList{"Egor", "Vadim", "Nina", "Empty"}));
  }
}

TEST_F(SelectionTest, EveryControlIsNamedAsItReadsAndTabsInTheGivenOrder) {
  const std::pair<const char*, const char*> names[] = {
      {"CreatePlayer", "Новый игрок"}, {"Cancel_Button", "Cancel"},
      {"Forward_Button", "Далее>>"},   {"NameScore", "Выберите игрока"},
      {"Oponent1", "Оппонент 1"},      {"Oponent2", "Оппонент 2"},
      {"Oponent3", "Оппонент 3"},      {"Oponent1Label", "Оппонент 1"},
      {"Oponent2Label", "Оппонент 2"}, {"Oponent3Label", "Оппонент 3"}};
  for (const auto& [name, accessible] : names) {
    EXPECT_EQ(Child<QWidget>(form.get(), name)->accessibleName(), U(accessible)) << name;
  }
  for (const char* button : {"CreatePlayer", "Cancel_Button", "Forward_Button"}) {
    EXPECT_EQ(Child<QPushButton>(form.get(), button)->text(),
              Child<QWidget>(form.get(), button)->accessibleName());
  }
  QStringList order;
  QWidget* w = Child<QWidget>(form.get(), "CreatePlayer");
  // The focus chain is a ring that also holds labels and inner widgets, so only enabled widgets
  // that take Tab are noted. The loop tests at its end because it starts on the widget it stops
  // at; the limit of 20 names keeps a wrong chain from filling the list further.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Child<QWidget>(form.get(), "CreatePlayer") && order.size() < 20);
  EXPECT_EQ(order, (QStringList{"CreatePlayer", "Cancel_Button", "Forward_Button", "NameScore",
                                "Oponent1", "Oponent2", "Oponent3"}));
}

// One choice in the boxes and what has to come of it.
struct OpponentCase {
  std::array<int, 3> boxes;
  // Counts the human player too: three opponents make 4.
  int playerCount;
  std::array<int, 3> seats;  // SeatRecord[2..4], also what the boxes show afterwards
};

class CollectOpponentsTest : public PlayerDialogsTest,
                             public ::testing::WithParamInterface<OpponentCase> {};

// "Далее>>" packs the boxes even when the password check then fails and the dialog is cancelled.
TEST_P(CollectOpponentsTest, ForwardPacksTheBoxesIntoSeatsAndShowsThePackedChoice) {
  const OpponentCase& c = GetParam();
  std::array<int, 3> shown{};
  // Starts at a value no row has, so a password check that never opens cannot pass for row 1.
  std::int16_t rowHandedOver = -1;
  ModalScript script;
  script
      .On<TForm2>([&](TForm2* f) {
        const auto boxes = Boxes(f);
        for (int i = 0; i < 3; ++i) boxes[i]->setCurrentIndex(c.boxes[i]);
        Child<QPushButton>(f, "Forward_Button")->click();
      })
      .On<TPassCheck>([&](TPassCheck* check) {
        // The tag carries the chosen row, counted from 1. It is read before Escape, which ends the
        // check.
        rowHandedOver = static_cast<std::int16_t>(check->Tag());
        Press(Child<QLineEdit>(check, "Edit1"), Qt::Key_Escape);
      })
      .On<TForm2>([&](TForm2* f) {
        // This second turn of the form comes after the check has closed, so the entries read here
        // are those the packing put back into the boxes.
        shown = Entries(f);
        Child<QPushButton>(f, "Cancel_Button")->click();
      });
  RunSelection(script);
  EXPECT_EQ(state.PlayerCount, c.playerCount);
  EXPECT_EQ((std::array<int, 3>{state.SeatRecord[2], state.SeatRecord[3], state.SeatRecord[4]}),
            c.seats);
  EXPECT_EQ(shown, c.seats);
  EXPECT_EQ(rowHandedOver, 1);  // row 1, Egor's, until another is picked
  // Row 1 was handed to the check, but a check that is given up chooses nobody.
  EXPECT_EQ(state.SelectedRow, 0);
  EXPECT_EQ(state.RoundActive, 0);
}

// Going from the first box to the last, empty entries and repeats are dropped, the rest move
// forward in their order, and X fills what is left. {E, E, V} keeps E and V, giving {E, V, X} and
// 2 + 1 = 3 players; {V, X, E} becomes {V, E, X}, not sorted. Three empty boxes still give one
// opponent, V, and so 2 players.
INSTANTIATE_TEST_SUITE_P(SixChoices, CollectOpponentsTest,
                         ::testing::Values(OpponentCase{{E, V, N}, 4, {E, V, N}},
                                           OpponentCase{{E, E, V}, 3, {E, V, X}},
                                           OpponentCase{{X, X, N}, 2, {N, X, X}},
                                           OpponentCase{{N, N, N}, 2, {N, X, X}},
                                           OpponentCase{{X, X, X}, 2, {V, X, X}},
                                           OpponentCase{{V, X, E}, 3, {V, E, X}}));

TEST_F(SelectionTest, EscapeAndEnterDoNothingAndTheCloseBoxCancels) {
  bool openAfterKeys = false;
  bool checkOpened = false;
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    // Buttons, the list and a box each treat keys in their own way, and a key they leave alone
    // goes up to the dialog, where Qt's default is to reject on Escape.
    for (const char* name : {"CreatePlayer", "NameScore", "Oponent2", "Forward_Button"}) {
      QWidget* w = Child<QWidget>(f, name);
      w->setFocus();
      Press(w, Qt::Key_Escape);
      Press(w, Qt::Key_Return);
      Press(w, Qt::Key_Enter);
      // Lets anything the keys have queued happen before the next line looks for another dialog.
      QApplication::processEvents();
      // Kept from turn to turn, so that a dialog opened from an early control is not forgotten by
      // a later one.
      checkOpened = checkOpened || QApplication::activeModalWidget() != f;
    }
    openAfterKeys = f->isVisible();
    f->close();  // the close box
  });
  RunSelection(script);
  EXPECT_TRUE(openAfterKeys);
  EXPECT_FALSE(checkOpened);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(state.RoundActive, 0);
  EXPECT_EQ(state.SelectedRow, 0);
}

TEST_F(SelectionTest, F1AsksForHelpContext3) {
  // The spy has to be there before the run, since it records only what is emitted after it is
  // connected.
  QSignalSpy help(form.get(), &TForm2::HelpRequested);
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    Press(Child<QWidget>(f, "NameScore"), Qt::Key_F1);
    Press(Child<QWidget>(f, "Oponent1"), Qt::Key_F1);
    EXPECT_TRUE(f->isVisible());
    f->close();
  });
  RunSelection(script);
  // Stops the test here if a request is missing, because at(0) and at(1) below would read past the
  // end.
  ASSERT_EQ(help.count(), 2);
  EXPECT_EQ(help.at(0).at(0).toInt(), 3);
  EXPECT_EQ(help.at(1).at(0).toInt(), 3);
}

TEST_F(SelectionTest, EveryActivationListsTheTableAsItIsOnDisk) {
  int rowsBefore = 0, rowsAfter = 0;
  QString added;
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    auto* grid = Child<NameScoreGrid>(f, "NameScore");
    rowsBefore = grid->RowCount();
    AddPlayer("Зоя", "");
    // Sent by hand, the event is handled before sendEvent returns and needs no window manager, so
    // the rows can be counted at once.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(f, &activate);
    rowsAfter = grid->RowCount();
    // The computer players hold rows 0 to 2, so the added one is row 3.
    added = grid->CellText(3, 0);
    f->close();
  });
  RunSelection(script);
  EXPECT_EQ(rowsBefore, 3);
  EXPECT_EQ(rowsAfter, 4);
  EXPECT_EQ(added, U("Зоя"));
}

// Both runs show the same form object. The first changes the list and one box, and the second only
// reads them.
TEST_F(SelectionTest, TheListAndTheBoxesStayAsTheyWereForTheNextShowing) {
  ModalScript first;
  first.On<TForm2>([&](TForm2* f) {
    Child<NameScoreGrid>(f, "NameScore")->SelectRow(2);
    Boxes(f)[1]->setCurrentIndex(X);
    f->close();
  });
  RunSelection(first);
  int selected = -1;
  std::array<int, 3> entries{};
  ModalScript second;
  second.On<TForm2>([&](TForm2* f) {
    selected = Child<NameScoreGrid>(f, "NameScore")->SelectedListRow() - 1;
    entries = Entries(f);
    f->close();
  });
  RunSelection(second);
  EXPECT_EQ(selected, 2);
  // The empty middle box stays where it was: closing does not pack, which would have made {E, N,
  // X}.
  EXPECT_EQ(entries, (std::array<int, 3>{E, X, N}));
}

TEST_F(SelectionTest, AClickBesideTheRowsKeepsOneRowSelected) {
  int selected = -1;
  ModalScript script;
  script.On<TForm2>([&](TForm2* f) {
    auto* grid = Child<NameScoreGrid>(f, "NameScore");
    grid->SelectRow(1);
    // Three rows of 17 pixels end at 51, so this point misses them only while the viewport is at
    // least 55 pixels high.
    const QPoint belowRows(20, grid->viewport()->height() - 4);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows);
    // In Qt's lists a click with Ctrl can take the selection off a selected row, which would leave
    // none; here row 1 has to stay selected.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->RowRect(1).center());
    selected = grid->SelectedListRow() - 1;
    f->close();
  });
  RunSelection(script);
  EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace vistra::test
