// The table's help on screen: the hint outlines as the table widget paints them at 1x and 2x,
// the cursor under the mouse and the tooltip, in situations laid out by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/table/table_help.h"
#include "tests/engine/turn_situations.h"
#include "tests/support/language_scope.h"
#include "tests/support/patient_waits.h"
#include "tests/ui/window_test_support.h"
#include "engine/rules/advice.h"
#include "ui/advice_words.h"
#include "ui/qt_geometry.h"
#include "ui/table_hints.h"
#include "ui/table_view.h"
#include "ui/table_words.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// The table widget over a table laid out by hand.
class HintedTable : public TurnSituations {
 protected:
  // The widget's own frame, at the screen's pixel ratio.
  QImage Grab() {
    return view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  TableView view{t};
  TableHints hints{view, t};

  // The outline of the move the strong player would make in the human's place, worked out here
  // from the rules' advice and the table's outlines.
  std::optional<HintOutline> NamedOutline() const {
    const std::optional<HumanAdvice> advice = AdviseHuman(g, t.sheet, t.memory);
    return advice ? AdviceOutline(SituationOf(t), advice->move) : std::nullopt;
  }
};

// The device pixels of a logical region.
QRegion InDevicePixels(const QRegion& logical, qreal ratio) {
  QRegion device;
  for (const QRect& r : logical) device += QRect(r.topLeft() * ratio, r.size() * ratio);
  return device;
}

// Run again in a child process at 2x (below).
class HintsPainted : public HintedTable, public ::testing::WithParamInterface<Situation> {};

TEST_P(HintsPainted, OnlyTheRingsOfThePlacesAClickActsOnChange) {
  Reach(GetParam());
  const QImage off = Grab();
  const qreal ratio = off.devicePixelRatio();
  EXPECT_EQ(ratio, qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")
                       ? qEnvironmentVariable("VISTRA_TEST_RATIO").toDouble()
                       : 1.0);
  // Hints off, the frame is the table as it has always been painted.
  EXPECT_TRUE(off == RenderTable(g, t.sheet.Visible, ratio));

  hints.SetOn(true);
  const QImage on = Grab();
  const std::vector<HintOutline> outlines = HintOutlines(SituationOf(t));
  const std::optional<HintOutline> named = NamedOutline();
  const QRegion rings = InDevicePixels(HintOutlineRegion(outlines), ratio);
  const QRegion inner = InDevicePixels(AdviceOutlineRegion(named), ratio);
  int ringPixels = 0;
  int innerPixels = 0;
  for (int y = 0; y < on.height(); ++y) {
    for (int x = 0; x < on.width(); ++x) {
      if (inner.contains(QPoint(x, y))) {
        ++innerPixels;
        ASSERT_EQ(on.pixel(x, y), kAdviceColor.rgb()) << x << ", " << y;
      } else if (rings.contains(QPoint(x, y))) {
        ++ringPixels;
        ASSERT_EQ(on.pixel(x, y), kHintColor.rgb()) << x << ", " << y;
      } else {
        ASSERT_EQ(on.pixel(x, y), off.pixel(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(ringPixels + innerPixels == 0, outlines.empty());
  // In the human's turn one of the outlined places is the named move's, its ring in the other
  // colour.
  EXPECT_EQ(named.has_value(), !outlines.empty());
  EXPECT_EQ(innerPixels == 0, !named.has_value());
  if (named) {
    EXPECT_NE(std::find(outlines.begin(), outlines.end(), *named), outlines.end());
  }
  EXPECT_EQ(hints.ShownAdvice(), named);
  // Each ring lies inside the part of its place that shows, so the place stays readable.
  for (const HintOutline& o : outlines) {
    const QRect shown = ToQRect(o.rect);
    const QRegion ring = HintOutlineRegion({o});
    EXPECT_TRUE(QRegion(shown).subtracted(ring) != QRegion(shown)) << "ring drawn";
    EXPECT_TRUE(ring.subtracted(QRegion(shown)).isEmpty()) << "ring outside its place";
    // The middle of the place is left as painted.
    const QPoint middle = shown.center() * ratio;
    EXPECT_EQ(on.pixel(middle), off.pixel(middle));
  }

  hints.SetOn(false);
  EXPECT_TRUE(Grab() == off);
}

INSTANTIATE_TEST_SUITE_P(Situations, HintsPainted,
                         ::testing::Values(Situation::TurnBegun, Situation::NothingPlayable,
                                           Situation::HasDrawn, Situation::OwnSix,
                                           Situation::OwnSixDrewNothing, Situation::OwnQueen,
                                           Situation::ComputerOnTurn, Situation::BetweenRounds,
                                           Situation::Idle),
                         [](const auto& info) { return std::string(SituationName(info.param)); });

TEST(HintsPaintedAt2x, EveryDevicePixelOfTheRingsAndNoOther) {
  ExpectPassedAt2x("Situations/HintsPainted.*:HintedTable.RingsFollow*", 10);
}

// The last card's ring goes round its whole face, the others' round their 14-pixel strips (in
// orange, or in magenta on the named move's card).
TEST_F(HintedTable, RingsFollowTheVisiblePartOfEachCard) {
  HumanTurn({H(Seven), C(King), H(Eight)}, {H(Ten)});
  hints.SetOn(true);
  const QImage on = Grab();
  const qreal r = on.devicePixelRatio();
  auto ringed = [&](int x, int y) {
    const QRgb p = on.pixel(QPoint(x, y) * r);
    return p == kHintColor.rgb() || p == kAdviceColor.rgb();
  };
  const Point first = FanCardOrigin(g, 1, 1);
  const Point last = FanCardOrigin(g, 1, 3);
  // Card 1's strip: both its side bands, and nothing of the ring on the king beside it.
  EXPECT_TRUE(ringed(first.x, first.y + 48));
  EXPECT_TRUE(ringed(first.x + kFanStepAcross - 1, first.y + 48));
  EXPECT_FALSE(ringed(first.x + kFanStepAcross + 1, first.y + 1));
  // Card 3's whole face.
  EXPECT_TRUE(ringed(last.x + kCardWidth - 1, last.y + 48));
  EXPECT_TRUE(ringed(last.x + 35, last.y + kCardHeight - 1));
}

// What hovering shows: the cursor and the tooltip, with hints on and off.
struct HoverCase {
  const char* name;
  Situation situation;
  Point at;
  Qt::CursorShape cursor;
  bool tipWithHints;
  bool tipWithoutHints;
};

class Hovered : public HintedTable, public ::testing::WithParamInterface<HoverCase> {
 protected:
  // The tooltip's label, at once and not after QToolTip's fading delay.
  static QWidget* TipLabel() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel")) return w;
    }
    return nullptr;
  }
  QString TooltipAfterHelpEvent(Point at) {
    if (QWidget* label = TipLabel()) label->hide();
    QHelpEvent help(QEvent::ToolTip, ToQPoint(at), view.mapToGlobal(ToQPoint(at)));
    QApplication::sendEvent(&view, &help);
    const QWidget* label = TipLabel();
    return label != nullptr && label->isVisible() ? QToolTip::text() : QString();
  }
};

TEST_P(Hovered, CursorAndTooltipFollowTheTable) {
  const HoverCase& c = GetParam();
  Reach(c.situation);
  view.show();
  hints.MouseAt(ToQPoint(c.at));
  EXPECT_EQ(view.cursor().shape(), c.cursor);
  // Hovering the named move's place tells why, in place of what the table says there.
  const std::optional<HintOutline> named = NamedOutline();
  const bool onNamed = named && ToQRect(named->rect).contains(ToQPoint(c.at));
  for (const bool on : {true, false}) {
    hints.SetOn(on);
    const QString tip = TooltipAfterHelpEvent(c.at);
    const QString said =
        on && onNamed ? AdviceWords::Tooltip(*AdviseHuman(g, t.sheet, t.memory), g)
                      : TableWords::Tooltip(TableTipAt(SituationOf(t), on, c.at.x, c.at.y));
    EXPECT_EQ(tip, said);
    EXPECT_EQ(!tip.isEmpty(), on ? c.tipWithHints || onNamed : c.tipWithoutHints)
        << "hints " << on;
  }
  QToolTip::hideText();
}

constexpr Point kFelt{420, 150};

INSTANTIATE_TEST_SUITE_P(
    Places, Hovered,
    ::testing::Values(
        HoverCase{"PlayableCard",
                  Situation::TurnBegun,
                  {kCard2, kHandY},
                  Qt::PointingHandCursor,
                  false,
                  false},
        HoverCase{
            "UnplayableCard", Situation::TurnBegun, {kCard1, kHandY}, Qt::ArrowCursor, true, false},
        HoverCase{"StockToDraw", Situation::TurnBegun, kStock, Qt::PointingHandCursor, false,
                  false},
        HoverCase{"StockDrawnAlready", Situation::HasDrawn, kStock, Qt::ArrowCursor, true, false},
        HoverCase{"MarkerBeforeADraw", Situation::TurnBegun, kMarker, Qt::ArrowCursor, true, false},
        HoverCase{"MarkerOverOwnSix", Situation::OwnSix, kMarker, Qt::ArrowCursor, true, false},
        HoverCase{"MarkerToPass", Situation::HasDrawn, kMarker, Qt::PointingHandCursor, false,
                  false},
        // The icon names the ordered suit, with hints or without.
        HoverCase{"SuitIconAfterOwnQueen", Situation::OwnQueen, kSuitIcon, Qt::PointingHandCursor,
                  true, true},
        HoverCase{"SuitIconOfAComputersQueen", Situation::ComputersQueen, kSuitIcon,
                  Qt::ArrowCursor, true, true},
        HoverCase{"FeltInTheTurn", Situation::TurnBegun, kFelt, Qt::ArrowCursor, false, false},
        HoverCase{"FeltUnderClickPacing", Situation::ComputerOnTurn, kFelt, Qt::PointingHandCursor,
                  true, true},
        HoverCase{"FeltOnTheTimer", Situation::ComputerOnTurnTimerOnly, kFelt, Qt::ArrowCursor,
                  false, false},
        HoverCase{"FeltBetweenRounds", Situation::BetweenRounds, kFelt, Qt::PointingHandCursor,
                  true, true},
        HoverCase{"FeltAfterTheGame", Situation::AfterTheGame, kFelt, Qt::PointingHandCursor, true,
                  true},
        HoverCase{"FeltIdle", Situation::Idle, kFelt, Qt::ArrowCursor, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The ordered suit's icon says whose queen ordered it: the player who laid the pile's top card,
// as the inputs' records tell it.
TEST_F(HintedTable, TheSuitIconNamesTheSuitAndWhoseQueenOrderedIt) {
  Reach(Situation::ComputersQueen);
  const QPoint icon = ToQPoint(kSuitIcon);
  EXPECT_EQ(hints.TooltipAt(icon), QString::fromUtf8("Заказаны червы."));
  InputRecord laid;
  laid.events.push_back(CardMoved{C(Queen), CardSpot::Hand(2, 3), CardSpot::Discard(4)});
  hints.Follow(laid);
  EXPECT_EQ(hints.TooltipAt(icon), QString::fromUtf8("Заказаны червы: дама игрока Egor."));
  {
    const LanguageScope english(Language::English);
    EXPECT_EQ(hints.TooltipAt(icon), "Ordered by Egor's queen: hearts.");
  }
  // A card drawn or a restock lays nothing on the pile; a new deal forgets who laid it.
  InputRecord drawn;
  drawn.events.push_back(CardMoved{H(Six), CardSpot::Stock(3), CardSpot::Hand(1, 4)});
  drawn.events.push_back(CardMoved{S(Six), CardSpot::Discard(1), CardSpot::Stock(1)});
  hints.Follow(drawn);
  EXPECT_EQ(hints.TooltipAt(icon), QString::fromUtf8("Заказаны червы: дама игрока Egor."));
  InputRecord dealt;
  dealt.events.push_back(RoundDealt{{}, 1});
  hints.Follow(dealt);
  EXPECT_EQ(hints.TooltipAt(icon), QString::fromUtf8("Заказаны червы."));
  // Off the icon the table says what it said.
  EXPECT_EQ(hints.TooltipAt(QPoint(420, 150)), QString());
}

// Collects the regions the table widget is asked to repaint.
class PaintRegions : public QObject {
 public:
  explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(HintedTable, TurningHintsOnOrOffRepaintsOnlyTheRings) {
  Reach(Situation::HasDrawn);
  view.show();
  ASSERT_TRUE(vistra::patient::WaitExposed(&view));
  QTest::qWait(20);
  PaintRegions regions(&view);
  const QRegion rings =
      HintOutlineRegion(HintOutlines(SituationOf(t))) + AdviceOutlineRegion(NamedOutline());
  ASSERT_FALSE(rings.isEmpty());
  for (const bool on : {true, false}) {
    regions.painted = QRegion();
    hints.SetOn(on);
    EXPECT_TRUE(vistra::patient::WaitUntil([&] { return !regions.painted.isEmpty(); }));
    EXPECT_EQ(regions.painted, rings) << "hints " << on;
  }
}

// A move under a still mouse: the outlines that go and come are repainted, and the cursor
// follows the table.
TEST_F(HintedTable, AMoveRepaintsTheRingsThatChangeAndTheCursorFollows) {
  Reach(Situation::TurnBegun);
  view.show();
  ASSERT_TRUE(vistra::patient::WaitExposed(&view));
  hints.SetOn(true);
  QTest::qWait(20);
  const QRegion before = HintOutlineRegion(HintOutlines(SituationOf(t)));
  hints.MouseAt(ToQPoint(kStock));
  EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
  PaintRegions regions(&view);
  Click(kStock);  // draws; the stock then refuses, the marker passes
  hints.Refresh();
  const QRegion after = HintOutlineRegion(HintOutlines(SituationOf(t)));
  ASSERT_NE(before, after);
  EXPECT_TRUE(vistra::patient::WaitUntil([&] { return !regions.painted.isEmpty(); }));
  EXPECT_TRUE(before.xored(after).subtracted(regions.painted).isEmpty());
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(hints.Shown(), HintOutlines(SituationOf(t)));
}

// A position where the move to make is beyond doubt: the queen of spades alone goes out for -40.
// Its card carries the second, magenta ring, and hovering it says so; hints off, neither shows.
TEST_F(HintedTable, TheNamedMoveCarriesASecondRingAndItsTooltipSaysWhy) {
  HumanTurn({S(Queen)}, {H(Ten)});
  view.show();
  hints.SetOn(true);
  const std::optional<HintOutline> named = hints.ShownAdvice();
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->move, Move::Play(1));
  const QImage on = Grab();
  const qreal r = on.devicePixelRatio();
  const QRect face = ToQRect(named->rect);
  const int y = face.center().y();
  // Magenta round the face, the stock (which may be drawn from) still orange, the middle as
  // painted.
  EXPECT_EQ(on.pixel(QPoint(face.left(), y) * r), kAdviceColor.rgb());
  EXPECT_EQ(on.pixel(QPoint(face.right(), y) * r), kAdviceColor.rgb());
  EXPECT_NE(on.pixel(QPoint(face.left() + kHintWidth, y) * r), kAdviceColor.rgb());
  const std::vector<HintOutline> outlines = hints.Shown();
  ASSERT_EQ(outlines.size(), 2U);
  const QRect stock = ToQRect(outlines[0] == *named ? outlines[1].rect : outlines[0].rect);
  EXPECT_EQ(on.pixel(stock.topLeft() * r), kHintColor.rgb());

  QHelpEvent help(QEvent::ToolTip, face.center(), view.mapToGlobal(face.center()));
  QApplication::sendEvent(&view, &help);
  EXPECT_EQ(QToolTip::text(),
            QString::fromUtf8("Совет: положить даму пик — выход на даме пик: минус 40 очков."));
  QToolTip::hideText();

  hints.SetOn(false);
  EXPECT_FALSE(hints.ShownAdvice().has_value());
  EXPECT_TRUE(Grab() == RenderTable(g, t.sheet.Visible, r));
}

}  // namespace
}  // namespace vistra
