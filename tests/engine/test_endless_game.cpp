#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/endless_game.h"
#include "engine/table/table_input.h"
#include "tests/support/call_texts.h"
#include "tests/support/endless_corner.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// Seat 2 lays a club card of the given rank.
Calls LaysClub(RankCode rank) { return Played(2, rank, kClubs); }

// The ace of clubs: the human misses the turn, seat 2 moves again. The turn passes through seat
// 1 inside the play, which does not end the run of computer steps.
const Calls kAce = Join({LaysClub(kRankAce), PassTo(1), {"LogMove(1,-1,-1)"}, PassTo(2)});
// The one card under the pile's top is taken: restock, draw, the stock empty again and rebuilt
// from nothing.
const Calls kDrawBack = {"Seed(1000)",           "InvalidateArea(10,0)", "InvalidateArea(11,0)",
                         "Seed(1000)",           "InvalidateArea(10,0)", "InvalidateArea(11,0)",
                         "InvalidateArea(10,0)", "InvalidateArea(2,0)"};
const Calls kSix = LaysClub(kRankSix);
const Calls kEndless = {
    "StopTimer", "Visible(StringGrid1,0)", "Visible(StringTurn,0)", "Visible(Info,0)",
    "Game1(1)",  "InvalidateTable",        "ReportEndlessGame"};

class EndlessGame : public ::testing::Test {
 protected:
  EndlessGame() {
    seam.pacing = {true, 1500, false};
    SetUpEndlessCorner(g, 3);
    t.sheet = ScoreSheet{{"Ann", "Vadim"}, {{0, 0}, {12, 30}}, true};
  }

  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // The inputs come in through the one entry, which watches the run after each of them.
  void Tick() { OnInput(t, TableInput::TimerTick()); }
  void Click(int x, int y) { OnInput(t, TableInput::ClickAt(x, y)); }
};

TEST_F(EndlessGame, TheComputersLoopEndsTheGameAtItsFirstRepeatWithoutASettlement) {
  const ScoreSheet sheetBefore = t.sheet;
  const std::vector<Calls> steps = {kAce, kDrawBack, kSix, kDrawBack};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Tick();
    EXPECT_EQ(seam.Take(), steps[i]) << "tick " << i + 1;
    ASSERT_EQ(g.RoundActive, 1);
  }
  Tick();
  EXPECT_EQ(seam.Take(), Join({kAce, kEndless})) << "the fifth step brings back the first state";
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(g.GameOver, 0);
  EXPECT_FALSE(t.sheet.Visible);
  EXPECT_EQ(t.sheet.Totals, sheetBefore.Totals) << "no round scored, no settlement";
  EXPECT_EQ(t.run.size(), 0u);

  // The table is idle: a tick only stops the timer, and clicks do nothing until a new game.
  Tick();
  EXPECT_EQ(seam.Take(), Calls{"StopTimer"});
  Click(185, 230);
  Click(5, 5);
  EXPECT_TRUE(seam.Take().empty());
}

TEST_F(EndlessGame, UnderClickPacingTheFifthClickEndsItTooAndStopsTheTimer) {
  seam.pacing = {false, 1500, true};
  for (int click = 1; click <= 4; ++click) Click(5, 5);
  seam.Take();
  Click(5, 5);
  EXPECT_EQ(seam.Take(), Join({kAce, kEndless}));
}

TEST_F(EndlessGame, WithBothPacingsTheClickThatRepeatsStopsTheTimerItHasJustArmed) {
  seam.pacing = {true, 1500, true};
  for (int click = 1; click <= 4; ++click) Click(5, 5);
  seam.Take();
  Click(5, 5);
  EXPECT_EQ(seam.Take(), Join({kAce, {"StartTimer(1500)"}, kEndless}));
}

TEST_F(EndlessGame, AComputerStepNamedAsAMoveIsWatchedAsItsClickIs) {
  seam.pacing = {false, 1500, true};
  const TableInput step = TableInput::Make(Move::Of(MoveKind::ComputerStep));
  for (int key = 1; key <= 4; ++key) OnInput(t, step);
  seam.Take();
  OnInput(t, step);
  EXPECT_EQ(seam.Take(), Join({kAce, kEndless}));
}

