// The strong computer player: every step it makes is one the rules allow a computer seat, it
// never reads a card its seat cannot see, it takes the step that is plainly right where one is,
// and its hint is a move the human may make.
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/advice.h"
#include "engine/rules/strong_player.h"
#include "tests/engine/self_play_games.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// What a computer step did, read off the table before and after it.
struct StepSeen {
  bool played = false;
  CardCode card = 0;
  int drawn = 0;
  bool passed = false;
};

StepSeen Seen(const GameState& before, const GameState& after, int seat) {
  StepSeen step;
  const bool pileGrew = after.DiscardCount > before.DiscardCount ||
                        (after.DiscardCount >= 1 && TopCard(after) != TopCard(before));
  if (pileGrew) {
    step.played = true;
    step.card = TopCard(after);
  } else {
    step.drawn = after.HandCount[seat] - before.HandCount[seat];
  }
  step.passed = CurrentSeat(after.TurnMarker) != seat || !after.RoundActive;
  return step;
}

// Every step of a strong seat is one of the Parts' computer's kinds (a play, or one drawn card
// with or without the pass), taken where a computer seat may: a card it holds that fits; a draw
// when nothing fits or at the turn's one draw, not over its own six; the pass only in the draw's
// step, and with the skip line. Seat 1 follows the hint, which must always be a move allowed now.
class StrongSteps : public ::testing::TestWithParam<int> {};

struct StepCounts {
  int plays = 0;
  int freeDraws = 0;
  int freePasses = 0;
};

void CheckStrongStep(SelfPlayGames& games, int seat, StepCounts& n) {
  GameTable& t = games.t;
  GameState& g = t.state;
  const GameState before = g;
  const CardSet held = SetOf(g.Hands[seat], g.HandCount[seat]);
  const CardSet fits = held & PlayableSet(TopCard(g), g.OrderedSuit);
  const bool ownSix = DecodeCard(TopCard(g)).rank == kRankSix && g.HasPlayed[seat];
  const int skips = games.seam.skipLines;
  ComputerTurn(t);
  ASSERT_TRUE(EveryCardOnce(g));
  const StepSeen step = Seen(before, g, seat);
  if (step.played) {
    ASSERT_NE(held & CardBit(step.card), 0U) << "a card of its own";
    ASSERT_NE(fits & CardBit(step.card), 0U) << "a card that fits";
    ++n.plays;
    return;
  }
  ASSERT_GE(step.drawn, 0);
  ASSERT_LE(step.drawn, 1) << "one card a step";
  if (fits != 0) {
    ASSERT_FALSE(before.HasDrawn[seat]) << "one draw a turn, though a card fits";
    ASSERT_FALSE(ownSix) << "over its own six it lays what fits";
    ++n.freeDraws;
  }
  if (!step.passed) {
    ASSERT_EQ(games.seam.skipLines, skips);
    return;
  }
  ASSERT_FALSE(ownSix && step.drawn > 0) << "its own six is covered, not left";
  ASSERT_EQ(games.seam.skipLines, skips + 1) << "the Parts' skip line";
  const CardSet after = SetOf(g.Hands[seat], g.HandCount[seat]);
  if ((after & PlayableSet(TopCard(g), g.OrderedSuit)) != 0) ++n.freePasses;
}

TEST_P(StrongSteps, AreOnesTheRulesAllowTheSeat) {
  SelfPlayGames games(GetParam(), static_cast<std::uint32_t>(GetParam() * 31337));
  StepCounts n;
  games.Play(40, ComputerWay::Strong, HumanPlays::Hint, [&](int seat) {
    if (seat == 1) {
      const std::optional<HumanAdvice> advice =
          AdviseHuman(games.t.state, games.t.sheet, games.t.memory);
      EXPECT_TRUE(advice && MoveAllowed(SituationOf(games.t), advice->move));
      return false;
    }
    CheckStrongStep(games, seat, n);
    return true;
  });
  EXPECT_GT(n.plays, 200);
  // The freedoms are used, and not at every turn.
  EXPECT_GT(n.freeDraws, 0);
  EXPECT_LT(n.freeDraws, n.plays);
  EXPECT_GT(n.freePasses, 0);
}

