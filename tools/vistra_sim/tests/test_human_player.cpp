#include <optional>

#include <gtest/gtest.h>

#include "engine/table/table_input.h"
#include "tests/support/engine_printers.h"
#include "tests/support/table_setup.h"
#include "tools/vistra_sim/human_player.h"
#include "tools/vistra_sim/tests/sim_fixture.h"

namespace vistra::sim {
namespace {

using namespace vistra::testing;
using testing::SimTable;

// A click of the bot that changed nothing would leave the round waiting for ever and look like a
// stall of the game: every one of its clicks in the human's turn must move something.
TEST(BotClick, AlwaysMovesTheHumansTurnOn) {
  ToolRandom random(5);
  SimTable t(10000, /*withTable=*/true);
  ASSERT_GE(t.file.fd, 0);
  int botClicks = 0;
  for (int round = 0; round < 300; ++round) {
    GameState& g = t.Deal(2 + round % 3);
    for (int step = 0; step < 3000 && g.RoundActive; ++step) {
      if (!g.TurnMarker[1]) {
        OnInput(t.table, TableInput::TimerTick());
        continue;
      }
      const GameState before = g;
      const Move m = BotMove(g, random);
      const std::optional<Point> p = ClickPointFor(g, m);
      ASSERT_TRUE(p.has_value()) << "the bot picked a card no click can reach";
      // The bot speaks in moves: the engine's answer for its point is the move it chose.
      ASSERT_EQ(HumanMoveAt(SituationOf(t.table), p->x, p->y), m);
      OnInput(t.table, TableInput::ClickAt(p->x, p->y));
      ++botClicks;
      ASSERT_FALSE(g == before) << "round " << round << " step " << step << ": click (" << p->x
                                << "," << p->y << ") did nothing";
    }
  }
  EXPECT_GT(botClicks, 1000);
}

TEST(ClickPoints, StayInsideTheClientArea) {
  ToolRandom random(9);
  for (int round = 0; round < 50; ++round) {
    SimTable t(300 + round);
    const GameState& g = t.Deal(2 + round % 3);
    for (int i = 0; i < 40; ++i) {
      const TableSituation between{g, true, true};
      for (const Point p :
           {AnyPoint(random), EdgePoint(g, random), HumanTurnClick(g, HumanMode::Random, random),
            OtherClick(between, HumanMode::Random, random),
            OtherClick(between, HumanMode::Bot, random)}) {
        EXPECT_TRUE(p.x >= 0 && p.x < kClientWidth && p.y >= 0 && p.y < kClientHeight)
            << p.x << "," << p.y;
      }
    }
  }
}

}  // namespace
}  // namespace vistra::sim
