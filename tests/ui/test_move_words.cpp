// The words of the moves: the log's lines and the turn caption exactly as the game always wrote
// them in Russian, and in English; the names of cards and suits the table's help and
// description use.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/rules/cards.h"
#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "ui/move_words.h"

namespace vistra {
namespace {

using testing::LanguageScope;

// Runs MoveWords over tables that pair each input with the exact Russian and English text
// expected. The parameterized tests assert the Russian first, in the language already in force,
// then create a LanguageScope for English and repeat the same call. The current language is thus
// state that the tests share, and each one relies on starting in Russian. One table feeds the log
// lines, and a second row type serves both the card names and the suit names.
struct LineCase {
  const char* name;
  // A rank constant when a card is played, or -1 when the line reports a missed turn instead.
  int rank;
  // Its meaning depends on rank: the suit of a played card, or with rank -1 the number of cards
  // taken. So (-1, 4) reads "takes 4 cards and misses a turn", while (-1, -1) drops the taking and
  // leaves "misses a turn".
  int extra;
  const char* russian;
  const char* english;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << " (" << c.rank << ", " << c.extra << ")";
}

class LogLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLine, IsBuiltInEitherLanguage) {
  const LineCase& c = GetParam();
  // Decoded as UTF-8 because a row may hold a Cyrillic name.
  const QString name = QString::fromUtf8(c.name);
  EXPECT_EQ(MoveWords::LogLine(name, c.rank, c.extra), QString::fromUtf8(c.russian));
  // Must be a named object: a temporary would be destroyed at the semicolon, before the English
  // expectation runs.
  const LanguageScope english(Language::English);
  EXPECT_EQ(MoveWords::LogLine(name, c.rank, c.extra), QString::fromUtf8(c.english));
}

// Russian log lines put the card in the accusative ("даму", "туза"), unlike the nominative that
// CardName gives. With suit 0 the Russian line keeps the space after the rank, while the English
// one drops "the" and "of" and ends without a space.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LogLine,
    ::testing::Values(
        LineCase{"Egor", kRankQueen, kSpades, "Egor бросает даму пик",
                 "Egor plays the queen of spades"},
        LineCase{"Egor", kRankAce, kHearts, "Egor бросает туза червей",
                 "Egor plays the ace of hearts"},
        LineCase{"Vadim", kRankNine, kClubs, "Vadim бросает девятку треф",
                 "Vadim plays the nine of clubs"},
        LineCase{"Nina", kRankSix, kDiamonds, "Nina бросает шестерку бубн",
                 "Nina plays the six of diamonds"},
        LineCase{"Ann", kRankSeven, kSpades, "Ann бросает семерку пик", "Ann plays the seven of spades"},
        LineCase{"Ann", kRankEight, kHearts, "Ann бросает восьмерку червей",
                 "Ann plays the eight of hearts"},
        LineCase{"Ann", kRankTen, kClubs, "Ann бросает десятку треф", "Ann plays the ten of clubs"},
        LineCase{"Ann", kRankJack, kDiamonds, "Ann бросает вальта бубн",
                 "Ann plays the jack of diamonds"},
        LineCase{"Ann", kRankKing, kSpades, "Ann бросает короля пик", "Ann plays the king of spades"},
        LineCase{"Nina", -1, 4, "Nina берет 4 карты и пропускает ход",
                 "Nina takes 4 cards and misses a turn"},
        LineCase{"Nina", -1, 2, "Nina берет 2 карты и пропускает ход",
                 "Nina takes 2 cards and misses a turn"},
        LineCase{"Петя", -1, -1, "Петя пропускает ход", "Петя misses a turn"},
        // A play whose rank or suit has no word just leaves that word out.
        LineCase{"Egor", kRankNone, kDiamonds, "Egor бросает бубн", "Egor plays diamonds"},
        LineCase{"Egor", kRankSix, 0, "Egor бросает шестерку ", "Egor plays six"},
        LineCase{"", -1, -1, " пропускает ход", " misses a turn"},
        // A name is the player's own, whatever it holds.
        LineCase{"%1%2", kRankAce, kSpades, "%1%2 бросает туза пик", "%1%2 plays the ace of spades"}));

