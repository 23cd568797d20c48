// TForm1: its frame and menu, the three controls, the notifications it carries out, keys and
// help, and the parts it plays on as start-up wires them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/table/table_help.h"
#include "tests/support/language_scope.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/patient_waits.h"
#include "tests/ui/window_test_support.h"
#include "tests/ui/wired_window.h"
#include "ui/keyboard_play.h"
#include "ui/main_window.h"
#include "ui/move_log.h"
#include "ui/move_words.h"
#include "ui/side_controls.h"
#include "ui/table_description.h"
#include "ui/table_hints.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// The second every window test's clock starts at, unless the test chooses another.
constexpr std::int64_t kFirstSecond = 1798105250;

class Window : public ::testing::Test, public WiredWindow {
 protected:
  Window() : WiredWindow(kFirstSecond) {}
  void TearDown() override {
    form.reset();
    // Nothing here should have needed a message box.
    for (const ModalAnswerer::Box& box : closer.boxes) ADD_FAILURE() << box.text.toStdString();
  }

  void StartGame() {
    form->Game1Click();
    ASSERT_TRUE(form->Game().state.RoundActive);
  }
  QWidget* Control(const char* name) { return form->findChild<QWidget*>(name); }
  QTimer* TurnTimer() { return &turnPacing.Timer(); }
  TableView* Table() { return form->findChild<TableView*>(); }
  TableHints& Hints() { return *Table()->findChild<TableHints*>(); }
  void Click(QPoint at) { QTest::mouseClick(Table(), Qt::LeftButton, {}, at); }
};

QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions()) {
    texts << (a->isSeparator() ? "-" : PlainCaption(a->text()));
  }
  return texts;
}

TEST_F(Window, OpensCentredOnTheDesktop) {
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  const QPoint off = form->frameGeometry().center() - form->screen()->availableGeometry().center();
  EXPECT_LE(std::abs(off.x()), 1) << form->frameGeometry().x();  // rounding of two centres
  EXPECT_LE(std::abs(off.y()), 1) << form->frameGeometry().y();
}

TEST_F(Window, FrameIsFixedCaptionedAndHoldsTheTableBelowTheMenu) {
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  EXPECT_EQ(form->windowTitle(), "Vistra");
  EXPECT_TRUE(vistra::patient::WaitUntil([&] { return !form->windowIcon().isNull(); }));
  EXPECT_EQ(form->centralWidget()->size(), QSize(711, 431));
  EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(Table()->geometry(), QRect(0, 0, 711, 431));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->size(), QSize(711, 431 + form->menuBar()->height()));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// Run again in a child process at 2x (below): the same logical sizes, twice the pixels.
TEST_F(Window, ClientIsTheTableAtTheScreensPixelRatio) {
  const qreal expected = qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")
                             ? qEnvironmentVariable("VISTRA_TEST_RATIO").toDouble()
                             : 1.0;
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  EXPECT_EQ(form->devicePixelRatio(), expected);
  EXPECT_EQ(form->centralWidget()->size(), QSize(711, 431));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const QPixmap shot = Table()->grab();
  EXPECT_EQ(shot.size(), QSize(711, 431) * expected);
  EXPECT_EQ(shot.deviceIndependentSize(), QSizeF(711, 431));
}

TEST(WindowAt2x, ClientIsStill711By431LogicalPixels) {
  ExpectPassedAt2x("Window.ClientIsTheTableAtTheScreensPixelRatio", 1);
}

TEST_F(Window, MenuHasTheEntriesAndCaptionsInOrder) {
  QMenuBar* bar = form->findChild<QMenuBar*>("MainMenu1");
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (const QAction* a : bar->actions()) top << PlainCaption(a->text());
  EXPECT_EQ(top, QStringList({"Menu", "Option", "Help"}));
  // "Continue" and "Statistics" come after the entries the game has always had.
  EXPECT_EQ(ActionTexts(form->findChild<QMenu*>("Menu1")),
            QStringList({"Game", "-", "Exit", "-", "Continue", "Statistics"}));
  EXPECT_EQ(ActionTexts(form->findChild<QMenu*>("Option")),
            QStringList({"Configure Game", "Hints", "Keyboard", "Animation", "Language",
                         "Strong opponents"}));
  EXPECT_EQ(ActionTexts(form->findChild<QMenu*>("Language")),
            QStringList({QString::fromUtf8("Русский"), "English"}));
  EXPECT_EQ(ActionTexts(form->findChild<QMenu*>("Help1")), QStringList({"Help", "-", "About"}));
  for (const char* name : {"Game1", "N1", "Exit1", "N3", "Continue1", "Statistics1", "Config",
                           "Hints", "Keyboard", "Animation", "LanguageItem", "LanguageRussian",
                           "LanguageEnglish", "StrongOpponents", "Help2", "N2", "About1"}) {
    EXPECT_NE(form->findChild<QAction*>(name), nullptr) << name;
  }
}