TEST_F(EndlessGame, AHumanTurnBetweenTwoStatesStartsANewRun) {
  for (int tick = 1; tick <= 4; ++tick) Tick();
  ASSERT_EQ(t.run.size(), 4u);
  // The human held the turn between two inputs: the run so far is forgotten.
  g.TurnMarker = {0, 1, 0, 0, 0};
  Tick();
  EXPECT_EQ(t.run.size(), 0u);
  SetUpEndlessCorner(g, 3);
  for (int tick = 1; tick <= 4; ++tick) Tick();
  EXPECT_EQ(g.RoundActive, 1) << "the first state of the new run is new to it";
  seam.Take();
  Tick();
  EXPECT_EQ(seam.TakeOnly({"ReportEndlessGame"}), Calls{"ReportEndlessGame"});
}

TEST_F(EndlessGame, AnInputThatMakesNoComputerStepAddsNothingToTheRun) {
  // Automatic pacing only: a click while the computer is on turn changes nothing, so the state
  // after it is the state before it, and that is no repeat.
  seam.pacing = {true, 1500, false};
  Tick();
  for (int click = 1; click <= 3; ++click) Click(5, 5);
  EXPECT_EQ(t.run.size(), 1u);
  EXPECT_EQ(g.RoundActive, 1);
}

TEST(RunStateKey, TellsApartWhatARuleReadsAndNothingElse) {
  GameState a;
  SetUpEndlessCorner(a, 3);
  GameState b = a;
  b.Deck[7] = 12;                 // beyond the stock's count
  b.Hands[2][4] = 5;              // beyond the hand's count
  b.Discard[kCardArrayRoom] = 9;  // beyond the pile's count
  EXPECT_EQ(RunStateKey(a), RunStateKey(b));

  const auto differs = [&a](auto change) {
    GameState c = a;
    change(c);
    return RunStateKey(a) != RunStateKey(c);
  };
  EXPECT_TRUE(differs([](GameState& c) { c.Hands[2][1] = H(Eight); }));
  EXPECT_TRUE(differs([](GameState& c) { std::swap(c.Hands[2][1], c.Hands[2][2]); }));
  EXPECT_TRUE(differs([](GameState& c) { c.Hands[3][++c.HandCount[3]] = c.Hands[1][1]; }));
  EXPECT_TRUE(differs([](GameState& c) { c.Deck[++c.DeckCount] = 0; }));
  EXPECT_TRUE(differs([](GameState& c) { c.Discard[++c.DiscardCount] = 0; }));
  EXPECT_TRUE(differs([](GameState& c) { c.OrderedSuit = kHearts; }));
  EXPECT_TRUE(differs([](GameState& c) { c.HasDrawn[2] = 1; }));
  EXPECT_TRUE(differs([](GameState& c) { c.HasPlayed[2] = 0; }));
  EXPECT_TRUE(differs([](GameState& c) { c.TurnMarker = {0, 0, 0, 1, 0}; }));
  EXPECT_TRUE(differs([](GameState& c) { c.DrewNothing[2] = 1; }));
  EXPECT_TRUE(differs([](GameState& c) { c.SeatRecord[2] = kOpponentNina; }));
  EXPECT_TRUE(differs([](GameState& c) { c.SelectedRow = 9; }));
  EXPECT_TRUE(differs([](GameState& c) { c.PlayerCount = 3; }));
  EXPECT_TRUE(differs([](GameState& c) { c.GameOver = 1; }));
  // A count out of its range is read within the array, never past it.
  EXPECT_TRUE(differs([](GameState& c) { c.DeckCount = 1000; }));
  EXPECT_TRUE(differs([](GameState& c) { c.HandCount[4] = -3; }));
}

TEST(EndlessGameDetector, KeepsABoundedRecordAndStillFindsAShortLoopAfterALongRun) {
  GameState g;
  SetUpEndlessCorner(g, 3);
  EndlessGameDetector run;
  const std::size_t longRun = EndlessGameDetector::kMaxStates + 100;
  for (std::size_t i = 0; i < longRun; ++i) {
    g.Deck[1] = static_cast<CardCode>(i);
    g.DeckCount = 1;
    ASSERT_FALSE(run.SeenBefore(g)) << i;
    ASSERT_LE(run.size(), EndlessGameDetector::kMaxStates);
  }
  // A loop of a few states after the long stretch is still found at its first repeat.
  GameState loop[3] = {g, g, g};
  for (int k = 0; k < 3; ++k) loop[k].OrderedSuit = k + 1;
  for (const GameState& s : loop) EXPECT_FALSE(run.SeenBefore(s));
  EXPECT_TRUE(run.SeenBefore(loop[0]));
}

}  // namespace
}  // namespace vistra
