#include <ostream>

#include <gtest/gtest.h>

#include "tests/engine/table_click_fixture.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// Where a click hits: the fan's cards and the other targets, at their edges.

struct HandClickCase {
  int cards;  // hand size
  int x;
  int y;
  int card;     // the card played, 0 for none
  bool inArea;  // the click lies in the hand's area (and so arms the timer)
};

void PrintTo(const HandClickCase& c, std::ostream* os) {
  *os << c.cards << " cards, (" << c.x << ", " << c.y << ")";
}

class HandHits : public TableClicks, public ::testing::WithParamInterface<HandClickCase> {};

TEST_P(HandHits, PlaysTheCardUnderTheClickOrNone) {
  const HandClickCase& c = GetParam();
  // Every card is playable and none has an effect beyond passing the turn.
  if (c.cards == 6) {
    HumanTurn({C(Ten), D(Ten), S(Ten), H(Eight), H(Nine), H(Jack)}, {H(Ten)});
  } else {
    HumanTurn({H(Eight)}, {H(Ten)});
  }
  const Hand hand = HandOf(g, 1);
  if (c.inArea) {
    EXPECT_EQ(FanCardAt(g, c.x), c.card);
  }
  const GameState before = g;
  OnInput(t, TableInput::ClickAt(c.x, c.y));
  const Calls calls = seam.Take();
  if (c.card != 0) {
    EXPECT_EQ(TopCard(g), hand[static_cast<std::size_t>(c.card - 1)]);
    EXPECT_EQ(g.HandCount[1], c.cards - 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), kTimer);
  } else {
    EXPECT_TRUE(g == before);
    EXPECT_EQ(calls, c.inArea ? Calls{kTimer} : Calls{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HandHits,
    ::testing::Values(
        // Six cards: Left 155, Right 296; each card owns the pixel where the next one begins.
        HandClickCase{6, 154, kHandY, 0, false}, HandClickCase{6, 155, kHandY, 1, true},
        HandClickCase{6, 169, kHandY, 1, true}, HandClickCase{6, 170, kHandY, 2, true},
        HandClickCase{6, 183, kHandY, 2, true}, HandClickCase{6, 184, kHandY, 3, true},
        HandClickCase{6, 225, kHandY, 5, true}, HandClickCase{6, 226, kHandY, 6, true},
        HandClickCase{6, 295, kHandY, 6, true}, HandClickCase{6, 296, kHandY, 0, true},
        HandClickCase{6, 297, kHandY, 0, false}, HandClickCase{6, 160, 319, 0, false},
        HandClickCase{6, 160, 320, 1, true}, HandClickCase{6, 160, 416, 1, true},
        HandClickCase{6, 160, 417, 0, false},
        // One card: Left 190, Right 261.
        HandClickCase{1, 189, kHandY, 0, false}, HandClickCase{1, 190, kHandY, 1, true},
        HandClickCase{1, 260, kHandY, 1, true}, HandClickCase{1, 261, kHandY, 0, true},
        HandClickCase{1, 262, kHandY, 0, false}));

enum class Target { Stock, Marker, SuitIcon };

struct TargetCase {
  Target target;
  int x;
  int y;
  bool hit;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  static const char* const kNames[] = {"stock", "marker", "suit icon"};
  *os << kNames[static_cast<int>(c.target)] << " (" << c.x << ", " << c.y << ")";
}

class TargetHits : public TableClicks, public ::testing::WithParamInterface<TargetCase> {};

// Each target is tried in a turn where a hit on it acts: a fresh turn for the stock, a turn
// after the draw for the marker, the human's own queen for the suit icon.
TEST_P(TargetHits, ActsOnlyInsideTheTargetWithoutItsLeftAndTopEdges) {
  const TargetCase& c = GetParam();
  switch (c.target) {
    case Target::Stock: HumanTurn({C(King)}, {H(Ten)}); break;
    case Target::Marker:
      HumanTurn({C(King)}, {H(Ten)});
      g.HasDrawn[1] = 1;
      break;
    case Target::SuitIcon:
      HumanTurn({C(King)}, {S(Queen)});
      g.HasPlayed[1] = 1;
      g.OrderedSuit = kSpades;
      break;
  }
  if (!c.hit) {
    ExpectClickIgnored({c.x, c.y});
    return;
  }
  Click({c.x, c.y});
  switch (c.target) {
    case Target::Stock: EXPECT_EQ(g.HandCount[1], 2); break;
    case Target::Marker: EXPECT_EQ(CurrentSeat(g.TurnMarker), 2); break;
    case Target::SuitIcon: EXPECT_EQ(g.OrderedSuit, kClubs); break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TargetHits,
    ::testing::Values(
        TargetCase{Target::Stock, 150, 230, false}, TargetCase{Target::Stock, 151, 230, true},
        TargetCase{Target::Stock, 221, 230, true}, TargetCase{Target::Stock, 222, 230, false},
        TargetCase{Target::Stock, 185, 180, false}, TargetCase{Target::Stock, 185, 181, true},
        TargetCase{Target::Stock, 185, 276, true}, TargetCase{Target::Stock, 185, 277, false},
        TargetCase{Target::Marker, 209, 300, false}, TargetCase{Target::Marker, 210, 300, true},
        TargetCase{Target::Marker, 241, 300, true}, TargetCase{Target::Marker, 242, 300, false},
        TargetCase{Target::Marker, 225, 286, false}, TargetCase{Target::Marker, 225, 287, true},
        TargetCase{Target::Marker, 225, 318, true}, TargetCase{Target::Marker, 225, 319, false},
        TargetCase{Target::SuitIcon, 228, 160, false}, TargetCase{Target::SuitIcon, 229, 160, true},
        TargetCase{Target::SuitIcon, 257, 160, true}, TargetCase{Target::SuitIcon, 258, 160, false},
        TargetCase{Target::SuitIcon, 240, 149, false}, TargetCase{Target::SuitIcon, 240, 150, true},
        TargetCase{Target::SuitIcon, 240, 178, true},
        TargetCase{Target::SuitIcon, 240, 179, false}));

}  // namespace
}  // namespace vistra