// Hints start off at every run; the item switches the table's outlines, and every move the
// window makes leaves the outlines and the cursor as the table now stands.
TEST_F(Window, HintsItemIsCheckableOffAtStartAndSwitchesTheTablesOutlines) {
  QAction* hints = form->findChild<QAction*>("Hints");
  ASSERT_NE(hints, nullptr);
  EXPECT_TRUE(hints->isCheckable());
  EXPECT_FALSE(hints->isChecked());
  EXPECT_FALSE(Hints().On());
  StartGame();
  hints->trigger();
  EXPECT_TRUE(Hints().On());
  const GameTable& game = form->Game();
  for (int input = 0; input < 12; ++input) {
    const GameState& g = game.state;
    const QPoint at = HumanHoldsTurn(g) ? HumanClick(g) : QPoint(600, 300);
    Click(at);
    EXPECT_EQ(Hints().Shown(), HintOutlines(SituationOf(game))) << input;
    EXPECT_EQ(Table()->cursor().shape(), CursorShape(CursorAt(SituationOf(game), at.x(), at.y())))
        << input;
  }
  hints->trigger();
  EXPECT_FALSE(Hints().On());
  EXPECT_TRUE(Hints().Shown().empty());
}

TEST_F(Window, ControlsAreHiddenUntilAGameStartsThenAtTheirPlaces) {
  form->show();
  for (const char* name : {"StringGrid1", "StringTurn", "Info"}) {
    ASSERT_NE(Control(name), nullptr) << name;
    EXPECT_FALSE(Control(name)->isVisible()) << name;
  }
  StartGame();
  EXPECT_EQ(Control("StringGrid1")->geometry(), QRect(482, 16, 225, 210));
  EXPECT_EQ(Control("StringTurn")->geometry(), QRect(511, 237, 169, 33));
  EXPECT_EQ(Control("Info")->geometry(), QRect(483, 368, 225, 57));
  for (const char* name : {"StringGrid1", "StringTurn", "Info"}) {
    EXPECT_TRUE(Control(name)->isVisible()) << name;
  }
  EXPECT_FALSE(form->findChild<QAction*>("Game1")->isEnabled());
  // The turn caption in a larger type than the log.
  EXPECT_GT(Control("StringTurn")->font().pixelSize(), Control("Info")->font().pixelSize());
  auto* log = qobject_cast<MoveLog*>(Control("Info"));
  EXPECT_TRUE(log->isReadOnly());
  EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Window, ScoreSheetMirrorsTheSheetAndTakesNoInputYetStaysReadable) {
  auto* grid = form->findChild<ScoreGrid*>("StringGrid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->ColumnCount(), 4);
  EXPECT_EQ(grid->RowCount(), 2);
  selection.players = 3;
  StartGame();
  EXPECT_EQ(grid->ColumnCount(), 3);
  EXPECT_EQ(grid->Cell(0, 0), "Ann");
  EXPECT_EQ(grid->Cell(0, 1), "Egor");
  EXPECT_EQ(grid->Cell(0, 2), "Vadim");
  EXPECT_EQ(grid->Cell(1, 2), "0");

  ScoreSheet sheet = form->Game().sheet;
  sheet.Totals.push_back({12, -20, 101});
  form->ScoreSheetChanged(sheet);
  ASSERT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cell(2, 1), "-20");
  EXPECT_TRUE(grid->accessibleDescription().contains("Egor -20"));
  // The cut back to names and one row of totals.
  sheet.Totals = {{12, -20, 101}};
  form->ScoreSheetChanged(sheet);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cell(1, 0), "12");
  EXPECT_EQ(grid->Cell(2, 0), "");

  // Cells of 50 x 20 with a line between them: ten rows fill the sheet's 210 pixels.
  EXPECT_EQ(grid->CellRect(0, 0), QRect(0, 0, 50, 20));
  EXPECT_EQ(grid->CellRect(9, 3), QRect(153, 189, 50, 20));
  EXPECT_FALSE(grid->isEnabled());
  // Disabled, it keeps its ink: the name in the header cell is drawn dark on light.
  const QImage shot = grid->grab().toImage();
  const QRect cell = grid->CellRect(0, 0);
  int dark = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (qGray(shot.pixel(x * shot.devicePixelRatio(), y * shot.devicePixelRatio())) < 80) ++dark;
    }
  }
  EXPECT_GT(dark, 10);
}

