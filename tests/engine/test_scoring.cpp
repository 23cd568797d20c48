/*
 * Checks how the end of a round is scored, how a finished game is settled on the players' records,
 * and how the score sheet starts. The fixture binds a table to a recording seam. A test lays
 * hands, pile and totals straight into that table, runs one engine call, then compares the table,
 * the sheet and the seam's list of calls, whose order matters. Tables of cases pin single rounds
 * with fixed amounts, while a random test plays whole games and checks the net change of each
 * record against a formula.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/round.h"
#include "engine/rules/scoring.h"
#include "tests/support/engine_printers.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;
using Calls = std::vector<std::string>;
using Row = std::vector<int>;

// Keeps the last sheet the window was asked to mirror, so a test sees what the grid showed.
class SheetSeam : public RecordingSeam {
 public:
  ScoreSheet shown;
  void ScoreSheetChanged(const ScoreSheet& sheet) override {
    shown = sheet;
    // The base class must still log the call, because the tests look for "ScoreSheetChanged" at
    // its place among the other calls.
    RecordingSeam::ScoreSheetChanged(sheet);
  }
};

// Seat s sits on player record 10 + s, so a record number never reads like a seat or a delta.
int RecordOf(int seat) { return 10 + seat; }

// Spells a rating change for a round's points just as the seam logs it. Expected and recorded
// calls are compared as text, and AdjustSums scans the same form, so the spelling must match to
// the character.
std::string Adjust(int record, int delta) {
  return "Adjust(" + std::to_string(record) + "," + std::to_string(delta) + ")";
}
// A settlement amount is logged under its own word, so a test can tell it from a round's points
// going to the same record.
std::string Settle(int record, int delta) {
  return "Settle(" + std::to_string(record) + "," + std::to_string(delta) + ")";
}

// The points of a hand alone (HandPoints, ScoreHand) are scored in test_round_report.cpp, with
// their reasons.

// --- CheckRoundEnd and SettleGame ---------------------------------------------------------

class Scoring : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: the table takes a reference to the seam, and
  // g refers into the table, so this order must stay.
  SheetSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // A round under way; the sheet holds names, zeros and, when given, one more row of totals.
  void StartGame(int players, const Row& totals = {}) {
    g.PlayerCount = players;
    // Seats count from 1 and slot 0 stays unused, while the columns of the sheet count from 0.
    // That is why seat s reads column s - 1 in the tests below.
    for (int s = 1; s <= players; ++s) g.SeatRecord[s] = RecordOf(s);
    t.sheet.Names.assign(static_cast<std::size_t>(players), "name");
    t.sheet.Totals = {Row(static_cast<std::size_t>(players), 0)};
    if (!totals.empty()) t.sheet.Totals.push_back(totals);
    t.sheet.Visible = true;
    g.RoundActive = 1;
  }
};

// The hand is what seat 2 still holds after its play, and top is the card it has just laid.
struct NotOverCase {
  const char* what;
  std::vector<CardCode> hand;
  CardCode top;
};

void PrintTo(const NotOverCase& c, std::ostream* os) { *os << c.what; }

// Scoring is already a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class RoundGoesOn : public Scoring, public ::testing::WithParamInterface<NotOverCase> {};

TEST_P(RoundGoesOn, NothingIsScoredAndNothingChanges) {
  StartGame(2, {30, 40});
  SetHand(g, 1, {C(King)});
  // The count goes up before it is used as an index, so the first card lands in slot 1.
  for (CardCode c : GetParam().hand) g.Hands[2][++g.HandCount[2]] = c;
  SetCards(g.Discard, g.DiscardCount, {GetParam().top});
  // Both snapshots are copies, not references; otherwise the comparison after the call would hold
  // the table against itself.
  const GameState before = g;
  const ScoreSheet sheetBefore = t.sheet;
  EXPECT_FALSE(CheckRoundEnd(t, 2));
  EXPECT_TRUE(g == before);
  EXPECT_EQ(t.sheet, sheetBefore);
  EXPECT_TRUE(seam.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Plays, RoundGoesOn,
    ::testing::Values(NotOverCase{"out on a six, which must still be covered", {}, H(Six)},
                      NotOverCase{"out on the six of spades", {}, S(Six)},
                      NotOverCase{"a card still in hand", {D(Nine)}, H(Ten)}));

// One scored round: the totals before it, every seat's hand (the seat that went out holds none),
// and what must follow.
struct RoundCase {
  const char* what;
  Row before;
  // The outer index is the seat less one. Exactly one hand must be empty, since the test takes the
  // empty one as the seat that went out.
  std::vector<std::vector<CardCode>> hands;
  CardCode lastCard;  // the card the seat went out on, now on top of the pile
  // Normally the points with their sign turned, so 14 points read -14. A total reset from 100
  // instead gives back what the record had lost before this round.
  Row roundDeltas;    // the rating changes of the scoring, seat order
  Row after;          // the new row of totals
  Row settlement;     // the settlement amounts, seat order; empty while the game goes on
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.what; }

class ScoredRound : public Scoring, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(ScoredRound, WritesTheRowAdjustsTheRecordsAndSettlesWhenATotalPassesOneHundred) {
  const RoundCase& c = GetParam();
  const int players = static_cast<int>(c.before.size());
  StartGame(players, c.before);
  int out = 0;
  for (int s = 1; s <= players; ++s) {
    g.HandCount[s] = 0;
    for (CardCode card : c.hands[static_cast<std::size_t>(s - 1)])
      g.Hands[s][++g.HandCount[s]] = card;
    if (g.HandCount[s] == 0) out = s;
  }
  SetCards(g.Discard, g.DiscardCount, {c.lastCard});

  EXPECT_TRUE(CheckRoundEnd(t, out));

  Calls expected;
  // A seat that scores nothing still gets its call, with a delta of 0, so there is one call for
  // each seat.
  for (int s = 1; s <= players; ++s) expected.push_back(Adjust(RecordOf(s), c.roundDeltas[s - 1]));
  expected.push_back("ScoreSheetChanged");
  // Settlements follow the sheet's redraw. With final totals 40, 104 and 75, the winner gets its
  // own 40 back plus the gaps 64 and 35, which makes 139; the loser at 104 gets 0 and the loser at
  // 75 gets 75.
  for (int s = 1; s <= static_cast<int>(c.settlement.size()); ++s) {
    expected.push_back(Settle(RecordOf(s), c.settlement[s - 1]));
  }
  if (!c.settlement.empty()) {
    expected.push_back("Visible(Info,0)");
    expected.push_back("Visible(StringTurn,0)");
  }
  expected.push_back("InvalidateTable");
  EXPECT_EQ(seam.Take(), expected);

  // The earlier rows must stay as they were: a reset to 0 shows only in the new row.
  const std::vector<Row> rows = {Row(static_cast<std::size_t>(players), 0), c.before, c.after};
  EXPECT_EQ(t.sheet.Totals, rows);
  EXPECT_EQ(seam.shown, t.sheet) << "the window mirrors the sheet with the new row";
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(g.GameOver, c.settlement.empty() ? 0 : 1);
}

// The amounts can be worked out from the hands: a ten counts 10, a king 4, an eight 8 and a nine
// nothing. In the first case seat 1 goes from 90 to 100 and so to 0, with 90 returned to its
// record, while seat 2 takes 4 + 8 = 12 and stands at 82.
INSTANTIATE_TEST_SUITE_P(
    Rounds, ScoredRound,
    ::testing::Values(
        RoundCase{"a total landing on exactly 100 starts again from 0 and gives the record 90 back",
                  {90, 70, 30},
                  {{H(Ten)}, {S(King), C(Eight)}, {}},
                  C(Nine),
                  {90, -12, 0},
                  {0, 82, 30},
                  {}},
        RoundCase{"101 ends the game and a loser at 101 gets its total back",
                  {95, 53},
                  {{C(Six)}, {}},
                  D(Jack),
                  {-6, 0},
                  {101, 53},
                  {101, 53 + 48}},
        RoundCase{"a loser at 102 gets nothing back",
                  {96, 53},
                  {{C(Six)}, {}},
                  D(Jack),
                  {-6, 0},
                  {102, 53},
                  {0, 53 + 49}},
        RoundCase{"final totals 40, 104, 75",
                  {40, 90, 75},
                  {{}, {S(Ten), S(King)}, {C(Nine)}},
                  H(Jack),
                  {0, -14, 0},
                  {40, 104, 75},
                  {139, 0, 75}},
        RoundCase{"a total on exactly 100 in the last round is reset before the winner is found",
                  {95, 98, 30},
                  {{S(Jack), H(Queen)}, {D(Ten)}, {}},
                  C(Eight),
                  {95, -10, 0},
                  {0, 108, 30},
                  {138, 0, 30}},
        RoundCase{"equal lowest totals go to the lower seat",
                  {50, 50, 110},
                  {{}, {H(Nine)}, {D(Ten)}},
                  S(Eight),
                  {0, 0, -10},
                  {50, 50, 120},
                  {120, 50, 0}},
        RoundCase{"out on the queen of hearts with a negative total wins",
                  {0, 99},
                  {{}, {C(Ace)}},
                  H(Queen),
                  {20, -11},
                  {-20, 110},
                  {110, 0}},
        RoundCase{"two seats pass 100 in one round: one settlement counts both",
                  {95, 97, 10, 60},
                  {{S(Ten)}, {C(Ace)}, {}, {D(King)}},
                  D(Nine),
                  {-10, -11, 0, -4},
                  {105, 108, 10, 64},
                  {0, 0, 10 + 95 + 98 + 54, 64}}));

TEST_F(Scoring, TheRoundThatWouldMakeElevenRowsCutsTheSheetToNamesAndItsOwnRow) {
  StartGame(2);
  // Seat 1 keeps this jack through all the rounds and ends at 36 points, well short of a total
  // that would end the game.
  SetHand(g, 1, {S(Jack)});  // two points a round
  for (int round = 1; round <= 18; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    g.HandCount[2] = 0;
    SetCards(g.Discard, g.DiscardCount, {C(Nine)});
    ASSERT_TRUE(CheckRoundEnd(t, 2));
    // Integer division rounds down to a multiple of nine: rounds 1 to 8 give 0, rounds 9 to 17
    // give 9, and round 18 gives 18.
    const int cutAt = round / 9 * 9;  // the last round that cut the sheet, 0 for none yet
    // The count includes the row of names. Round 8 leaves names, zeros and eight totals, ten rows
    // in all; round 9 would make eleven, so only the names and its own row remain.
    EXPECT_EQ(t.sheet.RowCount(), 2 + round % 9);
    // After a cut the first row of totals is no longer zeros but the totals of the cutting round,
    // {18, 0} from round 9 on.
    EXPECT_EQ(t.sheet.Totals.front(), (Row{2 * cutAt, 0}));
    EXPECT_EQ(t.sheet.Totals.back(), (Row{2 * round, 0}));
    EXPECT_EQ(seam.shown, t.sheet);
  }
}

TEST_F(Scoring, APlayThatEndsTheGameNotifiesInOrderAndAsksForTheNextDeal) {
  StartGame(2, {95, 90});
  g.TurnMarker[1] = 1;
  SetHand(g, 1, {H(Nine)});
  SetHand(g, 2, {S(King), S(Ace)});
  SetCards(g.Discard, g.DiscardCount, {H(Ten)});
  PlayCard(t);
  // Seat 2 goes from 90 to 105 with a king and an ace, 4 + 11. Seat 1 wins with 95 and is settled
  // its 95 plus the gap of 10. The turn caption moves to seat 2 before the scoring starts, and the
  // call with -1 comes after everything else.
  EXPECT_EQ(seam.Take(),
            (Calls{"LogMove(1,0,4)", "InvalidateArea(100,0)", "InvalidateArea(11,0)",
                   "InvalidateArea(1,0)", "InvalidateArea(500,1)", "InvalidateArea(500,0)",
                   "InvalidateArea(1000,0)", "ShowTurnCaption(2)", Adjust(11, 0), Adjust(12, -15),
                   "ScoreSheetChanged", Settle(11, 95 + 10), Settle(12, 0), "Visible(Info,0)",
                   "Visible(StringTurn,0)", "InvalidateTable", "ShowTurnCaption(-1)"}));
  EXPECT_EQ(t.sheet.Totals.back(), (Row{95, 105}));
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(g.GameOver, 1);
}

TEST_F(Scoring, ALastSevenWithTooFewCardsLeftLogsAndScoresOnlyTheCardsTaken) {
  StartGame(2);
  g.TurnMarker[1] = 1;
  SetHand(g, 1, {S(Seven)});
  SetHand(g, 2, {C(Nine)});
  SetCards(g.Deck, g.DeckCount, {D(Ten)});
  SetCards(g.Discard, g.DiscardCount, {H(Ten)});
  // The stock's ten, then the ten from under the seven; then no card is left of the four.
  PlayCard(t);
  // The last number logged for seat 2 is 2, the cards it really took. Its nine counts nothing and
  // the two tens make the 20 points.
  EXPECT_EQ(seam.TakeOnly({"LogMove", "Adjust"}),
            (Calls{"LogMove(1,7,1)", "LogMove(2,-1,2)", Adjust(11, 0), Adjust(12, -20)}));
  EXPECT_EQ(HandOf(g, 2), (std::vector<CardCode>{C(Nine), D(Ten), H(Ten)}));
  EXPECT_EQ(t.sheet.Totals.back(), (Row{0, 20}));
}

// --- The whole game ------------------------------------------------------------------------

// The sum of the recorded rating changes for every record, a round's points and settlements.
std::map<int, int> AdjustSums(const Calls& calls) {
  std::map<int, int> sums;
  for (const std::string& c : calls) {
    int record = 0;
    int delta = 0;
    // A result of 2 means both numbers were read. A line that starts with another word converts
    // nothing and is skipped. For example, Adjust(3,-6) followed by Settle(3,101) leaves 95 for
    // record 3.
    if (std::sscanf(c.c_str(), "Adjust(%d,%d)", &record, &delta) == 2 ||
        std::sscanf(c.c_str(), "Settle(%d,%d)", &record, &delta) == 2) {
      sums[record] += delta;
    }
  }
  return sums;
}

// Random rounds until the game ends, scored by CheckRoundEnd alone: each record must end
// lowered by nothing, by its final total, or raised as the winner, and by nothing else.
TEST(WholeGame, RecordsEndAsTheSettlementRulesSayForManyRandomGames) {
  // The seed is fixed, so a failing game number can be met again on the next run.
  std::mt19937 rng(20240611);
  const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int resets = 0;
  int losersAt101 = 0;
  int losersKept = 0;
  int losersAbove101 = 0;
  for (int game = 0; game < 3000; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    RecordingSeam seam;
    GameTable t{seam};
    GameState& g = t.state;
    g.PlayerCount = 2 + below(3);
    // Shuffling ten different records and dealing from the front gives each seat its own. If two
    // seats shared a record, their sums would run together and the check per seat would fail.
    std::vector<int> records(10);
    std::iota(records.begin(), records.end(), 0);
    std::shuffle(records.begin(), records.end(), rng);
    for (int s = 1; s <= g.PlayerCount; ++s)
      g.SeatRecord[s] = records[static_cast<std::size_t>(s - 1)];
    InitScoreSheet(t);

    for (int round = 1; !g.GameOver; ++round) {
      ASSERT_LE(round, 200) << "the game never ended";
      const int out = 1 + below(g.PlayerCount);
      CardCode last = 0;
      // A six is drawn again because going out on one does not end the round, and CheckRoundEnd
      // would then return false.
      do {
        last = 1 + below(kDeckSize);
      } while (DecodeCard(last).rank == kRankSix);
      SetCards(g.Discard, g.DiscardCount, {last});
      for (int s = 1; s <= g.PlayerCount; ++s) {
        g.HandCount[s] = 0;
        // Every other seat gets one to four cards, never none, so only the chosen seat is out.
        // Cards may repeat between hands, as only their points matter here.
        const int cards = s == out ? 0 : 1 + below(4);
        for (int k = 0; k < cards; ++k) g.Hands[s][++g.HandCount[s]] = 1 + below(kDeckSize);
      }
      // This has to be a copy: the call below adds a row to the sheet and may cut older ones,
      // which would leave a reference dangling.
      const Row before = t.sheet.Totals.back();
      g.RoundActive = 1;
      ASSERT_TRUE(CheckRoundEnd(t, out));
      const Row& after = t.sheet.Totals.back();
      for (int s = 1; s <= g.PlayerCount; ++s) {
        // The points are counted again after the scoring, which works only as long as
        // CheckRoundEnd leaves the hands in place.
        if (before[s - 1] + HandPoints(g.Hands[s], g.HandCount[s], last) == kGameOverTotal) {
          ++resets;
          ASSERT_EQ(after[s - 1], 0);
        }
      }
      // Judged on the row after resets, so a seat that landed on exactly the limit does not end
      // the game.
      ASSERT_EQ(g.GameOver, *std::max_element(after.begin(), after.end()) > kGameOverTotal ? 1 : 0);
    }

    const Row finals = t.sheet.Totals.back();
    // min_element returns the first of equal values, which matches the rule that a tie goes to the
    // lower seat.
    const int winner =
        1 + static_cast<int>(std::min_element(finals.begin(), finals.end()) - finals.begin());
    const int others = std::accumulate(finals.begin(), finals.end(), 0) -
                       finals[static_cast<std::size_t>(winner - 1)];
    const std::map<int, int> sums = AdjustSums(seam.calls);
    ASSERT_EQ(t.report.winner, winner);
    for (int s = 1; s <= g.PlayerCount; ++s) {
      const int total = finals[static_cast<std::size_t>(s - 1)];
      int expected = 0;
      if (s == winner) {
        // The rounds cost the winner its own total, and the settlement returns that and adds each
        // gap to the others. Totals 40, 104 and 75 give -40 + 139 = 99, the same as 179 - 2 * 40.
        expected = others - total * (g.PlayerCount - 1);
      } else if (total <= kKeepTotalLimit) {
        ++losersKept;
        if (total == kKeepTotalLimit) ++losersAt101;
      } else {
        ++losersAbove101;
        expected = -total;
      }
      const auto found = sums.find(g.SeatRecord[s]);
      // A record without a recorded call counts as unchanged.
      ASSERT_EQ(found == sums.end() ? 0 : found->second, expected)
          << "seat " << s << " total " << total;
      // The report adds up the same changes for the result panel.
      ASSERT_EQ(GameRatingChange(t.report, s), expected) << "seat " << s;
    }
  }
  // The random games must have reached every rule, or the property says little.
  EXPECT_GT(resets, 0);
  EXPECT_GT(losersAt101, 0);
  EXPECT_GT(losersKept, 0);
  EXPECT_GT(losersAbove101, 0);
}

// --- InitScoreSheet ------------------------------------------------------------------------

TEST_F(Scoring, InitScoreSheetNamesTheSeatsPutsZerosUnderThemAndShowsTheSheet) {
  // The old sheet is hidden, has four columns and holds two rows, so a leftover of any of these
  // would show in the comparison.
  t.sheet = ScoreSheet{{"Old", "Game", "Of", "Four"}, {{1, 2, 3, 4}, {5, 6, 7, 8}}, false};
  g.PlayerCount = 3;
  // Slot 0 belongs to no seat, and the last entry is for seat 4, which is not playing; neither may
  // add a name.
  g.SeatRecord = {0, 3, 0, 2, 1};
  InitScoreSheet(t);
  const ScoreSheet expected{{"Ann", "Egor", "Nina"}, {{0, 0, 0}}, true};
  EXPECT_EQ(t.sheet, expected);
  EXPECT_EQ(seam.shown, expected);
  EXPECT_EQ(seam.Take(), (Calls{"ScoreSheetChanged", "Visible(StringGrid1,1)"}));
}

}  // namespace
}  // namespace vistra
