/*
 * Checks the pixel arithmetic of the card table: which rectangle an area code stands for, where a
 * given card of a hand lies and where the turn marker goes. Small builders make a GameState with
 * just the counts or marker a case needs, and the case tables feed these states to AreaRect and
 * FanCardOrigin and compare the results with literal coordinates. The later tests hold the
 * functions and the named constants against each other over a range of counts, so a change to one
 * side alone shows up.
 */
#include <climits>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/rules/table_area.h"
#include "engine/table/table_geometry.h"

namespace vistra {

// GoogleTest finds PrintTo through the namespace of the printed type, so the printers of Rect and
// Point stand outside the unnamed namespace. Moved inside, they would no longer be picked up for
// failure messages.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The seat indexes HandCount directly and counts from 1, so it must be a real seat. The count is
// stored unchecked, which lets the damaged-count test pass INT_MIN and INT_MAX through.
GameState WithHand(int seat, int count) {
  GameState g;
  g.PlayerCount = 4;
  g.HandCount[seat] = count;
  return g;
}

GameState WithPiles(int deckCount, int discardCount) {
  GameState g;
  g.PlayerCount = 2;
  g.DeckCount = deckCount;
  g.DiscardCount = discardCount;
  return g;
}

// Seat 0 leaves every marker entry alone, which gives a table with nobody on turn. The player
// count matters too, because the seat before seat 1 is the last one in play.
GameState WithTurn(int playerCount, int currentSeat) {
  GameState g;
  g.PlayerCount = playerCount;
  if (currentSeat != 0) g.TurnMarker[currentSeat] = 1;
  return g;
}

struct AreaCase {
  const char* what;
  GameState state;
  // The numbers 1 to 4 are both seats and the codes of those seats' hand areas; the other areas go
  // by their kArea constants.
  int area;
  // True asks for the rectangle painted in this state. False asks what to repaint when the state
  // has already changed, so the result must also cover what lay there before the move.
  bool forPaint;
  Rect expected;
};

// Sits beside AreaCase in the unnamed namespace, where the lookup for that type searches.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.what; }

class AreaRectTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaRectTest, GivesTheAreasRectangle) {
  const AreaCase& c = GetParam();
  EXPECT_EQ(AreaRect(c.state, c.area, c.forPaint), c.expected);
}

// The figures across fit half = (71 * n / 5 + 56) / 2 in whole numbers, with Left = 225 - half and
// Right = 226 + half: six cards give 85, then 70, so 155 to 296. Down, Top = 220 - (6 * n + 42)
// and Bottom = 224 + (6 * n + 42): six cards give 142 to 302. With forPaint false the hand counts
// one card more, so five cards left get the six-card rectangle and an empty hand gets the one-card
// one.
INSTANTIATE_TEST_SUITE_P(
    Fans, AreaRectTest,
    testing::Values(
        AreaCase{"seat 1 empty hand", WithHand(1, 0), 1, true, {197, 320, 254, 416}},
        AreaCase{"seat 1 one card", WithHand(1, 1), 1, true, {190, 320, 261, 416}},
        AreaCase{"seat 1 six cards", WithHand(1, 6), 1, true, {155, 320, 296, 416}},
        AreaCase{
            "seat 1 ten cards, Right past the fan", WithHand(1, 10), 1, true, {126, 320, 325, 416}},
        AreaCase{
            "seat 1 35 cards runs off the left", WithHand(1, 35), 1, true, {-51, 320, 502, 416}},
        AreaCase{"seat 1 after playing 6 -> 5 covers the six-card fan",
                 WithHand(1, 5),
                 1,
                 false,
                 {155, 320, 296, 416}},
        AreaCase{"seat 2 six cards", WithHand(2, 6), 2, true, {10, 142, 81, 302}},
        AreaCase{"seat 2 35 cards runs off top and bottom",
                 WithHand(2, 35),
                 2,
                 true,
                 {10, -32, 81, 476}},
        AreaCase{"seat 2 empty hand", WithHand(2, 0), 2, true, {10, 178, 81, 266}},
        AreaCase{"seat 2 after playing 6 -> 5", WithHand(2, 5), 2, false, {10, 142, 81, 302}},
        AreaCase{"seat 3 six cards", WithHand(3, 6), 3, true, {155, 40, 296, 136}},
        AreaCase{"seat 3 empty hand, invalidated", WithHand(3, 0), 3, false, {190, 40, 261, 136}},
        AreaCase{"seat 4 six cards", WithHand(4, 6), 4, true, {380, 142, 451, 302}},
        AreaCase{"seat 4 empty hand", WithHand(4, 0), 4, true, {380, 178, 451, 266}}));