TEST_F(Window, ClicksOnTheControlsDoNotReachTheTable) {
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  StartGame();
  // Between rounds any click on the table deals: the controls must not deal.
  form->Game().state.RoundActive = 0;
  for (const char* name : {"StringGrid1", "StringTurn", "Info"}) {
    QWidget* w = Control(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    EXPECT_FALSE(form->Game().state.RoundActive) << name;
  }
  Click(QPoint(600, 300));
  EXPECT_TRUE(form->Game().state.RoundActive);
}

TEST_F(Window, OnlyTheLeftButtonClicksTheTable) {
  form->show();
  StartGame();
  form->Game().state.RoundActive = 0;
  QTest::mouseClick(Table(), Qt::RightButton, {}, QPoint(300, 100));
  QTest::mouseClick(Table(), Qt::MiddleButton, {}, QPoint(300, 100));
  EXPECT_FALSE(form->Game().state.RoundActive);
  Click(QPoint(300, 100));
  EXPECT_TRUE(form->Game().state.RoundActive);
}

struct AreaCase {
  const char* what;
  int area;
  bool forPaint;
  QRect expected;
};

class WindowInvalidate : public Window, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(WindowInvalidate, MarksExactlyTheAreasRectangle) {
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  GameState& g = form->Game().state;
  g.PlayerCount = 2;
  g.HandCount = {0, 6, 6, 0, 0};
  g.DeckCount = 20;
  g.DiscardCount = 1;
  g.TurnMarker[1] = 1;
  QTest::qWait(20);  // the first paint is over

  struct Spy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } spy;
  Table()->installEventFilter(&spy);
  const AreaCase& c = GetParam();
  form->InvalidateArea(c.area, c.forPaint);
  ASSERT_TRUE(vistra::patient::WaitUntil([&] { return !spy.painted.isEmpty(); }));
  QTest::qWait(20);
  EXPECT_EQ(spy.painted, QRegion(c.expected)) << c.what;
  Table()->removeEventFilter(&spy);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WindowInvalidate,
    ::testing::Values(AreaCase{"HumanFanNow", 1, true, QRect(155, 320, 141, 96)},
                      AreaCase{"HumanFanOneCardMore", 1, false, QRect(148, 320, 155, 96)},
                      AreaCase{"LeftFanNow", 2, true, QRect(10, 142, 71, 160)},
                      AreaCase{"StockWidestAfterRestock", 10, false, QRect(114, 180, 107, 96)},
                      AreaCase{"DiscardWidestAfterRestock", 11, false, QRect(229, 180, 107, 96)},
                      AreaCase{"StockStrip", 10, true, QRect(130, 180, 20, 96)},
                      AreaCase{"OrderedSuit", 100, false, QRect(228, 149, 29, 29)},
                      AreaCase{"MarkerOfTheSeatBefore", 500, false, QRect(83, 204, 32, 32)},
                      AreaCase{"Portrait", 1000, false, QRect(560, 273, 64, 90)}),
    [](const auto& info) { return std::string(info.param.what); });

