/*
 * Runs the new-game command through OnInput with a scripted player selection, then compares the
 * game state, the score sheet and the calls recorded by the seam. The seam's selection function
 * edits a PlayerChoice in place, as the dialog would, and TakePlayerChoice decides whether that
 * result enters the state and starts a game. Cancelled, refused and accepted selections are
 * covered first through the command, then TakePlayerChoice is tested directly. The last tests
 * cover when the command is ignored and when it opens again. Take and TakeOnly read the recorded
 * calls, so a test that cares only about later calls has to take the earlier ones first.
 */
#include <array>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/rules/player_choice.h"
#include "tests/engine/table_click_fixture.h"
#include "tests/support/endless_corner.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// The "Game" command: the player selection, then the game's set-up and first deal.

// A selection that confirms this row with these seats.
std::function<void(PlayerChoice&)> Confirms(int playerCount, std::array<int, kMaxSeats + 1> seats,
                                            std::int16_t row) {
  // Captures by value, because the seam calls the function after Confirms has returned and its
  // parameters are gone.
  return [=](PlayerChoice& s) {
    s.PlayerCount = playerCount;
    s.SeatRecord = seats;
    s.SelectedRow = row;
    // RoundActive doubles as the dialog's confirmation: a nonzero row without it does not start a
    // game.
    s.RoundActive = 1;
  };
}

struct CancelCase {
  const char* what;
  std::function<void(PlayerChoice&)> dialog;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.what; }

// Uses WithParamInterface rather than TestWithParam because TableClicks already brings in the
// GoogleTest base class, which must not be inherited twice.
class CancelledSelection : public TableClicks, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledSelection, LeavesTheTableAndTheMenuAsTheyWere) {
  // The table as the reset after an earlier game left it.
  HumanTurn({C(King), D(Nine)}, {H(Ten)});
  g.RoundActive = 0;
  // A row left over from the earlier game. If the command did not clear it before the dialog,
  // closing without a choice would leave 4 here instead of 0.
  g.SelectedRow = 4;
  t.sheet.Visible = false;
  seam.selection = GetParam().dialog;
  GameState expected = g;
  PlayerChoice handedBack = ChoiceOf(g);
  // The expected values come from running the same dialog on a copy whose confirmation and row are
  // cleared first, as the command is expected to do. The dialog therefore runs twice in this test
  // and must give the same result both times.
  handedBack.RoundActive = 0;
  handedBack.SelectedRow = 0;
  GetParam().dialog(handedBack);
  // Legal seats from an unstarted selection stay in the state. The second case ends with 3 seats
  // on {0, 3, 0, 2, 0}, RoundActive 1 and row 0.
  expected.PlayerCount = handedBack.PlayerCount;
  expected.SeatRecord = handedBack.SeatRecord;
  expected.RoundActive = handedBack.RoundActive;
  expected.SelectedRow = handedBack.SelectedRow;
  const ScoreSheet sheetBefore = t.sheet;
  OnInput(t, TableInput::NewGame());
  EXPECT_EQ(seam.Take(), Calls{"ChoosePlayers"});
  EXPECT_TRUE(g == expected);
  EXPECT_EQ(t.sheet, sheetBefore);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CancelledSelection,
                         ::testing::Values(CancelCase{"closed without a choice",
                                                      [](PlayerChoice&) {}},
                                           CancelCase{"a profile confirmed but no row handed back",
                                                      [](PlayerChoice& s) {
                                                        s.PlayerCount = 3;
                                                        s.SeatRecord = {0, 3, 0, 2, 0};
                                                        s.RoundActive = 1;
                                                      }},
                                           CancelCase{"a row handed back without the confirmation",
                                                      [](PlayerChoice& s) { s.SelectedRow = 2; }}));

