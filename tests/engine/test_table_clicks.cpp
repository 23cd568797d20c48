/*
 * Sends clicks to the card table and the new-game command and checks which of them act, and when.
 * A test lays out a position, usually with HumanTurn, clicks through the fixture's helpers, and
 * compares the game state and the seam's call log with what should follow. Taking the log also
 * empties it, so calls left by the set-up have to be taken before the click under test. The groups
 * run from hit areas through the human's turn and a stock that runs dry to clicks between rounds,
 * on a computer's turn and in the new-game dialog. Seat 1 is the human.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/round.h"
#include "engine/scoring.h"
#include "engine/table_clicks.h"
#include "engine/table_geometry.h"
#include "tests/support/engine_printers.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;
using Calls = std::vector<std::string>;
using Hand = std::vector<CardCode>;

// Automatic pacing is on in these tests, so every ArmTurnTimer shows as this call.
constexpr int kDelay = 1500;
// Spells out the value of kDelay, so the two must be changed together.
const std::string kTimer = "StartTimer(1500)";

// Points well inside each target; the edges have tables of their own.
constexpr int kHandY = 360;
// The stock reacts for x from 151 to 221 and y from 181 to 276.
constexpr Point kStock{185, 230};
// The marker reacts for x from 210 to 241 and y from 287 to 318, just below the stock.
constexpr Point kMarker{225, 300};
// The suit icon reacts for x from 229 to 257 and y from 150 to 178.
constexpr Point kSuitIcon{240, 160};
// Lies on no target, so whatever a click here does depends on the state of the game and not on the
// place.
constexpr Point kOffTable{5, 5};

// The calls of the human's pass to seat 2 of two, with or without the line of a missed turn.
Calls HumanPass(bool skipLine) {
  Calls calls;
  // The entry with -1 for both rank and suit is the missed turn, and it comes before the repaints.
  if (skipLine) calls.push_back("LogMove(1,-1,-1)");
  for (const char* c : {"InvalidateArea(500,1)", "InvalidateArea(500,0)", "InvalidateArea(1000,0)",
                        "ShowTurnCaption(2)"}) {
    calls.push_back(c);
  }
  // Closes the list because the fixture turns automatic pacing on; without it a pass would arm no
  // timer.
  calls.push_back(kTimer);
  return calls;
}

class TableClicks : public ::testing::Test {
 protected:
  TableClicks() {
    seam.pacing.automatic = true;
    seam.pacing.delayMs = kDelay;
  }

  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // Seat 1 on turn in a round of two, nothing done yet this turn; the calls so far are dropped.
  void HumanTurn(std::initializer_list<CardCode> hand, std::initializer_list<CardCode> pile,
                 std::initializer_list<CardCode> stock = {D(Ace), C(Jack), D(King), C(Eight)}) {
    // Sets none of the per-turn flags such as HasDrawn or HasPlayed and relies on the fresh
    // fixture for them. A test that needs one sets it after this call.
    g.PlayerCount = 2;
    g.SeatRecord = {0, 3, 0, 0, 0};
    SetHand(g, 1, hand);
    // Nines count 0, so when the human goes out the totals stay at zero and the game goes on,
    // unless the test gives seat 2 another hand.
    SetHand(g, 2, {C(Nine), D(Nine), S(Nine)});
    SetCards(g.Discard, g.DiscardCount, pile);
    // The last card listed is the first one drawn: the default stock yields the eight of clubs,
    // which does not fit the ten of hearts used in most tests.
    SetCards(g.Deck, g.DeckCount, stock);
    g.TurnMarker = {0, 1, 0, 0, 0};
    g.RoundActive = 1;
    t.sheet = ScoreSheet{{"Ann", "Egor"}, {{0, 0}}, true};
    seam.Take();
  }

  void Click(Point p) { OnTableClick(t, p.x, p.y); }

  // A click on the middle of the card's visible strip in the human's fan.
  void ClickCard(CardCode card) {
    const Hand hand = HandOf(g, 1);
    const auto at = std::find(hand.begin(), hand.end(), card);
    // A failed ASSERT leaves just this helper and the calling test carries on, so later failures
    // there may follow from this one.
    ASSERT_NE(at, hand.end()) << "card " << card << " is not in the human's hand";
    const int i = static_cast<int>(at - hand.begin()) + 1;
    // The origin is asked for at each click because the fan moves with the hand size: six cards
    // start at x 155, a single one at 190. Half a step in is still left of the next card.
    OnTableClick(t, FanCardOrigin(g, 1, i).x + kFanStepAcross / 2, kHandY);
  }

  // The click changes nothing and asks nothing of the window.
  void ExpectClickIgnored(Point p) {
    // Drops calls of earlier steps, which would otherwise be blamed on this click.
    seam.Take();
    // Full copies, so a change to any compared part of the table fails the test, not just the part
    // the click was aimed at.
    const GameState before = g;
    const ScoreSheet sheetBefore = t.sheet;
    Click(p);
    EXPECT_TRUE(seam.Take().empty());
    EXPECT_TRUE(g == before);
    EXPECT_EQ(t.sheet, sheetBefore);
  }
};

// --- Hit areas -----------------------------------------------------------------------------

struct HandClickCase {
  // The test builds hands of six and of one; any other number would get the one-card hand.
  int cards;  // hand size
  int x;
  int y;
  int card;     // the card played, 0 for none
  // Separate from the card because the right edge belongs to the area but to no card: at x 296
  // with six cards nothing is played, yet the timer is armed.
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
    // The tens match the pile by rank and the hearts by suit, so a wrong index shows as a wrong
    // card on the pile and not as a refused play.
    HumanTurn({C(Ten), D(Ten), S(Ten), H(Eight), H(Nine), H(Jack)}, {H(Ten)});
  } else {
    // Playing the only card goes out and scores the round. Seat 2's nines add nothing, so the game
    // continues and the log still ends with the timer.
    HumanTurn({H(Eight)}, {H(Ten)});
  }
  const Hand hand = HandOf(g, 1);
  if (c.inArea) {
    // FanCardAt gets x alone. The point (160, 319) is over card 1 by x but above the hand, so the
    // comparison is made only inside the area.
    EXPECT_EQ(FanCardAt(g, c.x), c.card);
  }
  const GameState before = g;
  OnTableClick(t, c.x, c.y);
  const Calls calls = seam.Take();
  if (c.card != 0) {
    // Cards are numbered from 1 and the copied hand from 0. The copy predates the click, which
    // removes the card from the real hand.
    EXPECT_EQ(TopCard(g), hand[static_cast<std::size_t>(c.card - 1)]);
    EXPECT_EQ(g.HandCount[1], c.cards - 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), kTimer);
  } else {
    EXPECT_TRUE(g == before);
    EXPECT_EQ(calls, c.inArea ? Calls{kTimer} : Calls{});
  }
}

// With six cards the steps are 14 pixels, so card 2 begins at 155 + 14 = 169, a pixel that still
// plays card 1; card 2 answers from 170. Card 6 begins at 225 and answers from 226.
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

// The order is that of the names in PrintTo, which uses the value as an index.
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
    // The king of clubs does not fit the ten of hearts, but a fresh turn allows a draw, so a hit
    // shows as a second card.
    case Target::Stock: HumanTurn({C(King)}, {H(Ten)}); break;
    case Target::Marker:
      HumanTurn({C(King)}, {H(Ten)});
      // Set directly, since a pass is refused on a fresh turn and a hit on the marker would then
      // look like a miss.
      g.HasDrawn[1] = 1;
      break;
    case Target::SuitIcon:
      HumanTurn({C(King)}, {S(Queen)});
      // Marks the queen on the pile as the human's own. A queen laid by another seat gives no
      // right to change the suit.
      g.HasPlayed[1] = 1;
      g.OrderedSuit = kSpades;
      break;
  }
  if (!c.hit) {
    // The missed points also have to lie outside the other targets, as the helper accepts no
    // reaction at all.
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

// The first coordinate that acts is one past the left or top edge: 150 misses the stock and 151
// hits it, while at the right 221 still hits and 222 misses.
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

// --- What the human may do, by situation ---------------------------------------------------

enum Situation { kTurnBegun, kHasDrawn, kOwnSix, kOwnQueen, kQueenOnOwnSix, kComputersQueen };
// These values index the columns of kAllowed and the action names, so a new action has to be added
// in the same place in each.
enum Action { kPlay, kDraw, kPass, kChangeSuit };

// Indexed by the situation and used in the names of the tests, so the order must follow the enum.
const char* const kSituationNames[] = {"TurnBegun", "HasDrawn",      "OwnSix",
                                       "OwnQueen",  "QueenOnOwnSix", "ComputersQueen"};
const char* const kActionNames[] = {"Play", "Draw", "Pass", "ChangeSuit"};

// Rows: situations; columns: play, draw, pass, change suit.
constexpr std::array<std::array<bool, 4>, 6> kAllowed = {{
    {true, true, false, false},  // turn just begun
    {true, false, true, false},  // has drawn
    {true, true, false, false},  // own six on top
    {false, false, true, true},  // own queen on top, cards left
    {false, false, true, true},  // own queen laid on own six after a draw
    {true, true, false, false},  // a computer's queen on top, hearts ordered
}};

using TurnCase = std::tuple<Situation, Action>;

class HumanTurnTable : public TableClicks, public ::testing::WithParamInterface<TurnCase> {
 protected:
  // The hand holds a second queen, which may be laid on anything, so a refused play is
  // refused by the turn's rules and not because the card does not match.
  void Reach(Situation s) {
    // The six and eight of hearts fit both the ten of hearts and a queen with hearts ordered, so
    // the human has a playable card in either opening position.
    const std::initializer_list<CardCode> hand = {H(Six), S(Queen), H(Eight), C(King), D(Queen)};
    if (s == kComputersQueen) {
      HumanTurn(hand, {C(Queen)});
      // HasPlayed is left unset, which is what makes this queen a computer's: the human may play
      // or draw but not change the suit.
      g.OrderedSuit = kHearts;
      return;
    }
    HumanTurn(hand, {H(Ten)});
    // The steps run in the order of a real turn. For the queen on the own six they are six, draw,
    // queen, and the draw must come between the two plays for the case to show that it does not
    // turn the pass into a missed turn.
    if (s == kHasDrawn) Click(kStock);
    if (s == kOwnSix || s == kQueenOnOwnSix) ClickCard(H(Six));
    if (s == kQueenOnOwnSix) Click(kStock);
    if (s == kOwnQueen || s == kQueenOnOwnSix) ClickCard(S(Queen));
    // If a step had ended the turn, refusals would come from seat 2 being on turn and the table
    // would prove nothing.
    ASSERT_EQ(CurrentSeat(g.TurnMarker), 1);
  }
};

TEST_P(HumanTurnTable, AllowsExactlyWhatTheSituationAllows) {
  const auto [situation, action] = GetParam();
  Reach(situation);
  // The plays and draws of Reach have logged calls of their own, which must not count as an answer
  // to the action.
  seam.Take();
  const GameState before = g;
  switch (action) {
    case kPlay: ClickCard(D(Queen)); break;
    case kDraw: Click(kStock); break;
    case kPass: Click(kMarker); break;
    case kChangeSuit: Click(kSuitIcon); break;
  }
  const Calls calls = seam.Take();
  // A refused action has to be silent as well as harmless, so neither a repaint nor a timer may be
  // logged.
  if (!kAllowed[situation][action]) {
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(g == before);
    return;
  }
  switch (action) {
    case kPlay:
      EXPECT_EQ(TopCard(g), D(Queen));
      EXPECT_EQ(g.HandCount[1], before.HandCount[1] - 1);
      break;
    case kDraw:
      EXPECT_EQ(g.HandCount[1], before.HandCount[1] + 1);
      EXPECT_EQ(g.HasDrawn[1], 1);
      break;
    case kPass:
      // A queen also follows a draw in QueenOnOwnSix, but there the human has played, so no missed
      // turn is logged.
      EXPECT_EQ(calls, HumanPass(situation == kHasDrawn))
          << "only a pass after a plain draw is a missed turn";
      EXPECT_EQ(CurrentSeat(g.TurnMarker), 2);
      break;
    case kChangeSuit:
      EXPECT_EQ(calls, Calls{"InvalidateArea(100,0)"});
      // Reach laid the queen of spades, which orders spades, so one click moves on to clubs.
      EXPECT_EQ(g.OrderedSuit, kClubs);
      break;
  }
}

// Combines six situations with four actions into 24 tests, one for each cell of kAllowed.
INSTANTIATE_TEST_SUITE_P(Situations, HumanTurnTable,
                         ::testing::Combine(::testing::Values(kTurnBegun, kHasDrawn, kOwnSix,
                                                              kOwnQueen, kQueenOnOwnSix,
                                                              kComputersQueen),
                                            ::testing::Values(kPlay, kDraw, kPass, kChangeSuit)),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           // Gives names such as OwnSix_Draw. GoogleTest requires them to be
                           // unique and accepts just letters, digits and underscores.
                           return std::string(kSituationNames[std::get<0>(info.param)]) + "_" +
                                  kActionNames[std::get<1>(info.param)];
                         });

TEST_F(TableClicks, AfterTheHumansQueenEachIconClickOrdersTheNextSuitInACycle) {
  HumanTurn({S(Queen), C(King)}, {H(Ten)});
  ClickCard(S(Queen));
  // A queen first orders its own suit. The cycle starts there, and the fourth click must bring it
  // back to spades.
  EXPECT_EQ(g.OrderedSuit, kSpades);
  for (SuitCode next : {kClubs, kDiamonds, kHearts, kSpades}) {
    seam.Take();
    Click(kSuitIcon);
    EXPECT_EQ(g.OrderedSuit, next);
    EXPECT_EQ(seam.Take(), Calls{"InvalidateArea(100,0)"});
  }
  // Changing the suit does not end the turn; the human still has to click the marker.
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
}

TEST_F(TableClicks, OverItsOwnSixTheHumanDrawsAtEveryClickAndMayNotPass) {
  // Six cards in the stock outlast the five draws, so no draw comes up empty, which would permit a
  // pass. None of them fits the six of hearts.
  HumanTurn({H(Six), C(King)}, {H(Ten)}, {D(Ace), C(Jack), D(King), C(Eight), S(Jack), S(Eight)});
  ClickCard(H(Six));
  for (int drawn = 1; drawn <= 5; ++drawn) {
    Click(kStock);
    EXPECT_EQ(g.HandCount[1], 1 + drawn);
  }
  ExpectClickIgnored(kMarker);
}

TEST_F(TableClicks, AnUnplayableCardOnlyArmsTheTimerAndAnotherCardMayThenBePlayed) {
  HumanTurn({C(King), H(Eight)}, {H(Ten)});
  const GameState before = g;
  ClickCard(C(King));
  // The click is accepted as one on the hand because the eight of hearts is playable, even though
  // the chosen king is not.
  EXPECT_EQ(seam.Take(), Calls{kTimer});
  EXPECT_TRUE(g == before);
  ClickCard(H(Eight));
  EXPECT_EQ(TopCard(g), H(Eight));
}

TEST_F(TableClicks, WithNoPlayableCardTheHandIgnoresClicksSoTheHumanDrawsAndPasses) {
  HumanTurn({C(King), D(Nine)}, {H(Ten)});
  // Unlike the test above, no card in the hand fits, so even the timer stays unarmed.
  ExpectClickIgnored({FanCardOrigin(g, 1, 1).x + 3, kHandY});
  ExpectClickIgnored(kMarker);
  Click(kStock);
  // The drawn eight of clubs does not fit either, so a pass is what remains.
  EXPECT_EQ(HandOf(g, 1), (Hand{C(King), D(Nine), C(Eight)}));
  seam.Take();
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
}

TEST_F(TableClicks, ASixLaidAsTheLastCardLeavesAnEmptyHandThatMustDraw) {
  // The eight of hearts is listed last so that the forced draw brings a card that can cover the
  // six.
  HumanTurn({H(Six)}, {H(Ten)}, {D(Ace), H(Eight)});
  ClickCard(H(Six));
  EXPECT_EQ(seam.Take(), (Calls{"LogMove(1,6,4)", "InvalidateArea(100,0)", "InvalidateArea(11,0)",
                                "InvalidateArea(1,0)", kTimer}))
      << "no pass and no scoring";
  EXPECT_EQ(g.HandCount[1], 0);
  EXPECT_EQ(g.RoundActive, 1);
  // An empty hand gives no right to pass while the six lies uncovered and the stock can still give
  // a card.
  ExpectClickIgnored(kMarker);
  Click(kStock);
  EXPECT_EQ(HandOf(g, 1), Hand{H(Eight)});
  ClickCard(H(Eight));
  EXPECT_EQ(g.RoundActive, 0) << "going out on the eight ends the round";
  // The starting row of zeros and the row of this round. A second scoring, or one at the moment
  // the six was laid, would have left three.
  EXPECT_EQ(t.sheet.Totals.size(), 2u);
}

// --- A stock that cannot give a card -------------------------------------------------------

TEST_F(TableClicks, ADrawThatFindsNoCardCountsAsTheDrawAndThePassIsAMissedTurn) {
  // With no stock and a single card on the pile there is nothing to rebuild from, as the top card
  // stays where it is.
  HumanTurn({C(King)}, {H(Ten)}, {});
  Click(kStock);
  // The stock and the hand are repainted although no card moved.
  EXPECT_EQ(seam.Take(), (Calls{"InvalidateArea(10,0)", "InvalidateArea(1,0)"}));
  EXPECT_EQ(HandOf(g, 1), Hand{C(King)});
  EXPECT_EQ(g.HasDrawn[1], 1);
  EXPECT_EQ(g.DrewNothing[1], 1);
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
  // The sum is 0 only if the pass cleared both flags; a leftover one would carry over into the
  // human's next turn.
  EXPECT_EQ(g.HasDrawn[1] + g.DrewNothing[1], 0);
}

TEST_F(TableClicks, AnEmptyStockIsRebuiltFromThePileUnderItsTopForTheHumansDraw) {
  HumanTurn({C(King)}, {D(Eight), C(Eight), H(Ten)}, {});
  Click(kStock);
  EXPECT_EQ(Cards(g.Discard, g.DiscardCount), Hand{H(Ten)});
  ASSERT_EQ(g.HandCount[1], 2);
  ASSERT_EQ(g.DeckCount, 1);
  // Two cards lay under the top: one is now in the hand and one in the stock. Which is which
  // depends on the shuffle, so the pair is sorted before it is compared.
  Hand rebuilt = {g.Hands[1][2], g.Deck[1]};
  std::sort(rebuilt.begin(), rebuilt.end());
  EXPECT_EQ(rebuilt, (Hand{C(Eight), D(Eight)}));
  EXPECT_EQ(g.HasDrawn[1], 1);
  // A draw that needed a rebuild still found a card, so it must not be marked as empty.
  EXPECT_EQ(g.DrewNothing[1], 0);
}

TEST_F(TableClicks, OverItsOwnSixAHumanWhoseDrawFindsNothingMayPassWithTheSkipLine) {
  // The six of clubs ends up under the played six and is the one card the stock can be rebuilt
  // from, which gives one good draw and then an empty one.
  HumanTurn({H(Six), C(King)}, {C(Six)}, {});
  ClickCard(H(Six));
  Click(kStock);  // rebuilds the stock from the six of clubs and takes it
  EXPECT_EQ(HandOf(g, 1), (Hand{C(King), C(Six)}));
  EXPECT_EQ(g.DrewNothing[1], 0);
  // HasDrawn is not enough over the own six: while draws still bring cards, the marker stays
  // closed.
  ExpectClickIgnored(kMarker);
  Click(kStock);  // nothing left anywhere
  EXPECT_EQ(g.HandCount[1], 2);
  // The failed draw is what opens the pass; the hand still has two cards.
  EXPECT_EQ(g.DrewNothing[1], 1);
  seam.Take();
  Click(kMarker);
  EXPECT_EQ(seam.Take(), HumanPass(true));
}

TEST_F(TableClicks, AQueenAfterADrawThatFoundNothingPassesWithoutTheSkipLine) {
  HumanTurn({S(Queen), C(King)}, {H(Ten)}, {});
  Click(kStock);
  ClickCard(S(Queen));
  seam.Take();
  Click(kMarker);
  // The empty draw set its flags before the queen was laid, and the play has to outweigh them.
  EXPECT_EQ(seam.Take(), HumanPass(false)) << "the human played a queen, so no turn was missed";
}

// --- Clicks outside the human's turn -------------------------------------------------------

class BetweenRounds : public TableClicks, public ::testing::WithParamInterface<bool> {};

TEST_P(BetweenRounds, AClickDealsLedByTheSeatThatWentOut) {
  const bool clickPacing = GetParam();
  // Automatic pacing stays on from the fixture, so both variants arm timers and differ in how
  // many.
  seam.pacing.manual = clickPacing;
  g.PlayerCount = 3;
  SetHand(g, 1, {C(Ace)});
  // The empty hand is how the deal finds the seat that went out, and that seat leads.
  SetHand(g, 2, {});
  SetHand(g, 3, {D(Six), D(Seven)});
  t.sheet = ScoreSheet{{"Ann", "Egor", "Nina"}, {{0, 0, 0}, {11, 0, 13}}, true};
  // Seat 2 leads with the ten of hearts; seat 3 can answer only with the eight of hearts.
  seam.randomScript = ShuffleScriptFor(DeckForDeal(
      3, {{2, {S(Eight), S(Jack), S(King), H(Ten)}}, {3, {C(Nine), D(Nine), S(Nine), H(Eight)}}}));
  Click(kOffTable);
  const Calls calls = seam.Take();
  // Guards the call to front(), which is undefined on an empty vector.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "ClearLog");
  EXPECT_EQ(g.RoundActive, 1);
  if (clickPacing) {
    EXPECT_EQ(CallsStartingWith(calls, "LogMove"), (Calls{"LogMove(2,10,4)", "LogMove(3,8,4)"}))
        << "the same click makes seat 3's first step";
    // One click deals, which passes the turn to seat 3, and then plays for seat 3, which passes it
    // to seat 1. Both passes arm the timer; without click pacing the marker stops at seat 3.
    EXPECT_EQ(CallsStartingWith(calls, "StartTimer").size(), 2u) << "the deal's and the step's";
    EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
  } else {
    EXPECT_EQ(CallsStartingWith(calls, "LogMove"), Calls{"LogMove(2,10,4)"});
    EXPECT_EQ(CallsStartingWith(calls, "StartTimer").size(), 1u);
    EXPECT_EQ(CurrentSeat(g.TurnMarker), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(ClickPacing, BetweenRounds, ::testing::Bool());

TEST_F(TableClicks, AfterASettledGameTheFirstClickClearsTheTableAndLaterClicksDoNothing) {
  HumanTurn({H(Eight)}, {H(Ten)});
  SetHand(g, 2, {C(Ace)});
  // The last row is what the round adds to: 95 plus 11 for the ace gives 106, past 100, while the
  // human stays at 60 and wins.
  t.sheet.Totals.push_back({60, 95});
  ClickCard(H(Eight));  // out; seat 2 reaches 106
  ASSERT_EQ(g.GameOver, 1);
  seam.Take();
  Click(kOffTable);
  // The first click after the settlement cleans up and deals nothing, so no ClearLog appears.
  EXPECT_EQ(seam.Take(), (Calls{"Game1(1)", "Visible(StringGrid1,0)", "InvalidateTable"}));
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(g.GameOver, 0);
  EXPECT_FALSE(t.sheet.Visible);
  // A visible sheet makes a click between rounds deal; here it is hidden, and a click at any of
  // these points, on a target or off, must do nothing.
  for (Point p : {kOffTable, kStock, kMarker, kSuitIcon, Point{200, kHandY}}) ExpectClickIgnored(p);
}

struct PacingCase {
  bool manual;
  bool automatic;
  // Follows the manual flag alone. Automatic pacing does not make a click count as a step.
  bool steps;  // the click makes the computer's step
};

void PrintTo(const PacingCase& c, std::ostream* os) {
  *os << "manual " << c.manual << ", automatic " << c.automatic;
}

class ComputerOnTurn : public TableClicks, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(ComputerOnTurn, AClickMakesOneStepOnlyUnderClickPacing) {
  const PacingCase& c = GetParam();
  HumanTurn({C(King)}, {H(Ten)});
  // Has to come after HumanTurn, which puts the marker on seat 1.
  g.TurnMarker = {0, 0, 1, 0, 0};
  // Of these two cards the eight of hearts alone fits the ten of hearts, so the expected log does
  // not depend on how the computer chooses.
  SetHand(g, 2, {C(Nine), H(Eight)});
  seam.pacing.manual = c.manual;
  seam.pacing.automatic = c.automatic;
  if (!c.steps) {
    ExpectClickIgnored(kStock);
    return;
  }
  Click(kStock);
  Calls expected = {"LogMove(2,8,4)",         "InvalidateArea(100,0)", "InvalidateArea(11,0)",
                    "InvalidateArea(2,0)",    "InvalidateArea(500,1)", "InvalidateArea(500,0)",
                    "InvalidateArea(1000,0)", "ShowTurnCaption(1)"};
  // The click makes the step, and the timer is armed afterwards only if automatic pacing is on
  // too.
  if (c.automatic) expected.push_back(kTimer);
  EXPECT_EQ(seam.Take(), expected);
  EXPECT_EQ(HandOf(g, 1), Hand{C(King)}) << "a click on the stock draws nothing for the human";
}

INSTANTIATE_TEST_SUITE_P(Pacing, ComputerOnTurn,
                         ::testing::Values(PacingCase{true, true, true},
                                           PacingCase{true, false, true},
                                           PacingCase{false, true, false},
                                           PacingCase{false, false, false}));

// --- The new-game command ------------------------------------------------------------------

struct CancelCase {
  const char* what;
  // Stands in for the dialog and writes into the state what the player's choices would leave
  // there.
  std::function<void(GameState&)> dialog;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.what; }

class CancelledSelection : public TableClicks, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledSelection, LeavesTheTableAndTheMenuAsTheyWere) {
  // The table as the reset after an earlier game left it.
  HumanTurn({C(King), D(Nine)}, {H(Ten)});
  g.RoundActive = 0;
  // An old choice left from an earlier game. If it were not cleared before the dialog opens, a
  // confirmed profile without a row would pass for a full selection.
  g.SelectedRow = 4;
  t.sheet.Visible = false;
  seam.selection = GetParam().dialog;
  GameState expected = g;
  // The command clears both fields first and the dialog writes afterwards, so the expectation is
  // built in that order. What the dialog wrote stays in place when no game starts.
  expected.RoundActive = 0;
  expected.SelectedRow = 0;
  GetParam().dialog(expected);
  const ScoreSheet sheetBefore = t.sheet;
  Game1Click(t);
  EXPECT_EQ(seam.Take(), Calls{"ShowPlayerSelection"});
  EXPECT_TRUE(g == expected);
  EXPECT_EQ(t.sheet, sheetBefore);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CancelledSelection,
                         ::testing::Values(CancelCase{"closed without a choice", [](GameState&) {}},
                                           CancelCase{"a profile confirmed but no row handed back",
                                                      [](GameState& s) {
                                                        s.PlayerCount = 3;
                                                        s.SeatRecord = {0, 3, 0, 2, 0};
                                                        // This is the confirmation. SelectedRow is still 0,
                                                        // and both are needed to start a game.
                                                        s.RoundActive = 1;
                                                      }},
                                           CancelCase{"a row handed back without the confirmation",
                                                      [](GameState& s) { s.SelectedRow = 2; }}));

TEST_F(TableClicks, Game1ClickAfterASuccessfulSelectionSetsUpTheSheetAndDealsWithARandomLeader) {
  t.sheet = ScoreSheet{{"Old", "Game", "Of", "Four"}, {{0, 0, 0, 0}, {5, 6, 7, 8}}, false};
  // Turned off so that no StartTimer entry is logged and the log ends with the caption and the
  // repaint.
  seam.pacing.automatic = false;
  seam.selection = [](GameState& s) {
    s.PlayerCount = 3;
    s.SeatRecord = {0, 3, 0, 2, 0};
    // A row together with RoundActive at 1 makes the selection complete, unlike the cancelled
    // cases.
    s.SelectedRow = 4;
    s.RoundActive = 1;
  };
  seam.randomScript =
      ShuffleScriptFor(DeckForDeal(3, {{2, {S(Eight), S(Jack), S(King), C(Nine)}}}));
  // Pushed after the shuffle's values because the leader is drawn once the deck is mixed. The 1
  // selects seat 2.
  seam.randomScript.push_back(1);  // the leader: seat 1 + 1 mod 3
  Game1Click(t);
  const Calls calls = seam.Take();
  // The slice of the first eight entries below would run past the end of a shorter log.
  ASSERT_GE(calls.size(), 8u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 8),
            (Calls{"ShowPlayerSelection", "Game1(0)", "ScoreSheetChanged", "Visible(StringGrid1,1)",
                   "Visible(StringTurn,1)", "Visible(Info,1)", "ClearLog", "Seed(1000)"}));
  // The nine of clubs, last of the four cards given to seat 2, is laid at once; a nine is logged
  // as rank 0 and clubs as 2.
  EXPECT_EQ(CallsStartingWith(calls, "LogMove"), Calls{"LogMove(2,0,2)"});
  EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{"ShowTurnCaption(3)", "InvalidateTable"}));
  EXPECT_EQ(t.sheet, (ScoreSheet{{"Ann", "Egor", "Nina"}, {{0, 0, 0}}, true}));
  EXPECT_EQ(g.RoundActive, 1);
  // Three hands of four make 12, less the card the leader laid.
  EXPECT_EQ(g.HandCount[1] + g.HandCount[2] + g.HandCount[3], 11);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 3);
}

}  // namespace
}  // namespace vistra