// Under the turn caption and the move log, which fill their rectangles, nothing of the table is
// painted (nor sent to the screen); once one of them hides, what lies beneath is painted. The
// score sheet leaves the table between its lines, which is painted under it.
TEST_F(Window, TableLeavesOutWhatTheOpaqueControlsCoverUntilTheyHide) {
  form->findChild<QAction*>("Animation")->setChecked(false);
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  StartGame();
  QTest::qWait(50);
  struct Spy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } spy;
  Table()->installEventFilter(&spy);
  const QRect caption = Control("StringTurn")->geometry();
  const QRect log = Control("Info")->geometry();
  const QRect sheet = Control("StringGrid1")->geometry();
  ASSERT_TRUE(Control("StringTurn")->isVisible() && Control("Info")->isVisible());
  form->InvalidateTable();
  ASSERT_TRUE(vistra::patient::WaitUntil([&] { return !spy.painted.isEmpty(); }));
  QTest::qWait(20);
  EXPECT_EQ(spy.painted, QRegion(Table()->rect()) - caption - log);
  EXPECT_EQ(spy.painted & sheet, QRegion(sheet));
  // Nothing is left waiting to be painted under them at the next input.
  spy.painted = QRegion();
  form->InvalidateArea(1000, false);  // the portrait, beside the caption
  ASSERT_TRUE(vistra::patient::WaitUntil([&] { return !spy.painted.isEmpty(); }));
  QTest::qWait(20);
  EXPECT_EQ(spy.painted, QRegion(560, 273, 64, 90));
  spy.painted = QRegion();
  form->SetControlVisible(GameControl::Info, false);
  ASSERT_TRUE(vistra::patient::WaitUntil([&] { return !spy.painted.isEmpty(); }));
  QTest::qWait(20);
  EXPECT_EQ(spy.painted & log, QRegion(log));
  Table()->removeEventFilter(&spy);
}

// What a move adds to the log was shaped while the player looked at the deal.
TEST_F(Window, EveryLineARoundCanBringIsShapedAfterTheDeal) {
  selection.players = 3;
  StartGame();
  auto* log = qobject_cast<MoveLog*>(Control("Info"));
  QStringList lines;
  for (int seat = 1; seat <= 3; ++seat) {
    const QString name = QString::fromStdString(form->Game().sheet.SeatName(seat));
    lines << MoveWords::LogLine(name, kRankAce, kHearts) << MoveWords::LogLine(name, kRankSix, kSpades)
          << MoveWords::LogLine(name, -1, 4) << MoveWords::LogLine(name, -1, -1);
  }
  EXPECT_TRUE(vistra::patient::WaitUntil([&] {
    return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return log->IsShaped(l); });
  }));
  EXPECT_FALSE(log->IsShaped(MoveWords::LogLine("Nobody", kRankAce, kHearts)));
}

TEST_F(Window, LogAndTurnCaptionTakeTheNamesFromTheSheet) {
  selection.players = 3;
  StartGame();
  auto* log = qobject_cast<MoveLog*>(Control("Info"));
  auto* caption = qobject_cast<QLabel*>(Control("StringTurn"));
  form->ClearLog();
  EXPECT_TRUE(log->toPlainText().isEmpty());
  form->LogMove(2, 3, 1);
  form->LogMove(3, 11, 4);
  form->LogMove(3, -1, 4);
  form->LogMove(1, -1, -1);
  EXPECT_EQ(log->toPlainText(), QString::fromUtf8("Egor бросает даму пик\n"
                                                  "Vadim бросает туза червей\n"
                                                  "Vadim берет 4 карты и пропускает ход\n"
                                                  "Ann пропускает ход"));
  form->ShowTurnCaption(-1);
  EXPECT_EQ(caption->text(), QString::fromUtf8("Нужна раздача карт"));
  form->ShowTurnCaption(3);
  EXPECT_EQ(caption->text(), QString::fromUtf8("Ходит Vadim"));
}

TEST_F(Window, TurnCaptionsFitThePanelInALargerTypeThanTheLog) {
  selection.names[0] = "WWWWWWWW";  // the widest name of eight characters
  StartGame();
  auto* caption = qobject_cast<QLabel*>(Control("StringTurn"));
  const int logSize = Control("Info")->font().pixelSize();
  auto expectEveryCaptionFits = [&] {
    for (int seat : {-1, 1, 2}) {
      form->ShowTurnCaption(seat);
      const QFontMetrics metrics(caption->font());
      EXPECT_LE(metrics.horizontalAdvance(caption->text()), caption->width() - 6)
          << caption->text().toStdString();
      EXPECT_GT(caption->font().pixelSize(), logSize) << caption->text().toStdString();
    }
  };
  expectEveryCaptionFits();
  form->ShowTurnCaption(1);
  EXPECT_EQ(caption->font().pixelSize(), 15);  // "Ходит Ann" takes the largest type
  // And in English, switched with the caption on show.
  const LanguageScope english(Language::English);
  expectEveryCaptionFits();
  EXPECT_EQ(caption->text(), "WWWWWWWW to play");
}

class WidestName : public Window, public ::testing::WithParamInterface<const char*> {};

