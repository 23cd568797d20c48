// The kept picture of what stands still while cards move: a frame painted with it has the pixels
// of the frame painted whole, where the copy fits and where it does not, and the picture follows
// the still part from one input to the next by repainting only what changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/picture_ids.h"
#include "engine/table_geometry.h"
#include "engine/table_layout.h"
#include "tests/support/painted_tables.h"
#include "tests/ui/window_test_support.h"
#include "ui/pictures.h"
#include "ui/still_table.h"
#include "ui/table_paint.h"

namespace vistra {
namespace {

using namespace vistra::testing;

constexpr QRect kClient(0, 0, kClientWidth, kClientHeight);

PlacedPicture Card(int id, int x, int y, int seat = 1, int card = 1) {
  return {id, {x, y}, {TableThing::kFanCard, seat, card}};
}

QImage Blank(qreal ratio) {
  QImage image(kClient.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  return image;
}

// The frame with every picture whole in its order, on the felt.
QImage Whole(const LaidOutTable& frame, const QRegion& dirty, qreal ratio) {
  QImage image = Blank(ratio);
  QPainter painter(&image);
  painter.setClipRegion(dirty);
  for (const QRect& r : dirty) painter.fillRect(r, kTableColor);
  PaintLaidOutTable(painter, frame, dirty);
  return image;
}

QImage WithStill(StillTable& still, const LaidOutTable& frame, const QRegion& dirty, qreal ratio) {
  QImage image = Blank(ratio);
  QPainter painter(&image);
  painter.setClipRegion(dirty);
  still.Paint(painter, frame, dirty);
  return image;
}

StillTable KeptFor(const LaidOutTable& table, qreal ratio) {
  StillTable still;
  still.Update(table, ratio);
  return still;
}

class StillTableAt : public ::testing::TestWithParam<qreal> {};

TEST_P(StillTableAt, ACardFlyingOverTheStillTableIsCopiedAndDrawnOnIt) {
  const qreal ratio = GetParam();
  const LaidOutTable table = TableLayout(DealtRound(), true);
  StillTable still = KeptFor(table, ratio);
  LaidOutTable frame = table;
  frame.pictures.push_back({S(Ace), {200, 200}, {TableThing::kPileTop}});  // in flight, on top
  const QRegion dirty = QRegion(190, 190, 90, 110) + QRegion(10, 140, 60, 60);
  EXPECT_EQ(WithStill(still, frame, dirty, ratio), Whole(frame, dirty, ratio));
  EXPECT_EQ(still.CopiedRects(), dirty.rectCount());
}

TEST_P(StillTableAt, WhereAStillCardLiesOnAMovingOneTheFrameIsPaintedWhole) {
  const qreal ratio = GetParam();
  LaidOutTable table;
  table.pictures = {Card(D(Nine), 100, 100, 1, 2)};
  StillTable still = KeptFor(table, ratio);
  // A card closing up beneath the still one, and a second area where nothing still covers it.
  LaidOutTable frame;
  frame.pictures = {Card(H(Eight), 80, 100, 1, 1), table.pictures[0]};
  const QRegion under(80, 100, 91, 96);
  EXPECT_EQ(WithStill(still, frame, under, ratio), Whole(frame, under, ratio));
  EXPECT_EQ(still.CopiedRects(), 0);
  const QRegion left(80, 100, 20, 96);
  EXPECT_EQ(WithStill(still, frame, left, ratio), Whole(frame, left, ratio));
  EXPECT_EQ(still.CopiedRects(), 1);
}

TEST_P(StillTableAt, AFrameThatLacksAStillPictureIsPaintedWhole) {
  const qreal ratio = GetParam();
  const LaidOutTable table = TableLayout(DealtRound(), true);
  StillTable still = KeptFor(table, ratio);
  LaidOutTable frame = table;
  frame.pictures.erase(frame.pictures.begin());
  const QRegion dirty(kClient);
  EXPECT_EQ(WithStill(still, frame, dirty, ratio), Whole(frame, dirty, ratio));
  EXPECT_EQ(still.CopiedRects(), 0);
}

// From one still part to the next, as inputs follow one another: a card gone from a fan, the
// marker elsewhere, a strip shorter, the sheet's portraits, and a table of another round.
TEST_P(StillTableAt, FollowsTheStillPartRepaintingOnlyWhatChanged) {
  const qreal ratio = GetParam();
  const LaidOutTable tables[] = {
      TableLayout(DealtRound(), true), TableLayout(HumanToMoveWithHeartsOrdered(), true),
      TableLayout(BetweenRoundsOfFour(), true), TableLayout(IdleAfterAGame(), true),
      TableLayout(SettledGame(), false), TableLayout(DealtRound(), true)};
  StillTable still;
  still.Update(tables[0], ratio);
  const int first = still.RepaintedRects();
  for (const LaidOutTable& table : tables) {
    LaidOutTable shorter = table;
    if (!shorter.pictures.empty()) shorter.pictures.pop_back();
    for (const LaidOutTable* next : {static_cast<const LaidOutTable*>(&shorter), &table}) {
      still.Update(*next, ratio);
      const QRegion everywhere(kClient);
      // The table itself, every picture of it still: the copy alone.
      ASSERT_EQ(WithStill(still, *next, everywhere, ratio), Whole(*next, everywhere, ratio));
    }
  }
  EXPECT_EQ(first, 1) << "made whole once";
  // A repeat of the same still part repaints nothing.
  const int before = still.RepaintedRects();
  still.Update(tables[5], ratio);
  EXPECT_EQ(still.RepaintedRects(), before);
}

INSTANTIATE_TEST_SUITE_P(Ratios, StillTableAt, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "At1x" : "At2x"; });

// At a ratio that is not whole nothing is kept, and every frame is painted whole.
TEST(StillTable, AtAFractionalRatioPaintsEveryFrameWhole) {
  const LaidOutTable table = TableLayout(DealtRound(), true);
  StillTable still;
  still.Update(table, 1.5);
  const QRegion dirty(kClient);
  EXPECT_EQ(WithStill(still, table, dirty, 1.5), Whole(table, dirty, 1.5));
  EXPECT_EQ(still.CopiedRects(), 0);
  EXPECT_EQ(still.RepaintedRects(), 0);
}

}  // namespace
}  // namespace vistra