// The strips grow leftwards from a fixed right end, one column per stock card (150 - 20 = 130) but
// one fewer for the pile, whose top card is not part of it (265 - 9 = 256). When repainting, a
// pile of one card means a restock, and both areas then reach from 36 columns left of that end to
// the far side of the card: 114 to 221 and 229 to 336.
INSTANTIATE_TEST_SUITE_P(
    Piles, AreaRectTest,
    testing::Values(
        AreaCase{"stock strip", WithPiles(20, 5), kAreaStock, true, {130, 180, 150, 276}},
        AreaCase{"empty stock strip has width 0",
                 WithPiles(0, 30),
                 kAreaStock,
                 true,
                 {150, 180, 150, 276}},
        AreaCase{"stock after a restock covers the widest strip",
                 WithPiles(23, 1),
                 kAreaStock,
                 false,
                 {114, 180, 221, 276}},
        AreaCase{"stock after a draw: four columns left of the edge",
                 WithPiles(20, 5),
                 kAreaStock,
                 false,
                 {126, 180, 130, 276}},
        AreaCase{
            "empty stock after a draw", WithPiles(0, 10), kAreaStock, false, {146, 180, 150, 276}},
        AreaCase{"one card on the pile: no strip",
                 WithPiles(23, 1),
                 kAreaDiscard,
                 true,
                 {265, 180, 265, 276}},
        AreaCase{"pile strip", WithPiles(20, 10), kAreaDiscard, true, {256, 180, 265, 276}},
        AreaCase{"pile after a restock covers the widest strip",
                 WithPiles(23, 1),
                 kAreaDiscard,
                 false,
                 {229, 180, 336, 276}},
        AreaCase{"pile after a play: strip plus two columns and the card",
                 WithPiles(20, 10),
                 kAreaDiscard,
                 false,
                 {254, 180, 336, 276}}));

// The icon and the portrait do not move, so both values of forPaint must give the same rectangle.
INSTANTIATE_TEST_SUITE_P(
    FixedAreas, AreaRectTest,
    testing::Values(
        AreaCase{"suit icon painted", WithTurn(4, 2), kAreaOrderedSuit, true, {228, 149, 257, 178}},
        AreaCase{
            "suit icon invalidated", WithTurn(4, 2), kAreaOrderedSuit, false, {228, 149, 257, 178}},
        AreaCase{"portrait painted", WithTurn(4, 2), kAreaPortrait, true, {560, 273, 624, 363}},
        AreaCase{
            "portrait invalidated", WithTurn(4, 2), kAreaPortrait, false, {560, 273, 624, 363}},
        // Codes that name no area, and a marker with nobody on turn, give nothing to repaint.
        AreaCase{"code 0", WithHand(1, 6), 0, true, {}},
        AreaCase{"code 5", WithHand(1, 6), 5, false, {}},
        AreaCase{"code 12", WithPiles(20, 5), 12, true, {}},
        AreaCase{"code 101", WithTurn(4, 2), 101, true, {}},
        AreaCase{"code 1001", WithTurn(4, 2), 1001, false, {}},
        AreaCase{"negative code", WithTurn(4, 2), -1, true, {}},
        AreaCase{"marker with no seat on turn", WithTurn(4, 0), kAreaTurnMarker, true, {}},
        AreaCase{
            "previous marker with no seat on turn", WithTurn(4, 0), kAreaTurnMarker, false, {}}));

