/*
 * Checks the choices of seat 1, the human, at two levels against one table of what each situation
 * allows. The click tests bring the table into a situation, click a card, the stock, the marker or
 * the suit icon, and compare the game state and the calls recorded by the seam. The rule tests put
 * the same situations straight to the May functions, so the two levels cannot drift apart
 * unnoticed. Single scenarios then cover sequences the table cannot express, such as repeated
 * draws or an empty stock.
 */
#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/rules/human_moves.h"
#include "tests/engine/turn_situations.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// What the human's clicks do in its own turn, situation by situation, and the named rules that
// the clicks and the self-play bot share.

enum Action { kPlay, kDraw, kPass, kChangeSuit };
const char* const kActionNames[] = {"Play", "Draw", "Pass", "ChangeSuit"};

// The situations of the human's turn and, by columns play, draw, pass and change suit, what the
// turn allows in each.
struct TurnRow {
  Situation situation;
  // Indexed by Action, so the columns must keep the order of that enum.
  std::array<bool, 4> allowed;
};
// OwnSix reads like TurnBegun, but there a draw that gives a card leaves drawing open and passing
// closed, while after a plain draw it is the other way round.
constexpr TurnRow kAllowed[] = {
    {Situation::TurnBegun, {true, true, false, false}},
    {Situation::HasDrawn, {true, false, true, false}},
    {Situation::OwnSix, {true, true, false, false}},
    {Situation::OwnQueen, {false, false, true, true}},
    {Situation::OwnQueenOnOwnSix, {false, false, true, true}},
    {Situation::ComputersQueen, {true, true, false, false}},
};

std::array<bool, 4> AllowedIn(Situation s) {
  for (const TurnRow& row : kAllowed) {
    if (row.situation == s) return row.allowed;
  }
  // A situation without a row yields four times false, so the tests would expect a refusal of each
  // action.
  return {};
}

using TurnCase = std::tuple<Situation, Action>;

class Situations : public TurnSituations {
 protected:
  // A card of the hand that matches the pile, so that a refused play is refused by the turn's
  // rules and not because the card does not match.
  CardCode MatchingCard() const {
    // Hands count from 1, and hand 1 is the human's. The 0 returned when nothing matches is no
    // card, which the caller must rule out before clicking.
    for (int j = 1; j <= g.HandCount[1]; ++j) {
      if (IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit)) return g.Hands[1][j];
    }
    return 0;
  }
};

class HumanTurnTable : public Situations, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HumanTurnTable, AllowsExactlyWhatTheSituationAllows) {
  const auto [situation, action] = GetParam();
  Reach(situation);
  const CardCode card = MatchingCard();
  ASSERT_NE(card, 0);
  // Copied after the situation is reached and before the click, so a refused action can be shown
  // to change nothing and an allowed one is measured by its difference.
  const GameState before = g;
  switch (action) {
    case kPlay: ClickCard(card); break;
    case kDraw: Click(kStock); break;
    case kPass: Click(kMarker); break;
    case kChangeSuit: Click(kSuitIcon); break;
  }
  const Calls calls = seam.Take();
  if (!AllowedIn(situation)[action]) {
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(g == before);
    return;
  }
  switch (action) {
    case kPlay:
      EXPECT_EQ(TopCard(g), card);
      EXPECT_EQ(g.HandCount[1], before.HandCount[1] - 1);
      break;
    case kDraw:
      EXPECT_EQ(g.HandCount[1], before.HandCount[1] + 1);
      EXPECT_EQ(g.HasDrawn[1], 1);
      break;
    case kPass:
      // Passing is allowed in three of the six situations; after either of the queen rows the
      // human has played, so HumanPass gets false.
      EXPECT_EQ(calls, HumanPass(situation == Situation::HasDrawn))
          << "only a pass after a plain draw is a missed turn";
      EXPECT_EQ(CurrentSeat(g.TurnMarker), 2);
      break;
    case kChangeSuit:
      EXPECT_EQ(calls, Calls{"InvalidateArea(100,0)"});
      EXPECT_EQ(g.OrderedSuit, kClubs);
      break;
  }
}

// Both parameterised suites draw on this list. A new situation needs an entry here as well as a
// row in kAllowed; with the four actions the six situations make 24 click cases.
const auto kTurnSituations =
    ::testing::Values(Situation::TurnBegun, Situation::HasDrawn, Situation::OwnSix,
                      Situation::OwnQueen, Situation::OwnQueenOnOwnSix, Situation::ComputersQueen);

INSTANTIATE_TEST_SUITE_P(Situations, HumanTurnTable,
                         ::testing::Combine(kTurnSituations,
                                            ::testing::Values(kPlay, kDraw, kPass, kChangeSuit)),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           return std::string(SituationName(std::get<0>(info.param))) + "_" +
                                  kActionNames[std::get<1>(info.param)];
                         });

