// The strong player's model of a round against the round engine itself: step for step over
// whole games, and the Parts' computer's choices over sets against its own.
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/computer.h"
#include "engine/rules/round_model.h"
#include "engine/rules/scoring.h"
#include "tests/engine/self_play_games.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// The model of the state before a computer step, stepped with the engine's own choice, is the
// model of the state after it: hands, pile, top, ordered suit, turn and flags, the end of the
// round, and the stock (in its order, unless a restock shuffled it).
struct StepCounts {
  int steps = 0;
  int restocks = 0;
  int roundsEnded = 0;
};

void StepBoth(GameTable& t, int seat, StepCounts& n) {
  GameState& g = t.state;
  const RoundModel before = ModelOf(g);
  // The engine's choice, made on a copy so that the step itself makes it again.
  CardArray copy = g.Hands[seat];
  const bool plays = HasPlayableCard(copy, g.HandCount[seat], TopCard(g), g.OrderedSuit);
  if (plays) ChooseComputerCard(g, copy, g.HandCount[seat]);
  const CardCode card = copy[g.HandCount[seat]];
  ComputerTurn(t);
  RoundModel m = before;
  ModelRandom random(static_cast<std::uint64_t>(n.steps++));
  if (plays) {
    ModelPlay(m, card, 0, random);
  } else {
    ModelDrawStep(m, random);
  }
  const RoundModel after = ModelOf(g);
  // A restock within the step shuffles the stock its own way: the cards drawn after it differ,
  // while every hand's count and the cards of hands and stock together do not.
  const bool restocked =
      CardCount(after.pileBelow & before.pileBelow) < CardCount(before.pileBelow);
  if (restocked) {
    ++n.restocks;
    CardSet inModel = 0;
    CardSet inEngine = 0;
    for (int s = 1; s <= kMaxSeats; ++s) {
      ASSERT_EQ(CardCount(m.hands[s]), CardCount(after.hands[s])) << "step " << n.steps;
      inModel |= m.hands[s];
      inEngine |= after.hands[s];
    }
    for (int i = 0; i < m.stockCount; ++i) inModel |= CardBit(m.stock[i]);
    for (int i = 0; i < after.stockCount; ++i) inEngine |= CardBit(after.stock[i]);
    ASSERT_EQ(inModel, inEngine);
    ASSERT_EQ(m.stockCount, after.stockCount);
  } else {
    ASSERT_EQ(m.hands, after.hands) << "step " << n.steps;
    ASSERT_EQ(m.stockCount, after.stockCount);
    ASSERT_TRUE(std::equal(m.stock.begin(), m.stock.begin() + m.stockCount, after.stock.begin()));
  }
  ASSERT_EQ(m.pileBelow, after.pileBelow);
  ASSERT_EQ(m.top, after.top);
  ASSERT_EQ(m.ordered, after.ordered);
  ASSERT_EQ(m.turn, after.turn);
  ASSERT_EQ(m.hasDrawn, after.hasDrawn);
  ASSERT_EQ(m.hasPlayed, after.hasPlayed);
  ASSERT_EQ(m.drewNothing, after.drewNothing);
  ASSERT_EQ(m.wentOut != 0, !g.RoundActive);
  if (m.wentOut != 0) ++n.roundsEnded;
}

class ModelAgainstEngine : public ::testing::TestWithParam<int> {};

TEST_P(ModelAgainstEngine, EveryComputerStepComesOutAlike) {
  SelfPlayGames games(GetParam(), static_cast<std::uint32_t>(GetParam() * 7919));
  StepCounts n;
  games.Play(150, ComputerWay::Standard, HumanPlays::PartsWay, [&](int seat) {
    if (seat < 2) return false;
    StepBoth(games.t, seat, n);
    return true;
  });
  EXPECT_GT(n.steps, 1000);
  EXPECT_GT(n.restocks, 0);
  EXPECT_GT(n.roundsEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(Seats, ModelAgainstEngine, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

// Over a hand in rising order (so that the first in hand order is the lowest code, as over a set)
// the model's card, suit and points are the Parts' own.
TEST(StandardChoiceOverSets, IsThePartsComputersOnASortedHand) {
  std::mt19937 random(5);
  std::vector<CardCode> deck(kDeckSize);
  for (int i = 0; i < kDeckSize; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
  for (int k = 0; k < 20000; ++k) {
    std::shuffle(deck.begin(), deck.end(), random);
    const int n = 1 + static_cast<int>(random() % 8);
    std::vector<CardCode> hand(deck.begin(), deck.begin() + n);
    std::sort(hand.begin(), hand.end());
    const CardCode top = deck[static_cast<std::size_t>(n)];
    const SuitCode ordered =
        RankOf(top) == kRankQueen ? static_cast<SuitCode>(random() % 5) : 0;
    GameState g;
    SetCards(g.Discard, g.DiscardCount, {top});
    g.OrderedSuit = ordered;
    CardArray cards{};
    for (int i = 0; i < n; ++i) cards[static_cast<std::size_t>(i + 1)] = hand[static_cast<std::size_t>(i)];
    const CardSet set = SetOf(cards, n);
    ASSERT_EQ(ModelHandPoints(set, top), HandPoints(cards, n, top));
    ASSERT_EQ(StandardSuit(set), ChooseOrderedSuit(cards, n));
    if (!HasPlayableCard(cards, n, top, ordered)) {
      ASSERT_EQ(set & PlayableSet(top, ordered), 0U);
      continue;
    }
    ChooseComputerCard(g, cards, n);
    ASSERT_EQ(StandardCard(set, top, ordered), cards[static_cast<std::size_t>(n)]) << k;
  }
}

}  // namespace
}  // namespace vistra
