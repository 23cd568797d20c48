// The report of a game's rounds: each seat's points with their reason as the round is scored,
// the winner and settlement as the game ends, and the Russian texts the window shows for them.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/round_report.h"
#include "engine/rules/scoring.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;
using Row = std::vector<int>;

// --- ScoreHand ------------------------------------------------------------------------------

struct HandCase {
  const char* what;
  std::vector<CardCode> hand;
  CardCode top;
  HandScore score;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.what; }

class ScoreHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(ScoreHandTest, GivesThePointsAndWhy) {
  const HandCase& c = GetParam();
  CardArray hand{};
  int count = 0;
  for (CardCode card : c.hand) hand[++count] = card;
  EXPECT_EQ(ScoreHand(hand, count, c.top), c.score);
  EXPECT_EQ(HandPoints(hand, count, c.top), c.score.points);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ScoreHandTest,
    ::testing::Values(
        HandCase{"out on a card that is no queen", {}, S(Ace), {0, HandReason::WentOut, 0}},
        HandCase{"out on the queen of hearts", {}, H(Queen), {-20, HandReason::OutOnQueen, 0}},
        HandCase{
            "out on the queen of spades", {}, S(Queen), {-40, HandReason::OutOnQueenOfSpades, 0}},
        HandCase{"the queen of clubs alone", {C(Queen)}, H(Ten), {20, HandReason::LoneQueen, 1}},
        HandCase{"the queen of spades alone",
                 {S(Queen)},
                 H(Ten),
                 {40, HandReason::LoneQueenOfSpades, 1}},
        HandCase{"a lone ace", {C(Ace)}, S(Queen), {11, HandReason::CardsInHand, 1}},
        HandCase{"two queens", {S(Queen), H(Queen)}, H(Ten), {6, HandReason::CardsInHand, 2}},
        HandCase{"four nines",
                 {S(Nine), C(Nine), D(Nine), H(Nine)},
                 H(Ten),
                 {0, HandReason::CardsInHand, 4}}));

// --- The report as the rounds are scored ----------------------------------------------------

class Reporting : public ::testing::Test {
 protected:
  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // Ann, Egor, Vadim and Nina in seats 1 to 4.
  void StartGame(int players) {
    g.PlayerCount = players;
    g.SeatRecord = {0, 3, 0, 1, 2};
    InitScoreSheet(t);
  }

  // Scores a round in which each seat holds the given cards (the one that went out none).
  void ScoreRound(const std::vector<std::vector<CardCode>>& hands, CardCode last) {
    int out = 0;
    for (int s = 1; s <= g.PlayerCount; ++s) {
      g.HandCount[s] = 0;
      for (CardCode card : hands[static_cast<std::size_t>(s - 1)]) {
        g.Hands[s][++g.HandCount[s]] = card;
      }
      if (g.HandCount[s] == 0) out = s;
    }
    SetCards(g.Discard, g.DiscardCount, {last});
    g.RoundActive = 1;
    ASSERT_TRUE(CheckRoundEnd(t, out));
  }

  // A hand of plain cards worth exactly `points` (aces, then one card for the rest).
  static std::vector<CardCode> HandWorth(int points) {
    if (points == 0) return {H(Nine)};
    std::vector<CardCode> hand;
    for (; points >= 11; points -= 11) hand.push_back(C(Ace));
    const std::vector<std::pair<int, CardCode>> rest = {{2, S(Jack)},  {4, S(King)},  {6, S(Six)},
                                                        {7, S(Seven)}, {8, S(Eight)}, {10, S(Ten)}};
    if (points == 0) return hand;
    for (const auto& [worth, card] : rest) {
      if (worth == points) {
        hand.push_back(card);
        return hand;
      }
    }
    ADD_FAILURE() << "no hand of this fixture is worth " << points << " more";
    return hand;
  }

  // Brings the running totals to `totals` in two rounds: seat 1 goes out first while the others
  // score theirs, then seat 2 while seat 1 scores its own and the rest nothing.
  void ReachTotals(const Row& totals) {
    std::vector<std::vector<CardCode>> first{{}};
    std::vector<std::vector<CardCode>> second{HandWorth(totals[0]), {}};
    for (std::size_t s = 1; s < totals.size(); ++s) first.push_back(HandWorth(totals[s]));
    for (std::size_t s = 2; s < totals.size(); ++s) second.push_back(HandWorth(0));
    ScoreRound(first, H(Nine));
    ScoreRound(second, H(Nine));
    ASSERT_EQ(t.sheet.Totals.back(), totals);
  }
};

