// The report of a game's rounds: the points of a hand with their reason (the one table of scored
// hands), each seat's points as the round is scored, the winner and settlement as the game ends,
// and who tied with the winner.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/round_report.h"
#include "engine/rules/scoring.h"
#include "tests/support/recording_seam.h"
#include "tests/support/reporting.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;
using Row = std::vector<int>;

// --- ScoreHand ------------------------------------------------------------------------------

struct HandCase {
  const char* what;
  std::vector<CardCode> hand;
  // The card the round ended on. For an empty hand it decides the points: -40 on the queen of
  // spades, -20 on another queen, otherwise 0. A lone queen scores 20 even with the queen of
  // spades on top.
  CardCode top;
  // Points, reason and the number of cards held, so four nines give 0 points but a count of 4.
  HandScore score;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.what; }

class ScoreHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(ScoreHandTest, GivesThePointsAndWhy) {
  const HandCase& c = GetParam();
  CardArray hand{};
  int count = 0;
  // The count is raised before it is used, which puts the first card at index 1 and leaves slot 0
  // unused, as the scoring functions expect.
  for (CardCode card : c.hand) hand[++count] = card;
  EXPECT_EQ(ScoreHand(hand, count, c.top), c.score);
  EXPECT_EQ(HandPoints(hand, count, c.top), c.score.points);
}

// A queen's price depends on what else is held: alone she costs 20, or 40 in spades, but beside
// another card only 3. The hand with every rank therefore adds up to 6 + 7 + 8 + 0 + 10 + 2 + 3 +
// 4 + 11 = 51.
INSTANTIATE_TEST_SUITE_P(
    Hands, ScoreHandTest,
    ::testing::Values(
        HandCase{"out on a card that is no queen", {}, S(Ace), {0, HandReason::WentOut, 0}},
        HandCase{"out on the queen of hearts", {}, H(Queen), {-20, HandReason::OutOnQueen, 0}},
        HandCase{"out on the queen of clubs", {}, C(Queen), {-20, HandReason::OutOnQueen, 0}},
        HandCase{
            "out on the queen of spades", {}, S(Queen), {-40, HandReason::OutOnQueenOfSpades, 0}},
        HandCase{"the queen of clubs alone", {C(Queen)}, H(Ten), {20, HandReason::LoneQueen, 1}},
        HandCase{"the queen of diamonds alone", {D(Queen)}, H(Ten), {20, HandReason::LoneQueen, 1}},
        HandCase{"a lone queen whatever lies on top",
                 {H(Queen)},
                 S(Queen),
                 {20, HandReason::LoneQueen, 1}},
        HandCase{"the queen of spades alone",
                 {S(Queen)},
                 H(Ten),
                 {40, HandReason::LoneQueenOfSpades, 1}},
        HandCase{"a lone ace", {C(Ace)}, S(Queen), {11, HandReason::CardsInHand, 1}},
        HandCase{"two queens count three each",
                 {S(Queen), H(Queen)},
                 H(Ten),
                 {6, HandReason::CardsInHand, 2}},
        HandCase{"four nines",
                 {S(Nine), C(Nine), D(Nine), H(Nine)},
                 H(Ten),
                 {0, HandReason::CardsInHand, 4}},
        HandCase{"one card of every rank",
                 {S(Six), S(Seven), C(Eight), C(Nine), D(Ten), D(Jack), H(Queen), H(King), H(Ace)},
                 H(Ten),
                 {6 + 7 + 8 + 0 + 10 + 2 + 3 + 4 + 11, HandReason::CardsInHand, 9}}));

// --- The report as the rounds are scored ----------------------------------------------------

struct ReportCase {
  const char* what;
  Row before;  // totals before the round, reached by an earlier round
  std::vector<std::vector<CardCode>> hands;
  CardCode last;
  // Each entry holds the hand's score, whether the total was set back from 100, the new total, and
  // the old total minus the new one. With 90 before and a ten in hand, seat 1 reaches 100, is set
  // back to 0 and gets a change of 90 - 0 = 90; seat 2 goes from 70 to 82 and gets -12.
  std::vector<SeatRoundScore> seats;
  int wentOut;
  // Once the game is over: the winner, the settlement and each seat's change over the game.
  int winner;
  // Empty while the game goes on, otherwise one amount per seat.
  Row settlement;
  // Before the game is settled this is the total with its sign turned, so 82 gives -82. Afterwards
  // it is the seat's settlement minus its total: with totals 110 and -9 and amounts 0 and 110, the
  // changes are -110 and 110 + 9 = 119.
  Row gameChange;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.what; }