TEST_F(TableClicks, AfterTheHumansQueenEachIconClickOrdersTheNextSuitInACycle) {
  HumanTurn({S(Queen), C(King)}, {H(Ten)});
  ClickCard(S(Queen));
  EXPECT_EQ(g.OrderedSuit, kSpades);
  for (SuitCode next : {kClubs, kDiamonds, kHearts, kSpades}) {
    // Drops the calls made by playing the queen, so that the first icon click is compared by its
    // own single redraw.
    seam.Take();
    Click(kSuitIcon);
    EXPECT_EQ(g.OrderedSuit, next);
    EXPECT_EQ(seam.Take(), Calls{"InvalidateArea(100,0)"});
  }
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
}

TEST_F(TableClicks, OverItsOwnSixTheHumanDrawsAtEveryClickAndMayNotPass) {
  // The six cards of stock outlast the five draws, so the pass is refused while cards can still be
  // had.
  HumanTurn({H(Six), C(King)}, {H(Ten)}, {D(Ace), C(Jack), D(King), C(Eight), S(Jack), S(Eight)});
  ClickCard(H(Six));
  for (int drawn = 1; drawn <= 5; ++drawn) {
    Click(kStock);
    EXPECT_EQ(g.HandCount[1], 1 + drawn);
  }
  ExpectClickIgnored(kMarker);
}

// The eight of hearts is what keeps the hand open to clicks: with at least one playable card, a
// click on the wrong one is answered by the timer instead of being ignored.
TEST_F(TableClicks, AnUnplayableCardOnlyArmsTheTimerAndAnotherCardMayThenBePlayed) {
  HumanTurn({C(King), H(Eight)}, {H(Ten)});
  const GameState before = g;
  ClickCard(C(King));
  EXPECT_EQ(seam.Take(), Calls{kTimer});
  EXPECT_TRUE(g == before);
  ClickCard(H(Eight));
  EXPECT_EQ(TopCard(g), H(Eight));
}

TEST_F(TableClicks, WithNoPlayableCardTheHandIgnoresClicksSoTheHumanDrawsAndPasses) {
  HumanTurn({C(King), D(Nine)}, {H(Ten)});
  // Three pixels inside the left edge of the first card, so the click does land on the fan and is
  // refused for want of a playable card.
  ExpectClickIgnored({FanCardOrigin(g, 1, 1).x + 3, kHandY});
  ExpectClickIgnored(kMarker);
  Click(kStock);
  EXPECT_EQ(HandOf(g, 1), (Hand{C(King), D(Nine), C(Eight)}));
  seam.Take();
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
}

TEST_F(TableClicks, ASixLaidAsTheLastCardLeavesAnEmptyHandThatMustDraw) {
  // The stock is drawn from its end, so the eight of hearts comes first, and it goes on the six by
  // suit.
  HumanTurn({H(Six)}, {H(Ten)}, {D(Ace), H(Eight)});
  ClickCard(H(Six));
  EXPECT_EQ(seam.Take(), (Calls{"LogMove(1,6,4)", "InvalidateArea(100,0)", "InvalidateArea(11,0)",
                                "InvalidateArea(1,0)", kTimer}))
      << "no pass and no scoring";
  EXPECT_EQ(g.HandCount[1], 0);
  EXPECT_EQ(g.RoundActive, 1);
  ExpectClickIgnored(kMarker);
  Click(kStock);
  EXPECT_EQ(HandOf(g, 1), Hand{H(Eight)});
  ClickCard(H(Eight));
  EXPECT_EQ(g.RoundActive, 0) << "going out on the eight ends the round";
  EXPECT_EQ(t.sheet.Totals.size(), 2u);
}

// --- A stock that cannot give a card -------------------------------------------------------

TEST_F(TableClicks, ADrawThatFindsNoCardCountsAsTheDrawAndThePassIsAMissedTurn) {
  // The pile holds just its top card, which stays where it is, so there is nothing to rebuild the
  // stock from.
  HumanTurn({C(King)}, {H(Ten)}, {});
  Click(kStock);
  EXPECT_EQ(seam.Take(), (Calls{"InvalidateArea(10,0)", "InvalidateArea(1,0)"}));
  EXPECT_EQ(HandOf(g, 1), Hand{C(King)});
  EXPECT_EQ(g.HasDrawn[1], 1);
  EXPECT_EQ(g.DrewNothing[1], 1);
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
  // Passing clears both flags; a zero sum shows it for the two at once.
  EXPECT_EQ(g.HasDrawn[1] + g.DrewNothing[1], 0);
}

