#include <gtest/gtest.h>

#include "engine/computer.h"
#include "tools/vistra_sim/cycle_detector.h"
#include "tools/vistra_sim/tests/sim_fixture.h"

namespace vistra::sim {
namespace {

using testing::SetUpEndlessCorner;
using testing::SimTable;

TEST(CycleDetector, FindsTheEndlessCornerWithinOneTurnOfIt) {
  SimTable t;
  SetUpEndlessCorner(t.table.state, 0);
  ASSERT_EQ(t.table.state.HandCount[1], 32);
  CycleDetector run(100);
  int steps = 0;
  bool found = false;
  while (!found && steps < 12) {
    ComputerTurn(t.table);
    ++steps;
    ASSERT_EQ(t.table.state.TurnMarker[1], 0) << "the human got the turn at step " << steps;
    ASSERT_EQ(t.table.state.RoundActive, 1);
    found = run.SeenBefore(t.table.state);
  }
  EXPECT_TRUE(found);
  // One turn of the loop is four steps (ace, draw, six, draw); the first may differ in its flags.
  EXPECT_LE(steps, 9);
}

TEST(CycleDetector, ARunOfNewStatesIsNoCycle) {
  SimTable t(31);
  GameState g = t.Deal(4);
  CycleDetector run(100);
  for (int i = 0; i < 20; ++i) {
    EXPECT_FALSE(run.SeenBefore(g)) << i;
    g.SelectedRow =
        static_cast<std::int16_t>(100 + i);  // each state differs from every earlier one
  }
  EXPECT_EQ(run.size(), 20u);
}

TEST(CycleDetector, ClearStartsANewRun) {
  SimTable t(32);
  const GameState g = t.Deal(2);
  CycleDetector run(100);
  EXPECT_FALSE(run.SeenBefore(g));
  EXPECT_TRUE(run.SeenBefore(g));
  run.Clear();
  EXPECT_FALSE(run.SeenBefore(g));
}

TEST(CycleDetector, TellsStatesApartByEveryField) {
  SimTable t(33);
  const GameState g = t.Deal(3);
  CycleDetector run(100);
  ASSERT_FALSE(run.SeenBefore(g));
  GameState other = g;
  other.DrewNothing[2] = 1;  // the last field of the record, easy to forget
  EXPECT_FALSE(run.SeenBefore(other));
  other = g;
  other.Hands[3][kCardArrayRoom] = 5;  // a position beyond the count still counts
  EXPECT_FALSE(run.SeenBefore(other));
}

TEST(CycleDetector, KeepsNoMoreThanItsLimit) {
  SimTable t(34);
  GameState g = t.Deal(2);
  CycleDetector run(3);
  for (int i = 0; i < 10; ++i) {
    g.OrderedSuit = i;
    run.SeenBefore(g);
  }
  EXPECT_EQ(run.size(), 3u);
}

}  // namespace
}  // namespace vistra::sim
