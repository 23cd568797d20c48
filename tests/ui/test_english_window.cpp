// With English chosen, whatever a player meets reads English: the main window and its menus,
// the caption, the log and every tooltip while a whole game is played, the result panel after
// it, the help's topics, Configure Game, About, every box the window raises and what start-up
// and the command line say. The only Cyrillic is the Russian language's own name in the menu.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/table/keyboard_focus.h"
#include "engine/table/table_help.h"
#include "engine/table/table_input.h"
#include "tests/support/caption_fit.h"
#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "tests/support/shown_texts.h"
#include "tests/ui/wired_window.h"
#include "ui/about_box.h"
#include "ui/config_game_dialog.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"
#include "ui/keyboard_play.h"
#include "ui/language.h"
#include "ui/move_log.h"
#include "ui/side_controls.h"
#include "ui/start_up.h"
#include "ui/table_view.h"
#include "ui/table_words.h"

namespace vistra {
namespace {

using namespace vistra::testing;

const QStringList kLanguageNames{QString::fromUtf8("Русский")};

// Fails the test for every text that holds a Cyrillic letter (the language's own name aside).
void ExpectEnglish(const ShownTexts& texts, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_FALSE(texts.texts.empty());
  for (const ShownText& t : texts.Cyrillic(kLanguageNames)) {
    ADD_FAILURE() << t.where.toStdString() << ": " << t.text.toStdString();
  }
}

void ExpectEnglish(const QString& text, const QString& where) {
  EXPECT_FALSE(HasCyrillic(text)) << where.toStdString() << ": " << text.toStdString();
}

// Keeps what every message box shows as it comes up; the wired window's own answerer closes it.
class BoxTexts : public QObject {
 public:
  BoxTexts() { qApp->installEventFilter(this); }
  ~BoxTexts() override { qApp->removeEventFilter(this); }
  std::vector<ShownTexts> boxes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) boxes.push_back(TextsOf(box));
    }
    return false;
  }
};

class EnglishWindow : public ::testing::Test {
 protected:
  // The window is built in Russian, as at start-up, shown, and English chosen with it open.
  void SetUp() override {
    window.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.get()));
    LanguageScope::Choose(Language::English);
  }
  void TearDown() override {
    LanguageScope::Choose(Language::Russian);
    window.form.reset();
  }

  TForm1& Form() { return *window.form; }
  GameTable& Game() { return Form().Game(); }
  TableView& Table() { return *Form().findChild<TableView*>(); }
  QString Caption() { return Form().findChild<QLabel*>("StringTurn")->text(); }
  QString Log() { return Form().findChild<MoveLog*>("Info")->toPlainText(); }

  // Everything the table can say now: the tooltip at every few pixels with hints on and off,
  // its description, and the name of every place the keyboard's focus can stand on.
  void ExpectTheTableSaysEnglish() {
    const TableSituation s = SituationOf(Game());
    for (int y = 0; y < kClientHeight; y += 7) {
      for (int x = 0; x < kClientWidth; x += 5) {
        // With hints on the felt says what it says without them, and the places say why not.
        const QString tip = TableWords::Tooltip(TableTipAt(s, true, x, y));
        if (HasCyrillic(tip)) {
          ADD_FAILURE() << "tooltip at " << x << ", " << y << ": " << tip.toStdString();
          return;
        }
        tipsSeen += !tip.isEmpty();
      }
    }
    ExpectEnglish(QAccessible::queryAccessibleInterface(&Table())->text(QAccessible::Description),
                  "the table's description");
    for (const TableFocus& focus : FocusOrder(Game().state, Game().sheet.Visible)) {
      ExpectEnglish(TableWords::FocusPlace(s, focus), "a focused place");
    }
  }

  // What hovering each row of the sheet shows.
  void ExpectTheSheetsTipsEnglish() {
    auto* grid = Form().findChild<ScoreGrid*>("StringGrid1");
    for (int row = 0; row < grid->RowCount(); ++row) {
      QToolTip::hideText();
      const QPoint at = grid->CellRect(row, 0).center();
      QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
      QCoreApplication::sendEvent(grid, &help);
      if (QToolTip::isVisible()) {
        ExpectEnglish(QToolTip::text(), QStringLiteral("row %1's tooltip").arg(row));
        ++rowTipsSeen;
      }
    }
    QToolTip::hideText();
  }

  // One input as a player makes it: the sensible move in the human's turn, else a felt click.
  void Step() {
    const GameState& g = Game().state;
    const QPoint at = g.TurnMarker[1] && g.RoundActive ? HumanClick(g) : QPoint(420, 150);
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, at);
  }

  WiredWindow window{1798105260};
  int tipsSeen = 0;
  int rowTipsSeen = 0;
};

