/*
 * Checks BrokenInvariant from both sides: sound states must give an empty string, damaged ones a
 * report that names the breakage. Each parameterized case starts from a fresh two-player deal,
 * breaks it and looks for one piece of the report, so the wording around that piece is free to
 * change. The last test settles which rules lapse between rounds.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/table_setup.h"
#include "tools/vistra_sim/invariants.h"
#include "tools/vistra_sim/tests/sim_fixture.h"

namespace vistra::sim {
namespace {

using testing::SimTable;

TEST(Invariants, HoldForTheStartStateAndForDealtRounds) {
  EXPECT_EQ(BrokenInvariant(GameState{}), "");
  for (int players = 2; players <= 4; ++players) {
    SimTable t(500 + players);
    EXPECT_EQ(BrokenInvariant(t.Deal(players)), "") << players << " players";
  }
}

struct BrokenCase {
  // Becomes part of the test's name through the lambda that closes the suite, so it must be unique
  // and hold only letters, digits and underscores.
  const char* name;
  std::function<void(GameState&)> breakIt;
  const char* expected;  // a piece of the report
};

class BrokenState : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenState, IsReported) {
  SimTable t(4242);
  // Two players leave seats 3 and 4 empty, which the empty-seat cases rely on.
  GameState& g = t.Deal(2);
  // CardLost copies the card at position 1 over the last one; in a deck of one card that would
  // change nothing.
  ASSERT_GE(g.DeckCount, 2);
  GetParam().breakIt(g);
  const std::string report = BrokenInvariant(g);
  EXPECT_NE(report.find(GetParam().expected), std::string::npos) << "report: '" << report << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenState,
    ::testing::Values(
        BrokenCase{"CardTwice", [](GameState& g) { g.Hands[1][1] = g.Hands[2][1]; }, "twice"},
        BrokenCase{"CardMissing", [](GameState& g) { --g.DeckCount; }, "missing"},
        BrokenCase{"CardLost", [](GameState& g) { g.Deck[g.DeckCount] = g.Deck[1]; }, "twice"},
        BrokenCase{"CountTooHigh", [](GameState& g) { g.HandCount[1] = 37; }, "outside 0..36"},
        BrokenCase{"CountNegative", [](GameState& g) { g.DiscardCount = -1; }, "outside 0..36"},
        BrokenCase{"NotACard", [](GameState& g) { g.Hands[2][2] = 0; }, "holds code 0"},
        BrokenCase{"TwoTurnFlags", [](GameState& g) { g.TurnMarker[1] = g.TurnMarker[2] = 1; },
                   "2 turn flags"},
        BrokenCase{"NoTurnFlag", [](GameState& g) { g.TurnMarker = {}; }, "0 turn flags"},
        BrokenCase{"FlagOfEmptySeat",
                   [](GameState& g) {
                     // Clearing first keeps the total at one flag; otherwise the state would also
                     // have two flags, which is the TwoTurnFlags case.
                     g.TurnMarker = {};
                     g.TurnMarker[3] = 1;
                   },
                   "empty seat 3"},
        BrokenCase{"EmptyPile",
                   [](GameState& g) {
                     // Puts the pile's last card back in the deck before the count is cleared, so
                     // that this card does not turn up as missing.
                     g.Deck[++g.DeckCount] = g.Discard[g.DiscardCount];
                     g.DiscardCount = 0;
                   },
                   "pile is empty"},
        BrokenCase{"CardsOfAnEmptySeat",
                   [](GameState& g) { g.Hands[3][++g.HandCount[3]] = g.Deck[g.DeckCount--]; },
                   "empty seat 3 holds cards"},
        BrokenCase{"NoPlayers", [](GameState& g) { g.PlayerCount = 0; }, "PlayerCount is 0"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(Invariants, TurnFlagsAndPileAreOnlyRulesOfARound) {
  SimTable t(77);
  GameState& g = t.Deal(3);
  g.RoundActive = 0;
  g.TurnMarker = {};
  // The same cleared flags in an active round are the NoTurnFlag case and get reported.
  EXPECT_EQ(BrokenInvariant(g), "");
  // The cards must still be all there between rounds.
  --g.DeckCount;
  EXPECT_NE(BrokenInvariant(g), "");
}

}  // namespace
}  // namespace vistra::sim