TEST_F(TableClicks, AnEmptyStockIsRebuiltFromThePileUnderItsTopForTheHumansDraw) {
  HumanTurn({C(King)}, {D(Eight), C(Eight), H(Ten)}, {});
  Click(kStock);
  EXPECT_EQ(Cards(g.Discard, g.DiscardCount), Hand{H(Ten)});
  ASSERT_EQ(g.HandCount[1], 2);
  ASSERT_EQ(g.DeckCount, 1);
  Hand rebuilt = {g.Hands[1][2], g.Deck[1]};
  // The rebuilt stock is shuffled, so either eight may be the one drawn; sorting makes the
  // comparison independent of that.
  std::sort(rebuilt.begin(), rebuilt.end());
  EXPECT_EQ(rebuilt, (Hand{C(Eight), D(Eight)}));
  EXPECT_EQ(g.HasDrawn[1], 1);
  EXPECT_EQ(g.DrewNothing[1], 0);
}

TEST_F(TableClicks, OverItsOwnSixAHumanWhoseDrawFindsNothingMayPassWithTheSkipLine) {
  HumanTurn({H(Six), C(King)}, {C(Six)}, {});
  ClickCard(H(Six));
  Click(kStock);  // rebuilds the stock from the six of clubs and takes it
  EXPECT_EQ(HandOf(g, 1), (Hand{C(King), C(Six)}));
  EXPECT_EQ(g.DrewNothing[1], 0);
  // The draw gave a card, so the duty to cover the six still stands.
  ExpectClickIgnored(kMarker);
  Click(kStock);  // nothing left anywhere
  EXPECT_EQ(g.HandCount[1], 2);
  EXPECT_EQ(g.DrewNothing[1], 1);
  seam.Take();
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
}

// The empty draw alone would make the pass a missed turn, as in the tests above; the queen played
// afterwards takes that away.
TEST_F(TableClicks, AQueenAfterADrawThatFoundNothingPassesWithoutTheSkipLine) {
  HumanTurn({S(Queen), C(King)}, {H(Ten)}, {});
  Click(kStock);
  ClickCard(S(Queen));
  seam.Take();
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(false)) << "the human played a queen, so no turn was missed";
}

class HumanMoveRules : public Situations, public ::testing::WithParamInterface<Situation> {};

TEST_P(HumanMoveRules, AnswerAsTheSituationTableDoes) {
  const Situation situation = GetParam();
  Reach(situation);
  // Listed in the order of Action, to match the columns returned by AllowedIn.
  const std::array<bool, 4> rules = {MayPlay(g), MayDraw(g), MayPass(g), MayChangeSuit(g)};
  EXPECT_EQ(rules, AllowedIn(situation));
  EXPECT_EQ(PassIsMissedTurn(g), situation == Situation::HasDrawn);
}

INSTANTIATE_TEST_SUITE_P(Situations, HumanMoveRules, kTurnSituations,
                         [](const ::testing::TestParamInfo<Situation>& info) {
                           return std::string(SituationName(info.param));
                         });

TEST_F(Situations, NoRuleAllowsAnythingOutsideTheHumansTurnOrARound) {
  Reach(Situation::TurnBegun);
  // Shows that play and draw are open first, so the refusals below come from moving the marker to
  // seat 2.
  ASSERT_TRUE(MayPlay(g) && MayDraw(g));
  g.TurnMarker = {0, 0, 1, 0, 0};
  EXPECT_FALSE(MayPlay(g) || MayDraw(g) || MayPass(g) || MayChangeSuit(g));
  g.TurnMarker = {0, 1, 0, 0, 0};
  // With the marker back at seat 1 and a card drawn, play and pass would be allowed in a running
  // round; ending the round is what closes them.
  g.HasDrawn[1] = 1;
  g.RoundActive = 0;
  EXPECT_FALSE(MayPlay(g) || MayDraw(g) || MayPass(g) || MayChangeSuit(g));
}

TEST_F(Situations, WithoutAPlayableCardThereIsNoPlayAndADrawThatFoundNothingLetsThePassOverASix) {
  HumanTurn({C(King), D(Nine)}, {H(Ten)});
  EXPECT_FALSE(MayPlay(g));
  g.HasPlayed[1] = 1;
  g.HasDrawn[1] = 1;
  // Together with HasPlayed this makes the six the human's own, which HasDrawn alone does not let
  // it pass over.
  SetCards(g.Discard, g.DiscardCount, {H(Six)});
  EXPECT_FALSE(MayPass(g)) << "the human's own six must be covered";
  g.DrewNothing[1] = 1;
  EXPECT_TRUE(MayPass(g));
  EXPECT_TRUE(PassIsMissedTurn(g));
}

// A click reads the top rank once, at its start; the rules judge by the rank they are handed.
TEST_F(Situations, TheRulesTakeTheTopRankTheyAreGiven) {
  // The queen stays on the pile throughout, so the differing answers come from the rank argument
  // alone.
  Reach(Situation::OwnQueen);
  EXPECT_TRUE(MayChangeSuit(g, kRankQueen));
  EXPECT_FALSE(MayChangeSuit(g, kRankTen));
  EXPECT_TRUE(MayPass(g, kRankQueen));
  EXPECT_FALSE(MayPass(g, kRankSix));
}

}  // namespace
}  // namespace vistra
