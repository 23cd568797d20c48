/*
 * Checks the helpers that the rules are built on: card codes, shuffling and seat drawing, ordering
 * a hand, which cards may go on the pile, and finding the seat on turn. Card arrays are 1-based,
 * with place 0 unused and a separate count saying how far the cards reach. Random numbers come
 * through a seam: RecordingSeam scripts them where the exact result matters, GeneratorSeam runs a
 * real generator where many seconds are tried. The last tests feed codes, positions and counts
 * outside their ranges.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/rules/cards.h"
#include "engine/rules/clock_random.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// A real generator behind the seam, reseeded as the engine asks.
class GeneratorSeam : public ClockAndRandom {
 public:
  std::int64_t ClockSeconds() override { return clock; }
  void SeedRandom(std::uint32_t seed) override { generator.seed(seed); }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(generator()); }
  std::int64_t clock = 0;
  std::mt19937 generator;
};

// Puts card i at place i and leaves place 0 at 0, so after a shuffle the code found at a place
// tells which place it came from.
CardArray Ascending(int n) {
  CardArray a{};
  for (int i = 1; i <= n; ++i) a[i] = i;
  return a;
}

TEST(DecodeCard, GivesRankAndSuitOfEveryKindOfCard) {
  struct Case {
    CardCode code;
    RankCode rank;
    SuitCode suit;
  };
  // Codes run nine to a suit: 15 has one full suit before it and is sixth in the next, the jack of
  // clubs, rank 2. Ranks do not rise with the place: the nine is 0, and jack, queen, king and ace
  // are 2, 3, 4 and 11.
  const Case cases[] = {{1, 6, 1},  {7, 3, 1},  {13, 0, 2},  {27, 11, 3}, {36, 11, 4},
                        {9, 11, 1}, {10, 6, 2}, {14, 10, 2}, {15, 2, 2},  {17, 4, 2},
                        {21, 8, 3}, {29, 7, 4}, {34, 3, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeCard(c.code), (DecodedCard{c.rank, c.suit})) << "code " << c.code;
  }
}

TEST(MakeCard, CountsNinePerSuitInSuitOrder) {
  EXPECT_EQ(MakeCard(kSpades, 1), 1);
  EXPECT_EQ(MakeCard(kSpades, 7), 7);
  EXPECT_EQ(MakeCard(kClubs, 1), 10);
  EXPECT_EQ(MakeCard(kClubs, 4), 13);
  EXPECT_EQ(MakeCard(kDiamonds, 9), 27);
  EXPECT_EQ(MakeCard(kHearts, 9), 36);
}

TEST(ShuffleCards, TakesTheScratchPlaceOfEachNumberModTheCardsLeft) {
  RecordingSeam seam;
  seam.clock = 77;
  // 3 cards: 5 mod 3 = 2 takes card 3; 4 mod 2 = 0 takes card 1; the last is taken without a draw.
  seam.randomScript = {5, 4, 99};
  CardArray a = Ascending(3);
  ShuffleCards(a, 3, seam);
  EXPECT_EQ(Cards(a, 3), (std::vector<CardCode>{3, 1, 2}));
  EXPECT_EQ(seam.randomScript.size(), 1u) << "exactly n - 1 numbers are drawn";
  EXPECT_EQ(seam.Take(), (std::vector<std::string>{"Seed(77)"}));
}

TEST(ShuffleCards, OfNoneOrOneCardStillReseedsAndDrawsNothing) {
  RecordingSeam seam;
  seam.recordRandom = true;
  CardArray a = Ascending(1);
  ShuffleCards(a, 1, seam);
  ShuffleCards(a, 0, seam);
  EXPECT_EQ(a[1], 1);
  EXPECT_EQ(seam.Take(), (std::vector<std::string>{"Seed(1000)", "Seed(1000)"}));
}

TEST(ShuffleCards, CanPutAnyCardAtAnyPosition) {
  GeneratorSeam seam;
  std::array<std::array<bool, kDeckSize + 1>, kDeckSize + 1> seen{};
  // Each round is another second and so another seed, and mt19937 gives the same sequence for the
  // same seed, so the outcome repeats from run to run. An even shuffle brings a given card to a
  // given place about 3000 / 36 = 83 times.
  for (int round = 0; round < 3000; ++round) {
    seam.clock = round;
    CardArray a = Ascending(kDeckSize);
    ShuffleCards(a, kDeckSize, seam);
    std::set<CardCode> distinct(a.begin() + 1, a.begin() + 1 + kDeckSize);
    ASSERT_EQ(distinct.size(), static_cast<std::size_t>(kDeckSize));
    for (int p = 1; p <= kDeckSize; ++p)
      seen[static_cast<std::size_t>(a[p])][static_cast<std::size_t>(p)] = true;
  }
  for (CardCode c = 1; c <= kDeckSize; ++c) {
    for (int p = 1; p <= kDeckSize; ++p)
      EXPECT_TRUE(seen[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)])
          << c << " at " << p;
  }
}

TEST(ShuffleCards, WithinOneSecondRepeatsAndSharesItsFirstNumberWithTheRandomSeat) {
  GeneratorSeam seam;
  seam.clock = 123456;
  CardArray first = Ascending(kDeckSize);
  CardArray second = Ascending(kDeckSize);
  ShuffleCards(first, kDeckSize, seam);
  ShuffleCards(second, kDeckSize, seam);
  EXPECT_EQ(first, second);

  CardArray third = Ascending(kDeckSize);
  seam.clock = 123457;
  ShuffleCards(third, kDeckSize, seam);
  EXPECT_NE(first, third);
}

// The shuffle's first draw took card 1 + (number mod 36) of 1..36; a seat of four drawn in the
// same second takes 1 + (the same number mod 4), and 36 is a multiple of 4. Over many seconds
// a seat drawn from another number would soon disagree.
TEST(PickRandomSeat, WithinTheSecondOfAShuffleUsesTheShufflesFirstNumber) {
  GeneratorSeam seam;
  for (seam.clock = 5000; seam.clock < 5040; ++seam.clock) {
    CardArray deck = Ascending(kDeckSize);
    ShuffleCards(deck, kDeckSize, seam);
    // With a first number of 47, 47 mod 36 = 11 brings card 12 to place 1, and (12 - 1) mod 4 = 3
    // gives seat 4, just as 47 mod 4 = 3 does. This works because the deck starts ascending.
    EXPECT_EQ(PickRandomSeat(4, seam), 1 + (deck[1] - 1) % 4) << "second " << seam.clock;
  }
}

TEST(PickRandomSeat, IsOnePlusTheNumberModTheSeats) {
  RecordingSeam seam;
  // 7 mod 4 = 3 gives seat 4; 8 mod 2 and 9 mod 3 are both 0 and give seat 1.
  seam.randomScript = {7, 8, 9};
  EXPECT_EQ(PickRandomSeat(4, seam), 4);
  EXPECT_EQ(PickRandomSeat(2, seam), 1);
  EXPECT_EQ(PickRandomSeat(3, seam), 1);
  EXPECT_EQ(seam.Take(), (std::vector<std::string>{"Seed(1000)", "Seed(1000)", "Seed(1000)"}));
}

TEST(SortHand, OrdersByCode) {
  CardArray a{};
  int n = 0;
  SetCards(a, n, {36, 1, 19, 10});
  SortHand(a, n);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{1, 10, 19, 36}));
}

TEST(MoveCardToEnd, KeepsTheOrderOfTheOthers) {
  CardArray a{};
  int n = 0;
  SetCards(a, n, {5, 9, 14});
  MoveCardToEnd(a, n, 2);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{5, 14, 9}));
  MoveCardToEnd(a, n, 3);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{5, 14, 9}));
  // This move tells a shift from a swap: swapping the 5 with the last card would leave {9, 14, 5}.
  // The two moves before it would look the same either way.
  MoveCardToEnd(a, n, 1);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{14, 9, 5}));
}

TEST(NextSuit, CyclesFromSpadesAndWraps) {
  EXPECT_EQ(NextSuit(0, 4), 1);
  EXPECT_EQ(NextSuit(1, 4), 2);
  EXPECT_EQ(NextSuit(3, 4), 4);
  EXPECT_EQ(NextSuit(4, 4), 1);
}

// Without an order the top card gives both rank and suit, here 10 and clubs. With one, the suit is
// the ordered one and the rank is kRankNone, so that no real card matches by rank.
TEST(RequiredMatch, IsTheTopCardOrRankTwelveAndTheOrderedSuit) {
  EXPECT_EQ(RequiredMatch(C(Ten), 0), (RequiredCard{10, kClubs}));
  EXPECT_EQ(RequiredMatch(C(Queen), kHearts), (RequiredCard{kRankNone, kHearts}));
}

// Every card of the deck tried; the lists name the cards that may go.
std::vector<CardCode> PlayableOn(CardCode top, SuitCode ordered) {
  std::vector<CardCode> playable;
  for (CardCode card = 1; card <= kDeckSize; ++card) {
    if (IsPlayable(card, top, ordered)) playable.push_back(card);
  }
  return playable;
}

TEST(IsPlayable, TenOfClubsOnTopTakesTensClubsAndQueensOnly) {
  EXPECT_EQ(
      PlayableOn(C(Ten), 0),
      (std::vector<CardCode>{S(Ten), S(Queen), C(Six), C(Seven), C(Eight), C(Nine), C(Ten), C(Jack),
                             C(Queen), C(King), C(Ace), D(Ten), D(Queen), H(Ten), H(Queen)}));
}

TEST(IsPlayable, WithHeartsOrderedOnlyHeartsAndQueensGo) {
  EXPECT_EQ(PlayableOn(C(Queen), kHearts),
            (std::vector<CardCode>{S(Queen), C(Queen), D(Queen), H(Six), H(Seven), H(Eight),
                                   H(Nine), H(Ten), H(Jack), H(Queen), H(King), H(Ace)}));
}

TEST(IsPlayable, AnOrderedSuitOverridesTheTopCard) {
  EXPECT_TRUE(IsPlayable(H(King), C(Queen), kHearts));
  EXPECT_TRUE(IsPlayable(S(Queen), C(Queen), kHearts));
  EXPECT_FALSE(IsPlayable(C(Jack), C(Queen), kHearts))
      << "the top card's own suit no longer counts";
  EXPECT_FALSE(IsPlayable(D(Six), D(Queen), kHearts));
}

TEST(HasPlayableCard, NeedsOnePlayableCardAndNeverForAnEmptyHand) {
  CardArray a{};
  int n = 0;
  EXPECT_FALSE(HasPlayableCard(a, 0, C(Ten), 0));
  SetCards(a, n, {S(Six), H(Nine)});
  EXPECT_FALSE(HasPlayableCard(a, n, C(Ten), 0));
  SetCards(a, n, {S(Six), H(Nine), D(Ten)});
  EXPECT_TRUE(HasPlayableCard(a, n, C(Ten), 0));
}

// With no flag set the current seat is 0, which is no seat. Before seat 1 comes the last seat, so
// the player count decides the answer.
TEST(Seats, CurrentIsTheLowestFlagAndPreviousWraps) {
  SeatFlags marker{};
  EXPECT_EQ(CurrentSeat(marker), 0);
  marker[3] = 1;
  EXPECT_EQ(CurrentSeat(marker), 3);
  EXPECT_EQ(PreviousSeat(marker, 4), 2);
  marker[3] = 0;
  marker[1] = 1;
  EXPECT_EQ(PreviousSeat(marker, 2), 2);
  EXPECT_EQ(PreviousSeat(marker, 4), 4);
}

// Outside their ranges the helpers give a defined answer in every build, never a read or write
// beyond an array.
TEST(CardsOutOfRange, AreNoCardAndChangeNothing) {
  for (CardCode code : {0, 37, -1, 1000}) {
    EXPECT_EQ(DecodeCard(code), (DecodedCard{kRankNone, 0})) << code;
    EXPECT_FALSE(IsPlayable(code, C(Ten), 0)) << code;
    // A code outside 1..36 decodes to kRankNone, the very rank RequiredMatch asks for under an
    // ordered suit. Comparing ranks alone would let such a code go on the pile, so this case needs
    // its own check.
    EXPECT_FALSE(IsPlayable(code, C(Queen), kHearts)) << "rank 12 must not match an ordered suit";
  }
  EXPECT_TRUE(IsPlayable(S(Queen), 0, 0)) << "on no card only a queen goes";
  EXPECT_FALSE(IsPlayable(S(Ten), 0, 0));

  CardArray a{};
  int n = 0;
  SetCards(a, n, {5, 9, 14});
  for (int p : {0, 4, -2}) {
    MoveCardToEnd(a, n, p);
    EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{5, 9, 14})) << p;
  }
  // Position 1 is valid here, so it is the count, one more than the array has room for, that must
  // stop the move.
  MoveCardToEnd(a, kCardArrayRoom + 1, 1);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{5, 9, 14}));
}

TEST(CardsOutOfRange, ARandomSeatAndAShuffleKeepTheirCountsWithinTheTable) {
  RecordingSeam seam;
  seam.randomScript = {7, 7};
  EXPECT_EQ(PickRandomSeat(0, seam), 1) << "no division by zero";
  // Nine seats are cut to the table's four: 7 mod 4 = 3 gives seat 4, where 7 mod 9 would have
  // given seat 8.
  EXPECT_EQ(PickRandomSeat(9, seam), 4) << "1 + 7 mod 4";
  CardArray a = Ascending(kCardArrayRoom);
  ShuffleCards(a, kCardArrayRoom + 20, seam);
  std::set<CardCode> distinct(a.begin() + 1, a.end());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kCardArrayRoom));
  EXPECT_EQ(a[0], 0) << "position 0 is never written";
  ShuffleCards(a, -5, seam);
}

}  // namespace
}  // namespace vistra
