/*
 * Checks the Russian wording of the move log, the turn caption and the spoken card names against
 * literal strings. Cases are tables of small structs: a parameterized fixture hands one struct at
 * a time to a single test body, which calls the function and compares the text. WordCase serves
 * four of these suites, so its code means a rank, a suit or a card depending on the suite. The
 * words are checked alone first, then joined into whole log lines, so spaces at the ends of words
 * matter.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/rules/cards.h"
#include "engine/rules/move_text.h"

namespace vistra {
namespace {

struct WordCase {
  int code;
  const char* word;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// WordCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const WordCase& c, std::ostream* os) { *os << "code " << c.code; }

class RankWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(RankWordTest, NamesTheRank) { EXPECT_EQ(RankWord(GetParam().code), GetParam().word); }

// The words are in the accusative, the form that follows "бросает", and each carries its own
// trailing space, so a suit can be appended directly.
INSTANTIATE_TEST_SUITE_P(
    EveryRank, RankWordTest,
    testing::Values(WordCase{kRankSix, "шестерку "}, WordCase{kRankSeven, "семерку "},
                    WordCase{kRankEight, "восьмерку "}, WordCase{kRankNine, "девятку "},
                    WordCase{kRankTen, "десятку "}, WordCase{kRankJack, "вальта "},
                    WordCase{kRankQueen, "даму "}, WordCase{kRankKing, "короля "},
                    WordCase{kRankAce, "туза "}));

// Codes that belong to no rank, including the "no rank" of an ordered suit.
INSTANTIATE_TEST_SUITE_P(NoRank, RankWordTest,
                         testing::Values(WordCase{-1, ""}, WordCase{1, ""}, WordCase{5, ""},
                                         WordCase{9, ""}, WordCase{kRankNone, ""},
                                         WordCase{100, ""}));

class SuitWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(SuitWordTest, NamesTheSuit) { EXPECT_EQ(SuitWord(GetParam().code), GetParam().word); }

// Genitive forms without a trailing space, because the suit ends the log line.
INSTANTIATE_TEST_SUITE_P(EverySuit, SuitWordTest,
                         testing::Values(WordCase{kSpades, "пик"}, WordCase{kClubs, "треф"},
                                         WordCase{kDiamonds, "бубн"}, WordCase{kHearts, "червей"}));

INSTANTIATE_TEST_SUITE_P(NoSuit, SuitWordTest,
                         testing::Values(WordCase{-1, ""}, WordCase{0, ""}, WordCase{5, ""}));

// The other cases compare one source literal with another, which would still agree if both were
// compiled in the same wrong encoding. The escaped bytes here are fixed whatever the source
// encoding is.
TEST(MoveText, WordsAreUtf8) {
  EXPECT_EQ(SuitWord(kSpades), "\xD0\xBF\xD0\xB8\xD0\xBA");
  EXPECT_EQ(RankWord(kRankQueen), "\xD0\xB4\xD0\xB0\xD0\xBC\xD1\x83 ");
}

// The spoken description's words: a card by its nominative rank and genitive suit (whose
// diamonds, unlike the log's, are "бубен"), an ordered suit in the plural.
class CardNameTest : public testing::TestWithParam<WordCase> {};

TEST_P(CardNameTest, NamesTheCard) { EXPECT_EQ(CardName(GetParam().code), GetParam().word); }

// Cards are numbered from 1, nine to a suit, in the order spades, clubs, diamonds, hearts. Card 23
// is 18 + 5, the fifth diamond, so a ten; card 36 is 27 + 9, the ace of hearts.
INSTANTIATE_TEST_SUITE_P(
    EveryRankAndSuit, CardNameTest,
    testing::Values(WordCase{1, "шестерка пик"}, WordCase{2, "семерка пик"},
                    WordCase{3, "восьмерка пик"}, WordCase{4, "девятка пик"},
                    WordCase{5, "десятка пик"}, WordCase{6, "валет пик"}, WordCase{7, "дама пик"},
                    WordCase{8, "король пик"}, WordCase{9, "туз пик"}, WordCase{17, "король треф"},
                    WordCase{23, "десятка бубен"}, WordCase{28, "шестерка червей"},
                    WordCase{36, "туз червей"}));

// 0 and 37 are the nearest codes outside 1 to 36. A bad card gives "?", while a bad rank or suit
// gives an empty word.
INSTANTIATE_TEST_SUITE_P(NoCard, CardNameTest,
                         testing::Values(WordCase{0, "?"}, WordCase{37, "?"}, WordCase{-3, "?"}));

class SuitPluralTest : public testing::TestWithParam<WordCase> {};

TEST_P(SuitPluralTest, NamesTheOrderedSuit) {
  EXPECT_EQ(SuitPlural(GetParam().code), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Suits, SuitPluralTest,
                         testing::Values(WordCase{kSpades, "пики"}, WordCase{kClubs, "трефы"},
                                         WordCase{kDiamonds, "бубны"}, WordCase{kHearts, "червы"},
                                         WordCase{0, ""}, WordCase{5, ""}));

struct LineCase {
  const char* name;
  int rank;
  // The suit when a card is played. With rank -1 it is the number of cards taken before the pass,
  // or -1 when none were taken.
  int extra;
  const char* line;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << " (" << c.rank << ", " << c.extra << ")";
}

class MoveLogLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(MoveLogLineTest, BuildsTheLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(MoveLogLine(c.name, c.rank, c.extra), c.line);
}

// Rank -1 selects the passing lines, whereas kRankNone still counts as a play. An empty name
// leaves the leading space in place.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MoveLogLineTest,
    testing::Values(LineCase{"Egor", kRankQueen, kSpades, "Egor бросает даму пик"},
                    LineCase{"Egor", kRankAce, kHearts, "Egor бросает туза червей"},
                    LineCase{"Vadim", kRankNine, kClubs, "Vadim бросает девятку треф"},
                    LineCase{"Nina", -1, 4, "Nina берет 4 карты и пропускает ход"},
                    LineCase{"Nina", -1, 2, "Nina берет 2 карты и пропускает ход"},
                    LineCase{"Петя", -1, -1, "Петя пропускает ход"},
                    // A play whose rank or suit has no word just leaves that word out.
                    LineCase{"Egor", kRankNone, kDiamonds, "Egor бросает бубн"},
                    LineCase{"Egor", kRankSix, 0, "Egor бросает шестерку "},
                    LineCase{"", -1, -1, " пропускает ход"}));

struct CaptionCase {
  int seat;
  const char* name;
  const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << "seat " << c.seat; }

class TurnCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(TurnCaptionTest, ShowsWhoseMoveItIs) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(TurnCaption(c.seat, c.name), c.caption);
}

// A negative seat asks for a deal and ignores the name, so "Egor" does not appear in the first
// caption.
INSTANTIATE_TEST_SUITE_P(Seats, TurnCaptionTest,
                         testing::Values(CaptionCase{-1, "Egor", "Нужна раздача карт"},
                                         CaptionCase{-7, "", "Нужна раздача карт"},
                                         CaptionCase{1, "Петя", "Ходит Петя"},
                                         CaptionCase{3, "Vadim", "Ходит Vadim"},
                                         CaptionCase{4, "Nina", "Ходит Nina"}));

}  // namespace
}  // namespace vistra