class ReportedRound : public Reporting, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportedRound, KeepsEachSeatsPointsWithTheirReasonAndTheSettlement) {
  const ReportCase& c = GetParam();
  StartGame(static_cast<int>(c.before.size()));
  ReachTotals(c.before);
  ScoreRound(c.hands, c.last);
  // ReachTotals accounts for two rounds, which makes the one scored here the third. The assertion
  // stops the test before back() could be called on an empty list.
  ASSERT_EQ(t.report.rounds.size(), 3u);
  const RoundReport& round = t.report.rounds.back();
  EXPECT_EQ(round.round, 3);
  EXPECT_EQ(round.wentOut, c.wentOut);
  EXPECT_EQ(round.seats, c.seats);
  EXPECT_EQ(t.report.settled, c.winner != 0);
  EXPECT_EQ(t.report.winner, c.winner);
  EXPECT_EQ(t.report.settlement, c.settlement);
  // Seats count from 1 and the expected row from 0, hence the s - 1.
  for (int s = 1; s <= static_cast<int>(c.gameChange.size()); ++s) {
    EXPECT_EQ(GameRatingChange(t.report, s), c.gameChange[s - 1]) << "seat " << s;
  }
}

using R = HandReason;

// In the second case 40 - 40 also gives a total of 0, but it comes from going out on the queen of
// spades, so the flag for a total set back stays false. The last case ends because 99 + 10 = 109
// passes 100, with two seats level at 50.
INSTANTIATE_TEST_SUITE_P(
    Rounds, ReportedRound,
    ::testing::Values(ReportCase{"cards in hand, and a total on exactly 100 set back to 0",
                                 {90, 70, 30},
                                 {{H(Ten)}, {S(King), C(Eight)}, {}},
                                 C(Nine),
                                 {{{10, R::CardsInHand, 1}, true, 0, 90},
                                  {{12, R::CardsInHand, 2}, false, 82, -12},
                                  {{0, R::WentOut, 0}, false, 30, 0}},
                                 3,
                                 0,
                                 {},
                                 {0, -82, -30}},
                      ReportCase{"a lone queen and going out on the queen of spades",
                                 {30, 40},
                                 {{D(Queen)}, {}},
                                 S(Queen),
                                 {{{20, R::LoneQueen, 1}, false, 50, -20},
                                  {{-40, R::OutOnQueenOfSpades, 0}, false, 0, 40}},
                                 2,
                                 0,
                                 {},
                                 {-50, 0}},
                      ReportCase{"the queen of spades alone ends the game",
                                 {70, 11},
                                 {{S(Queen)}, {}},
                                 H(Queen),
                                 {{{40, R::LoneQueenOfSpades, 1}, false, 110, -40},
                                  {{-20, R::OutOnQueen, 0}, false, -9, 20}},
                                 2,
                                 2,
                                 {0, -9 + 119},
                                 {-110, 9 + 110}},
                      ReportCase{"equal lowest totals: the lower seat wins",
                                 {50, 50, 99},
                                 {{}, {H(Nine)}, {D(Ten)}},
                                 S(Eight),
                                 {{{0, R::WentOut, 0}, false, 50, 0},
                                  {{0, R::CardsInHand, 1}, false, 50, 0},
                                  {{10, R::CardsInHand, 1}, false, 109, -10}},
                                 1,
                                 1,
                                 {50 + 0 + 59, 50, 0},
                                 {59, 0, -109}}));

TEST_F(Reporting, ANewGameStartsAnEmptyReport) {
  StartGame(2);
  ScoreRound({{C(Ace)}, {}}, H(Nine));
  // Makes sure there is a round to forget; without it the comparison below could pass on a report
  // that was never filled.
  ASSERT_EQ(t.report.rounds.size(), 1u);
  StartGame(3);
  EXPECT_EQ(t.report, GameReport{});
}