TEST_F(TableClicks, Game1ClickAfterASuccessfulSelectionSetsUpTheSheetAndDealsWithARandomLeader) {
  // A visible trace of an earlier game: four names and a second row of scores. Setting up three
  // seats has to replace both, not just zero the first row.
  t.sheet = ScoreSheet{{"Old", "Game", "Of", "Four"}, {{0, 0, 0, 0}, {5, 6, 7, 8}}, false};
  seam.pacing.automatic = false;
  seam.selection = Confirms(3, {0, 3, 0, 2, 0}, 4);
  // Scripting the shuffle gives seat 2 four known cards, so the opening move and the log entry are
  // the same on each run.
  seam.randomScript =
      ShuffleScriptFor(DeckForDeal(3, {{2, {S(Eight), S(Jack), S(King), C(Nine)}}}));
  seam.randomScript.push_back(1);  // the leader: seat 1 + 1 mod 3
  OnInput(t, TableInput::NewGame());
  // Everything but the repaints of single areas, which the round tests look at.
  EXPECT_EQ(
      seam.TakeOnly({"ChoosePlayers", "Game1", "ScoreSheetChanged", "Visible", "ClearLog", "Seed",
                     "LogMove", "ShowTurnCaption", "InvalidateTable"}),
      (Calls{"ChoosePlayers", "Game1(0)", "ScoreSheetChanged", "Visible(StringGrid1,1)",
             "Visible(StringTurn,1)", "Visible(Info,1)", "ClearLog", "Seed(1000)", "Seed(1000)",
             "LogMove(2,0,2)", "ShowTurnCaption(3)", "ShowTurnCaption(3)", "InvalidateTable"}))
      << "the shuffle and the leader both reseed; the pass and the deal's end both show seat 3";
  // Names follow seat order through the seat records: 3, 0 and 2 become Ann, Egor and Nina. One
  // row of three zeros remains.
  EXPECT_EQ(t.sheet, (ScoreSheet{{"Ann", "Egor", "Nina"}, {{0, 0, 0}}, true}));
  EXPECT_EQ(g.RoundActive, 1);
  // The hands are counted after seat 2's move has been logged and the turn has reached seat 3: 11
  // cards, one less than three hands of four.
  EXPECT_EQ(g.HandCount[1] + g.HandCount[2] + g.HandCount[3], 11);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 3);
}