struct ReportCase {
  const char* what;
  Row before;  // totals before the round, reached by an earlier round
  std::vector<std::vector<CardCode>> hands;
  CardCode last;
  std::vector<SeatRoundScore> seats;
  int wentOut;
  // Once the game is over: the winner, the settlement and each seat's change over the game.
  int winner;
  Row settlement;
  Row gameChange;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.what; }

class ReportedRound : public Reporting, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportedRound, KeepsEachSeatsPointsWithTheirReasonAndTheSettlement) {
  const ReportCase& c = GetParam();
  StartGame(static_cast<int>(c.before.size()));
  ReachTotals(c.before);
  ScoreRound(c.hands, c.last);
  ASSERT_EQ(t.report.rounds.size(), 3u);
  const RoundReport& round = t.report.rounds.back();
  EXPECT_EQ(round.round, 3);
  EXPECT_EQ(round.wentOut, c.wentOut);
  EXPECT_EQ(round.seats, c.seats);
  EXPECT_EQ(t.report.settled, c.winner != 0);
  EXPECT_EQ(t.report.winner, c.winner);
  EXPECT_EQ(t.report.settlement, c.settlement);
  for (int s = 1; s <= static_cast<int>(c.gameChange.size()); ++s) {
    EXPECT_EQ(GameRatingChange(t.report, s), c.gameChange[s - 1]) << "seat " << s;
  }
}

using R = HandReason;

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
  ASSERT_EQ(t.report.rounds.size(), 1u);
  StartGame(3);
  EXPECT_EQ(t.report, GameReport{});
}

TEST_F(Reporting, EverySheetRowFindsItsRoundAcrossTheCutsOfTheSheet) {
  StartGame(2);
  EXPECT_EQ(RoundOfSheetRow(t.report, t.sheet, 1), nullptr) << "the starting zeros";
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ScoreRound({{S(Jack)}, {}}, C(Nine));
    for (int row = 1; row < t.sheet.RowCount(); ++row) {
      const RoundReport* found = RoundOfSheetRow(t.report, t.sheet, row);
      const int expected = round - (t.sheet.RowCount() - 1 - row);
      if (expected == 0) {
        EXPECT_EQ(found, nullptr) << "row " << row;
        continue;
      }
      ASSERT_NE(found, nullptr) << "row " << row;
      EXPECT_EQ(found->round, expected);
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
  Row amounts;
};

class Settlement : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settlement, ChoosesTheWinnerAndTheAmounts) {
  EXPECT_EQ(SettlementWinner(GetParam().totals), GetParam().winner);
  EXPECT_EQ(SettlementAmounts(GetParam().totals), GetParam().amounts);
}

INSTANTIATE_TEST_SUITE_P(Totals, Settlement,
                         ::testing::Values(SettleCase{{101, 53}, 2, {101, 101}},
                                           SettleCase{{102, 53}, 2, {0, 102}},
                                           SettleCase{{40, 104, 75}, 1, {139, 0, 75}},
                                           SettleCase{{0, 108, 30}, 1, {138, 0, 30}},
                                           SettleCase{{50, 50, 120}, 1, {120, 50, 0}},
                                           SettleCase{{60, 30, 30, 110}, 2, {60, 140, 30, 0}},
                                           SettleCase{{-20, 110}, 1, {110, 0}}));

// --- Texts ----------------------------------------------------------------------------------

struct SeatTextCase {
  SeatRoundScore score;
  const char* text;
};

class SeatText : public ::testing::TestWithParam<SeatTextCase> {};

