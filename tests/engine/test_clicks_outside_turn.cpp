/*
 * Drives OnTableClick while the human is not on turn and checks what the same click then means.
 * Between rounds it deals the next one, after a finished game it clears the table, on the idle
 * table it does nothing, and in a computer's turn it makes a step if click pacing is on. The
 * fixture keeps automatic pacing on unless a case changes it, so the timer's start appears among
 * the expected calls.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "tests/engine/table_click_fixture.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// Clicks when the human does not hold the turn: between rounds, after a game, in a computer's
// turn.

class BetweenRounds : public TableClicks, public ::testing::WithParamInterface<bool> {};

TEST_P(BetweenRounds, AClickDealsLedByTheSeatThatWentOut) {
  const bool clickPacing = GetParam();
  seam.pacing.manual = clickPacing;
  g.PlayerCount = 3;
  SetHand(g, 1, {C(Ace)});
  // The empty hand is what marks seat 2 as the one that went out and so leads the next round.
  SetHand(g, 2, {});
  SetHand(g, 3, {D(Six), D(Seven)});
  // The last row agrees with the hands left: the ace counts 11, the six and seven together 13.
  t.sheet = ScoreSheet{{"Ann", "Egor", "Nina"}, {{0, 0, 0}, {11, 0, 13}}, true};
  // Seat 2 leads with the ten of hearts; seat 3 can answer only with the eight of hearts.
  seam.randomScript = ShuffleScriptFor(DeckForDeal(
      3, {{2, {S(Eight), S(Jack), S(King), H(Ten)}}, {3, {C(Nine), D(Nine), S(Nine), H(Eight)}}}));
  // The point hits no target, so the deal does not depend on where the click lands.
  Click(kOffTable);
  const Calls calls = seam.TakeOnly({"ClearLog", "LogMove", "StartTimer"});
  EXPECT_EQ(g.RoundActive, 1);
  // The deal: its log starts afresh, seat 2's first card, the timer armed.
  const Calls deal = {"ClearLog", "LogMove(2,10,4)", kTimer};
  if (clickPacing) {
    EXPECT_EQ(calls, Join({deal, {"LogMove(3,8,4)", kTimer}}))
        << "the same click makes seat 3's first step";
    EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
  } else {
    // Without click pacing seat 3 stays on turn and its step is left to the timer.
    EXPECT_EQ(calls, deal);
    EXPECT_EQ(CurrentSeat(g.TurnMarker), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(ClickPacing, BetweenRounds, ::testing::Bool());

TEST_F(TableClicks, AfterASettledGameTheFirstClickClearsTheTableAndLaterClicksDoNothing) {
  HumanTurn({H(Eight)}, {H(Ten)});
  SetHand(g, 2, {C(Ace)});
  t.sheet.Totals.push_back({60, 95});
  // The ace left in seat 2's hand adds 11 to its 95.
  ClickCard(H(Eight));  // out; seat 2 reaches 106
  ASSERT_EQ(g.GameOver, 1);
  seam.Take();
  Click(kOffTable);
  EXPECT_EQ(seam.Take(), (Calls{"Game1(1)", "Visible(StringGrid1,0)", "InvalidateTable"}));
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(g.GameOver, 0);
  EXPECT_FALSE(t.sheet.Visible);
  // The round is just as inactive as in BetweenRounds, but the sheet is hidden now, and a click no
  // longer deals.
  for (Point p : {kOffTable, kStock, kMarker, kSuitIcon, Point{200, kHandY}}) ExpectClickIgnored(p);
}

struct PacingCase {
  bool manual;
  bool automatic;
  bool steps;  // the click makes the computer's step
};

void PrintTo(const PacingCase& c, std::ostream* os) {
  *os << "manual " << c.manual << ", automatic " << c.automatic;
}

class ComputerOnTurn : public TableClicks, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(ComputerOnTurn, AClickMakesOneStepOnlyUnderClickPacing) {
  const PacingCase& c = GetParam();
  HumanTurn({C(King)}, {H(Ten)});
  // The test class's name hides the fixture's method of the same name, so the marker is set
  // directly.
  g.TurnMarker = {0, 0, 1, 0, 0};
  SetHand(g, 2, {C(Nine), H(Eight)});
  seam.pacing.manual = c.manual;
  seam.pacing.automatic = c.automatic;
  if (!c.steps) {
    // The stock is a telling target: on the human's turn a click there would draw a card.
    ExpectClickIgnored(kStock);
    return;
  }
  Click(kStock);
  // The eight of hearts goes on the ten of hearts, while the nine of clubs matches neither its
  // suit nor its rank. One card remains and the turn passes to the human.
  Calls expected = {"LogMove(2,8,4)",         "InvalidateArea(100,0)", "InvalidateArea(11,0)",
                    "InvalidateArea(2,0)",    "InvalidateArea(500,1)", "InvalidateArea(500,0)",
                    "InvalidateArea(1000,0)", "ShowTurnCaption(1)"};
  // The step arms the timer under automatic pacing even though the click, not the timer, made it.
  if (c.automatic) expected.push_back(kTimer);
  EXPECT_EQ(seam.Take(), expected);
  EXPECT_EQ(HandOf(g, 1), Hand{C(King)}) << "a click on the stock draws nothing for the human";
}

INSTANTIATE_TEST_SUITE_P(Pacing, ComputerOnTurn,
                         ::testing::Values(PacingCase{true, true, true},
                                           PacingCase{true, false, true},
                                           PacingCase{false, true, false},
                                           PacingCase{false, false, false}));

}  // namespace
}  // namespace vistra