// Eight of the widest letters show whole in the caption, larger than the log, and in the sheet's
// header down to its smallest type, never cut.
TEST_P(WidestName, ShowsWholeInTheCaptionAndTheSheetsHeader) {
  const QString name = QString::fromUtf8(GetParam());
  selection.names[3] = GetParam();
  StartGame();
  auto* caption = static_cast<TurnPanel*>(Control("StringTurn"));
  auto* grid = static_cast<ScoreGrid*>(Control("StringGrid1"));
  form->ShowTurnCaption(1);
  ASSERT_EQ(caption->text(), QString::fromUtf8("Ходит ") + name);
  EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->TextRoom());
  EXPECT_GT(caption->font().pixelSize(), Control("Info")->font().pixelSize());
  ASSERT_EQ(grid->Cell(0, 0), name);
  const QFont header = grid->HeaderFont(name);
  EXPECT_GE(header.pixelSize(), ScoreGrid::kSmallestNamePixelSize);
  EXPECT_LE(QFontMetrics(header).horizontalAdvance(name), grid->NameRoom());
  EXPECT_EQ(grid->ShownCell(0, 0), name);
}

INSTANTIATE_TEST_SUITE_P(Window, WidestName,
                         ::testing::Values("WWWWWWWW", "MMMMMMMM", "ШШШШЩЩЩЩ", "ЖЖЖЖЖЖЖЖ",
                                           "ЮЮЮЮЮЮЮЮ", "ЩЩЩЩЩЩЩЩ"));

// Plays the human's turns until the round ends, checking after every input.
template <class Check>
void PlayRound(TForm1& form, TableView* table, Check check, int maxInputs = 3000) {
  GameState& g = form.Game().state;
  for (int input = 0; input < maxInputs && g.RoundActive; ++input) {
    const QPoint at = HumanHoldsTurn(g) ? HumanClick(g) : QPoint(600, 300);
    QTest::mouseClick(table, Qt::LeftButton, {}, at);
    check();
  }
}

TEST_F(Window, UnderClickPacingNoTimerEverRuns) {
  pacing.settings = {false, 500, true};
  form->show();
  StartGame();
  for (int round = 0; round < 3 && !form->Game().state.GameOver; ++round) {
    PlayRound(*form, Table(), [&] { ASSERT_FALSE(TurnTimer()->isActive()); });
    EXPECT_FALSE(form->Game().state.RoundActive);
    Click(QPoint(600, 300));  // deals the next round
    EXPECT_FALSE(TurnTimer()->isActive());
  }
}

TEST_F(Window, UnderAutomaticPacingTheTimerStopsOnceTheHumanIsToMove) {
  pacing.settings = {true, 5, false};
  form->show();
  StartGame();
  GameState& g = form->Game().state;
  int humanInputs = 0;
  // The deals follow the test's clock, so this is always the same game; sevens and aces may
  // still end one of its rounds before the human's first turn, and the next round is dealt.
  for (int step = 0; step < 5000 && humanInputs < 3; ++step) {
    if (!g.RoundActive) {
      if (g.GameOver || !form->Game().sheet.Visible) break;
      Click(QPoint(600, 300));  // deals the next round
      continue;
    }
    if (ComputerHoldsTurn(g)) {
      // Computers are to move: the timer steps them, no click is needed.
      ASSERT_TRUE(TurnTimer()->isActive());
      QTest::qWait(1);
      continue;
    }
    // The rules may leave it armed for one tick; after that nothing runs while Ann thinks.
    ASSERT_TRUE(vistra::patient::WaitUntil([&] { return !TurnTimer()->isActive(); }));
    const GameState before = g;
    QTest::qWait(25);
    ASSERT_EQ(g, before);
    Click(HumanClick(g));
    ++humanInputs;
  }
  EXPECT_EQ(humanInputs, 3) << "the game of the chosen second ended before Ann moved three times";
}

// The deal comes from the clock the window is given: the same second, the same game.
TEST_F(Window, DealsFollowTheClockTheWindowIsGiven) {
  const auto firstDeal = [&](std::int64_t second) {
    TableInTempDir otherFile;
    ChosenClock chosen(second);
    WindowPacing otherPacing;
    TablePlayerBook otherBook(otherFile.table);
    TForm1 other(otherFile.table, chosen, otherPacing, otherBook);
    WireParts(other, otherPacing, otherBook, selection, pacing);
    other.Game1Click();
    EXPECT_TRUE(other.Game().state.RoundActive);
    return other.Game().state.Hands;
  };
  StartGame();
  EXPECT_EQ(firstDeal(kFirstSecond), form->Game().state.Hands);
  EXPECT_NE(firstDeal(kFirstSecond + 1), form->Game().state.Hands);
}