TEST(MoveWordsTest, TheTurnCaptionNamesWhoseMoveItIsOrAsksForADeal) {
  // A negative first argument selects the deal prompt and the name is ignored: -1 with "Egor" and
  // -7 with an empty name give the same caption.
  EXPECT_EQ(MoveWords::TurnCaption(-1, "Egor"), QString::fromUtf8("Нужна раздача карт"));
  EXPECT_EQ(MoveWords::TurnCaption(-7, ""), QString::fromUtf8("Нужна раздача карт"));
  EXPECT_EQ(MoveWords::TurnCaption(1, QString::fromUtf8("Петя")), QString::fromUtf8("Ходит Петя"));
  EXPECT_EQ(MoveWords::TurnCaption(4, "Nina"), QString::fromUtf8("Ходит Nina"));
  const LanguageScope english(Language::English);
  EXPECT_EQ(MoveWords::TurnCaption(-1, "Egor"), "Time to deal");
  EXPECT_EQ(MoveWords::TurnCaption(4, "Nina"), "Nina to play");
}

struct NameCase {
  // A card number in the CardName rows, but a suit constant in the SuitPlural rows.
  int code;
  const char* russian;
  const char* english;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << "code " << c.code; }

class CardNameTest : public ::testing::TestWithParam<NameCase> {};

// Cards run in blocks of nine, six to ace, with suits in the order spades, clubs, diamonds,
// hearts. Code 23 gives 22 = 2 * 9 + 4: third suit, fifth rank, the ten of diamonds. Codes outside
// 1 to 36 give "?" in both languages.
TEST_P(CardNameTest, NamesTheCard) {
  EXPECT_EQ(MoveWords::CardName(GetParam().code), QString::fromUtf8(GetParam().russian));
  const LanguageScope english(Language::English);
  EXPECT_EQ(MoveWords::CardName(GetParam().code), QString::fromUtf8(GetParam().english));
}

// Whose diamonds, unlike the log's, are "бубен".
INSTANTIATE_TEST_SUITE_P(
    EveryRankAndSuit, CardNameTest,
    ::testing::Values(NameCase{1, "шестерка пик", "six of spades"},
                      NameCase{2, "семерка пик", "seven of spades"},
                      NameCase{3, "восьмерка пик", "eight of spades"},
                      NameCase{4, "девятка пик", "nine of spades"},
                      NameCase{5, "десятка пик", "ten of spades"},
                      NameCase{6, "валет пик", "jack of spades"},
                      NameCase{7, "дама пик", "queen of spades"},
                      NameCase{8, "король пик", "king of spades"},
                      NameCase{9, "туз пик", "ace of spades"},
                      NameCase{17, "король треф", "king of clubs"},
                      NameCase{23, "десятка бубен", "ten of diamonds"},
                      NameCase{28, "шестерка червей", "six of hearts"},
                      NameCase{36, "туз червей", "ace of hearts"}, NameCase{0, "?", "?"},
                      NameCase{37, "?", "?"}, NameCase{-3, "?", "?"}));

// A fixture of its own, because values are bound to a suite: sharing CardNameTest would send card
// numbers through SuitPlural too.
class SuitPluralTest : public ::testing::TestWithParam<NameCase> {};

// An unknown suit yields an empty string here, not the "?" of CardName.
TEST_P(SuitPluralTest, NamesTheOrderedSuit) {
  EXPECT_EQ(MoveWords::SuitPlural(GetParam().code), QString::fromUtf8(GetParam().russian));
  const LanguageScope english(Language::English);
  EXPECT_EQ(MoveWords::SuitPlural(GetParam().code), QString::fromUtf8(GetParam().english));
}

INSTANTIATE_TEST_SUITE_P(Suits, SuitPluralTest,
                         ::testing::Values(NameCase{kSpades, "пики", "spades"},
                                           NameCase{kClubs, "трефы", "clubs"},
                                           NameCase{kDiamonds, "бубны", "diamonds"},
                                           NameCase{kHearts, "червы", "hearts"},
                                           NameCase{0, "", ""}, NameCase{5, "", ""}));

// Codes that belong to no rank or suit have no word, in the log or in a card's name.
TEST(MoveWordsTest, CodesOfNoRankOrSuitHaveNoWord) {
  // Ranks are not positions within a suit: 1, 5 and 9 have no word here, though as card codes they
  // name spades.
  for (int rank : {-1, 1, 5, 9, kRankNone, 100}) {
    EXPECT_TRUE(MoveWords::LogRankWord(rank).isEmpty()) << rank;
    EXPECT_TRUE(MoveWords::RankName(rank).isEmpty()) << rank;
  }
  for (int suit : {-1, 0, 5}) {
    EXPECT_TRUE(MoveWords::LogSuitWord(suit).isEmpty()) << suit;
    EXPECT_TRUE(MoveWords::SuitGenitive(suit).isEmpty()) << suit;
  }
}

}  // namespace
}  // namespace vistra
