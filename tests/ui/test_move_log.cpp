// The move log as it reaches the screen: adding a line paints that line and nothing above it,
// and what the screen then shows is what a full repaint of the log would show.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>

#include "engine/table/table_geometry.h"
#include "tests/support/patient_waits.h"
#include "tests/ui/window_test_support.h"
#include "ui/move_log.h"
#include "ui/qt_geometry.h"
#include "ui/side_controls.h"

namespace vistra {
namespace {

// Collects the regions of the paint events one widget receives.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }
};

class ShownLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Under X the backing store scrolls on the server, so its image is not what the screen shows.
    if (QGuiApplication::platformName() != "offscreen") {
      GTEST_SKIP() << "needs the offscreen platform";
    }
    client.setFixedSize(711, 431);
    log = MakeMoveLog(&client);
    log->show();
    client.show();
    ASSERT_TRUE(vistra::patient::WaitExposed(&client));
    QTest::qWait(20);
  }

  QWidget* View() const { return log->viewport(); }

  // Adds a line and lets every repaint it asked for happen, recording the log's. One that is to
  // paint nothing gets a moment in which a paint would show.
  QRegion Add(const QString& line, bool paints = true) {
    PaintRecorder recorder(View());
    log->AddLine(line);
    log->ShowAdded();
    lines << line;
    if (paints) {
      EXPECT_TRUE(vistra::patient::WaitUntil([&] { return recorder.paints > 0; }));
    } else {
      QTest::qWait(100);
    }
    QTest::qWait(20);
    return recorder.painted;
  }

  // The rows of the last line across the view, from its first character's row to its last's.
  QRect LastLine() const {
    const QRect entry = log->EntryRect(log->EntryCount() - 1);
    // Without the blank below the last entry.
    return entry.adjusted(0, 0, 0, -MoveLog::kMargin) & View()->rect();
  }

  // The log's pixels as the window's backing store holds them (what reaches the screen), and
  // as a full repaint draws them.
  QImage OnScreen() const {
    QPaintDevice* device = client.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    const QImage& store = *static_cast<QImage*>(device);
    const qreal ratio = store.devicePixelRatio();
    const QRect view(View()->mapTo(&client, QPoint(0, 0)), View()->size());
    return store.copy(QRect(view.topLeft() * ratio, view.size() * ratio))
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage Repainted() const {
    return View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  QWidget client;
  MoveLog* log = nullptr;
  QStringList lines;
};

// Short lines, and lines that wrap onto a second row of the narrow log.
const char* const kLines[] = {
    "Egor бросает даму пик",
    "Vadim бросает туза червей",
    "Nina берет 4 карты и пропускает ход",
    "Ann пропускает ход",
    "Egor бросает шестерку бубн",
    "Vadim берет 2 карты и пропускает ход",
    "Nina бросает семерку треф",
    "Ann бросает десятку червей",
    "WWWWWWWW берет 4 карты и пропускает ход",
    "Egor пропускает ход",
};

TEST_F(ShownLog, AddingALinePaintsNothingAboveItAndTheScreenMatchesAFullRepaint) {
  ASSERT_FALSE(OnScreen().isNull());
  ASSERT_EQ(OnScreen(), Repainted());
  int scrolled = 0;
  for (const char* text : kLines) {
    const int valueBefore = log->verticalScrollBar()->value();
    const QRegion painted = Add(QString::fromUtf8(text));
    scrolled += log->verticalScrollBar()->value() != valueBefore ? 1 : 0;
    // The new line is painted whole, and nothing above it: the lines before it either kept
    // their pixels or were moved up by the scroll. Below it lie only the margin and the strip a
    // scroll uncovers.
    const QRect line = LastLine();
    EXPECT_TRUE((QRegion(line) - painted).isEmpty()) << text;
    const QRect fromLineDown(0, line.top(), View()->width(), View()->height() - line.top());
    EXPECT_TRUE((painted - fromLineDown).isEmpty()) << text;
    EXPECT_EQ(OnScreen(), Repainted()) << text;
    // The end stays in view.
    EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum()) << text;
  }
  // The log is four lines high: most of the lines above came in by scrolling.
  EXPECT_GE(scrolled, 6);
  EXPECT_EQ(log->toPlainText(), lines.join('\n'));
}

