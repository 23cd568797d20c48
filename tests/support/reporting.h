// A game whose rounds are scored from hands laid out by the test and the play that ends them, for
// the tests of the report and of its words: Ann, Egor, Vadim and Nina in seats 1 to 4.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/table/table_input.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra::testing {

class Reporting : public ::testing::Test {
 protected:
  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // A new game by the "Game" command, Ann, Egor, Vadim and Nina in seats 1 to 4 (a game under
  // way is given up for it).
  void StartGame(int players) {
    seam.selection = [players](PlayerChoice& c) {
      c.PlayerCount = players;
      c.SeatRecord = {0, 3, 0, 1, 2};
      c.SelectedRow = 4;
      c.RoundActive = 1;
    };
    t.newGameAllowed = true;
    OnInput(t, TableInput::NewGame());
    ASSERT_EQ(t.sheet.Columns(), players);
  }

  // Scores a round by a play: each seat holds the given cards, and the one that goes out, on
  // turn, lays `last` (no six, seven or ace, whose effects would go on) on a pile it matches.
  void ScoreRound(const std::vector<std::vector<CardCode>>& hands, CardCode last) {
    int out = 0;
    for (int s = 1; s <= g.PlayerCount; ++s) {
      g.HandCount[s] = 0;
      for (CardCode card : hands[static_cast<std::size_t>(s - 1)]) {
        g.Hands[s][++g.HandCount[s]] = card;
      }
      if (g.HandCount[s] == 0) out = s;
    }
    ASSERT_NE(out, 0);
    SetHand(g, out, {last});
    const DecodedCard d = DecodeCard(last);
    SetCards(g.Discard, g.DiscardCount, {MakeCard(d.suit, d.rank == kRankNine ? Ten : Nine)});
    g.OrderedSuit = 0;
    g.RoundActive = 1;
    g.TurnMarker = {};
    g.TurnMarker[out] = 1;
    g.HasPlayed = {};
    OnInput(t, out == 1 ? TableInput::Make(Move::Play(1)) : TableInput::TimerTick());
    ASSERT_EQ(g.RoundActive, 0) << "the round was scored";
    ASSERT_EQ(TopCard(g), last);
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
