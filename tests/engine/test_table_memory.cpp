// What every seat remembers of a round: what the Parts' computer's play shows it to lack, how
// the groups of a hand follow plays, draws and restocks, and, over whole games, that the memory
// never claims a seat cannot hold a card it does hold.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/table_memory.h"
#include "tests/engine/self_play_games.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

CardSet Set(std::initializer_list<CardCode> cards) {
  CardSet s = 0;
  for (const CardCode c : cards) s |= CardBit(c);
  return s;
}

struct LaidCase {
  const char* what;
  CardCode card;
  CardCode top;
  SuitCode ordered;
  CardSet notHeld;
};

TEST(NotHeldBesides, IsWhatThePartsChoiceWouldHaveLaidInstead) {
  const LaidCase cases[] = {
      {"a king on a heart: the hearts worth more, the six and seven of hearts among them",
       H(King), H(Jack), 0, Set({H(Six), H(Seven), H(Eight), H(Ten), H(Ace)})},
      {"a queen: nothing else fitted, the nine of clubs included", D(Queen), C(Eight), 0,
       (SuitSet(kClubs) & ~Set({C(Queen)})) | Set({S(Eight), D(Eight), H(Eight)})},
      {"the six of the required suit: its rule may have chosen it", C(Six), C(Ten), 0, 0},
      {"the seven of the required suit: never with the six of it", C(Seven), C(Ten), 0,
       Set({C(Six)})},
      {"a ten by rank: only what is worth more, not the other tens", S(Ten), H(Ten), 0,
       Set({H(Ace)})},
      {"an ordered suit: its cards worth more, and its six and seven", D(Eight), S(Queen),
       kDiamonds, Set({D(Six), D(Seven), D(Ten), D(Ace)})},
  };
  for (const LaidCase& c : cases) {
    EXPECT_EQ(NotHeldBesides(c.card, c.top, c.ordered), c.notHeld) << c.what;
  }
}

TEST(TableMemory, GroupsFollowDrawsPlaysAndRestocks) {
  TableMemory m;
  for (int k = 0; k < 4; ++k) SawDraw(m, 2);
  ASSERT_EQ(m.seats[2].groupCount, 1);
  EXPECT_EQ(m.seats[2].groups[0], (HandGroup{4, kWholeDeck, 0}));
  // Nothing fits: every card it holds now avoids what would have.
  HoldsNone(m, 2, SuitSet(kHearts));
  SawRestock(m, Set({S(Six), S(Seven), C(Ace)}));
  SawDraw(m, 2);
  ASSERT_EQ(m.seats[2].groupCount, 2);
  EXPECT_EQ(m.seats[2].groups[1], (HandGroup{1, Set({S(Six), S(Seven), C(Ace)}), 0}));
  // The drawn card fitted: it is one of the cards that would.
  LastDrawnAmong(m, 2, SuitSet(kSpades));
  EXPECT_EQ(m.seats[2].groups[1].from, Set({S(Six), S(Seven)}));
  // A spade laid may have left either group: they become one that claims what both did.
  SawPlay(m, 2, S(Seven));
  ASSERT_EQ(m.seats[2].groupCount, 1);
  EXPECT_EQ(m.seats[2].groups[0], (HandGroup{4, kWholeDeck, 0}));
  // A card only one group could hold leaves that one.
  HoldsNone(m, 2, SuitSet(kHearts));
  SawDraw(m, 2);
  LastDrawnAmong(m, 2, Set({H(Ace), C(Ace)}));
  SawPlay(m, 2, S(Eight));
  ASSERT_EQ(m.seats[2].groupCount, 2);
  EXPECT_EQ(m.seats[2].groups[0], (HandGroup{3, kWholeDeck, SuitSet(kHearts)}));
  EXPECT_EQ(m.seats[2].groups[1].count, 1);
  // A heart of the dealt cards, which no group could hold: the memory was wrong, the hand is
  // unknown again.
  SawPlay(m, 2, H(Six));
  ASSERT_EQ(m.seats[2].groupCount, 1);
  EXPECT_EQ(m.seats[2].groups[0], (HandGroup{3, kWholeDeck, 0}));
  ForgetRound(m);
  EXPECT_EQ(m, TableMemory{});
}

TEST(TableMemory, KeepsToItsGroupsHoweverManyDrawsAndFindings) {
  TableMemory m;
  for (int k = 0; k < 30; ++k) {
    SawDraw(m, 3);
    HoldsNone(m, 3, CardBit(1 + k));
  }
  EXPECT_EQ(m.seats[3].groupCount, SeatMemory::kMostGroups);
  EXPECT_EQ(m.seats[3].Cards(), 30);
}

// Whether the cards can be shared out among the groups, each where it may be.
bool Fits(CardSet cards, const SeatMemory& seat) {
  std::vector<CardCode> hand;
  for (CardSet rest = cards; rest != 0; rest &= rest - 1) hand.push_back(LowestCard(rest));
  std::vector<int> slotOf;  // the group of each place
  for (int i = 0; i < seat.groupCount; ++i) {
    for (int k = 0; k < seat.groups[static_cast<std::size_t>(i)].count; ++k) slotOf.push_back(i);
  }
  if (slotOf.size() != hand.size()) return false;
  // A matching of cards to places, found by augmenting paths.
  std::vector<int> holder(slotOf.size(), -1);
  std::function<bool(std::size_t, std::vector<bool>&)> place = [&](std::size_t c,
                                                                    std::vector<bool>& seen) {
    for (std::size_t p = 0; p < slotOf.size(); ++p) {
      const HandGroup& g = seat.groups[static_cast<std::size_t>(slotOf[p])];
      const CardSet bit = CardBit(hand[c]);
      if (seen[p] || (g.from & bit) == 0 || (g.avoid & bit) != 0) continue;
      seen[p] = true;
      if (holder[p] < 0 || place(static_cast<std::size_t>(holder[p]), seen)) {
        holder[p] = static_cast<int>(c);
        return true;
      }
    }
    return false;
  };
  for (std::size_t c = 0; c < hand.size(); ++c) {
    std::vector<bool> seen(slotOf.size(), false);
    if (!place(c, seen)) return false;
  }
  return true;
}

// Over whole games of seats that play the Parts' way, seat 1 included (it says so), every hand
// fits the memory's groups at every step: what is remembered is never more than the truth.
class MemoryOverGames : public ::testing::TestWithParam<int> {};

TEST_P(MemoryOverGames, NeverRulesOutACardASeatHolds) {
  SelfPlayGames games(GetParam(), static_cast<std::uint32_t>(GetParam() * 104729));
  const GameTable& t = games.t;
  int looked = 0;
  int constrained = 0;
  games.Play(120, ComputerWay::Standard, HumanPlays::PartsWay, [&](int) {
    const GameState& g = t.state;
    for (int s = 1; s <= g.PlayerCount; ++s) {
      const SeatMemory& seat = t.memory.seats[static_cast<std::size_t>(s)];
      EXPECT_TRUE(Fits(SetOf(g.Hands[s], g.HandCount[s]), seat)) << "seat " << s;
      for (int i = 0; i < seat.groupCount; ++i) {
        if (seat.groups[static_cast<std::size_t>(i)].avoid != 0) ++constrained;
      }
      ++looked;
    }
    return false;
  });
  EXPECT_GT(looked, 1000);
  EXPECT_GT(constrained, looked / 4) << "the memory learns something";
}

INSTANTIATE_TEST_SUITE_P(Seats, MemoryOverGames, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

}  // namespace
}  // namespace vistra