TEST_F(Window, ConfigureGameArmsTheTimerWhenAComputerIsToMove) {
  pacing.settings = {false, 500, true};
  StartGame();
  GameState& g = form->Game().state;
  g.TurnMarker = {};
  g.TurnMarker[2] = 1;
  form->ConfigClick();
  EXPECT_FALSE(TurnTimer()->isActive());
  pacing.settings = {true, 500, true};
  form->ConfigClick();
  EXPECT_TRUE(TurnTimer()->isActive());
  EXPECT_EQ(TurnTimer()->interval(), 500);
  turnPacing.StopTurnTimer();
  g.TurnMarker = {};
  g.TurnMarker[1] = 1;
  form->ConfigClick();
  EXPECT_FALSE(TurnTimer()->isActive());
}

TEST_F(Window, F1OpensTheRoundsTopicDuringARoundAndTheGeneralOneOtherwise) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(vistra::patient::WaitActive(form.get()));
  QSignalSpy help(form.get(), &TForm1::HelpRequested);
  QTest::keyClick(form.get(), Qt::Key_F1);  // before the first game
  StartGame();
  QTest::keyClick(form.get(), Qt::Key_F1);  // in a round
  form->findChild<QAction*>("Help2")->trigger();
  form->Game().state.RoundActive = 0;
  QTest::keyClick(form.get(), Qt::Key_F1);  // between rounds
  ASSERT_EQ(help.count(), 4);
  EXPECT_EQ(help[0][0].toInt(), 1);
  EXPECT_EQ(help[1][0].toInt(), 2);
  EXPECT_EQ(help[2][0].toInt(), 1);
  EXPECT_EQ(help[3][0].toInt(), 1);
}

TEST_F(Window, EscapeMinimisesAndLeavesTheGameAsItWas) {
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  StartGame();
  const GameState before = form->Game().state;
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isMinimized());
  EXPECT_EQ(form->Game().state, before);
  form->showNormal();
  EXPECT_FALSE(form->isMinimized());
  QTest::keyClick(Control("Info"), Qt::Key_Escape);
  EXPECT_TRUE(form->isMinimized());
  EXPECT_EQ(form->Game().state, before);
  form->showNormal();
  QTest::keyClick(form.get(), Qt::Key_A);
  EXPECT_FALSE(form->isMinimized());
}

TEST_F(Window, PlayerNamesAndRecordsComeFromTheTablesList) {
  EXPECT_EQ(book.PlayerRecordCount(), 4);
  selection.names[1] = "Vadim as listed";
  EXPECT_EQ(book.PlayerName(1), "Vadim as listed");
  // Without a selection dialog, the record's own name.
  TablePlayerBook bare(file.table);
  EXPECT_EQ(bare.PlayerName(1), "Vadim");
  EXPECT_EQ(bare.PlayerName(3), "Ann");
  EXPECT_EQ(bare.PlayerName(7), "");
}

TEST_F(Window, ACancelledSelectionLeavesTheTableIdle) {
  selection.accept = false;
  form->Game1Click();
  EXPECT_FALSE(form->Game().state.RoundActive);
  EXPECT_TRUE(form->findChild<QAction*>("Game1")->isEnabled());
  EXPECT_FALSE(form->Game().sheet.Visible);
}

