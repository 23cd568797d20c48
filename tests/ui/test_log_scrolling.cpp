// The move log scrolls by whole entries: the view's top line is always the first line of an
// entry, whatever scrolled it; it follows new entries while it stands at the end, stays where the
// player scrolled it otherwise, and follows again once scrolled back to the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include "tests/support/patient_waits.h"
#include "ui/move_log.h"
#include "ui/side_controls.h"

namespace vistra {
namespace {

// Entries of one row and entries that wrap onto two or three in the narrow log.
const char* const kEntries[] = {
    "Egor бросает даму пик",
    "WWWWWWWW берет 4 карты и пропускает ход",
    "Vadim бросает туза червей",
    "ШШШШЩЩЩЩ берет 4 карты и пропускает ход, ШШШШЩЩЩЩ бросает шестерку бубн",
    "Ann пропускает ход",
    "Nina берет 2 карты и пропускает ход",
    "Egor бросает шестерку бубн",
    "WWWWWWWW бросает десятку червей",
    "Vadim пропускает ход",
    "ШШШШЩЩЩЩ берет 4 карты и пропускает ход",
    "Nina бросает семерку треф",
    "Ann бросает короля пик",
};

class LogScrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    client.setFixedSize(711, 431);
    log = MakeMoveLog(&client);
    log->show();
    client.show();
    ASSERT_TRUE(vistra::patient::WaitExposed(&client));
  }

  QScrollBar* Bar() const { return log->verticalScrollBar(); }

  // One entry as an input adds it, shown at the input's end.
  void Add(const char* entry) {
    log->AddLine(QString::fromUtf8(entry));
    log->ShowAdded();
  }
  // All of them, as one input.
  void AddAll() {
    for (const char* entry : kEntries) log->AddLine(QString::fromUtf8(entry));
    log->ShowAdded();
  }

  // What the view shows in its top row: the line of the entry found there, 0 for an entry's
  // first line.
  int LineOfEntryAtTop() const {
    const int entry = log->EntryAt(MoveLog::kMargin);
    if (entry < 0) return -1;
    return Bar()->value() - log->EntryFirstLine(entry);
  }

  // The last entry lies whole inside the view.
  bool LastEntryWhole() const {
    const QRect last = log->EntryRect(log->EntryCount() - 1);
    return last.top() >= 0 && last.bottom() < log->viewport()->height();
  }
  QString EntryAtTop() const { return log->Entry(log->EntryAt(MoveLog::kMargin)); }

  QWidget client;
  MoveLog* log = nullptr;
};

TEST_F(LogScrolling, TheEntriesWrapAndOutgrowTheView) {
  AddAll();
  int wrapped = 0;
  for (int e = 0; e < log->EntryCount(); ++e) wrapped += log->EntryLines(e) > 1 ? 1 : 0;
  EXPECT_GE(wrapped, 3);
  EXPECT_GT(Bar()->maximum(), 0);
  EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(LogScrolling, FollowsEachNewEntryWhileAtTheEndWithAWholeEntryAtTheTop) {
  for (const char* entry : kEntries) {
    Add(entry);
    QApplication::processEvents();
    EXPECT_EQ(Bar()->value(), Bar()->maximum()) << entry;
    EXPECT_EQ(LineOfEntryAtTop(), 0) << entry;
    EXPECT_TRUE(LastEntryWhole()) << entry;
  }
}

TEST_F(LogScrolling, StaysWhereThePlayerScrolledAndFollowsAgainBackAtTheEnd) {
  AddAll();
  Bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  const int kept = Bar()->value();
  ASSERT_LT(kept, Bar()->maximum());
  const QString topText = EntryAtTop();
  for (const char* entry : {"Egor пропускает ход", "WWWWWWWW берет 4 карты и пропускает ход"}) {
    Add(entry);
    QApplication::processEvents();
    EXPECT_EQ(Bar()->value(), kept) << entry;
    EXPECT_EQ(EntryAtTop(), topText) << entry;
  }
  Bar()->triggerAction(QAbstractSlider::SliderToMaximum);
  Add("Nina бросает туза бубн");
  QApplication::processEvents();
  EXPECT_EQ(Bar()->value(), Bar()->maximum());
  EXPECT_TRUE(LastEntryWhole());
  EXPECT_EQ(LineOfEntryAtTop(), 0);
}

// Every way the player scrolls, repeated from the end to the start and back.
struct ScrollWay {
  const char* what;
  std::function<void(MoveLog*)> up;
  std::function<void(MoveLog*)> down;
};

void Wheel(MoveLog* log, int notches) {
  const QPointF at(10, 10);
  QWheelEvent event(at, log->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(log->viewport(), &event);
}

// Drags the slider by one line, as the mouse does a pixel at a time.
void Drag(MoveLog* log, int by) {
  QScrollBar* bar = log->verticalScrollBar();
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->sliderPosition() + by);
  bar->setSliderDown(false);
}

const ScrollWay kWays[] = {
    {"arrows",
     [](MoveLog* l) {
       l->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
     },
     [](MoveLog* l) {
       l->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
     }},
    {"pages",
     [](MoveLog* l) { l->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); },
     [](MoveLog* l) { l->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
    {"wheel", [](MoveLog* l) { Wheel(l, 1); }, [](MoveLog* l) { Wheel(l, -1); }},
    {"drag", [](MoveLog* l) { Drag(l, -1); }, [](MoveLog* l) { Drag(l, 1); }},
    {"a value set from outside",
     [](MoveLog* l) { l->verticalScrollBar()->setValue(l->verticalScrollBar()->value() - 1); },
     [](MoveLog* l) { l->verticalScrollBar()->setValue(l->verticalScrollBar()->value() + 3); }},
};

class LogScrollWays : public LogScrolling, public ::testing::WithParamInterface<ScrollWay> {};

TEST_P(LogScrollWays, NeverLeavesAPartOfAnEntryAtTheTop) {
  AddAll();
  const ScrollWay& way = GetParam();
  int moves = 0;
  for (int step = 0; step < 40 && Bar()->value() > 0; ++step, ++moves) {
    const int before = Bar()->value();
    way.up(log);
    QApplication::processEvents();
    EXPECT_EQ(LineOfEntryAtTop(), 0) << "up, step " << step;
    if (Bar()->value() == before) break;
  }
  EXPECT_EQ(Bar()->value(), 0) << "the start is reached";
  for (int step = 0; step < 40 && Bar()->value() < Bar()->maximum(); ++step, ++moves) {
    const int before = Bar()->value();
    way.down(log);
    QApplication::processEvents();
    EXPECT_EQ(LineOfEntryAtTop(), 0) << "down, step " << step;
    ASSERT_GT(Bar()->value(), before) << "down, step " << step << ": the view moves on";
  }
  EXPECT_EQ(Bar()->value(), Bar()->maximum()) << "the end is reached";
  EXPECT_TRUE(LastEntryWhole());
  EXPECT_GT(moves, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, LogScrollWays, ::testing::ValuesIn(kWays), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c != 0; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
});

}  // namespace
}  // namespace vistra