INSTANTIATE_TEST_SUITE_P(Seats, StrongSteps, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

// The same table with the cards the seat cannot see dealt anew: the other hands keep their
// counts, the stock its count, the order of everything hidden changes.
GameState WithHiddenCardsDealtAnew(const GameState& g, int seat, std::mt19937& random) {
  GameState twin = g;
  std::vector<CardCode> hidden;
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (s == seat) continue;
    for (int i = 1; i <= g.HandCount[s]; ++i) hidden.push_back(g.Hands[s][i]);
  }
  for (int i = 1; i <= g.DeckCount; ++i) hidden.push_back(g.Deck[i]);
  std::shuffle(hidden.begin(), hidden.end(), random);
  std::size_t next = 0;
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (s == seat) continue;
    for (int i = 1; i <= g.HandCount[s]; ++i) twin.Hands[s][i] = hidden[next++];
  }
  for (int i = 1; i <= g.DeckCount; ++i) twin.Deck[i] = hidden[next++];
  return twin;
}

// Two tables that differ only in what the seat cannot see give the same choice: the strong
// seat's step (the card it lays, or its draw) and the hint's move.
TEST(StrongPlayer, ChoosesAlikeWhateverTheHiddenCards) {
  std::mt19937 random(11);
  for (const int players : {2, 4}) {
    SelfPlayGames games(players, static_cast<std::uint32_t>(players * 17));
    GameTable& t = games.t;
    int compared = 0;
    int differentTables = 0;
    games.Play(25, ComputerWay::Strong, HumanPlays::Hint, [&](int seat) {
      const GameState& g = t.state;
      const GameState twin = WithHiddenCardsDealtAnew(g, seat, random);
      if (!(twin == g)) ++differentTables;
      ++compared;
      if (seat == 1) {
        EXPECT_EQ(AdviseHuman(g, t.sheet, t.memory), AdviseHuman(twin, t.sheet, t.memory));
        return false;
      }
      // The whole step on two tables: the card laid, or the draw, must be the same.
      PlaySeam seamA(players, 1);
      PlaySeam seamB(players, 1);
      GameTable a(seamA);
      GameTable b(seamB);
      for (GameTable* x : {&a, &b}) {
        x->sheet = t.sheet;
        x->memory = t.memory;
        x->ways = t.ways;
      }
      a.state = g;
      b.state = twin;
      ComputerTurn(a);
      ComputerTurn(b);
      const StepSeen sa = Seen(g, a.state, seat);
      const StepSeen sb = Seen(twin, b.state, seat);
      EXPECT_EQ(sa.played, sb.played);
      EXPECT_EQ(sa.card, sb.card);
      EXPECT_EQ(sa.drawn, sb.drawn);
      return false;
    });
    EXPECT_GT(compared, 300) << players;
    EXPECT_GT(differentTables, compared / 2) << players;
  }
}

// A table at the start of a game (every total 0), seat 2 to move, with the hand, the pile's top
// and the next seat's count as each case gives; the other cards lie where the deal put them,
// which the seat does not know.
struct ClearCase {
  const char* what;
  std::vector<CardCode> hand;
  CardCode top;
  int nextHolds;  // cards in the next seat's hand
  StrongStep right;
  int players = 4;
};

GameState Seats(const ClearCase& c) {
  GameState g;
  g.PlayerCount = c.players;
  g.RoundActive = 1;
  g.TurnMarker[2] = 1;
  std::vector<CardCode> rest;
  for (CardCode code = 1; code <= kDeckSize; ++code) {
    if (code != c.top && std::find(c.hand.begin(), c.hand.end(), code) == c.hand.end())
      rest.push_back(code);
  }
  std::mt19937 random(3);
  std::shuffle(rest.begin(), rest.end(), random);
  std::size_t next = 0;
  for (const CardCode code : c.hand) g.Hands[2][++g.HandCount[2]] = code;
  const int nextSeat = c.players == 2 ? 1 : 3;
  for (int s = 1; s <= c.players; ++s) {
    if (s == 2) continue;
    const int n = s == nextSeat ? c.nextHolds : 4;
    for (int i = 0; i < n; ++i) g.Hands[s][++g.HandCount[s]] = rest[next++];
  }
  while (next < rest.size()) g.Deck[++g.DeckCount] = rest[next++];
  g.Discard[++g.DiscardCount] = c.top;
  return g;
}