struct RefusedCase {
  const char* what;
  int playerCount;
  // Indexed by seat, with entry 0 unused. Seat 1 holds the human's record and the later seats hold
  // the opponents'.
  std::array<int, kMaxSeats + 1> seatRecord;
  int recordCount;  // what the seam says the table holds
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedSelection : public TableClicks, public ::testing::WithParamInterface<RefusedCase> {};

// The dialog confirmed a row, but what it handed back breaks the rules: no game starts, and the
// seats are as they were before the dialog.
TEST_P(RefusedSelection, StartsNoGameAndPutsTheSeatsBack) {
  const RefusedCase& c = GetParam();
  g.PlayerCount = 3;
  g.SeatRecord = {0, 3, 1, 2, 3};
  seam.recordCount = c.recordCount;
  // Capturing by reference is enough here, since the parameter outlives the OnInput call that runs
  // this function.
  seam.selection = [&c](PlayerChoice& s) {
    s.PlayerCount = c.playerCount;
    s.SeatRecord = c.seatRecord;
    s.SelectedRow = 2;  // a confirmed row, whatever the record says
    s.RoundActive = 1;
  };
  // The whole state is compared, so the row and RoundActive set by the dialog must also return to
  // their earlier values, not only the seats.
  GameState expected = g;
  const ScoreSheet sheetBefore = t.sheet;
  OnInput(t, TableInput::NewGame());
  EXPECT_EQ(seam.Take(), Calls{"ChoosePlayers"});
  EXPECT_TRUE(g == expected);
  EXPECT_EQ(t.sheet, sheetBefore);
}

// Opponents may use records 0 to 2; record 3 is the empty entry and higher ones belong to humans.
// With 4 records the last valid index is 3, so a human on 4 is refused. A count of -1 lifts only
// that upper limit, and a negative record is still refused.
INSTANTIATE_TEST_SUITE_P(
    Results, RefusedSelection,
    ::testing::Values(RefusedCase{"one seat", 1, {0, 3, 3, 3, 3}, 4},
                      RefusedCase{"no seat count", 0, {0, 3, 3, 3, 3}, 4},
                      RefusedCase{"five seats", 5, {0, 3, 0, 1, 2}, 4},
                      RefusedCase{"an opponent on the empty entry", 2, {0, 3, 3, 3, 3}, 4},
                      RefusedCase{"an opponent on a human's record", 3, {0, 3, 0, 4, 3}, 5},
                      RefusedCase{"a negative opponent record", 4, {0, 3, 0, -1, 2}, 4},
                      RefusedCase{"the human past the table's end", 2, {0, 4, 1, 3, 3}, 4},
                      RefusedCase{"a negative human record", 2, {0, -1, 1, 3, 3}, 4},
                      RefusedCase{
                          "a negative record, table size unknown", 2, {0, -1, 1, 3, 3}, -1}));

// --- TakePlayerChoice: the one way the selection's result enters the state ----------------

struct TakeCase {
  const char* what;
  PlayerChoice choice;
  int recordCount;
  // The expected return value of TakePlayerChoice: true only when a game is to start.
  bool starts;
  // What the state holds afterwards; the seats before were 3 seats on {0, 3, 1, 2, 3}.
  PlayerChoice after;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.what; }

class TakeChoice : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeChoice, WritesTheSharedValuesAndSaysWhetherAGameStarts) {
  const TakeCase& c = GetParam();
  GameState g;
  g.PlayerCount = 3;
  g.SeatRecord = {0, 3, 1, 2, 3};
  g.HandCount = {0, 4, 4, 4, 0};  // not the choice's business
  GameState untouched = g;
  EXPECT_EQ(TakePlayerChoice(g, c.choice, c.recordCount), c.starts);
  EXPECT_EQ(ChoiceOf(g), c.after);
  // Copying the four shared values over makes them equal by construction, so the comparison below
  // fails only if some other field, such as HandCount, was changed.
  untouched.PlayerCount = g.PlayerCount;
  untouched.SeatRecord = g.SeatRecord;
  untouched.RoundActive = g.RoundActive;
  untouched.SelectedRow = g.SelectedRow;
  EXPECT_TRUE(g == untouched) << "nothing but the four shared values changes";
}

// Each choice reads as seat count, seat records, row, confirmation. Legal seats are kept even when
// no game starts. Illegal seats bring back the earlier three and zero the row and confirmation,
// even after a cancel. Only seats within the count are checked: {0, 3, 2, 3, 3} passes with two
// seats although the unused ones hold 3, while {0, 3, 3, 3, 3} fails because seat 2 is in play.
INSTANTIATE_TEST_SUITE_P(Choices, TakeChoice,
                         ::testing::Values(TakeCase{"confirmed, two seats",
                                                    {2, {0, 3, 2, 3, 3}, 4, 1},
                                                    4,
                                                    true,
                                                    {2, {0, 3, 2, 3, 3}, 4, 1}},
                                           TakeCase{"confirmed, four seats, the last record",
                                                    {4, {0, 4, 0, 1, 2}, 5, 1},
                                                    5,
                                                    true,
                                                    {4, {0, 4, 0, 1, 2}, 5, 1}},
                                           TakeCase{"confirmed on a table that cannot be counted",
                                                    {2, {0, 40, 1, 3, 3}, 41, 1},
                                                    -1,
                                                    true,
                                                    {2, {0, 40, 1, 3, 3}, 41, 1}},
                                           TakeCase{"cancelled after the opponents were packed",
                                                    {2, {0, 3, 2, 3, 3}, 0, 0},
                                                    4,
                                                    false,
                                                    {2, {0, 3, 2, 3, 3}, 0, 0}},
                                           TakeCase{"a row handed back without the confirmation",
                                                    {3, {0, 3, 1, 2, 3}, 2, 0},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 2, 0}},
                                           TakeCase{"confirmed without a row",
                                                    {3, {0, 3, 1, 2, 3}, 0, 1},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 0, 1}},
                                           TakeCase{"confirmed, the human past the table",
                                                    {2, {0, 4, 1, 3, 3}, 5, 1},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 0, 0}},
                                           TakeCase{"confirmed, five seats",
                                                    {5, {0, 3, 0, 1, 2}, 4, 1},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 0, 0}},
                                           TakeCase{"confirmed, an opponent on the empty entry",
                                                    {2, {0, 3, 3, 3, 3}, 4, 1},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 0, 0}},
                                           TakeCase{"cancelled with seats outside the rules",
                                                    {1, {0, 3, 3, 3, 3}, 0, 0},
                                                    4,
                                                    false,
                                                    {3, {0, 3, 1, 2, 3}, 0, 0}}));