TEST_F(EnglishWindow, AWholeGameReadsEnglishAndRussianComesBackWhole) {
  ExpectEnglish(TextsOf(&Form()), "the idle window");
  EXPECT_TRUE(Form().findChild<QAction*>("LanguageEnglish")->isChecked());
  EXPECT_FALSE(Form().findChild<QAction*>("LanguageRussian")->isChecked());
  Form().findChild<QAction*>("Hints")->setChecked(true);
  window.selection.players = 4;
  Form().Game1Click();
  ASSERT_TRUE(Game().state.RoundActive);

  int rounds = 0;
  int humanTurns = 0;
  bool wasActive = true;
  for (int input = 0; input < 20000 && !Game().state.GameOver; ++input) {
    // The first turns of the human's show every kind of reason a place gives.
    if (Game().state.TurnMarker[1] && ++humanTurns <= 20) ExpectTheTableSaysEnglish();
    Step();
    ExpectEnglish(Caption(), "the caption");
    if (wasActive && !Game().state.RoundActive && !Game().state.GameOver) {
      // Between rounds: the log of the round played, the caption and its tooltip, the sheet.
      ++rounds;
      EXPECT_EQ(Caption(), "Time to deal");
      ExpectEnglish(Log(), "the log of a played round");
      EXPECT_TRUE(Log().contains(" plays the ")) << Log().toStdString();
      ExpectEnglish(TextsOf(&Form()), "the window between rounds");
      ExpectTheSheetsTipsEnglish();
      ExpectTheTableSaysEnglish();
    }
    wasActive = Game().state.RoundActive;
  }
  ASSERT_TRUE(Game().state.GameOver);
  EXPECT_GE(rounds, 1);
  EXPECT_GT(tipsSeen, 0);
  EXPECT_GT(rowTipsSeen, 0);

  // The result in the caption's and the log's places.
  const ShownTexts settled = TextsOf(&Form());
  ExpectEnglish(settled, "the window after the game");
  EXPECT_TRUE(Form().findChild<QLabel*>("GameWinner")->text().startsWith("Winner: "));
  EXPECT_TRUE(Form().findChild<QLabel*>("GameTotals")->text().contains(", rating "));
  ExpectTheSheetsTipsEnglish();
  ExpectTheTableSaysEnglish();

  // Russian again: the result said again as it always was.
  LanguageScope::Choose(Language::Russian);
  EXPECT_TRUE(Form().findChild<QLabel*>("GameWinner")->text().startsWith(
      QString::fromUtf8("Победитель: ")));
  EXPECT_TRUE(Form().findChild<QAction*>("LanguageRussian")->isChecked());
}

// The log already written is said again in the language chosen, on the same entry.
TEST_F(EnglishWindow, TheLogAndTheCaptionSwitchWithTheLanguage) {
  Form().Game1Click();
  ASSERT_TRUE(Game().state.RoundActive);
  for (int i = 0; i < 6 && Game().state.RoundActive; ++i) Step();
  const QString english = Log();
  ExpectEnglish(english, "the log");
  LanguageScope::Choose(Language::Russian);
  const QString russian = Log();
  EXPECT_TRUE(HasCyrillic(russian));
  EXPECT_EQ(russian.count('\n'), english.count('\n'));
  EXPECT_TRUE(russian.contains(QString::fromUtf8(" бросает "))) << russian.toStdString();
  EXPECT_TRUE(Caption().startsWith(QString::fromUtf8("Ходит ")) ||
              Caption() == QString::fromUtf8("Нужна раздача карт"))
      << Caption().toStdString();
  LanguageScope::Choose(Language::English);
  EXPECT_EQ(Log(), english);
}