TEST(StrongPlayer, TakesTheStepThatIsPlainlyRight) {
  const ClearCase cases[] = {
      {"goes out on the queen of spades for -40", {S(Queen)}, H(Ten), 4,
       {StepKind::Play, S(Queen), 0}},
      {"goes out on a queen for -20 rather than draw", {D(Queen)}, C(Eight), 4,
       {StepKind::Play, D(Queen), 0}},
      {"goes out on its last card", {C(Nine)}, S(Nine), 4, {StepKind::Play, C(Nine), 0}},
      {"keeps the queen of spades for going out on it", {S(Queen), C(Nine)}, H(Nine), 4,
       {StepKind::Play, C(Nine), 0}},
      {"of two seats, lays the ace to skip the other, then goes out on the queen of spades",
       {S(Queen), H(Ace)},
       H(Eight),
       1,
       {StepKind::Play, H(Ace), 0},
       2},
      {"stops the next seat going out with a seven", {H(Seven), C(King), S(Ace)}, H(Ten), 1,
       {StepKind::Play, H(Seven), 0}},
  };
  for (const ClearCase& c : cases) {
    const ScoreSheet sheet{{"A", "B", "C", "D"},
                           {std::vector<int>(static_cast<std::size_t>(c.players), 0)},
                           true};
    const GameState g = Seats(c);
    const SeatView v = ViewOf(g, sheet, TableMemory{}, 2);
    const StrongChoice choice = ChooseStrongStep(v, ComputerStepRules(v));
    EXPECT_EQ(choice.step.kind, c.right.kind) << c.what;
    EXPECT_EQ(choice.step.card, c.right.card) << c.what;
  }
}

// What the hint says of its move, as facts.
TEST(Advice, SaysWhyInAFewFacts) {
  struct ReasonCase {
    const char* what;
    std::vector<CardCode> hand;
    CardCode top;
    AdviceReason first;
  };
  const ReasonCase cases[] = {
      {"the queen of spades as the last card", {S(Queen)}, H(Ten),
       AdviceReason::GoesOutOnQueenOfSpades},
      {"a queen as the last card", {H(Queen)}, C(Ten), AdviceReason::GoesOutOnQueen},
      {"the last card", {C(Nine)}, S(Nine), AdviceReason::GoesOut},
      {"nothing fits", {C(Nine), D(King)}, H(Ten), AdviceReason::NothingFits},
  };
  for (const ReasonCase& c : cases) {
    GameState g = Seats({c.what, c.hand, c.top, 4, {}});
    // Seat 1 to move with the hand of the case.
    std::swap(g.Hands[1], g.Hands[2]);
    std::swap(g.HandCount[1], g.HandCount[2]);
    g.TurnMarker = {0, 1, 0, 0, 0};
    const ScoreSheet sheet{{"A", "B", "C", "D"}, {{0, 0, 0, 0}}, true};
    const std::optional<HumanAdvice> advice = AdviseHuman(g, sheet, TableMemory{});
    ASSERT_TRUE(advice.has_value()) << c.what;
    ASSERT_FALSE(advice->reasons.empty()) << c.what;
    EXPECT_EQ(advice->reasons.front(), c.first) << c.what;
    EXPECT_LE(advice->reasons.size(), 3U) << c.what;
    EXPECT_TRUE(MoveAllowed(TableSituation{g, true, true}, advice->move)) << c.what;
  }
}

// After the human's own queen the hint turns the suit round to the one it wants and then passes,
// and does not change its mind as the suit turns.
TEST(Advice, AfterTheHumansQueenTurnsTheSuitToOneSuitThenPasses) {
  GameState g = Seats({"", {C(Nine), C(Ace), H(Eight)}, S(Queen), 4, {}});
  std::swap(g.Hands[1], g.Hands[2]);
  std::swap(g.HandCount[1], g.HandCount[2]);
  g.TurnMarker = {0, 1, 0, 0, 0};
  g.HasPlayed[1] = 1;
  g.OrderedSuit = kSpades;
  const ScoreSheet sheet{{"A", "B", "C", "D"}, {{0, 0, 0, 0}}, true};
  SuitCode wanted = 0;
  for (int click = 0; click < 4; ++click) {
    const std::optional<HumanAdvice> advice = AdviseHuman(g, sheet, TableMemory{});
    ASSERT_TRUE(advice.has_value());
    if (wanted == 0) wanted = advice->step.suit;
    ASSERT_EQ(advice->step.suit, wanted) << "the same suit at every click";
    if (advice->move.kind == MoveKind::Pass) {
      EXPECT_EQ(g.OrderedSuit, wanted);
      return;
    }
    ASSERT_EQ(advice->move.kind, MoveKind::NextSuit);
    g.OrderedSuit = NextSuit(g.OrderedSuit, kSuitCount);
  }
  FAIL() << "no pass within a round of the suits";
}

}  // namespace
}  // namespace vistra