// --- The "Game" command while a game is under way ----------------------------------------

TEST_F(TableClicks, GameDoesNothingWhileAGameIsUnderWayAndAgainAfterTheClickThatEndsIt) {
  seam.pacing.automatic = false;
  seam.selection = Confirms(2, {0, 3, 1, 3, 3}, 4);
  OnInput(t, TableInput::NewGame());
  // The rest of the test needs a running game, so it stops here if none started.
  ASSERT_EQ(g.RoundActive, 1);
  EXPECT_FALSE(t.newGameAllowed);
  // Drops the calls made by the set-up; otherwise the first check in the loop would find them and
  // fail.
  seam.Take();
  // In a round and between rounds: no selection is shown and nothing changes.
  for (const std::uint8_t roundActive : {1, 0}) {
    // With 0 the table is between rounds and the command must still be ignored, so RoundActive
    // alone cannot tell whether a new game is allowed.
    g.RoundActive = roundActive;
    const GameState before = g;
    const ScoreSheet sheetBefore = t.sheet;
    OnInput(t, TableInput::NewGame());
    EXPECT_TRUE(seam.Take().empty()) << "RoundActive " << int{roundActive};
    EXPECT_TRUE(g == before);
    EXPECT_EQ(t.sheet, sheetBefore);
  }
  // The game is settled; the click that follows clears the table and opens "Game" again.
  g.RoundActive = 0;
  // RoundActive 0 with GameOver set is what separates a settled game from the pause between rounds
  // tried above.
  g.GameOver = 1;
  Click(kOffTable);
  EXPECT_TRUE(t.newGameAllowed);
  EXPECT_EQ(seam.TakeOnly({"Game1"}), Calls{"Game1(1)"});
  // The selection function from the start of the test is still in place, so this second command
  // confirms the same seats and a round begins again.
  OnInput(t, TableInput::NewGame());
  EXPECT_EQ(seam.TakeOnly({"ChoosePlayers"}), Calls{"ChoosePlayers"});
  EXPECT_EQ(g.RoundActive, 1);
}

TEST_F(TableClicks, AnEndlessGameStoppedOpensGameAgain) {
  // The position is set up directly rather than through the command, so the flag has to be closed
  // by hand for its reopening to show.
  t.newGameAllowed = false;
  SetUpEndlessCorner(g, 3);
  // The fifth step brings back the state after the first.
  for (int tick = 0; tick < 5; ++tick) OnInput(t, TableInput::TimerTick());
  // The position repeats every four steps, so the repeat first shows at the fifth tick. The game
  // is then stopped, and the menu is opened again with Game1(1).
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_TRUE(t.newGameAllowed);
  EXPECT_EQ(seam.TakeOnly({"Game1"}), Calls{"Game1(1)"});
}

TEST_F(TableClicks, AHumanRecordIsTakenAsItIsWhenTheSeamCannotCountTheTable) {
  // With -1 there is no upper limit to check the human's record against, so record 40 is accepted
  // and its name must reach the sheet.
  seam.recordCount = -1;
  seam.names[40] = "Zoe";
  seam.selection = Confirms(2, {0, 40, 2, 3, 3}, 41);
  OnInput(t, TableInput::NewGame());
  EXPECT_EQ(g.RoundActive, 1);
  EXPECT_EQ(t.sheet.Names, (std::vector<std::string>{"Zoe", "Nina"}));
}

}  // namespace
}  // namespace vistra