QString AccessibleDescription(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

TEST_F(Window, TableTellsAssistiveTechnologyWhatItShows) {
  EXPECT_TRUE(AccessibleDescription(Table()).contains("Game"));
  StartGame();
  // What a screen reader is given as each control's name.
  for (QWidget* w : {static_cast<QWidget*>(Table()), Control("StringGrid1"), Control("StringTurn"),
                     Control("Info")}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr) << w->objectName().toStdString();
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Control("StringTurn"))->text(QAccessible::Name),
            qobject_cast<QLabel*>(Control("StringTurn"))->text());
  const QString text = AccessibleDescription(Table());
  EXPECT_TRUE(text.contains(QString::fromUtf8("Ходит"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Ваши карты"))) << text.toStdString();
}

// The description is built when assistive technology asks for it, and a change is announced
// only while assistive technology listens, once per change.
TEST_F(Window, TableDescriptionIsBuiltOnRequestAndAnnouncedOnlyToListeners) {
  bool listening = false;
  const ListeningWhile pretend(listening);
  TableDescriber& describer = *Table()->findChild<TableDescriber*>();
  StartGame();
  const GameTable& game = form->Game();
  auto step = [&] {
    const GameState& g = game.state;
    Click(g.RoundActive && g.TurnMarker[1] ? HumanClick(g) : QPoint(600, 300));
  };
  for (int input = 0; input < 12; ++input) {
    step();
    EXPECT_EQ(AccessibleDescription(Table()),
              TableDescription(game.state, game.sheet, SituationOf(game).manualPacing));
  }
  EXPECT_EQ(describer.DescriptionChanges(), 0);

  listening = true;
  describer.Refresh();
  EXPECT_EQ(describer.DescriptionChanges(), 1);
  describer.Refresh();
  EXPECT_EQ(describer.DescriptionChanges(), 1);  // nothing changed since
  int changed = 0;
  for (int input = 0; input < 12; ++input) {
    const QString before = AccessibleDescription(Table());
    const int told = describer.DescriptionChanges();
    step();
    const bool differs = AccessibleDescription(Table()) != before;
    changed += differs ? 1 : 0;
    EXPECT_EQ(describer.DescriptionChanges(), told + (differs ? 1 : 0)) << input;
  }
  EXPECT_GT(changed, 0);
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// However many areas a move invalidates, the table repaints them in one paint event, so the
// screen never shows half a move: one frame before it, one after it (without motion, whose
// frames come between).
TEST_F(Window, EveryMoveReachesTheTableInOnePaint) {
  form->findChild<QAction*>("Animation")->setChecked(false);
  form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
  StartGame();
  QTest::qWait(50);
  PaintCounter counter(Table());
  for (int input = 0; input < 16; ++input) {
    const GameState& g = form->Game().state;
    counter.paints = 0;
    Click(HumanHoldsTurn(g) ? HumanClick(g) : QPoint(300, 150));
    // The move's paint, then a moment in which a second one would come.
    EXPECT_TRUE(vistra::patient::WaitUntil([&] { return counter.paints > 0; })) << input;
    QTest::qWait(30);
    EXPECT_EQ(counter.paints, 1) << input;
  }
}

// The table draws nothing that depends on focus or on the window being active.
TEST_F(Window, TableDoesNotRepaintForFocusActivationOrADialogClosingOverIt) {
  StartGame();
  // As under a desktop theme whose inactive colours differ from the active ones.
  QPalette themed = Table()->palette();
  themed.setColor(QPalette::Inactive, QPalette::Window, Qt::gray);
  themed.setColor(QPalette::Inactive, QPalette::Base, Qt::gray);
  Table()->setPalette(themed);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(vistra::patient::WaitActive(form.get()));
  // The deal's cards have arrived: the table is still.
  ASSERT_TRUE(
      vistra::patient::WaitUntil([&] { return !Table()->findChild<TableMotion*>()->Moving(); }));
  QTest::qWait(50);
  PaintCounter counter(Table());

  // The counter sees the repaints that are due.
  Table()->update(QRect(10, 10, 20, 20));
  EXPECT_TRUE(vistra::patient::WaitUntil([&] { return counter.paints > 0; }));

  struct Case {
    const char* what;
    std::function<void()> act;
  };
  QWidget other;
  other.resize(200, 100);
  const Case cases[] = {
      {"focus to the move log and back",
       [&] {
         Control("Info")->setFocus();
         QTest::qWait(20);
         Table()->setFocus();
       }},
      {"another window activated, then this one again",
       [&] {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(vistra::patient::WaitActive(&other));
         form->activateWindow();
         ASSERT_TRUE(vistra::patient::WaitActive(form.get()));
       }},
      {"a modal dialog over the window closes",
       [&] {
         QDialog dialog(form.get());
         dialog.exec();  // the fixture's closer dismisses it
         // A desktop gives the activation back. Offscreen, a dialog closed before its own
         // activation came (a busy machine delays it) leaves that to whoever is there.
         if (!form->isActiveWindow()) form->activateWindow();
         ASSERT_TRUE(vistra::patient::WaitActive(form.get()));
       }},
  };
  for (const Case& c : cases) {
    QTest::qWait(20);
    counter.paints = 0;
    c.act();
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0) << c.what;
  }
}

}  // namespace
}  // namespace vistra
