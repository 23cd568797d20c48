// The table in motion in the window, on a clock the test moves: where a played, drawn and dealt
// card is shown at the start, midway and at the end of its movement, what each frame repaints,
// an input during a movement, the timer, and the "Animation" item that turns it all off.
#include <gtest/gtest.h>

#include <QAction>
#include <QBackingStore>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/table/table_layout.h"
#include "engine/table/table_help.h"
#include "engine/table/table_motion.h"
#include "tests/support/patient_waits.h"
#include "tests/ui/window_test_support.h"
#include "tests/ui/wired_window.h"
#include "ui/main_window.h"
#include "ui/table_hints.h"
#include "ui/table_motion.h"
#include "ui/table_paint.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// A window on a game of three seats under click pacing, and the motion's clock in the test's
// hands: it stands still until the test moves it.
struct MotionWindow : WiredWindow {
  explicit MotionWindow(std::int64_t firstSecond) : WiredWindow(firstSecond) {
    selection.players = 3;
    pacing.settings = {false, 500, true};
    Motion()->clock = [this] { return now; };
    // A follower of the table like the views: it keeps what the last input did.
    form->Changes().Attach([this](const InputRecord& record) { lastRecord = record; });
  }

  TableView* Table() const { return form->findChild<TableView*>(); }
  TableMotion* Motion() const { return Table()->findChild<TableMotion*>(); }
  QAction* Animation() const { return form->findChild<QAction*>("Animation"); }
  const GameState& State() const { return form->Game().state; }
  LaidOutTable Laid() const { return TableLayout(State(), form->Game().sheet.Visible); }
  // The frame at ms after the movements began.
  void ShowAt(qint64 ms) {
    now = ms;
    Motion()->Frame();
  }
  void Click(QPoint at) { QTest::mouseClick(Table(), Qt::LeftButton, {}, at); }
  // What a player clicks now: its sensible move in its turn, the felt otherwise.
  QPoint NextClick() const {
    return State().RoundActive && HumanHoldsTurn(State()) ? HumanClick(State()) : QPoint(600, 300);
  }

  qint64 now = 0;
  InputRecord lastRecord;
};

constexpr std::int64_t kFirstSecond = 1798105250;

// The pixel ratio the test runs at: 1, or what the run at 2x below asks for.
qreal TestRatio() {
  return qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")
             ? qEnvironmentVariable("VISTRA_TEST_RATIO").toDouble()
             : 1.0;
}

// The table's pixels as the window's backing store holds them: what the frames painted so far.
QImage OnScreen(TForm1& form, QWidget* table) {
  QPaintDevice* device = form.backingStore()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  const QImage& store = *static_cast<QImage*>(device);
  const qreal ratio = store.devicePixelRatio();
  const QRect area(table->mapTo(&form, QPoint(0, 0)), table->size());
  QImage part = store.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
  part.setDevicePixelRatio(ratio);
  return part.convertToFormat(QImage::Format_RGB32);
}

// The table's image without what the side controls cover: they lie over the table as its
// siblings, on the screen but not in a paint of the table.
QImage WithoutControls(QImage image) {
  const qreal ratio = image.devicePixelRatio();
  QPainter painter(&image);
  painter.scale(1 / ratio, 1 / ratio);
  for (const Rect& r : {kScoreSheetRect, kTurnCaptionRect, kMoveLogRect}) {
    painter.fillRect(QRectF(r.Left * ratio, r.Top * ratio, (r.Right - r.Left) * ratio,
                            (r.Bottom - r.Top) * ratio),
                     Qt::black);
  }
  painter.end();
  return image;
}

// A full paint of a laid-out table on the felt, every picture whole in its order, as a frame of
// it looks.
QImage PaintedWhole(const LaidOutTable& table, qreal ratio) {
  QImage image(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kTableColor);
  QPainter painter(&image);
  PaintLaidOutTable(painter, table, QRegion(0, 0, kClientWidth, kClientHeight));
  painter.end();
  return image;
}

// The table as the window's frames left it on the screen, and as a whole paint of the game as
// it stands draws it; both without the side controls.
QImage ScreenTable(MotionWindow& w) { return WithoutControls(OnScreen(*w.form, w.Table())); }
QImage StillTable(MotionWindow& w) {
  return WithoutControls(RenderTable(w.State(), true, w.form->devicePixelRatio())
                             .convertToFormat(QImage::Format_RGB32));
}

// Lets the repaints that are due happen.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QTest::qWait(5);
}

