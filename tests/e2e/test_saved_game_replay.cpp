// The kill test's oracle: one input replayed on a saved game gives what the engine made of it
// at the clock's second, and only at that second when the input shuffles.
#include <gtest/gtest.h>

#include "tests/e2e/saved_game_replay.h"
#include "tests/support/kept_game_seam.h"

namespace vistra::e2e {
namespace {

using namespace ::vistra::testing;

// A seam whose clock stands still through an input, as a real one does within its second.
class SecondPerInput : public KeptGameSeam {
 public:
  std::int64_t ClockSeconds() override { return clock; }
};

TEST(SavedGameReplay, EveryInputOfAGameIsItsSuccessorAtItsSecondAndADealOnlyThere) {
  SecondPerInput seam;
  seam.clock = 1798105000;
  seam.ratings = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  ChooseAnnAgainst(seam, 4);
  GameTable t(seam);
  OnInput(t, TableInput::NewGame());
  int inputs = 0, deals = 0;
  while (t.sheet.Visible && !t.state.GameOver) {
    ASSERT_LT(++inputs, 5000);
    const SavedGame before = SaveOf(t, seam);
    const TableInput input = SensibleInput(t.state);
    const bool deal = !t.state.RoundActive;
    ++seam.clock;
    OnInput(t, input);
    const SavedGame after = SaveOf(t, seam);
    const auto found = [&after](const std::vector<SavedGame>& games) {
      return std::any_of(games.begin(), games.end(),
                         [&after](const SavedGame& g) { return SameGame(g, after); });
    };
    ASSERT_TRUE(found(Successors(before, input, seam.clock - 1, seam.clock + 1)))
        << "input " << inputs << ": "
        << Differences(Successors(before, input, seam.clock, seam.clock)[0], after);
    if (deal) {
      ++deals;
      EXPECT_FALSE(found(Successors(before, input, seam.clock + 5, seam.clock + 6)))
          << "a deal at another second is another deal";
    }
  }
  EXPECT_GT(deals, 0);
  EXPECT_EQ(t.state.GameOver, 1) << "the game was played to its settlement";
}

TEST(SavedGameReplay, TheRatingsAfterAGameAreItsStartAndItsReport) {
  SavedGame g;
  g.state.PlayerCount = 3;
  g.state.SeatRecord = {0, 3, 0, 0};  // Egor in two seats
  g.report.rounds = {
      RoundReport{1, 2, {{{}, false, 10, -10}, {{}, false, 0, 0}, {{}, false, 4, -4}}}};
  EXPECT_EQ(RatingAfter(g, 3, 100), 90);
  EXPECT_EQ(RatingAfter(g, 0, 7), 3);
  EXPECT_EQ(RatingAfter(g, 1, 5), 5);
}

}  // namespace
}  // namespace vistra::e2e