TEST_F(EnglishWindow, TheWindowsBoxesSpeakEnglish) {
  BoxTexts shown;
  Form().ReportEndlessGame();
  Form().Warn("the kept settings' own words are the test's");
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.boxes.size() == 2; }, 3000)) << shown.boxes.size();
  ASSERT_EQ(shown.boxes.size(), 2u);
  ExpectEnglish(shown.boxes[0], "the endless game's message");
  // A warning's caption and buttons.
  for (const ShownText& t : shown.boxes[1].texts) {
    if (t.where.endsWith("windowTitle")) {
      EXPECT_EQ(t.text, "Warning");
    }
  }
  ExpectEnglish(shown.boxes[1], "a warning");
}

TEST_F(EnglishWindow, TheHelpIsTranslatedWholeAndFollowsTheLanguage) {
  // Opened in Russian, then English chosen with it open.
  LanguageScope::Choose(Language::Russian);
  ShowHelp(1, &Form());
  THelpWindow* help = CurrentHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(HasCyrillic(help->windowTitle()));
  LanguageScope::Choose(Language::English);
  for (int context = 1; context <= 5; ++context) {
    help->ShowTopic(context);
    EXPECT_EQ(help->CurrentContext(), context);
    ExpectEnglish(TextsOf(help), "the help window");
    EXPECT_TRUE(help->windowTitle().startsWith("Vistra Help — ")) << help->windowTitle().toStdString();
  }
  help->close();
}

TEST_F(EnglishWindow, ConfigureGameAndAboutReadEnglish) {
  TConfigGame config;
  TForm3 about;
  ExpectEnglish(TextsOf(&config), "Configure Game");
  ExpectEnglish(TextsOf(&about), "About");
  EXPECT_EQ(config.findChild<QCheckBox*>("Automat")->text(), "Automatically");
  for (const Language language : {Language::English, Language::Russian}) {
    LanguageScope::Choose(language);
    for (const QWidget* dialog : {static_cast<QWidget*>(&config), static_cast<QWidget*>(&about)}) {
      for (const QString& misfit : CaptionsThatDoNotFit(dialog)) ADD_FAILURE() << misfit.toStdString();
    }
    // The pacing boxes keep clear of the delay beside them.
    EXPECT_LT(config.findChild<QCheckBox*>("Automat")->geometry().right(),
              config.findChild<QLabel*>("Label1")->geometry().left());
  }
  LanguageScope::Choose(Language::English);
  EXPECT_EQ(TForm3::Version(), "Version 1.0");
  // The delay's box on closing (the answerer says No: the dialog stays open).
  BoxTexts shown;
  config.show();
  config.findChild<QCheckBox*>("Automat")->setChecked(true);
  config.findChild<QLineEdit*>("Delay")->setText("100");
  config.close();
  ASSERT_EQ(shown.boxes.size(), 1u) << shown.boxes.size();
  ExpectEnglish(shown.boxes[0], "the delay's box");
  // As always in Russian.
  LanguageScope::Choose(Language::Russian);
  EXPECT_EQ(config.findChild<QCheckBox*>("Automat")->text(), "Automaticaly");
  EXPECT_EQ(TForm3::Version(), "Vesion 1.0");
  config.hide();
}

TEST_F(EnglishWindow, StartUpAndTheCommandLineSpeakEnglish) {
  for (const std::exception_ptr& error :
       {std::make_exception_ptr(std::bad_alloc()),
        std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())),
        std::make_exception_ptr(std::runtime_error("library words")),
        std::make_exception_ptr(42)}) {
    ExpectEnglish(ErrorText(error), "an error's box");
  }
  ExpectEnglish(LanguageFromArguments({"vistra", "--language", "fr"}).error, "--language fr");
  ExpectEnglish(LanguageFromArguments({"vistra", "--language"}).error, "--language");
}

}  // namespace
}  // namespace vistra
