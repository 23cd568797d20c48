/*
 * Checks how a computer seat picks a card and a suit, then how it takes its turn one step at a
 * time. The first tests call the choosing functions on bare hands; the rest lay out a round of two
 * in ComputerTest, with the human in seat 1 and the computer in seat 2, and make steps through
 * ComputerTurn or OnInput. RecordingSeam keeps the calls made to the outside as texts, and Take
 * hands them over and empties the list, so each check sees what happened since the last one.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/rules/computer.h"
#include "engine/rules/round.h"
#include "engine/rules/scoring.h"
#include "engine/table/table_input.h"
#include "tests/support/call_texts.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;
using Hand = std::vector<CardCode>;

struct ChoiceCase {
  const char* what;
  CardCode top;
  SuitCode ordered;
  Hand hand;
  Hand after;  // the card to play is last
};

TEST(ChooseComputerCard, PlaysBySixAndSevenRulesThenByChoiceValue) {
  // The six rule comes first: a six of the required suit goes if another card of that suit is in
  // hand, then the seven likewise. Otherwise the playable card of highest choice value goes, which
  // is not the rank: a nine has rank 0 and a queen 3, yet the nine goes first.
  const ChoiceCase cases[] = {
      {"the highest value, swapped with the last card",
       H(Ten),
       0,
       {S(Jack), H(Ace), C(Ten)},
       {S(Jack), C(Ten), H(Ace)}},
      {"equal values go to the earlier card",
       D(King),
       0,
       {S(King), C(King), H(Nine)},
       {H(Nine), C(King), S(King)}},
      {"a nine before a queen", H(King), 0, {H(Nine), C(Queen)}, {C(Queen), H(Nine)}},
      {"only queens: the first queen",
       H(Eight),
       0,
       {S(Queen), D(Queen), C(Nine)},
       {C(Nine), D(Queen), S(Queen)}},
      {"the six of the required suit with another of that suit",
       H(Ace),
       0,
       {S(Ace), H(Six), H(King)},
       {S(Ace), H(King), H(Six)}},
      {"no other heart: no six rule, the ace", H(Ace), 0, {H(Six), S(Ace)}, {H(Six), S(Ace)}},
      {"six rule keeps the others in order",
       H(King),
       0,
       {H(Six), H(Nine), H(Seven)},
       {H(Nine), H(Seven), H(Six)}},
      {"seven rule without a six", H(King), 0, {H(Seven), H(Nine)}, {H(Nine), H(Seven)}},
      {"six and seven alone: the seven counts as the other",
       H(King),
       0,
       {H(Six), H(Seven)},
       {H(Seven), H(Six)}},
      {"a six playable by rank only does not count",
       C(Six),
       0,
       {H(Six), H(Ten), C(Ace)},
       {H(Six), H(Ten), C(Ace)}},
      {"an ordered suit: its six with another of it",
       C(Queen),
       kDiamonds,
       {D(Six), H(Six), D(Nine)},
       {H(Six), D(Nine), D(Six)}},
      {"an ordered suit: nothing matches by rank",
       C(Queen),
       kDiamonds,
       {C(Ace), D(Nine), C(Ten)},
       {C(Ace), C(Ten), D(Nine)}},
      {"a queen of the suit counts as another card",
       S(Ten),
       0,
       {S(Six), S(Queen), H(Ace)},
       {S(Queen), H(Ace), S(Six)}},
  };
  for (const ChoiceCase& c : cases) {
    GameState g;
    SetCards(g.Discard, g.DiscardCount, {c.top});
    g.OrderedSuit = c.ordered;
    CardArray hand{};
    int n = 0;
    for (CardCode card : c.hand) hand[++n] = card;
    ChooseComputerCard(g, hand, n);
    // The whole order is compared because the two ways of choosing differ: the six rule shifts the
    // others up, {H6, H9, H7} to {H9, H7, H6}, while a choice by value swaps with the last card.
    EXPECT_EQ(Cards(hand, n), c.after) << c.what;
  }
}

TEST(ChooseOrderedSuit, TakesTheSuitOfTheLargestRankSumLowerSuitOnTies) {
  // In the first case spades sum to 11 + 4 = 15 against 10 + 2 = 12 for hearts. Nines count 0, so
  // a hand of nines ties all four suits at 0, as an empty hand does, and spades, the lowest, wins.
  const struct {
    Hand hand;
    SuitCode suit;
  } cases[] = {
      {{S(Ace), S(King), H(Ten), H(Jack)}, kSpades},
      {{C(Nine), H(Nine)}, kSpades},
      {{C(Ten), D(Ten)}, kClubs},
      {{D(Queen), D(Nine), H(Jack)}, kDiamonds},
      {{}, kSpades},
  };
  for (const auto& c : cases) {
    CardArray hand{};
    int n = 0;
    for (CardCode card : c.hand) hand[++n] = card;
    EXPECT_EQ(ChooseOrderedSuit(hand, n), c.suit);
  }
}

class ComputerTest : public ::testing::Test {
 protected:
  // The order of these members matters: t is built on seam, and g refers into t.
  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // Two players, seat 2 on turn with the given hand, pile and stock.
  void Lay(const Hand& hand, const Hand& pile, const Hand& stock) {
    g.PlayerCount = 2;
    g.SeatRecord = {0, 3, 0, 3, 3};
    InitScoreSheet(t);
    g.RoundActive = 1;
    // CurrentSeat takes the lowest flag, so this relies on seat 1's flag being clear, as it is in
    // a fresh fixture.
    g.TurnMarker[2] = 1;
    SetHand(g, 1, {C(Nine), C(Eight)});
    g.HandCount[2] = 0;
    for (CardCode c : hand) g.Hands[2][++g.HandCount[2]] = c;
    g.DiscardCount = 0;
    // The last card listed is the top of the pile, and in the stock it is the next one drawn.
    for (CardCode c : pile) g.Discard[++g.DiscardCount] = c;
    g.DeckCount = 0;
    for (CardCode c : stock) g.Deck[++g.DeckCount] = c;
    // Drops the calls made while laying out, so that a test sees those of its own steps.
    seam.Take();
  }
};

// Neither the nine of spades nor the ace of diamonds goes on the ten of hearts, so the seat draws.
// The six of hearts it gets would go, so the seat keeps the turn with HasDrawn set, and the next
// step plays it.
TEST_F(ComputerTest, AHelpfulDrawEndsTheStepAndThePlayComesNext) {
  Lay({S(Nine), D(Ace)}, {H(Ten)}, {S(Eight), H(Six)});
  ComputerTurn(t);
  EXPECT_EQ(HandOf(g, 2), (Hand{S(Nine), D(Ace), H(Six)}));
  EXPECT_EQ(g.HasDrawn[2], 1);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 2);
  EXPECT_EQ(seam.Take(), (Calls{"InvalidateArea(10,0)", "InvalidateArea(2,0)"}));
  ComputerTurn(t);
  EXPECT_EQ(TopCard(g), H(Six));
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 2) << "a six keeps the turn";
}

TEST_F(ComputerTest, CoveringItsOwnSixDrawsOneCardPerStepWithoutASkipLine) {
  Lay({}, {S(Ten), H(Six)}, {C(Eight), D(Ace), S(Nine), C(King)});
  g.HasPlayed[2] = 1;  // it laid the six of hearts as its last card
  for (int step = 1; step <= 3; ++step) {
    ComputerTurn(t);
    EXPECT_EQ(g.HandCount[2], step);
    // HasDrawn stays 0 here, unlike after an ordinary draw: a seat covering its own six may draw
    // again at the next step.
    EXPECT_EQ(g.HasDrawn[2], 0);
    EXPECT_EQ(CurrentSeat(g.TurnMarker), 2);
  }
  EXPECT_TRUE(seam.TakeOnly({"LogMove"}).empty());
  // The eight of clubs is still in the stock; nothing in hand covers the six of hearts yet.
  ComputerTurn(t);
  EXPECT_EQ(HandOf(g, 2), (Hand{C(King), S(Nine), D(Ace), C(Eight)}));
  // The stock ran out with the eight of clubs. A ten of hearts is put there by hand: the next step
  // draws it, and the one after lays it over the six, which ends the turn.
  g.Deck[++g.DeckCount] = H(Ten);
  ComputerTurn(t);
  ComputerTurn(t);
  EXPECT_EQ(TopCard(g), H(Ten));
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
}

// A step that draws and then skips: the draw did not help, or there was nothing to draw.
struct SkipCase {
  const char* what;
  Hand hand;
  Hand pile;
  Hand stock;
  bool ownSix;  // the seat laid the six on top and has to cover it
  Hand handAfter;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.what; }

class SkippingStep : public ComputerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkippingStep, DrawsLogsTheSkipAndPassesInTheSameStep) {
  const SkipCase& c = GetParam();
  Lay(c.hand, c.pile, c.stock);
  g.HasPlayed[2] = c.ownSix ? 1 : 0;
  ComputerTurn(t);
  // The stock and the hand are redrawn even when there was no card to draw. The skip line comes
  // before the calls of the pass, and all of it belongs to one step.
  EXPECT_EQ(seam.Take(),
            Join({{"InvalidateArea(10,0)", "InvalidateArea(2,0)", "LogMove(2,-1,-1)"}, PassTo(1)}));
  EXPECT_EQ(HandOf(g, 2), c.handAfter);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
  EXPECT_EQ(g.HasDrawn[2] + g.HasPlayed[2] + g.DrewNothing[2], 0) << "cleared as the turn left";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SkippingStep,
    ::testing::Values(
        SkipCase{"a useless draw",
                 {S(Nine), D(Ace)},
                 {H(Ten)},
                 {S(Eight), C(Six)},
                 false,
                 {S(Nine), D(Ace), C(Six)}},
        SkipCase{"no card to draw over its own six", {C(Nine)}, {H(Six)}, {}, true, {C(Nine)}},
        SkipCase{
            "no card to draw on an ordinary turn", {C(Nine)}, {H(Ten)}, {}, false, {C(Nine)}}));

// The ace of hearts goes on the ten by suit, and with two seats skipping the human brings the turn
// straight back to seat 2. The marker and the round flag are then set by hand to reach the two
// cases that stop the timer.
TEST_F(ComputerTest, TheTimerTickStopsOnTheHumansTurnOrOutsideARound) {
  Lay({S(Nine), H(Ace)}, {H(Ten)}, {S(Eight)});
  OnInput(t, TableInput::TimerTick());
  EXPECT_EQ(TopCard(g), H(Ace)) << "a computer on turn makes one step";
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 2) << "the ace skips the human";
  seam.Take();
  g.TurnMarker = {0, 1, 0, 0, 0};
  OnInput(t, TableInput::TimerTick());
  EXPECT_EQ(seam.Take(), (Calls{"StopTimer"}));
  g.TurnMarker = {0, 0, 1, 0, 0};
  g.RoundActive = 0;
  OnInput(t, TableInput::TimerTick());
  EXPECT_EQ(seam.Take(), (Calls{"StopTimer"}));
}

TEST_F(ComputerTest, ArmTurnTimerStartsOnlyUnderAutomaticPacingAndNeverStops) {
  ArmTurnTimer(t);
  EXPECT_TRUE(seam.Take().empty());
  seam.pacing = {true, 3500, false};
  ArmTurnTimer(t);
  EXPECT_EQ(seam.Take(), (Calls{"StartTimer(3500)"}));
}

struct ConfigClosedCase {
  const char* what;
  PacingSettings pacing;
  bool roundActive;
  int seatOnTurn;
  Calls expected;
};

void PrintTo(const ConfigClosedCase& c, std::ostream* os) { *os << c.what; }

class ConfigGameClosed : public ComputerTest,
                         public ::testing::WithParamInterface<ConfigClosedCase> {};

// Closing Configure Game arms the timer only where nothing else could move the game on.
TEST_P(ConfigGameClosed, ArmsTheTimerOnlyForAComputerOnTurnUnderAutomaticPacing) {
  const ConfigClosedCase& c = GetParam();
  Lay({S(Nine), H(Ace)}, {H(Ten)}, {S(Eight)});
  seam.pacing = c.pacing;
  g.RoundActive = c.roundActive ? 1 : 0;
  // Lay has put seat 2 on turn; the marker is cleared first so that only the seat of this case is
  // flagged.
  g.TurnMarker = {};
  g.TurnMarker[c.seatOnTurn] = 1;
  const GameState before = g;
  OnInput(t, TableInput::PacingChanged());
  EXPECT_EQ(seam.Take(), c.expected);
  EXPECT_TRUE(g == before) << "closing the dialog makes no step itself";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigGameClosed,
    ::testing::Values(
        ConfigClosedCase{
            "automatic, a computer on turn", {true, 700, false}, true, 2, {"StartTimer(700)"}},
        ConfigClosedCase{"automatic and by clicks, a computer on turn",
                         {true, 500, true},
                         true,
                         2,
                         {"StartTimer(500)"}},
        ConfigClosedCase{"by clicks only", {false, 700, true}, true, 2, {}},
        ConfigClosedCase{"automatic, the human on turn", {true, 700, false}, true, 1, {}},
        ConfigClosedCase{"automatic, between rounds", {true, 700, false}, false, 2, {}}));

// The ace of hearts could be played on this table, as the timer test shows, so it is the turn or
// the ended round that holds the step back. ComputerTurn does not stop the timer either; that
// comes with the tick in OnInput.
TEST_F(ComputerTest, NoStepInTheHumansTurnOrOutsideARound) {
  Lay({S(Nine), H(Ace)}, {H(Ten)}, {S(Eight)});
  g.TurnMarker = {0, 1, 0, 0, 0};
  GameState before = g;
  ComputerTurn(t);
  EXPECT_TRUE(g == before);
  g.TurnMarker = {0, 0, 1, 0, 0};
  g.RoundActive = 0;
  before = g;
  ComputerTurn(t);
  EXPECT_TRUE(g == before);
  EXPECT_TRUE(seam.Take().empty());
}

}  // namespace
}  // namespace vistra