TEST_P(SeatText, SaysThePointsAndWhy) {
  EXPECT_EQ(SeatRoundText("Ann", GetParam().score), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SeatText,
    ::testing::Values(
        SeatTextCase{{{14, R::CardsInHand, 3}, false, 0, 0}, "Ann: 14 очков — 3 карты на руке"},
        SeatTextCase{{{11, R::CardsInHand, 1}, false, 0, 0}, "Ann: 11 очков — 1 карта на руке"},
        SeatTextCase{{{21, R::CardsInHand, 5}, false, 0, 0}, "Ann: 21 очко — 5 карт на руке"},
        SeatTextCase{{{2, R::CardsInHand, 1}, false, 0, 0}, "Ann: 2 очка — 1 карта на руке"},
        SeatTextCase{{{20, R::LoneQueen, 1}, false, 0, 0}, "Ann: 20 очков — одна дама на руке"},
        SeatTextCase{{{40, R::LoneQueenOfSpades, 1}, false, 0, 0},
                     "Ann: 40 очков — одна дама пик на руке"},
        SeatTextCase{{{0, R::WentOut, 0}, false, 0, 0}, "Ann: 0 очков — карт на руке не осталось"},
        SeatTextCase{{{-20, R::OutOnQueen, 0}, false, 0, 0},
                     "Ann: -20 очков — последней картой сыграна дама"},
        SeatTextCase{{{-40, R::OutOnQueenOfSpades, 0}, false, 0, 0},
                     "Ann: -40 очков — последней картой сыграна дама пик"},
        SeatTextCase{{{10, R::CardsInHand, 1}, true, 0, 90},
                     "Ann: 10 очков — 1 карта на руке; ровно 100 в сумме, счет снова 0"}));

TEST_F(Reporting, TheSheetRowsAndTheDealCaptionSayHowTheRoundWent) {
  StartGame(2);
  EXPECT_EQ(SheetRowText(t.report, t.sheet, 1), "Начало игры: у всех 0 очков");
  ScoreRound({{C(Ace), D(Six)}, {}}, S(Queen));
  EXPECT_EQ(SheetRowText(t.report, t.sheet, 1), "Начало игры: у всех 0 очков");
  EXPECT_EQ(SheetRowText(t.report, t.sheet, 2),
            "Раунд 1:\nAnn: 17 очков — 2 карты на руке\n"
            "Egor: -40 очков — последней картой сыграна дама пик");
  EXPECT_EQ(SheetRowText(t.report, t.sheet, 3), "");
  EXPECT_EQ(DealNeededText(t.report, t.sheet),
            "У Egor не осталось карт. Щелчок по столу раздает карты следующего раунда.");
}

TEST_F(Reporting, TheResultNamesTheWinnerAndEachSeatsTotalAndRatingChange) {
  StartGame(3);
  ReachTotals({90, 40, 40});
  ScoreRound({{H(Ace)}, {}, {C(Nine)}}, D(Ten));
  ASSERT_TRUE(t.report.settled);
  // Totals 101, 40, 40: seat 2 wins the tie with seat 3.
  EXPECT_EQ(WinnerLines(t.report, t.sheet),
            (std::vector<std::string>{"Победил Egor", "при равном счете"}));
  EXPECT_EQ(WinnerSentence(t.report, t.sheet),
            "Победил Egor, 40 очков. Столько же у Vadim: при равном счете побеждает тот, кто "
            "раньше по порядку мест.");
  EXPECT_EQ(ResultLines(t.report, t.sheet),
            (std::vector<std::string>{"Ann: 101 очко, рейтинг 0", "Egor: 40 очков, рейтинг +61",
                                      "Vadim: 40 очков, рейтинг 0"}));
}

TEST_F(Reporting, AWinnerWithoutATieIsNamedAlone) {
  StartGame(2);
  ScoreRound(
      {{H(Ace), C(Ace), D(Ace), S(Ace), H(Ten), C(Ten), D(Ten), S(Ten), H(Eight), C(Eight), D(Six)},
       {}},
      H(Jack));
  ASSERT_TRUE(t.report.settled);
  EXPECT_EQ(WinnerLines(t.report, t.sheet), (std::vector<std::string>{"Победил Egor"}));
  EXPECT_EQ(WinnerSentence(t.report, t.sheet), "Победил Egor, 0 очков.");
  EXPECT_EQ(
      ResultLines(t.report, t.sheet),
      (std::vector<std::string>{"Ann: 106 очков, рейтинг -106", "Egor: 0 очков, рейтинг +106"}));
}

}  // namespace
}  // namespace vistra