const Movement* MovementTo(const TableMotion& motion, const LaidOutTable& end, TableThing thing,
                           int seat = 0) {
  for (const Movement& m : motion.Movements()) {
    if (m.target < 0) continue;
    const TablePlace& p = end.pictures[static_cast<std::size_t>(m.target)].place;
    if (p.thing == thing && (seat == 0 || p.seat == seat)) return &m;
  }
  return nullptr;
}

// The last card drawn in the present movements, the one that ends whole on its fan.
const Movement* LastDrawn(const TableMotion& motion, const LaidOutTable& end) {
  const Movement* last = nullptr;
  for (const Movement& m : motion.Movements()) {
    if (m.target >= 0 && m.from == kStockCardOrigin &&
        end.pictures[static_cast<std::size_t>(m.target)].place.thing == TableThing::kFanCard) {
      if (last == nullptr || m.startMs >= last->startMs) last = &m;
    }
  }
  return last;
}

struct JourneyCase {
  const char* what;
  // Plays the window up to the input whose movement is checked, makes that input and names
  // the movement; nullptr when the game never came to it.
  std::function<const Movement*(MotionWindow&)> reach;
};

void PrintTo(const JourneyCase& c, std::ostream* os) { *os << c.what; }

// Plays until the predicate holds of the state, finishing each movement, within a bound.
bool PlayUntil(MotionWindow& w, const std::function<bool(const GameState&)>& ready) {
  for (int input = 0; input < 3000; ++input) {
    if (ready(w.State())) return true;
    if (!w.State().RoundActive && !w.form->Game().sheet.Visible) return false;
    w.Click(w.NextClick());
    w.ShowAt(w.now + 1000);
  }
  return false;
}

class Journey : public ::testing::TestWithParam<JourneyCase> {};

TEST_P(Journey, ACardIsAtItsStartMidwayBetweenAndAtItsEndOnTheScreen) {
  const JourneyCase& c = GetParam();
  MotionWindow w(kFirstSecond);
  w.form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
  ASSERT_EQ(w.form->devicePixelRatio(), TestRatio());
  const Movement* found = c.reach(w);
  ASSERT_NE(found, nullptr) << "the game of the chosen second never came to it";
  const Movement m = *found;
  const LaidOutTable end = w.Laid();
  const qint64 began = w.now;
  // Each of the three moments, as the window paints it.
  const auto check = [&](int t, const char* when, const std::function<void(Point)>& where) {
    w.ShowAt(began + t);
    const MovingPlace place = PlaceAt(m, t);
    ASSERT_TRUE(place.drawn) << when;
    where(place.at);
    // Within its rounded corners, which show what lies beneath.
    const QRect inside = QRect(QPoint(0, 0), PictureSize(m.id)).adjusted(4, 4, -4, -4);
    EXPECT_TRUE(
        ShowsPicture(w.Table()->grab().toImage(), m.id, QPoint(place.at.x, place.at.y), inside))
        << when << " at " << place.at.x << "," << place.at.y;
  };
  check(m.startMs, "at the start", [&](Point at) { EXPECT_EQ(at, m.from); });
  check(m.startMs + m.durationMs / 2, "midway", [&](Point at) {
    EXPECT_NE(at, m.from);
    EXPECT_NE(at, m.to);
    EXPECT_LE(std::min(m.from.x, m.to.x), at.x);
    EXPECT_LE(at.x, std::max(m.from.x, m.to.x));
    EXPECT_LE(std::min(m.from.y, m.to.y), at.y);
    EXPECT_LE(at.y, std::max(m.from.y, m.to.y));
  });
  check(MotionEndMs(w.Motion()->Movements()), "at the end", [&](Point at) { EXPECT_EQ(at, m.to); });
  EXPECT_FALSE(w.Motion()->Moving());
  EXPECT_EQ(w.Laid().pictures, end.pictures);
}

// Starts a game and plays to Ann's first move of `kind`, which it makes.
bool MakeFirst(MotionWindow& w, MoveKind kind) {
  w.form->Game1Click();
  if (!PlayUntil(w, [kind](const GameState& g) {
        return g.RoundActive && HumanHoldsTurn(g) && SensibleMove(g).kind == kind;
      })) {
    return false;
  }
  w.Click(w.NextClick());
  return true;
}

const JourneyCase kJourneys[] = {
    {"Dealt",
     [](MotionWindow& w) {
       w.form->Game1Click();
       return LastDrawn(*w.Motion(), w.Laid());
     }},
    {"Played",
     [](MotionWindow& w) {
       return MakeFirst(w, MoveKind::PlayCard)
                  ? MovementTo(*w.Motion(), w.Laid(), TableThing::kPileTop)
                  : nullptr;
     }},
    {"Drawn",
     [](MotionWindow& w) {
       return MakeFirst(w, MoveKind::Draw) ? LastDrawn(*w.Motion(), w.Laid()) : nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cards, Journey, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.what); });

