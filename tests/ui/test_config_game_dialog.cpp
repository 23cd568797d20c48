/*
 * Drives a TConfigGame dialog through its real widgets, together with the LeadingInteger function
 * that reads decimal text. Most dialog tests build a fresh dialog, look its controls up by object
 * name through Controls, act by click, key or direct setting, then compare what the controls,
 * Pacing() or a message box show. Open() comes first where focus, keys or visibility matter. Two
 * tables carry the bulk of the behaviour: how the two check boxes and the delay field affect one
 * another, and what a close request does with the delay's text.
 */
#include "ui/config_game_dialog.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <climits>
#include <string>

#include "tests/support/modal_answerer.h"
#include "tests/support/patient_waits.h"
#include "ui/leading_integer.h"

namespace vistra {
namespace {

// One text and the integer expected from its beginning.
struct IntegerCase {
  const char* text;
  int value;
};

class LeadingIntegerTest : public testing::TestWithParam<IntegerCase> {};

// The text is quoted in the failure message so that an empty one, or one with leading blanks, can
// still be told apart.
TEST_P(LeadingIntegerTest, ReadsTheLeadingDecimalInteger) {
  EXPECT_EQ(LeadingInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading blanks and tabs are skipped, one sign is taken, and reading stops at the first character
// that is no digit: "1 000" gives 1 and "12ab" gives 12. Where no digit follows directly, as in
// "+-5" or "- 5", the result is 0. A number too large for an int ends at INT_MAX or INT_MIN
// instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingIntegerTest,
    testing::Values(IntegerCase{"2000", 2000}, IntegerCase{" 800", 800}, IntegerCase{"\t 12", 12},
                    IntegerCase{"0700", 700}, IntegerCase{"+900", 900}, IntegerCase{"-600", -600},
                    IntegerCase{"12ab", 12}, IntegerCase{"", 0}, IntegerCase{"abc", 0},
                    IntegerCase{"-", 0}, IntegerCase{"+-5", 0}, IntegerCase{"- 5", 0},
                    IntegerCase{"1 000", 1}, IntegerCase{"99999999999", INT_MAX},
                    IntegerCase{"-99999999999", INT_MIN},
                    // An Arabic-Indic three is no decimal digit here.
                    IntegerCase{"\xd9\xa3", 0}));

// Pointers to the dialog's own widgets, found by object name; findChild gives null for a name that
// is not there, so renaming a widget breaks these tests. The dialog keeps ownership, and a
// Controls must not be used after its dialog is gone.
struct Controls {
  explicit Controls(TConfigGame& d)
      : group(d.findChild<QGroupBox*>("GroupBox1")),
        automat(d.findChild<QCheckBox*>("Automat")),
        manual(d.findChild<QCheckBox*>("Manual")),
        label1(d.findChild<QLabel*>("Label1")),
        delay(d.findChild<QLineEdit*>("Delay")),
        label2(d.findChild<QLabel*>("Label2")) {}

  // The delay field and its two captions must be enabled or disabled together. The checks are
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  bool DelayEnabled() const {
    EXPECT_EQ(label1->isEnabled(), delay->isEnabled());
    EXPECT_EQ(label2->isEnabled(), delay->isEnabled());
    return delay->isEnabled();
  }

  QGroupBox* group;
  QCheckBox* automat;
  QCheckBox* manual;
  QLabel* label1;
  QLineEdit* delay;
  QLabel* label2;
};

// Shown and active, as a player meets it.
void Open(TConfigGame& dialog) {
  dialog.show();
  dialog.activateWindow();
  // Focus and key tests need an active window, for QApplication::focusWidget() is null without
  // one. A failed ASSERT here leaves Open() alone; the calling test still goes on.
  ASSERT_TRUE(vistra::patient::WaitActive(&dialog));
}

TEST(ConfigGameTest, FirstOpeningShowsTheDefaults) {
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  // Stops the test before a missing widget would be dereferenced below.
  ASSERT_TRUE(c.group && c.automat && c.manual && c.label1 && c.delay && c.label2);

  EXPECT_EQ(dialog.windowTitle(), "Configure Game");
  EXPECT_EQ(dialog.size(), QSize(259, 99));
  // Equal minimum and maximum sizes mean that the player cannot resize the dialog.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_EQ(dialog.pos(), QPoint(204, 214));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowContextHelpButtonHint));

  EXPECT_EQ(c.group->title(), "Next Turn");
  EXPECT_EQ(c.group->geometry(), QRect(8, 8, 241, 81));
  EXPECT_EQ(c.automat->text(), "Automaticaly");
  EXPECT_FALSE(c.automat->isChecked());
  EXPECT_EQ(c.manual->text(), "Manual (Click)");
  EXPECT_TRUE(c.manual->isChecked());
  EXPECT_EQ(c.label1->text(), "Delay");
  EXPECT_EQ(c.delay->text(), "2000");
  EXPECT_EQ(c.delay->maxLength(), 4);
  EXPECT_EQ(c.delay->geometry(), QRect(160, 24, 49, 21));
  EXPECT_EQ(c.label2->text(), "ms");

  // Each caption at its place, at least its given size, and whole in its box's font.
  struct Place {
    QWidget* w;
    QRect given;
  };
  // Position and height are exact, but the width may exceed the given one, since a caption's
  // sizeHint depends on the font in use.
  for (const Place& k : {Place{c.automat, {8, 24, 89, 17}}, Place{c.manual, {8, 48, 97, 17}},
                         Place{c.label1, {127, 27, 27, 13}}, Place{c.label2, {215, 28, 13, 13}}}) {
    const std::string name = k.w->objectName().toStdString();
    EXPECT_EQ(k.w->pos(), k.given.topLeft()) << name;
    EXPECT_EQ(k.w->height(), k.given.height()) << name;
    EXPECT_GE(k.w->width(), k.given.width()) << name;
    EXPECT_GE(k.w->width(), k.w->sizeHint().width()) << name;
  }
  // Captions that may grow must still not run into their neighbours. QRect::right() is x + width -
  // 1, so the delay field at 160 with width 49 ends at 208, clear of Label2 at 215.
  EXPECT_LT(c.automat->geometry().right(), c.label1->x());
  EXPECT_LT(c.label1->geometry().right(), c.delay->x());
  EXPECT_LT(c.delay->geometry().right(), c.label2->x());
  EXPECT_LT(c.label2->geometry().right(), c.group->width());
  // Enabled although Automat is clear: the first opening is not what the rules would leave.
  EXPECT_TRUE(c.DelayEnabled());

  const PacingSettings pacing = dialog.Pacing();
  EXPECT_FALSE(pacing.automatic);
  EXPECT_TRUE(pacing.manual);
  EXPECT_EQ(pacing.delayMs, 2000);
}

// Each Tab goes to whatever holds the focus at that moment, so the steps build on each other; the
// last one shows that the order wraps round.
TEST(ConfigGameTest, TabGoesAutomatManualDelay) {
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  EXPECT_EQ(QApplication::focusWidget(), c.automat);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), c.manual);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), c.delay);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), c.automat);
}

