// The screen reader against tables painted by the game's own painter, long overlapping fans
// included, and the rules the test checks the ratings with.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "engine/table/table_geometry.h"
#include "tests/e2e/rules_oracle.h"
#include "tests/e2e/screen_reader.h"
#include "tests/support/qt_app_environment.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"

namespace vistra::e2e {
namespace {

// Googletest takes ownership of this object and sets it up before the first test runs. Registering
// it in a namespace-scope initialiser gets it in before main starts the tests.
testing::Environment* const kQt = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

// The new image holds undefined pixels, so the region passed covers the whole client area. The
// painter has to end before the image is returned, since an image should not be handed on while a
// painter is still active on it.
QImage Paint(const GameState& g, bool sheet = true) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintTable(painter, g, sheet, QRegion(0, 0, kClientWidth, kClientHeight));
  painter.end();
  return image;
}

// Cards go into slots 1 to count, and slot 0 is left alone. A shorter second deal leaves the old
// codes in the higher slots: dealing {} just sets the count to 0.
void Deal(GameState& g, int seat, std::vector<int> cards) {
  g.HandCount[seat] = static_cast<int>(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) g.Hands[seat][i + 1] = cards[i];
}

// The pile counts from 1 as well, so with five discards the top card is Discard[5]. A test that
// wants another top card overwrites that slot.
GameState Round(int top, int turnSeat) {
  GameState g;
  g.PlayerCount = 3;
  g.SeatRecord = {0, 3, 0, 1, 3};
  g.RoundActive = 1;
  g.TurnMarker[turnSeat] = 1;
  g.DeckCount = 10;
  g.DiscardCount = 5;
  g.Discard[5] = top;
  return g;
}

// A local static is built on the first call, which comes from inside a test and so after the Qt
// environment is up. It also outlives every ScreenReader made here, which matters because the
// reader keeps a reference to the book.
const PictureBook& Book() {
  static const PictureBook book;
  return book;
}

TEST(ScreenReader, TheCardShapeCoversEveryCard) {
  const QImage& shape = Book().CardShape();
  for (int id = 1; id <= 37; ++id) {
    const QImage& card = Book().Picture(id);
    ASSERT_EQ(card.size(), shape.size());
    for (int y = 0; y < shape.height(); ++y) {
      for (int x = 0; x < shape.width(); ++x) {
        if (qAlpha(card.pixel(x, y)) != 0) {
          ASSERT_EQ(qAlpha(shape.pixel(x, y)), 255) << "card " << id << " at " << x << "," << y;
        }
      }
    }
  }
  // The loops above would also pass if all the pictures were blank; this pixel proves the shape
  // has some opaque content.
  EXPECT_EQ(qAlpha(shape.pixel(35, 48)), 255);
}

// Seat 1's cards are read by code, but during a round the other seats show no faces, so just their
// counts are checked.
TEST(ScreenReader, ReadsARoundInPlay) {
  GameState g = Round(/*top=*/14, /*turnSeat=*/1);
  Deal(g, 1, {2, 11, 20, 29, 34});
  Deal(g, 2, {5, 6, 7});
  Deal(g, 3, {8, 9, 10, 12});
  g.OrderedSuit = 3;
  const TableRead read = ScreenReader(Book()).Read(Paint(g), 3);
  EXPECT_EQ(read.markerSeat, 1);
  EXPECT_EQ(read.portrait, 1000);
  EXPECT_EQ(read.orderedSuit, 3);
  EXPECT_EQ(read.top, 14);
  EXPECT_FALSE(read.faces);
  EXPECT_EQ(read.fans[1].cards, (std::vector<int>{2, 11, 20, 29, 34}));
  EXPECT_EQ(read.fans[2].count, 3);
  EXPECT_EQ(read.fans[3].count, 4);
  EXPECT_EQ(read.fans[4].count, 0);
}

TEST(ScreenReader, ReadsTheComputersTurnFrameAndMarker) {
  for (int seat : {2, 3}) {
    GameState g = Round(30, seat);
    Deal(g, 1, {1});
    Deal(g, 2, {2, 3});
    Deal(g, 3, {4, 5});
    const TableRead read = ScreenReader(Book()).Read(Paint(g), 3);
    EXPECT_EQ(read.markerSeat, seat);
    // Round gives seat 2 record 0 and seat 3 record 1, so the expected pictures are 1002 and 1004.
    EXPECT_EQ(read.portrait, 1002 + 2 * g.SeatRecord[seat]);
    EXPECT_EQ(read.orderedSuit, 0);
  }
}

// Between rounds every hand shows its faces, and long fans lie over one another: seat 2's
// reaches down over seat 1's left end, seat 3's reaches left over seat 2's top.
TEST(ScreenReader, ReadsEveryHandBetweenRoundsThroughOverlaps) {
  // The three groups share no card: seat 1 holds 1 to 18, seat 2 holds 19 to 32, and the top card
  // becomes 33 below. A code read from the wrong fan would therefore show up as a mismatch.
  GameState g = Round(25, 1);
  g.TurnMarker = {};
  g.RoundActive = 0;
  auto run = [](int from, int count) {
    std::vector<int> cards;
    for (int c = from; c < from + count; ++c) cards.push_back(c);
    return cards;
  };
  // Seat 1's 18 cards start at x = 70, under seat 2's 14, which reach down to y = 350.
  Deal(g, 1, run(1, 18));
  Deal(g, 2, run(19, 14));
  Deal(g, 3, {});
  g.Discard[5] = 33;
  const TableRead first = ScreenReader(Book()).Read(Paint(g), 3);
  EXPECT_TRUE(first.faces);
  EXPECT_EQ(first.portrait, 1005);  // seat 3 (Vadim) went out
  EXPECT_EQ(first.top, 33);
  EXPECT_EQ(first.fans[3].count, 0);
  EXPECT_EQ(first.fans[2].cards, run(19, 14));
  // Only the first card's strip lies under seat 2; what shows of it below fits several faces.
  std::vector<int> seen = run(1, 18);
  seen[0] = 0;
  EXPECT_EQ(first.fans[1].cards, seen);
  EXPECT_FALSE(first.fans[1].complete());

  // Seat 3's 17 cards start at x = 77, over the top of seat 2's 8, which reach up to y = 130.
  Deal(g, 1, run(1, 10));
  Deal(g, 2, {});
  Deal(g, 3, run(11, 17));
  Deal(g, 2, run(28, 8));
  g.HandCount[2] = 8;
  g.Discard[5] = 36;
  // Seat 1's slots still hold codes 1 to 10, but a count of 0 makes the hand empty, which is how a
  // seat goes out here.
  g.HandCount[1] = 0;
  const TableRead second = ScreenReader(Book()).Read(Paint(g), 3);
  EXPECT_EQ(second.portrait, 1001);  // the human went out
  EXPECT_EQ(second.fans[3].cards, run(11, 17));
  EXPECT_EQ(second.fans[2].count, 8);
  EXPECT_TRUE(second.fans[2].complete());
  EXPECT_EQ(second.fans[1].count, 0);
}

TEST(ScreenReader, SeesTheControlsAndTheIdleFrames) {
  GameState g;
  const QImage idle = Paint(g, /*sheet=*/false);
  EXPECT_TRUE(ScreenReader(Book()).IdleFrames(idle, {0, 0, 0, 0, 0}));
  // Five cards move the place where seat 1's fan would start, so frames painted for empty hands
  // must not match these counts.
  EXPECT_FALSE(ScreenReader(Book()).IdleFrames(idle, {0, 5, 0, 0, 0}));
  g.HandCount[1] = 5;
  EXPECT_TRUE(ScreenReader(Book()).IdleFrames(Paint(g, false), {0, 5, 0, 0, 0}));
  const TableRead read = ScreenReader(Book()).Read(idle, 3);
  EXPECT_FALSE(read.gridVisible);
  EXPECT_FALSE(read.turnVisible);
  EXPECT_FALSE(read.logVisible);
  EXPECT_EQ(read.markerSeat, 0);
  QImage withPanel = idle;
  // The temporary painter ends with this statement, so the fill is complete before the image is
  // read. Painting detaches withPanel from the pixels it shares with idle.
  QPainter(&withPanel).fillRect(ToQRect(kTurnCaptionRect), Qt::white);
  EXPECT_TRUE(ScreenReader(Book()).Read(withPanel, 3).turnVisible);
}

// With 0 as the second argument the hand is a plain sum, duplicates included: 11 + 10 + 4 = 25 and
// 3 + 3 = 6. A lone 3 gives 20 or 40 instead when that argument is 25 or 7.
TEST(RulesOracle, HandPointsWithTheQueenRules) {
  EXPECT_EQ(HandPoints({}, 0, 7), -40);
  EXPECT_EQ(HandPoints({}, 0, 34), -20);
  EXPECT_EQ(HandPoints({}, 0, 33), 0);
  EXPECT_EQ(HandPoints({3}, 25, 1), 20);
  EXPECT_EQ(HandPoints({3}, 7, 1), 40);
  EXPECT_EQ(HandPoints({3, 3}, 0, 1), 6);
  EXPECT_EQ(HandPoints({0, 0, 0, 0}, 0, 1), 0);
  EXPECT_EQ(HandPoints({11, 10, 4}, 0, 1), 25);
}

// The arrays are indexed by seat, with slot 0 unused and seats beyond the count left at 0.
struct RoundCase {
  int seats;
  std::array<int, 5> before, points, totals, change;
  bool over;
};

// In the first case 90 + 10 is exactly 100, so the total drops to 0 and the change is +90, while
// 70 + 12 = 82 gives -12. In the second, 95 + 6 = 101 passes 100 and ends the game. The third has
// both in one round: seat 1 resets at 100 while seat 2 ends the game at 108.
TEST(RulesOracle, RoundsAndTheResetAtExactlyOneHundred) {
  const RoundCase cases[] = {
      {3, {0, 90, 70, 30}, {0, 10, 12, 0}, {0, 0, 82, 30}, {0, 90, -12, 0}, false},
      {2, {0, 95, 53}, {0, 6, 0}, {0, 101, 53}, {0, -6, 0}, true},
      {3, {0, 95, 98, 30}, {0, 5, 10, 0}, {0, 0, 108, 30}, {0, 95, -10, 0}, true},
  };
  for (const RoundCase& c : cases) {
    GameScore score;
    score.seats = c.seats;
    score.totals = c.before;
    EXPECT_EQ(score.AddRound(c.points), c.change);
    EXPECT_EQ(score.totals, c.totals);
    EXPECT_EQ(score.over, c.over);
  }
}

TEST(RulesOracle, Settlements) {
  struct Case {
    int seats;
    std::array<int, 5> totals, amounts;
  };
  // In the second case seat 1 gets 104 + 75 - 40 = 139. The tie at 50 still gives the two seats
  // different amounts, 120 and 50. In the last case the total of -20 adds nothing: the amount is
  // 110, not 130.
  const Case cases[] = {
      {2, {0, 101, 53}, {0, 101, 101}},
      {3, {0, 40, 104, 75}, {0, 139, 0, 75}},
      {3, {0, 0, 108, 30}, {0, 138, 0, 30}},
      {3, {0, 50, 50, 120}, {0, 120, 50, 0}},
      {2, {0, -20, 110}, {0, 110, 0}},
  };
  for (const Case& c : cases) {
    GameScore score;
    score.seats = c.seats;
    score.totals = c.totals;
    EXPECT_EQ(score.Settlement(), c.amounts);
  }
}

}  // namespace
}  // namespace vistra::e2e