// The frames repaint only what changes, and yet the screen is at every frame what a whole paint
// of that frame shows, and at the end what the table without motion shows.
TEST(MotionOnScreen, EveryFrameLeavesTheScreenAsAWholePaintOfItAndTheEndAsTheTableItself) {
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "reads the backing store";
  MotionWindow w(kFirstSecond);
  w.form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
  const qreal ratio = w.form->devicePixelRatio();
  ASSERT_EQ(ratio, TestRatio());
  w.form->Game1Click();
  int frames = 0;
  for (int input = 0; input < 40 && w.State().RoundActive; ++input) {
    const qint64 began = w.now;
    while (w.Motion()->Moving()) {
      Settle();
      const LaidOutTable* frame = w.Motion()->MovingTable();
      ASSERT_NE(frame, nullptr);
      ASSERT_EQ(ScreenTable(w), WithoutControls(PaintedWhole(*frame, ratio)))
          << "input " << input << " at " << w.now - began << " ms";
      ++frames;
      w.ShowAt(w.now + 16);
    }
    Settle();
    ASSERT_EQ(ScreenTable(w), StillTable(w)) << "after input " << input;
    w.Click(w.NextClick());
  }
  EXPECT_GT(frames, 40);
}

// With hints on, a deal that ends in the human's turn outlines each card the human may lay only
// once that card has arrived in the fan, and the new suit icon shows only once its queen has.
TEST(MotionOnScreen, HintOutlinesWaitForTheCardsTheyOutline) {
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "reads the backing store";
  MotionWindow w(kFirstSecond);
  w.form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
  w.form->findChild<QAction*>("Hints")->setChecked(true);
  const qreal ratio = w.form->devicePixelRatio();
  // A pixel of an outline's ring: the middle of its top band.
  auto ringPixel = [&](const HintOutline& o) {
    const QImage screen = OnScreen(*w.form, w.Table());
    return QColor(screen.pixel(QPointF(((o.rect.Left + o.rect.Right) / 2) * ratio,
                                       (o.rect.Top + 0.5) * ratio)
                                   .toPoint()));
  };
  w.form->Game1Click();
  for (int input = 0; input < 400; ++input) {
    std::vector<HintOutline> cards;
    for (const HintOutline& o : HintOutlines(SituationOf(w.form->Game()))) {
      if (o.place.thing == TableThing::kFanCard) cards.push_back(o);
    }
    if (!w.lastRecord.All<RoundDealt>().empty() && w.Motion()->Moving() && !cards.empty()) {
      const qint64 began = w.now;
      w.ShowAt(began);
      Settle();
      // An outline is orange, or magenta on the card the hint names.
      auto ringed = [&](const HintOutline& o) {
        const QColor c = ringPixel(o);
        return c == kHintColor || c == kAdviceColor;
      };
      for (const HintOutline& o : cards) {
        EXPECT_FALSE(ringed(o)) << "card " << o.place.card << " before it is dealt";
      }
      w.ShowAt(began + MotionEndMs(w.Motion()->Movements()));
      Settle();
      EXPECT_FALSE(w.Motion()->Moving());
      for (const HintOutline& o : cards) {
        EXPECT_TRUE(ringed(o)) << "card " << o.place.card << " once it is dealt";
      }
      return;
    }
    w.ShowAt(w.now + 1000);
    Settle();
    w.Click(w.NextClick());
  }
  FAIL() << "no deal ended in the human's turn with a card to lay";
}

// The cards' journeys and the frames on a screen of twice the pixels, in a child process.
TEST(MotionAt2x, TheJourneysAndTheFramesHoldToo) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_SCALE_FACTOR", "2");
  env.insert("VISTRA_TEST_RATIO", "2");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=Cards/Journey.*:MotionOnScreen.*"});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 5 tests")) << out.toStdString();
}

// An input of each kind during a movement: what moved is at its end first, and the input then
// acts on the end state, so the game goes exactly as with the motion off.
struct InputCase {
  const char* what;
  std::function<void(MotionWindow&)> give;
};