// With forPaint true the area is the spot of the seat on turn; with false it is the spot the
// marker has just left. The previous seat wraps by player count: before seat 1 comes seat 2 of
// two, but seat 4 of four.
INSTANTIATE_TEST_SUITE_P(
    TurnMarker, AreaRectTest,
    testing::Values(AreaCase{"two players, seat 1 on turn",
                             WithTurn(2, 1),
                             kAreaTurnMarker,
                             true,
                             {209, 286, 241, 318}},
                    AreaCase{"two players, seat 1 on turn, previous is seat 2",
                             WithTurn(2, 1),
                             kAreaTurnMarker,
                             false,
                             {83, 204, 115, 236}},
                    AreaCase{"four players, seat 1 on turn",
                             WithTurn(4, 1),
                             kAreaTurnMarker,
                             true,
                             {209, 286, 241, 318}},
                    AreaCase{"four players, seat 1 on turn, previous is seat 4",
                             WithTurn(4, 1),
                             kAreaTurnMarker,
                             false,
                             {346, 204, 378, 236}},
                    AreaCase{"four players, seat 3 on turn",
                             WithTurn(4, 3),
                             kAreaTurnMarker,
                             true,
                             {209, 6, 241, 38}},
                    AreaCase{"four players, seat 3 on turn, previous is seat 2",
                             WithTurn(4, 3),
                             kAreaTurnMarker,
                             false,
                             {83, 204, 115, 236}},
                    AreaCase{"three players, seat 2 on turn, previous is seat 1",
                             WithTurn(3, 2),
                             kAreaTurnMarker,
                             false,
                             {209, 286, 241, 318}}));

TEST(TurnMarkerSpot, EachSeatHasItsSpotAndOtherSeatsNone) {
  // The parentheses keep the commas inside the braces from being read as further macro arguments.
  EXPECT_EQ(TurnMarkerSpot(1), (Rect{209, 286, 241, 318}));
  EXPECT_EQ(TurnMarkerSpot(2), (Rect{83, 204, 115, 236}));
  EXPECT_EQ(TurnMarkerSpot(3), (Rect{209, 6, 241, 38}));
  EXPECT_EQ(TurnMarkerSpot(4), (Rect{346, 204, 378, 236}));
  EXPECT_EQ(TurnMarkerSpot(0), Rect{});
  EXPECT_EQ(TurnMarkerSpot(5), Rect{});
}

TEST(AreaRect, DamagedCountsStayWithinACardArray) {
  // Counts no game can reach must neither overflow nor leave the array's room.
  EXPECT_EQ(AreaRect(WithHand(1, INT_MAX), 1, false),
            AreaRect(WithHand(1, kCardArrayRoom), 1, false));
  // A negative count acts as an empty hand.
  EXPECT_EQ(AreaRect(WithHand(2, INT_MIN), 2, true), AreaRect(WithHand(2, 0), 2, true));
  // Neither side has a pile of exactly one card, so both take the path of a draw and not that of a
  // restock.
  EXPECT_EQ(AreaRect(WithPiles(INT_MIN, INT_MAX), kAreaStock, false),
            AreaRect(WithPiles(0, kCardArrayRoom), kAreaStock, false));
  EXPECT_EQ(AreaRect(WithPiles(INT_MAX, INT_MIN), kAreaDiscard, true),
            AreaRect(WithPiles(kCardArrayRoom, 0), kAreaDiscard, true));
}

struct OriginCase {
  int seat;
  int count;
  // The card's place in the hand, counted from 1.
  int j;
  Point expected;
};

void PrintTo(const OriginCase& c, std::ostream* os) {
  *os << "seat " << c.seat << ", " << c.count << " cards, card " << c.j;
}

class FanCardOriginTest : public testing::TestWithParam<OriginCase> {};

TEST_P(FanCardOriginTest, PlacesTheCard) {
  const OriginCase& c = GetParam();
  EXPECT_EQ(FanCardOrigin(WithHand(c.seat, c.count), c.seat, c.j), c.expected);
}

// Card j lies j - 1 steps from the fan's first corner, 14 columns across for seats 1 and 3 or 12
// rows down for seats 2 and 4. The tenth of ten cards at seat 1 is at 126 + 9 * 14 = 252.
INSTANTIATE_TEST_SUITE_P(
    AllSeats, FanCardOriginTest,
    testing::Values(OriginCase{1, 6, 1, {155, 320}}, OriginCase{1, 6, 2, {169, 320}},
                    OriginCase{1, 6, 3, {183, 320}}, OriginCase{1, 6, 4, {197, 320}},
                    OriginCase{1, 6, 5, {211, 320}}, OriginCase{1, 6, 6, {225, 320}},
                    OriginCase{1, 10, 10, {252, 320}}, OriginCase{1, 35, 1, {-51, 320}},
                    OriginCase{2, 6, 1, {10, 142}}, OriginCase{2, 6, 2, {10, 154}},
                    OriginCase{2, 6, 3, {10, 166}}, OriginCase{2, 6, 4, {10, 178}},
                    OriginCase{2, 6, 5, {10, 190}}, OriginCase{2, 6, 6, {10, 202}},
                    OriginCase{2, 35, 1, {10, -32}}, OriginCase{3, 6, 1, {155, 40}},
                    OriginCase{3, 6, 6, {225, 40}}, OriginCase{4, 6, 1, {380, 142}},
                    OriginCase{4, 6, 6, {380, 202}}, OriginCase{4, 1, 1, {380, 172}}));