// A computer's seven: its play and the next seat's draw, added in one input and shown together
// once the input is over.
TEST_F(ShownLog, TheLinesOfOneInputShowTogetherPaintedFromTheFirstOfThemDown) {
  for (int i = 0; i < 5; ++i) Add(QString::fromUtf8(kLines[i]));
  const QStringList input = {QString::fromUtf8("Nina бросает семерку пик"),
                             QString::fromUtf8("Ann берет 4 карты и пропускает ход")};
  PaintRecorder recorder(View());
  for (const QString& line : input) {
    log->AddLine(line);
    lines << line;
  }
  QTest::qWait(20);
  EXPECT_EQ(recorder.paints, 0) << "nothing shows while the input is under way";
  log->ShowAdded();
  (void)QTest::qWaitFor([&] { return recorder.paints > 0; }, 500);
  QTest::qWait(20);
  const int top = log->EntryRect(log->EntryCount() - 2).top();
  const QRect fromFirstDown(0, top, View()->width(), View()->height() - top);
  EXPECT_TRUE((QRegion(fromFirstDown & View()->rect()) - recorder.painted).isEmpty());
  EXPECT_TRUE((recorder.painted - fromFirstDown).isEmpty());
  EXPECT_EQ(OnScreen(), Repainted());
  EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
  EXPECT_EQ(log->toPlainText(), lines.join('\n'));
}

TEST_F(ShownLog, ALineAddedBelowAViewScrolledBackPaintsNothingAndMovesNothing) {
  for (const char* text : kLines) Add(QString::fromUtf8(text));
  log->verticalScrollBar()->setValue(0);
  QTest::qWait(20);
  const QImage before = OnScreen();
  const QRegion painted = Add(QString::fromUtf8("Nina пропускает ход"), false);
  EXPECT_TRUE(painted.isEmpty());
  EXPECT_EQ(log->verticalScrollBar()->value(), 0);
  EXPECT_EQ(OnScreen(), before);
  EXPECT_EQ(OnScreen(), Repainted());
  EXPECT_EQ(log->toPlainText(), lines.join('\n'));
}

// The log as a plain read-only text box of the same size, type, blank and colours shows the same
// entries: the pixels the player saw before the log drew its own lines.
QPlainTextEdit* TextBoxLog(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setGeometry(ToQRect(kMoveLogRect));
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setCenterOnScroll(true);
  box->setPalette(ColumnPalette(box->palette()));
  box->setAutoFillBackground(true);
  box->setFrameShape(QFrame::NoFrame);
  box->document()->setDocumentMargin(2);
  QFont font = box->font();
  font.setPixelSize(11);
  box->setFont(font);
  return box;
}