// Row 0 of the sheet holds the names and row 1 at first the starting zeros, with a row per round
// below. As the sheet is cut, later rounds move up, so a row number alone does not tell the round.
TEST_F(Reporting, EverySheetRowFindsItsRoundAcrossTheCutsOfTheSheet) {
  StartGame(2);
  EXPECT_EQ(RoundOfSheetRow(t.report, t.sheet, 1), nullptr) << "the starting zeros";
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A jack costs 2 points, so twenty rounds bring seat 1 only to 40 and the game never ends
    // inside the loop. The total also differs after every round, which exposes a row matched to
    // the wrong one.
    ScoreRound({{S(Jack)}, {}}, C(Nine));
    for (int row = 1; row < t.sheet.RowCount(); ++row) {
      const RoundReport* found = RoundOfSheetRow(t.report, t.sheet, row);
      // Counts back from the last row, which is the newest round. After round 3 on an uncut sheet
      // there are 5 rows: row 4 gives 3 - 0 = 3, row 2 gives 3 - 2 = 1, and row 1 gives 0, the
      // starting zeros, which have no report.
      const int expected = round - (t.sheet.RowCount() - 1 - row);
      if (expected == 0) {
        EXPECT_EQ(found, nullptr) << "row " << row;
        continue;
      }
      ASSERT_NE(found, nullptr) << "row " << row;
      EXPECT_EQ(found->round, expected);
      // Totals has no entry for the row of names, so sheet row 1 is its index 0.
      EXPECT_EQ(found->seats[0].total, t.sheet.Totals[static_cast<std::size_t>(row - 1)][0]);
    }
    EXPECT_EQ(RoundOfSheetRow(t.report, t.sheet, 0), nullptr) << "the names";
    EXPECT_EQ(RoundOfSheetRow(t.report, t.sheet, t.sheet.RowCount()), nullptr) << "below";
  }
}

// --- Settlement by the totals ---------------------------------------------------------------

struct SettleCase {
  Row totals;
  int winner;
  // The winner gets its own total plus its distance to each other seat: for 40, 104 and 75 that is
  // 40 + 64 + 35 = 139. Another seat keeps its total as its amount, 75 here, or gets 0 once it is
  // too high. The first two cases fix that edge: 101 is kept, 102 becomes 0.
  Row amounts;
};

class Settlement : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settlement, ChoosesTheWinnerAndTheAmounts) {
  EXPECT_EQ(SettlementWinner(GetParam().totals), GetParam().winner);
  EXPECT_EQ(SettlementAmounts(GetParam().totals), GetParam().amounts);
}

// On equal lowest totals the lower seat wins and the other keeps its own total, as with 60, 30, 30
// and 110, where seat 2 gets 30 + 30 + 0 + 80 = 140 and seat 3 keeps 30.
INSTANTIATE_TEST_SUITE_P(Totals, Settlement,
                         ::testing::Values(SettleCase{{101, 53}, 2, {101, 101}},
                                           SettleCase{{102, 53}, 2, {0, 102}},
                                           SettleCase{{40, 104, 75}, 1, {139, 0, 75}},
                                           SettleCase{{0, 108, 30}, 1, {138, 0, 30}},
                                           SettleCase{{50, 50, 120}, 1, {120, 50, 0}},
                                           SettleCase{{60, 30, 30, 110}, 2, {60, 140, 30, 0}},
                                           SettleCase{{-20, 110}, 1, {110, 0}}));

// --- Who tied with the winner ----------------------------------------------------------------

TEST_F(Reporting, TheSeatsAsLowAsTheWinnerAreTheTiedOnes) {
  StartGame(4);
  EXPECT_TRUE(TiedSeats(t.report, t.sheet).empty()) << "no winner yet";
  ReachTotals({95, 40, 62, 40});
  // Only seat 1 gains points, the ace's 11 on top of 95, and that ends the game. Seat 2 goes out
  // on a card that is no queen and the nines count nothing, so the tie at 40 made beforehand
  // holds.
  ScoreRound({{S(Ace)}, {}, {H(Nine)}, {C(Nine)}}, D(Ten));
  ASSERT_TRUE(t.report.settled);
  // Totals 106, 40, 62, 40: seat 2 wins, seat 4 had as few.
  EXPECT_EQ(FinalTotals(t.sheet), (std::vector<int>{106, 40, 62, 40}));
  EXPECT_EQ(t.report.winner, 2);
  EXPECT_EQ(TiedSeats(t.report, t.sheet), (std::vector<int>{4}));
}

TEST_F(Reporting, AWinnerAloneHasNoTiedSeats) {
  StartGame(2);
  // The aces make 44, the tens 40, the eights 16 and the six 6, together 106. That ends the game
  // in its first round; exactly 100 would be set back to 0 instead.
  ScoreRound(
      {{H(Ace), C(Ace), D(Ace), S(Ace), H(Ten), C(Ten), D(Ten), S(Ten), H(Eight), C(Eight), D(Six)},
       {}},
      H(Jack));
  ASSERT_TRUE(t.report.settled);
  EXPECT_TRUE(TiedSeats(t.report, t.sheet).empty());
}

}  // namespace
}  // namespace vistra