TEST(ConfigGameTest, EveryControlHasTheNameAPlayerReads) {
  TConfigGame dialog;
  const Controls c(dialog);
  EXPECT_EQ(c.group->accessibleName(), "Next Turn");
  EXPECT_EQ(c.automat->accessibleName(), "Automaticaly");
  EXPECT_EQ(c.manual->accessibleName(), "Manual (Click)");
  EXPECT_EQ(c.label1->accessibleName(), "Delay");
  // The field's text is a number, so its accessible name has to come from elsewhere; it matches
  // the caption beside it.
  EXPECT_EQ(c.delay->accessibleName(), "Delay");
  EXPECT_EQ(c.label2->accessibleName(), "ms");
  EXPECT_EQ(dialog.accessibleName(), "Configure Game");
}

enum class Box { Automat, Manual };
enum class By { Mouse, Space };

// The two check marks and whether the delay can be edited, taken before or after one toggle.
struct BoxState {
  bool automat;
  bool manual;
  bool delayEnabled;
};

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
struct RuleCase {
  const char* name;
  BoxState before;
  Box toggled;
  BoxState after;
};

class BoxRuleTest : public testing::TestWithParam<std::tuple<RuleCase, By>> {};

// Sets up the state before, toggles one box as a player would, and compares the whole state after.
TEST_P(BoxRuleTest, RuleRunsAfterTheToggle) {
  const auto& [rule, by] = GetParam();
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  c.automat->setChecked(rule.before.automat);
  c.manual->setChecked(rule.before.manual);
  // The enabled states are set last, so that they stand whatever the setChecked calls above may
  // have set off.
  c.delay->setEnabled(rule.before.delayEnabled);
  c.label1->setEnabled(rule.before.delayEnabled);
  c.label2->setEnabled(rule.before.delayEnabled);

  QCheckBox* box = rule.toggled == Box::Automat ? c.automat : c.manual;
  if (by == By::Mouse) {
    QTest::mouseClick(box, Qt::LeftButton);
  } else {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
  }

  EXPECT_EQ(c.automat->isChecked(), rule.after.automat);
  EXPECT_EQ(c.manual->isChecked(), rule.after.manual);
  EXPECT_EQ(c.DelayEnabled(), rule.after.delayEnabled);
  // Holds for each case: a toggle never leaves both boxes clear.
  EXPECT_TRUE(c.automat->isChecked() || c.manual->isChecked());
}