// Every entry count, at every place the view can stand (the first line of each entry up to the
// end), with the same scroll bar: the log and the text box look the same, text and scroll bar.
TEST(MoveLogPixels, AreThoseOfAReadOnlyTextBoxWithTheSameEntries) {
  QWidget client;
  client.setFixedSize(711, 431);
  MoveLog* log = MakeMoveLog(&client);
  QPlainTextEdit* box = TextBoxLog(&client);
  box->move(log->geometry().topLeft() + QPoint(0, -100));
  log->show();
  box->show();
  client.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
  const qreal ratio = qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")
                          ? qEnvironmentVariable("VISTRA_TEST_RATIO").toDouble()
                          : 1.0;
  EXPECT_EQ(log->devicePixelRatioF(), ratio);
  const char* const entries[] = {
      "Egor бросает даму пик",
      "WWWWWWWW берет 4 карты и пропускает ход",
      "Vadim бросает туза червей",
      "ШШШШЩЩЩЩ берет 4 карты и пропускает ход, ШШШШЩЩЩЩ бросает шестерку бубн",
      "Ann пропускает ход",
      "Nina берет 2 карты и пропускает ход",
      "ЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙЙ",
      "Egor бросает шестерку бубн",
  };
  int compared = 0;
  auto compare = [&](const std::string& when) {
    QScrollBar* mine = log->verticalScrollBar();
    QScrollBar* theirs = box->verticalScrollBar();
    for (int e = 0; e <= log->EntryCount(); ++e) {
      const int value = e < log->EntryCount() ? log->EntryFirstLine(e) : log->EndValue();
      if (value > log->EndValue()) break;
      mine->setValue(value);
      theirs->setRange(mine->minimum(), mine->maximum());
      theirs->setValue(value);
      QApplication::processEvents();
      ASSERT_EQ(mine->value(), value) << when;
      EXPECT_EQ(theirs->pageStep(), mine->pageStep()) << when;
      EXPECT_EQ(log->grab().toImage(), box->grab().toImage()) << when << ", at line " << value;
      ++compared;
    }
  };
  compare("empty");
  for (const char* entry : entries) {
    log->AddLine(QString::fromUtf8(entry));
    log->ShowAdded();
    box->appendPlainText(QString::fromUtf8(entry));
    compare(std::string("after ") + entry);
  }
  EXPECT_EQ(log->toPlainText(), box->toPlainText());
  EXPECT_GT(compared, 20);
  box->clear();
  log->clear();
  compare("cleared");
}

