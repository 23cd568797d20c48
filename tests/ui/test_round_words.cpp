// The words of the score and of the game's result, in Russian as the game always said them (the
// winner now "Победитель: ...", which fits any player) and in English, with the plural forms
// from the catalogs.
#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

#include "tests/support/language_scope.h"
#include "tests/support/reporting.h"
#include "ui/round_words.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;
using R = HandReason;

// One row of the table: a seat's score for a round and the exact line expected for it in each
// language. Both texts stay UTF-8 bytes until the test turns them into QString, so the Cyrillic
// and the long dash compare correctly.
struct SeatTextCase {
  SeatRoundScore score;
  const char* russian;
  const char* english;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. A failing case is then shown by its English sentence instead of a dump of the
// struct's bytes.
void PrintTo(const SeatTextCase& c, std::ostream* os) { *os << c.english; }

class SeatText : public ::testing::TestWithParam<SeatTextCase> {};

// The Russian check comes first and sets no language, so it relies on Russian being current when
// the test starts.
TEST_P(SeatText, SaysThePointsAndWhyInEitherLanguage) {
  EXPECT_EQ(RoundWords::SeatRoundText("Ann", GetParam().score),
            QString::fromUtf8(GetParam().russian));
  // Holds until the end of the enclosing block, so every expectation that needs Russian has to
  // stand above it.
  const LanguageScope english(Language::English);
  EXPECT_EQ(RoundWords::SeatRoundText("Ann", GetParam().score),
            QString::fromUtf8(GetParam().english));
}

// The counts are picked for their plural forms: 1 карта, 3 карты, 5 карт, and 21 очко against 11
// and 14 очков. English has a plural at 21, so the two languages can't share one rule. Only the
// last row sets the flag: its 10 points and the 90 make the exactly 100 that the added clause
// speaks of.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SeatText,
    ::testing::Values(
        SeatTextCase{{{14, R::CardsInHand, 3}, false, 0, 0},
                     "Ann: 14 очков — 3 карты на руке",
                     "Ann: 14 points — 3 cards in hand"},
        SeatTextCase{{{11, R::CardsInHand, 1}, false, 0, 0},
                     "Ann: 11 очков — 1 карта на руке",
                     "Ann: 11 points — 1 card in hand"},
        SeatTextCase{{{21, R::CardsInHand, 5}, false, 0, 0},
                     "Ann: 21 очко — 5 карт на руке",
                     "Ann: 21 points — 5 cards in hand"},
        SeatTextCase{{{2, R::CardsInHand, 1}, false, 0, 0},
                     "Ann: 2 очка — 1 карта на руке",
                     "Ann: 2 points — 1 card in hand"},
        SeatTextCase{{{20, R::LoneQueen, 1}, false, 0, 0},
                     "Ann: 20 очков — одна дама на руке",
                     "Ann: 20 points — a lone queen in hand"},
        SeatTextCase{{{40, R::LoneQueenOfSpades, 1}, false, 0, 0},
                     "Ann: 40 очков — одна дама пик на руке",
                     "Ann: 40 points — the queen of spades alone in hand"},
        SeatTextCase{{{0, R::WentOut, 0}, false, 0, 0},
                     "Ann: 0 очков — карт на руке не осталось",
                     "Ann: 0 points — no cards left"},
        SeatTextCase{{{-20, R::OutOnQueen, 0}, false, 0, 0},
                     "Ann: -20 очков — последней картой сыграна дама",
                     "Ann: -20 points — went out on a queen"},
        SeatTextCase{{{-40, R::OutOnQueenOfSpades, 0}, false, 0, 0},
                     "Ann: -40 очков — последней картой сыграна дама пик",
                     "Ann: -40 points — went out on the queen of spades"},
        SeatTextCase{{{10, R::CardsInHand, 1}, true, 0, 90},
                     "Ann: 10 очков — 1 карта на руке; ровно 100 в сумме, счет снова 0",
                     "Ann: 10 points — 1 card in hand; a total of exactly 100 starts again at 0"}));

// The catalog's plural forms say what the game's own rule for the noun said, for every number
// a score can reach and its negatives.
TEST(RoundWordsTest, RussianPointsTakeTheNounOfTheirLastDigits) {
  for (int n = -150; n <= 150; ++n) {
    // The sign goes before the remainder is taken, because in C++ -21 % 100 is -21 and would match
    // none of the ranges below. For example, -121 gives 21 and so "очко", while 111 gives 11 and
    // keeps "очков".
    const int a = std::abs(n) % 100;
    const char* noun = "очков";
    // 11 to 14 keep the default noun although they end in 1 to 4; 0 and endings 5 to 9 keep it
    // too.
    if (a < 11 || a > 14) {
      if (a % 10 == 1) noun = "очко";
      if (a % 10 >= 2 && a % 10 <= 4) noun = "очка";
    }
    // The number itself keeps its minus sign; only the choice of noun ignores it.
    EXPECT_EQ(RoundWords::Points(n), QString::number(n) + ' ' + QString::fromUtf8(noun)) << n;
  }
  const LanguageScope english(Language::English);
  EXPECT_EQ(RoundWords::Points(1), "1 point");
  // Singular in Russian, plural in English: only 1 and -1 take "point".
  EXPECT_EQ(RoundWords::Points(21), "21 points");
  EXPECT_EQ(RoundWords::Points(-1), "-1 point");
  EXPECT_EQ(RoundWords::Points(0), "0 points");
}

