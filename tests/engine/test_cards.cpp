#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/cards.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// A real generator behind the seam, reseeded as the engine asks.
class GeneratorSeam : public RecordingSeam {
 public:
  void SeedRandom(std::uint32_t seed) override { generator.seed(seed); }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(generator()); }
  std::mt19937 generator;
};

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
  const Case cases[] = {{1, 6, 1},  {7, 3, 1},  {13, 0, 2},  {27, 11, 3}, {36, 11, 4},
                        {9, 11, 1}, {10, 6, 2}, {14, 10, 2}, {15, 2, 2},  {17, 4, 2},
                        {21, 8, 3}, {29, 7, 4}, {34, 3, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeCard(c.code), (DecodedCard{c.rank, c.suit})) << "code " << c.code;
  }
}

TEST(DecodeCard, MakeCardIsItsInverse) {
  for (CardCode code = 1; code <= kDeckSize; ++code) {
    const DecodedCard d = DecodeCard(code);
    EXPECT_EQ(MakeCard(d.suit, code - kCardsPerSuit * (d.suit - 1)), code);
  }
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

  seam.SeedRandom(123456);
  const std::uint32_t firstNumber = seam.NextRandom();
  EXPECT_EQ(PickRandomSeat(4, seam), 1 + static_cast<int>(firstNumber % 4));
  CardArray third = Ascending(kDeckSize);
  seam.clock = 123457;
  ShuffleCards(third, kDeckSize, seam);
  EXPECT_NE(first, third);
}

TEST(PickRandomSeat, IsOnePlusTheNumberModTheSeats) {
  RecordingSeam seam;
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
  MoveCardToEnd(a, n, 1);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{14, 9, 5}));
}

TEST(NextSuit, CyclesFromSpadesAndWraps) {
  EXPECT_EQ(NextSuit(0, 4), 1);
  EXPECT_EQ(NextSuit(1, 4), 2);
  EXPECT_EQ(NextSuit(3, 4), 4);
  EXPECT_EQ(NextSuit(4, 4), 1);
}

TEST(RequiredMatch, IsTheTopCardOrRankTwelveAndTheOrderedSuit) {
  EXPECT_EQ(RequiredMatch(C(Ten), 0), (RequiredCard{10, kClubs}));
  EXPECT_EQ(RequiredMatch(C(Queen), kHearts), (RequiredCard{kRankNone, kHearts}));
}

TEST(IsPlayable, TenOfClubsOnTopTakesTensClubsAndQueensOnly) {
  for (CardCode card = 1; card <= kDeckSize; ++card) {
    const DecodedCard d = DecodeCard(card);
    const bool expected = d.rank == kRankTen || d.suit == kClubs || d.rank == kRankQueen;
    EXPECT_EQ(IsPlayable(card, C(Ten), 0), expected) << "card " << card;
  }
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
  MoveCardToEnd(a, kCardArrayRoom + 1, 1);
  EXPECT_EQ(Cards(a, n), (std::vector<CardCode>{5, 9, 14}));
}

TEST(CardsOutOfRange, ARandomSeatAndAShuffleKeepTheirCountsWithinTheTable) {
  RecordingSeam seam;
  seam.randomScript = {7, 7};
  EXPECT_EQ(PickRandomSeat(0, seam), 1) << "no division by zero";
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
