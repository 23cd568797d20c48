// A game whose rounds are scored from hands laid out by the test, for the tests of the report
// and of its words: Ann, Egor, Vadim and Nina in seats 1 to 4.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/scoring.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra::testing {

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
  void ReachTotals(const std::vector<int>& totals) {
    std::vector<std::vector<CardCode>> first{{}};
    std::vector<std::vector<CardCode>> second{HandWorth(totals[0]), {}};
    for (std::size_t s = 1; s < totals.size(); ++s) first.push_back(HandWorth(totals[s]));
    for (std::size_t s = 2; s < totals.size(); ++s) second.push_back(HandWorth(0));
    ScoreRound(first, H(Nine));
    ScoreRound(second, H(Nine));
    ASSERT_EQ(t.sheet.Totals.back(), totals);
  }
};

}  // namespace vistra::testing