TEST(MoveLogPixels, AreThoseOfAReadOnlyTextBoxAtTwiceThePixelRatio) {
  if (qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")) GTEST_SKIP() << "already at 2x";
  testing::ExpectPassedAt2x("MoveLogPixels.AreThoseOfAReadOnlyTextBoxWithTheSameEntries", 1);
}

// A line that comes back (the same player, the same card, another round) is drawn from the
// shaping of its first time: still the text box's pixels, and a change of type shapes anew.
TEST(MoveLogPixels, LinesThatComeBackLookAsTheTextBoxShowsThem) {
  QWidget client;
  client.setFixedSize(711, 431);
  MoveLog* log = MakeMoveLog(&client);
  QPlainTextEdit* box = TextBoxLog(&client);
  box->move(log->geometry().topLeft() + QPoint(0, -100));
  log->show();
  box->show();
  client.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
  const char* const lines[] = {"Egor бросает даму пик", "Vadim пропускает ход",
                               "ШШШШЩЩЩЩ берет 4 карты и пропускает ход, ШШШШЩЩЩЩ бросает даму пик"};
  auto compareAtEnd = [&](const std::string& when) {
    box->verticalScrollBar()->setRange(log->verticalScrollBar()->minimum(),
                                       log->verticalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(log->verticalScrollBar()->value());
    QApplication::processEvents();
    EXPECT_EQ(log->grab().toImage(), box->grab().toImage()) << when;
  };
  int firstRoundLines = 0;
  for (int round = 0; round < 3; ++round) {
    for (const char* line : lines) {
      log->AddLine(QString::fromUtf8(line));
      log->ShowAdded();
      box->appendPlainText(QString::fromUtf8(line));
      compareAtEnd("round " + std::to_string(round) + ", " + line);
    }
    if (round == 0) firstRoundLines = log->LineCount();
  }
  EXPECT_EQ(log->toPlainText(), box->toPlainText());
  EXPECT_GT(firstRoundLines, 3);  // the long line wraps
  EXPECT_EQ(log->LineCount(), 3 * firstRoundLines);
  QFont larger = log->font();
  larger.setPixelSize(13);
  log->setFont(larger);
  box->setFont(larger);
  compareAtEnd("in a larger type");
}

TEST(MoveLogPixels, LinesThatComeBackLookAsTheTextBoxShowsThemAtTwiceThePixelRatio) {
  if (qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")) GTEST_SKIP() << "already at 2x";
  testing::ExpectPassedAt2x("MoveLogPixels.LinesThatComeBackLookAsTheTextBoxShowsThem", 1);
}

// Lines made ready ahead are shaped once the event loop is idle, not inside the call; the log
// itself is unchanged by them.
TEST(MoveLogPrepare, ShapesTheLinesOnceTheEventLoopIsIdle) {
  MoveLog log;
  QStringList lines;
  for (int i = 0; i < 20; ++i) lines << QString::fromUtf8("Egor бросает %1").arg(i);
  log.Prepare(lines);
  EXPECT_FALSE(log.IsShaped(lines.front()));
  EXPECT_TRUE(vistra::patient::WaitUntil([&] {
    return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return log.IsShaped(l); });
  }));
  EXPECT_EQ(log.EntryCount(), 0);
  EXPECT_TRUE(log.toPlainText().isEmpty());
}

// A caption shown again is copied from its first drawing, which must be the pixels the panel
// paints anew: the paper, the text in its fitted type, the bevels.
TEST(TurnPanelPixels, ACaptionShownAgainLooksAsWhenItWasDrawnAnew) {
  QWidget client;
  client.setFixedSize(711, 431);
  TurnPanel* panel = MakeTurnPanel(&client);
  panel->show();
  client.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
  auto shownAs = [&](const QString& caption) {
    panel->SetCaption(caption);
    panel->repaint();
    // The window's own pixels, as its backing store holds them.
    QPaintDevice* device = client.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return QImage();
    const QImage& window = *static_cast<QImage*>(device);
    const qreal ratio = panel->devicePixelRatioF();
    EXPECT_EQ(window.width(), qRound(client.width() * ratio));
    const QRect shown(QPoint(qRound(panel->x() * ratio), qRound(panel->y() * ratio)),
                      panel->size() * ratio);
    const QImage pixels = window.copy(shown);
    QApplication::processEvents();  // the panel keeps what it drew
    return pixels;
  };
  const QString captions[] = {QString::fromUtf8("Ходит Egor"), QString::fromUtf8("Ходит WWWWWWWW"),
                              QString::fromUtf8("Нужна раздача карт"), "WWWWWWWW to play"};
  std::vector<QImage> anew;
  for (const QString& caption : captions) anew.push_back(shownAs(caption));
  ASSERT_EQ(panel->CaptionsKept(), 4);
  for (std::size_t i = 0; i < anew.size(); ++i) {
    EXPECT_FALSE(anew[i].isNull());
    EXPECT_EQ(shownAs(captions[i]), anew[i]) << captions[i].toStdString();
  }
  EXPECT_NE(anew[0], anew[1]);
  // Another paper: every caption is drawn anew.
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::white);
  panel->setPalette(palette);
  EXPECT_EQ(panel->CaptionsKept(), 0);
  EXPECT_NE(shownAs(captions[0]), anew[0]);
}