// Toggling Automat makes the delay follow it, and clearing Automat while Manual is clear checks
// Manual. Clearing Manual while Automat is clear checks Automat and enables the delay: {false,
// true, false} becomes {true, false, true}. With Automat checked, toggling Manual leaves the delay
// as it was, even when disabled, as {true, true, false} to {true, false, false} shows.
const RuleCase kRuleCases[] = {
    {"AutomatOnWithManualOn", {false, true, true}, Box::Automat, {true, true, true}},
    {"AutomatOnEnablesDelay", {false, true, false}, Box::Automat, {true, true, true}},
    {"AutomatOffWithManualOn", {true, true, true}, Box::Automat, {false, true, false}},
    {"AutomatOffWithManualOffChecksManual",
     {true, false, true},
     Box::Automat,
     {false, true, false}},
    {"ManualOffWithAutomatOffChecksAutomat",
     {false, true, false},
     Box::Manual,
     {true, false, true}},
    {"ManualOffAtFirstOpening", {false, true, true}, Box::Manual, {true, false, true}},
    {"ManualOffWithAutomatOnTouchesNothing",
     {true, true, false},
     Box::Manual,
     {true, false, false}},
    {"ManualOnNeverTouchesAutomat", {true, false, true}, Box::Manual, {true, true, true}},
};

// Eight rules by two ways of toggling make sixteen tests; the suffix keeps the two runs of one
// rule apart by name.
INSTANTIATE_TEST_SUITE_P(MouseAndKeyboard, BoxRuleTest,
                         testing::Combine(testing::ValuesIn(kRuleCases),
                                          testing::Values(By::Mouse, By::Space)),
                         [](const testing::TestParamInfo<BoxRuleTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == By::Mouse ? "_Mouse" : "_Space");
                         });

// The dialog is neither shown nor closed here, so "0700" is read as 700 without the closing check
// having rewritten it. The second half shows that Pacing() reads the controls afresh at each call.
TEST(ConfigGameTest, PacingReadsTheControlsAsTheyStand) {
  TConfigGame dialog;
  const Controls c(dialog);
  c.automat->setChecked(true);
  c.manual->setChecked(false);
  c.delay->setText("0700");
  PacingSettings pacing = dialog.Pacing();
  EXPECT_TRUE(pacing.automatic);
  EXPECT_FALSE(pacing.manual);
  EXPECT_EQ(pacing.delayMs, 700);

  c.delay->setText(" 950");
  c.manual->setChecked(true);
  pacing = dialog.Pacing();
  EXPECT_EQ(pacing.delayMs, 950);
  EXPECT_TRUE(pacing.manual);
}

constexpr auto kNoMessage = QMessageBox::NoButton;

// One close request: the delay's text and Automat's state before it, the answer given to a
// message, and whether the dialog closes and with what text.
struct CloseCase {
  const char* name;
  const char* text;
  bool automat;
  QMessageBox::StandardButton answer;  // NoButton: no message expected
  bool closes;
  const char* textAfter;
};

class CloseValidationTest : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseValidationTest, CloseRequestChecksTheDelay) {
  const CloseCase& k = GetParam();
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  c.automat->setChecked(k.automat);
  c.delay->setText(QString::fromUtf8(k.text));

  // The answerer is in place before close(), because a message box waits for its answer inside
  // that call. Where no message is expected it stands by with Yes, and a box that does come up is
  // recorded and fails the check below.
  ModalAnswerer answerer(k.answer == kNoMessage ? QMessageBox::Yes : k.answer);
  dialog.close();  // the close box's request

  if (k.answer == kNoMessage) {
    EXPECT_TRUE(answerer.boxes.empty());
  } else {
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text,
              "Значение не находиться в пределах 500..5000 и будет заменено на 2000");
    EXPECT_EQ(answerer.boxes[0].title, "Ошибка при вводе значения задержки хода");
    EXPECT_EQ(answerer.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
  }
  EXPECT_EQ(!dialog.isVisible(), k.closes);
  EXPECT_EQ(c.delay->text(), QString::fromUtf8(k.textAfter));
}

