// The fixed-size dialog frame that every dialog of the game is built with: the keys it keeps
// from the dialog, and where each of the game's dialogs opens, at every showing.
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "players/dialog_support.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/patient_waits.h"
#include "ui/about_box.h"
#include "ui/config_game_dialog.h"

namespace vistra::test {
namespace {

// A dialog with a box that has the focus and a button that Enter would press by default.
struct KeyedDialog {
  // Takes the rules by value because it overwrites their help handler with its own counter, so a
  // handler set by the caller is lost. Both children exist before MakeFixedDialog runs, and the
  // dialog owns them, so the raw pointers last as long as the struct.
  explicit KeyedDialog(FixedDialogRules rules) {
    edit = new QLineEdit(&dialog);
    button = new QPushButton("Ok", &dialog);
    button->setGeometry(10, 40, 60, 24);
    QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
    rules.help = [this] { ++helped; };
    MakeFixedDialog(&dialog, std::move(rules));
    dialog.show();
    // Focus takes effect only in an active window, so the wait comes before setFocus. Without it,
    // a test could send its key before the edit box really has the focus.
    dialog.activateWindow();
    EXPECT_TRUE(vistra::patient::WaitActive(&dialog));
    edit->setFocus();
  }
  QDialog dialog;
  QLineEdit* edit = nullptr;
  QPushButton* button = nullptr;
  // Counters rather than flags, so that one key press handled twice shows as 2 and fails the test.
  int pressed = 0;
  int helped = 0;
};

// One key pressed in the edit box under a given pair of rules, and the complete outcome expected:
// effects that must not happen are stated as false and checked too.
struct KeyCase {
  const char* name;
  DialogKey enter;
  DialogKey escape;
  Qt::Key key;
  bool closes;
  bool pressesButton;
  bool asksHelp;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class FixedDialogKeyTest : public testing::TestWithParam<KeyCase> {};

// The key goes to the edit box, not to the dialog, as when a player is typing. For EscapeCancels
// the dialog must end hidden with both counters at 0; for EnterPressesTheDefault it stays visible
// with pressed at 1.
TEST_P(FixedDialogKeyTest, TheDialogKeepsOnlyTheKeysItDeclares) {
  const KeyCase& k = GetParam();
  FixedDialogRules rules;
  rules.client = {200, 80};
  rules.enter = k.enter;
  rules.escape = k.escape;
  KeyedDialog d(std::move(rules));
  QTest::keyClick(d.edit, k.key);
  EXPECT_EQ(!d.dialog.isVisible(), k.closes);
  EXPECT_EQ(d.pressed, k.pressesButton ? 1 : 0);
  EXPECT_EQ(d.helped, k.asksHelp ? 1 : 0);
}

constexpr DialogKey kNothing = DialogKey::Nothing;
constexpr DialogKey kDialog = DialogKey::Dialog;

// Return and keypad Enter are different Qt keys, so each has its own row. The keypad row also
// gives Escape to the dialog, which shows that the one rule does not loosen the other. The names
// become parts of test names and so must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, FixedDialogKeyTest,
    testing::Values(KeyCase{"EnterDoesNothing", kNothing, kNothing, Qt::Key_Return, false, false, false},
                    KeyCase{"KeypadEnterDoesNothing", kNothing, kDialog, Qt::Key_Enter, false, false, false},
                    KeyCase{"EnterPressesTheDefault", kDialog, kNothing, Qt::Key_Return, false, true, false},
                    KeyCase{"EscapeDoesNothing", kDialog, kNothing, Qt::Key_Escape, false, false, false},
                    KeyCase{"EscapeCancels", kNothing, kDialog, Qt::Key_Escape, true, false, false},
                    KeyCase{"F1AsksForHelp", kNothing, kNothing, Qt::Key_F1, false, false, true},
                    KeyCase{"OtherKeysPassThrough", kNothing, kNothing, Qt::Key_A, false, false, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The enter rule is left at its default here, so the test also depends on that default meaning
// Nothing. A QPushButton inside a QDialog is normally autoDefault, which would let Return press it
// once focused; Space must still work, or the button would be out of the keyboard's reach.
TEST(FixedDialogTest, EnterDoingNothingLeavesNoDefaultButtonEvenWithTheFocus) {
  FixedDialogRules rules;
  rules.client = {200, 80};
  KeyedDialog d(std::move(rules));
  EXPECT_FALSE(d.button->isDefault() || d.button->autoDefault());
  d.button->setFocus();
  QTest::keyClick(d.button, Qt::Key_Return);
  EXPECT_EQ(d.pressed, 0);
  QTest::keyClick(d.button, Qt::Key_Space);
  EXPECT_EQ(d.pressed, 1);
}

TEST(FixedDialogTest, FrameIsFixedWithTheTitleBarButtonsDeclared) {
  // The dialog is never shown, so size and flags must already be settled when MakeFixedDialog
  // returns.
  for (const bool closeBox : {true, false}) {
    QDialog dialog;
    FixedDialogRules rules;
    rules.client = {123, 45};
    rules.closeBox = closeBox;
    MakeFixedDialog(&dialog, std::move(rules));
    EXPECT_EQ(dialog.size(), QSize(123, 45));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(bool(dialog.windowFlags() & Qt::WindowCloseButtonHint), closeBox);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint |
                                         Qt::WindowContextHelpButtonHint));
  }
}

// Where each of the game's dialogs opens, the first time and again after the player moved it.
struct PlaceCase {
  const char* name;
  // A factory rather than a ready dialog, since the table it is given belongs to the fixture and
  // exists only while a test runs.
  std::function<std::unique_ptr<QDialog>(TableFile&)> make;
  QSize client;
  bool closeBox;
  std::optional<QPoint> opensAt;  // none: centred on the desktop
};

void PrintTo(const PlaceCase& k, std::ostream* os) { *os << k.name; }

// The fixture is already a GoogleTest test class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DialogPlaceTest : public PlayerDialogsTest, public testing::WithParamInterface<PlaceCase> {};

// Compares the whole frame, title bar included, with the part of the screen that panels leave
// free.
bool CentredOnDesktop(const QWidget& w) {
  const QPoint off = w.frameGeometry().center() - w.screen()->availableGeometry().center();
  return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;  // rounding of two centres
}

// The second showing starts from (3, 5), where the first left the dialog, so a place applied only
// once would fail on "showing 1".
TEST_P(DialogPlaceTest, OpensAtItsPlaceAtEveryShowing) {
  const PlaceCase& k = GetParam();
  const std::unique_ptr<QDialog> dialog = k.make(table);
  EXPECT_EQ(dialog->size(), k.client);
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), k.closeBox);
  for (int showing = 0; showing < 2; ++showing) {
    dialog->show();
    ASSERT_TRUE(vistra::patient::WaitExposed(dialog.get()));
    if (k.opensAt) {
      EXPECT_EQ(dialog->pos(), *k.opensAt) << "showing " << showing;
    } else {
      EXPECT_TRUE(CentredOnDesktop(*dialog))
          << "showing " << showing << ": frame " << dialog->frameGeometry().x() << ","
          << dialog->frameGeometry().y();
    }
    // The player drags it away before it is put away.
    dialog->move(3, 5);
    // Hidden, not destroyed: the same object must find its place again.
    dialog->hide();
  }
}

// An empty last field leaves opensAt without a value, which selects the centred check;
// ConfigureGame alone gives a fixed point. A change to a dialog's size or close box has to be
// repeated here.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPlaceTest,
    testing::Values(
        PlaceCase{"PlayerSelection",
                  [](TableFile& t) { return std::make_unique<TForm2>(t); }, {313, 255}, true, {}},
        PlaceCase{"NewPlayer",
                  [](TableFile& t) { return std::make_unique<TNewPlayerForm>(t); }, {243, 124},
                  true, {}},
        PlaceCase{"PasswordCheck",
                  [](TableFile& t) { return std::make_unique<TPassCheck>(t); }, {250, 66}, false,
                  {}},
        PlaceCase{"ConfigureGame", [](TableFile&) { return std::make_unique<TConfigGame>(); },
                  {259, 99}, true, QPoint(204, 214)},
        PlaceCase{"About", [](TableFile&) { return std::make_unique<TForm3>(); }, {482, 163},
                  true, {}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A frame that fits opens centred as always; one larger than the desktop keeps its top left
// (title bar and menu) on it, in the direction it does not fit.
TEST(PlaceOnDesktop, CentresWhatFitsAndKeepsTheTopLeftOfWhatDoesNotOnTheDesktop) {
  struct Case {
    const char* what;
    QRect frame;
    QRect available;
    QPoint at;
  };
  // The expected points follow QRect's rounded-down centres. For 711 x 450 on 1280 x 1024 they are
  // (355, 224) and (639, 511), which gives (284, 287). On a 640-wide desktop x would be 319 - 355
  // = -36, so it is held at the left edge, 0, while y is still centred at 255 - 224 = 31.
  const Case cases[] = {
      {"fits", {0, 0, 711, 450}, {0, 0, 1280, 1024}, {284, 287}},
      {"fits, a desktop with a panel above", {0, 0, 711, 450}, {0, 30, 1280, 994}, {284, 302}},
      {"exactly as wide", {0, 0, 1280, 450}, {0, 0, 1280, 1024}, {0, 287}},
      // The main window at a scale of 3 on 1280 x 1024: the desktop is 427 x 341 for it.
      {"too wide and too high", {0, 0, 711, 450}, {0, 0, 427, 341}, {0, 0}},
      {"too wide", {0, 0, 711, 450}, {0, 0, 640, 512}, {0, 31}},
      {"too high, a second screen to the right",
       {0, 0, 300, 600},
       {1280, 20, 800, 500},
       {1530, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnDesktop(c.frame, c.available), c.at) << c.what;
  }
}

}  // namespace
}  // namespace vistra::test
