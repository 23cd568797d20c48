// The move log as it reaches the screen: adding a line paints that line and nothing above it,
// and what the screen then shows is what a full repaint of the log would show.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    QTest::qWait(20);
  }

  QWidget* View() const { return log->viewport(); }

  // Adds a line and lets every repaint it asked for happen, recording the log's.
  QRegion Add(const QString& line) {
    PaintRecorder recorder(View());
    log->AddLine(line);
    log->ShowAdded();
    lines << line;
    (void)QTest::qWaitFor([&] { return recorder.paints > 0; }, 500);
    QTest::qWait(20);
    return recorder.painted;
  }

  // The rows of the last line across the view, from its first character's row to its last's.
  QRect LastLine() const {
    const QTextBlock block = log->document()->lastBlock();
    QTextCursor cursor(block);
    const int top = log->cursorRect(cursor).top();
    cursor.movePosition(QTextCursor::EndOfBlock);
    const int bottom = log->cursorRect(cursor).bottom();
    return QRect(0, top, View()->width(), bottom - top + 1) & View()->rect();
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
  const QTextBlock first = log->document()->findBlockByNumber(log->document()->blockCount() - 2);
  const int top = log->cursorRect(QTextCursor(first)).top();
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
  const QRegion painted = Add(QString::fromUtf8("Nina пропускает ход"));
  EXPECT_TRUE(painted.isEmpty());
  EXPECT_EQ(log->verticalScrollBar()->value(), 0);
  EXPECT_EQ(OnScreen(), before);
  EXPECT_EQ(OnScreen(), Repainted());
  EXPECT_EQ(log->toPlainText(), lines.join('\n'));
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