TEST(TurnPanelPixels, ACaptionShownAgainLooksAsWhenItWasDrawnAnewAtTwiceThePixelRatio) {
  if (qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")) GTEST_SKIP() << "already at 2x";
  testing::ExpectPassedAt2x("TurnPanelPixels.ACaptionShownAgainLooksAsWhenItWasDrawnAnew", 1);
}

// What a read-only text box lets the player do with its text: take the focus by a click or Tab,
// select with the mouse (a drag, Shift and a click, a double click for a word), select all and
// copy by keys or the context menu; assistive technology reads it as read-only multi-line text.
class LogText : public ::testing::Test {
 protected:
  void SetUp() override {
    client.setFixedSize(711, 431);
    log = MakeMoveLog(&client);
    log->show();
    client.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    log->AddLine(QString::fromUtf8("Egor бросает даму пик"));
    log->AddLine(QString::fromUtf8("Ann пропускает ход"));
    log->ShowAdded();
  }
  // A point on the first row of an entry, `chars` characters in (by the widest letter).
  QPoint Inside(int entry, int chars) const {
    const QRect r = log->EntryRect(entry);
    const int x = MoveLog::kMargin +
                  QFontMetrics(log->font()).horizontalAdvance(log->Entry(entry).left(chars));
    return QPoint(x, r.top() + (entry == 0 ? MoveLog::kMargin : 0) + 5);
  }
  QWidget client;
  MoveLog* log = nullptr;
};

TEST_F(LogText, TakesTheFocusByAClickLikeATextBox) {
  EXPECT_EQ(log->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(log->viewport()->cursor().shape(), Qt::IBeamCursor);
  QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, Inside(0, 2));
  EXPECT_TRUE(log->hasFocus());
}

TEST_F(LogText, IsSelectedWithTheMouseAndCopiedByKeysAndMenu) {
  QTest::mousePress(log->viewport(), Qt::LeftButton, {}, Inside(0, 0));
  QTest::mouseMove(log->viewport(), Inside(1, 3));
  QTest::mouseRelease(log->viewport(), Qt::LeftButton, {}, Inside(1, 3));
  EXPECT_EQ(log->SelectedText(), QString::fromUtf8("Egor бросает даму пик\nAnn"));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Egor бросает даму пик\nAnn"));

  // Shift and a click moves the selection's end; a double click takes a word.
  QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::ShiftModifier, Inside(0, 4));
  EXPECT_EQ(log->SelectedText(), "Egor");
  QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, Inside(1, 6));
  EXPECT_EQ(log->SelectedText(), QString::fromUtf8("пропускает"));

  QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(log->SelectedText(), log->toPlainText());

  // The menu: Copy (only with something selected) and Select All, as Qt words them.
  std::unique_ptr<QMenu> menu(log->CreateContextMenu(nullptr));
  QStringList items;
  for (QAction* a : menu->actions()) {
    if (!a->isSeparator()) items << a->objectName();
  }
  EXPECT_EQ(items, (QStringList{"edit-copy", "select-all"}));
  QAction* copy = menu->findChild<QAction*>("edit-copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_TRUE(copy->text().startsWith(QCoreApplication::translate("QWidgetTextControl", "&Copy")));
  QGuiApplication::clipboard()->clear();
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), log->toPlainText());
  log->Select(3, 3);
  std::unique_ptr<QMenu> again(log->CreateContextMenu(nullptr));
  EXPECT_FALSE(again->findChild<QAction*>("edit-copy")->isEnabled());
}

TEST_F(LogText, IsReadByAssistiveTechnologyAsReadOnlyMultiLineText) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(log);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_TRUE(a->state().readOnly);
  EXPECT_TRUE(a->state().multiLine);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Ход игры"));
  EXPECT_EQ(a->text(QAccessible::Value), log->toPlainText());
  QAccessibleTextInterface* text = a->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), log->toPlainText().size());
  EXPECT_EQ(text->text(0, 4), "Egor");
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(25, QAccessible::LineBoundary, &start, &end),
            QString::fromUtf8("Ann пропускает ход"));
  EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end), "Egor");
  log->Select(0, 4);
  EXPECT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4);
  log->clear();
  EXPECT_EQ(text->characterCount(), 0);
  EXPECT_EQ(text->selectionCount(), 0);
}

// Hidden, as before a game, the line is kept all the same.
TEST(MoveLogHidden, KeepsTheLine) {
  QWidget client;
  MoveLog* log = MakeMoveLog(&client);
  log->AddLine(QString::fromUtf8("Egor бросает даму пик"));
  log->AddLine(QString::fromUtf8("Ann пропускает ход"));
  EXPECT_EQ(log->toPlainText(), QString::fromUtf8("Egor бросает даму пик\nAnn пропускает ход"));
}

}  // namespace
}  // namespace vistra