TEST(MotionAndInput, AnInputDuringAMovementEndsItFirstAndTheGameGoesAsWithoutMotion) {
  MotionWindow moving(kFirstSecond);
  MotionWindow still(kFirstSecond);
  still.Animation()->setChecked(false);
  for (MotionWindow* w : {&moving, &still}) {
    w->form->show();
    ASSERT_TRUE(vistra::patient::WaitExposed(w->form.get()));
  }
  moving.form->Game1Click();
  still.form->Game1Click();
  int caught = 0;
  // Rounds and the deals between them, until the game is settled.
  for (int input = 0; input < 1500 && !moving.State().GameOver; ++input) {
    ASSERT_EQ(moving.State(), still.State()) << "input " << input;
    // Never a frame: every input comes while the last one's movements have just begun.
    ASSERT_FALSE(still.Motion()->Moving());
    const bool wasMoving = moving.Motion()->Moving();
    const LaidOutTable end = moving.Laid();
    const QPoint at = still.NextClick();
    // A press anywhere ends what moves, so the window without motion is clicked first.
    still.Click(at);
    moving.Click(at);
    if (wasMoving) {
      ++caught;
      // The new movements start from where the old ones ended.
      EXPECT_EQ(moving.Motion()->Movements(), TableMovements(moving.lastRecord, end, moving.Laid()))
          << input;
    }
  }
  EXPECT_EQ(moving.State(), still.State());
  EXPECT_TRUE(moving.State().GameOver) << "the game was played to its end";
  EXPECT_GT(caught, 100);
}

TEST(MotionAndInput, AKeyATickOrAPressEndsWhatMovesAtOnce) {
  const InputCase cases[] = {
      {"a key", [](MotionWindow& w) { QTest::keyClick(w.form.get(), Qt::Key_A); }},
      {"a tick of the turn timer", [](MotionWindow& w) { w.form->TurnTimerTick(); }},
      {"a press of the right button",
       [](MotionWindow& w) { QTest::mousePress(w.Table(), Qt::RightButton, {}, QPoint(5, 5)); }},
      {"the item switched off", [](MotionWindow& w) { w.Animation()->setChecked(false); }},
  };
  for (const InputCase& c : cases) {
    MotionWindow w(kFirstSecond);
    w.form->show();
    ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
    w.form->Game1Click();
    ASSERT_TRUE(w.Motion()->Moving()) << c.what;
    const GameState dealt = w.State();
    const LaidOutTable end = w.Laid();
    c.give(w);
    // What moved is at its end; what the input itself changed (a tick may step a computer)
    // moves on from there.
    if (w.State() == dealt) {
      EXPECT_FALSE(w.Motion()->Moving()) << c.what;
      EXPECT_FALSE(w.Motion()->Timer().isActive()) << c.what;
    } else {
      EXPECT_EQ(w.Motion()->Movements(), TableMovements(w.lastRecord, end, w.Laid())) << c.what;
    }
  }
}

TEST(MotionTimer, RunsAtTheScreensFrameRateOnlyWhileSomethingMoves) {
  MotionWindow w(kFirstSecond);
  w.form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
  EXPECT_FALSE(w.Motion()->Timer().isActive()) << "nothing moves on the idle screen";
  w.form->Game1Click();
  ASSERT_TRUE(w.Motion()->Moving());
  EXPECT_TRUE(w.Motion()->Timer().isActive());
  const qreal hz = w.form->screen()->refreshRate();
  EXPECT_EQ(w.Motion()->Timer().interval(), qRound(1000.0 / (hz > 1 ? hz : 60.0)));
  EXPECT_EQ(w.Motion()->Timer().timerType(), Qt::PreciseTimer);
  w.ShowAt(MotionEndMs(w.Motion()->Movements()) - 1);
  EXPECT_TRUE(w.Motion()->Timer().isActive());
  w.ShowAt(MotionEndMs(w.Motion()->Movements()));
  EXPECT_FALSE(w.Motion()->Moving());
  EXPECT_FALSE(w.Motion()->Timer().isActive());
}

TEST(AnimationItem, IsCheckedAtStartAndOffTheTablePaintsAsItStands) {
  MotionWindow w(kFirstSecond);
  QAction* item = w.Animation();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Animation");
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());
  item->trigger();  // as a click on the item does
  EXPECT_FALSE(item->isChecked());
  w.form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
  const bool readable = QGuiApplication::platformName() == "offscreen";
  w.form->Game1Click();
  for (int input = 0; input < 60 && w.State().RoundActive; ++input) {
    EXPECT_FALSE(w.Motion()->Moving()) << input;
    EXPECT_FALSE(w.Motion()->Timer().isActive()) << input;
    EXPECT_EQ(w.Table()->Moving(), nullptr);
    if (readable) {
      Settle();
      ASSERT_EQ(ScreenTable(w), StillTable(w)) << "after input " << input;
    }
    w.Click(w.NextClick());
  }
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  w.Click(w.NextClick());
  EXPECT_TRUE(w.Motion()->Moving()) << "back on, the next input moves again";
}

}  // namespace
}  // namespace vistra