TEST_F(Reporting, TheSheetRowsAndTheDealCaptionSayHowTheRoundWent) {
  StartGame(2);
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 1),
            QString::fromUtf8("Начало игры: у всех 0 очков"));
  // Ann is left with an ace and a six, 11 + 6 = 17. Egor's hand is empty and the last card laid is
  // the queen of spades, hence his -40.
  ScoreRound({{C(Ace), D(Six)}, {}}, S(Queen));
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 1),
            QString::fromUtf8("Начало игры: у всех 0 очков"));
  // Rows count from 1 and the first is the start of the game, so round 1 stands in row 2.
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 2),
            QString::fromUtf8("Раунд 1:\nAnn: 17 очков — 2 карты на руке\n"
                              "Egor: -40 очков — последней картой сыграна дама пик"));
  // A row past the last scored round gives an empty string.
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 3), "");
  EXPECT_EQ(RoundWords::DealNeededText(t.report, t.sheet),
            QString::fromUtf8(
                "У Egor не осталось карт. Щелчок по столу раздает карты следующего раунда."));

  // Nothing is scored again: the same report and sheet give the English text, so the words are
  // chosen at the time of the call.
  const LanguageScope english(Language::English);
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 1), "Start of the game: 0 points each");
  EXPECT_EQ(RoundWords::SheetRowText(t.report, t.sheet, 2),
            QString::fromUtf8("Round 1:\nAnn: 17 points — 2 cards in hand\n"
                              "Egor: -40 points — went out on the queen of spades"));
  EXPECT_EQ(RoundWords::DealNeededText(t.report, t.sheet),
            "Egor has no cards left. A click on the table deals the next round.");
}

TEST_F(Reporting, TheDealCaptionBeforeAnyRoundOnlySaysThatAClickDeals) {
  // With no round scored yet there is no seat to name as out of cards, so the caption's first
  // sentence is left out.
  StartGame(2);
  EXPECT_EQ(RoundWords::DealNeededText(t.report, t.sheet),
            QString::fromUtf8("Щелчок по столу раздает карты следующего раунда."));
}

TEST_F(Reporting, TheResultNamesTheWinnerAndEachSeatsTotalAndRatingChange) {
  StartGame(3);
  ReachTotals({90, 40, 40});
  // Ann's ace takes her from 90 to 101, which settles the game. Egor goes out on a ten for 0 and
  // Vadim's nine also adds 0, so both stay at 40 and tie.
  ScoreRound({{H(Ace)}, {}, {C(Nine)}}, D(Ten));
  // Stops here if the game isn't settled, since the result texts below would then fail for a
  // reason that has nothing to do with their wording.
  ASSERT_TRUE(t.report.settled);
  // Totals 101, 40, 40: seat 2 wins the tie with seat 3.
  EXPECT_EQ(
      RoundWords::WinnerLines(t.report, t.sheet),
      QStringList({QString::fromUtf8("Победитель: Egor"), QString::fromUtf8("при равном счете")}));
  EXPECT_EQ(RoundWords::WinnerSentence(t.report, t.sheet),
            QString::fromUtf8("Победитель: Egor, 40 очков. Столько же у Vadim: при равном счете "
                              "побеждает тот, кто раньше по порядку мест."));
  // A gain is written with a plus sign and an unchanged rating as a bare 0. Egor's +61 equals 101
  // - 40.
  EXPECT_EQ(RoundWords::ResultLines(t.report, t.sheet),
            QStringList({QString::fromUtf8("Ann: 101 очко, рейтинг 0"),
                         QString::fromUtf8("Egor: 40 очков, рейтинг +61"),
                         QString::fromUtf8("Vadim: 40 очков, рейтинг 0")}));

  const LanguageScope english(Language::English);
  EXPECT_EQ(RoundWords::WinnerLines(t.report, t.sheet),
            QStringList({"Winner: Egor", "on equal totals"}));
  EXPECT_EQ(RoundWords::WinnerSentence(t.report, t.sheet),
            "Winner: Egor, 40 points. The same total: Vadim. On equal totals the seat nearer "
            "the first wins.");
  EXPECT_EQ(RoundWords::ResultLines(t.report, t.sheet),
            QStringList({"Ann: 101 points, rating 0", "Egor: 40 points, rating +61",
                         "Vadim: 40 points, rating 0"}));
}

TEST_F(Reporting, AWinnerWithoutATieIsNamedAlone) {
  StartGame(2);
  // Four aces make 44, four tens 40, two eights 16 and the six 6: 106 in one round. Without the
  // six the total would be exactly 100, which starts again at 0 and would leave the game
  // unsettled. The jack as last card gives Egor a plain 0, with no bonus for a queen.
  ScoreRound(
      {{H(Ace), C(Ace), D(Ace), S(Ace), H(Ten), C(Ten), D(Ten), S(Ten), H(Eight), C(Eight), D(Six)},
       {}},
      H(Jack));
  ASSERT_TRUE(t.report.settled);
  // The list has one entry here; the line about equal totals is absent, not empty.
  EXPECT_EQ(RoundWords::WinnerLines(t.report, t.sheet),
            QStringList({QString::fromUtf8("Победитель: Egor")}));
  EXPECT_EQ(RoundWords::WinnerSentence(t.report, t.sheet),
            QString::fromUtf8("Победитель: Egor, 0 очков."));
  // With two players the loser's 106 points appear as -106 for Ann and +106 for Egor.
  EXPECT_EQ(RoundWords::ResultLines(t.report, t.sheet),
            QStringList({QString::fromUtf8("Ann: 106 очков, рейтинг -106"),
                         QString::fromUtf8("Egor: 0 очков, рейтинг +106")}));
  const LanguageScope english(Language::English);
  EXPECT_EQ(RoundWords::WinnerSentence(t.report, t.sheet), "Winner: Egor, 0 points.");
}

}  // namespace
}  // namespace vistra