// Both bounds, 500 and 5000, are accepted. With Automat checked, a value outside them raises the
// message: Yes puts 2000 and closes, No keeps text and dialog. An accepted text is rewritten as
// its plain number, " 800" to "800", while with Automat clear even "abc" passes untouched. Keep
// new texts within four characters, for the field's maxLength cuts longer ones.
INSTANTIATE_TEST_SUITE_P(
    Texts, CloseValidationTest,
    testing::Values(CloseCase{"Lowest", "500", true, kNoMessage, true, "500"},
                    CloseCase{"Highest", "5000", true, kNoMessage, true, "5000"},
                    CloseCase{"BelowYes", "499", true, QMessageBox::Yes, true, "2000"},
                    CloseCase{"BelowNo", "499", true, QMessageBox::No, false, "499"},
                    CloseCase{"AboveYes", "5001", true, QMessageBox::Yes, true, "2000"},
                    CloseCase{"AboveNo", "5001", true, QMessageBox::No, false, "5001"},
                    CloseCase{"EmptyYes", "", true, QMessageBox::Yes, true, "2000"},
                    CloseCase{"EmptyNo", "", true, QMessageBox::No, false, ""},
                    CloseCase{"NegativeYes", "-600", true, QMessageBox::Yes, true, "2000"},
                    CloseCase{"NegativeNo", "-600", true, QMessageBox::No, false, "-600"},
                    CloseCase{"LeadingBlank", " 800", true, kNoMessage, true, "800"},
                    CloseCase{"LeadingZero", "0700", true, kNoMessage, true, "700"},
                    CloseCase{"Plus", "+900", true, kNoMessage, true, "900"},
                    CloseCase{"TrailingLettersNo", "80ms", true, QMessageBox::No, false, "80ms"},
                    CloseCase{"LettersAutomatClear", "abc", false, kNoMessage, true, "abc"},
                    CloseCase{"OutOfRangeAutomatClear", "1", false, kNoMessage, true, "1"}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The modal call in the main window returns only through the check.
TEST(ConfigGameTest, ModalCallReturnsOnlyThroughTheCheck) {
  TConfigGame dialog;
  const Controls c(dialog);
  c.automat->setChecked(true);
  c.delay->setText("10");
  bool stayedAfterNo = false;
  ModalAnswerer answerer(QMessageBox::No);
  // Scheduled before exec(), which blocks; the timer then fires inside the dialog's own event
  // loop. The visibility after the first close has to be noted there, since it is lost by the time
  // exec() returns.
  QTimer::singleShot(50, &dialog, [&] {
    dialog.close();  // answered No: stays
    stayedAfterNo = dialog.isVisible();
    c.delay->setText("1200");
    dialog.close();
  });
  dialog.exec();
  // One box in all: 10 raised it, and 1200 passed without a second.
  EXPECT_EQ(answerer.boxes.size(), 1u);
  EXPECT_TRUE(stayedAfterNo);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(c.delay->text(), "1200");
}

TEST(ConfigGameTest, EscapeDoesNotClose) {
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  c.automat->setChecked(true);
  // With Automat checked, a delay of 1 would make a close request raise the message. As the answer
  // is No, the dialog would stay visible anyway, so the empty box list is what proves that Escape
  // asked for no close.
  c.delay->setText("1");
  ModalAnswerer answerer(QMessageBox::No);
  for (QWidget* target : {static_cast<QWidget*>(c.delay), static_cast<QWidget*>(c.automat),
                          static_cast<QWidget*>(&dialog)}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << target->objectName().toStdString();
  }
  EXPECT_TRUE(answerer.boxes.empty());
  EXPECT_EQ(c.delay->text(), "1");
}

TEST(ConfigGameTest, F1AsksForContext5) {
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  QSignalSpy help(&dialog, &TConfigGame::HelpRequested);
  c.delay->setFocus();
  QTest::keyClick(c.delay, Qt::Key_F1);
  c.manual->setFocus();
  QTest::keyClick(c.manual, Qt::Key_F1);
  // One signal per key press, from a text field and from a check box alike; at(i).at(0) is the
  // context carried by signal i.
  ASSERT_EQ(help.count(), 2);
  EXPECT_EQ(help.at(0).at(0).toInt(), 5);
  EXPECT_EQ(help.at(1).at(0).toInt(), 5);
  EXPECT_TRUE(dialog.isVisible());
}

// Hidden between openings, the dialog keeps its controls.
TEST(ConfigGameTest, SettingsLastFromOneOpeningToTheNext) {
  TConfigGame dialog;
  Open(dialog);
  const Controls c(dialog);
  // Real clicks, so that the box rules run: from the defaults, the first leaves both boxes checked
  // and the second leaves Automat alone.
  QTest::mouseClick(c.automat, Qt::LeftButton);
  QTest::mouseClick(c.manual, Qt::LeftButton);
  // In range, so closing raises no message and no answerer is needed; the check rewrites it as
  // "900", which is what the next opening shows.
  c.delay->setText("0900");
  dialog.close();
  ASSERT_FALSE(dialog.isVisible());
  Open(dialog);
  EXPECT_TRUE(c.automat->isChecked());
  EXPECT_FALSE(c.manual->isChecked());
  EXPECT_EQ(c.delay->text(), "900");
  EXPECT_TRUE(c.DelayEnabled());
}

}  // namespace
}  // namespace vistra