TEST(FanCardOrigin, NoSeatGivesTheOrigin) {
  // The hand belongs to seat 1 in both lines, so only the seat asked for is out of range and the
  // builder never writes to a seat that does not exist.
  EXPECT_EQ(FanCardOrigin(WithHand(1, 6), 0, 1), Point{});
  EXPECT_EQ(FanCardOrigin(WithHand(1, 6), 5, 1), Point{});
}

// The painted fan starts at Left (Top); across it ends at Right up to nine cards and short of
// it from ten on; down it always ends four rows above Bottom.
TEST(FanCardOrigin, FansFitTheirRectangles) {
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    for (int n = 1; n <= kDeckSize; ++n) {
      SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << n << " cards");
      const GameState g = WithHand(seat, n);
      // Only the painted rectangle can match the fan; the one for repainting is sized for an extra
      // card.
      const Rect r = AreaRect(g, seat, true);
      const Point first = FanCardOrigin(g, seat, 1);
      const Point last = FanCardOrigin(g, seat, n);
      EXPECT_EQ(first, (Point{r.Left, r.Top}));
      if (seat == 1 || seat == 3) {
        EXPECT_EQ(last.y, r.Top);
        if (n <= 9) {
          EXPECT_EQ(last.x + kCardWidth, r.Right);
        } else {
          // The rectangle widens by 71 / 5 = 14.2 columns a card and the fan by 14, so rounding
          // hides the difference at first. At ten cards the last face ends at 252 + 71 = 323 and
          // Right is 325; at 35 the gap is 6.
          EXPECT_GE(r.Right - (last.x + kCardWidth), 2);
        }
      } else {
        EXPECT_EQ(last.x, r.Left);
        EXPECT_EQ(last.y + kCardHeight, r.Bottom - 4);
      }
    }
  }
}

// The painter puts the stock's back and the pile's top card at the right end of their strips,
// the suit icon and the portrait at the top-left corners of their areas: the named places must
// agree with AreaRect for every count.
TEST(NamedPlaces, AgreeWithTheAreas) {
  for (int count = 0; count <= kDeckSize; ++count) {
    SCOPED_TRACE(testing::Message() << count << " cards");
    const Rect stock = AreaRect(WithPiles(count, 36 - count), kAreaStock, true);
    // Right must stay put as the count changes, even at zero, where the strip has no width.
    EXPECT_EQ((Point{stock.Right, stock.Top}), kStockCardOrigin);
    const Rect pile = AreaRect(WithPiles(36 - count, count), kAreaDiscard, true);
    EXPECT_EQ((Point{pile.Right, pile.Top}), kDiscardCardOrigin);
  }
  EXPECT_EQ(kStockCardRect, (Rect{150, 180, 221, 276})) << "where a click draws";
  // A different player count and seat from the case table's, since neither may shift these two
  // areas.
  EXPECT_EQ(AreaRect(WithTurn(2, 1), kAreaOrderedSuit, true), kSuitIconRect);
  EXPECT_EQ((Point{kSuitIconRect.Left, kSuitIconRect.Top}), kSuitIconOrigin);
  EXPECT_EQ(AreaRect(WithTurn(2, 1), kAreaPortrait, true), kPortraitRect);
  EXPECT_EQ((Point{kPortraitRect.Left, kPortraitRect.Top}), kPortraitOrigin);
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    const Rect spot = TurnMarkerSpot(seat);
    // The marker's picture is square, so a spot of another size would leave part of it unpainted
    // or not erased.
    EXPECT_EQ(spot.Right - spot.Left, kMarkerSize) << seat;
    EXPECT_EQ(spot.Bottom - spot.Top, kMarkerSize) << seat;
  }
}

}  // namespace
}  // namespace vistra
