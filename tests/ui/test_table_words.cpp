// The table's words: why a place of the human's turn would not act, what a click on the felt
// does, and the places the keyboard's focus names, as the game always said them in Russian and
// in English.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/turn_situations.h"
#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "ui/table_words.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// One reason with its words in both languages. The texts have no final full stop, because WhyNot
// gives none and only the tooltip adds it.
struct WhyNotCase {
  WhyNotReason reason;
  const char* russian;
  const char* english;
};

// Names the case by its English text in GoogleTest's output, where the struct would otherwise be
// shown as raw bytes.
void PrintTo(const WhyNotCase& c, std::ostream* os) { *os << c.english; }

class WhyNotWords : public ::testing::TestWithParam<WhyNotCase> {};

// The first two checks set no language, so they rely on Russian being the one in force when a test
// starts. The English scope covers the rest of the body.
TEST_P(WhyNotWords, SayWhyInEitherLanguageAndTheTooltipEndsInAFullStop) {
  const WhyNotCase& c = GetParam();
  const TableTip tip{c.reason, FeltAction::Deal};  // a reason is said in place of the felt
  EXPECT_EQ(TableWords::WhyNot(c.reason), QString::fromUtf8(c.russian));
  EXPECT_EQ(TableWords::Tooltip(tip), QString::fromUtf8(c.russian) + '.');
  const LanguageScope english(Language::English);
  EXPECT_EQ(TableWords::WhyNot(c.reason), QString::fromUtf8(c.english));
  EXPECT_EQ(TableWords::Tooltip(tip), QString::fromUtf8(c.english) + '.');
}

// An unmatched card is explained by suit and rank, but after an order the rank is kRankNone and
// only the suit is named. In Russian the ordered suit appears in two forms, as in «заказаны червы,
// нужна масть червей», so a single name per suit would not do. The reasons after these carry no
// card.
INSTANTIATE_TEST_SUITE_P(
    Reasons, WhyNotWords,
    ::testing::Values(
        WhyNotCase{{WhyNot::Unmatched, {kRankTen, kHearts}},
                   "Карта не подходит: нужна масть червей или ранг «десятка», либо дама",
                   "The card does not match: it needs hearts or the rank “ten”, or a queen"},
        WhyNotCase{{WhyNot::Unmatched, {kRankSix, kDiamonds}},
                   "Карта не подходит: нужна масть бубен или ранг «шестерка», либо дама",
                   "The card does not match: it needs diamonds or the rank “six”, or a queen"},
        WhyNotCase{{WhyNot::UnmatchedOrdered, {kRankNone, kHearts}},
                   "Карта не подходит: заказаны червы, нужна масть червей, либо дама",
                   "The card does not match: hearts are ordered, so it needs hearts or a queen"},
        WhyNotCase{{WhyNot::UnmatchedOrdered, {kRankNone, kClubs}},
                   "Карта не подходит: заказаны трефы, нужна масть треф, либо дама",
                   "The card does not match: clubs are ordered, so it needs clubs or a queen"},
        WhyNotCase{{WhyNot::AfterOwnQueen},
                   "Ваша дама уже лежит: выберите масть щелчком по значку масти и передайте ход "
                   "звездой",
                   "Your queen is down: choose the suit by clicking the suit icon, then pass the "
                   "turn with the star"},
        WhyNotCase{{WhyNot::AlreadyDrawn},
                   "Карта в этот ход уже взята: положите подходящую карту или передайте ход "
                   "звездой",
                   "You have drawn a card this turn: lay a matching card or pass the turn with "
                   "the star"},
        WhyNotCase{{WhyNot::CoverSixFirst},
                   "Сначала покройте шестерку: положите карту или возьмите из колоды",
                   "Cover your six first: lay a card or draw from the stock"},
        WhyNotCase{{WhyNot::PassNeedsDraw},
                   "Передать ход можно только после того, как взята карта из колоды",
                   "You can pass the turn only after drawing a card from the stock"}));

// What a click on the felt would do, with its words in both languages, again without the full stop
// that the tooltip adds.
struct FeltCase {
  FeltAction action;
  const char* russian;
  const char* english;
};

void PrintTo(const FeltCase& c, std::ostream* os) { *os << c.english; }

class FeltWords : public ::testing::TestWithParam<FeltCase> {};

// The tooltip is given an empty reason, so the felt's action is what it says. This is the other
// half of the rule tested above, where a reason goes before the action.
TEST_P(FeltWords, SayWhatAClickOnTheFeltDoes) {
  const FeltCase& c = GetParam();
  EXPECT_EQ(TableWords::Felt(c.action), QString::fromUtf8(c.russian));
  EXPECT_EQ(TableWords::Tooltip({{}, c.action}), QString::fromUtf8(c.russian) + '.');
  const LanguageScope english(Language::English);
  EXPECT_EQ(TableWords::Felt(c.action), QString::fromUtf8(c.english));
}

// FeltAction::None is not among these cases, since it has no words; the next test covers it.
INSTANTIATE_TEST_SUITE_P(
    Actions, FeltWords,
    ::testing::Values(
        FeltCase{FeltAction::ComputerStep, "Щелчок по столу делает следующий ход компьютера",
                 "A click on the table makes the computer's next move"},
        FeltCase{FeltAction::Deal, "Нужна раздача карт, щелчок по столу сдает",
                 "Time to deal: a click on the table deals"},
        FeltCase{FeltAction::ClearTable, "Игра окончена, щелчок по столу убирает счет",
                 "The game is over: a click on the table clears the score"},
        FeltCase{FeltAction::StartGame, "Игра не начата; новая игра: меню Menu, пункт Game",
                 "No game yet; for a new game choose Menu > Game"}));

// With neither a reason nor an action the tooltip must be wholly empty. Adding the full stop
// without looking would leave a tooltip holding a lone dot.
TEST(TableWordsTest, NothingToSayIsNoTooltip) {
  EXPECT_TRUE(TableWords::Tooltip({}).isEmpty());
  EXPECT_TRUE(TableWords::WhyNot({}).isEmpty());
  EXPECT_TRUE(TableWords::Felt(FeltAction::None).isEmpty());
}

// The base class brings the game to a named situation through Reach and supplies the g and t that
// the test reads.
class FocusPlaceWords : public TurnSituations {};

TEST_F(FocusPlaceWords, NameThePlaceAndWhetherAClickActsNow) {
  // The situation to reach first, the place in focus, and what is said of it there, including
  // whether a click would act.
  struct Case {
    Situation situation;
    TableFocus focus;
    const char* russian;
    const char* english;
  };
  // Reached before the array is built, because the Fan entries are made from g at that moment and
  // must name cards of this hand.
  Reach(Situation::TurnBegun);
  // The marker appears twice to show that the words follow the situation and not just the place:
  // it is not available when the turn begins, but is once a card has been drawn.
  const Case cases[] = {
      {Situation::TurnBegun, TableFocus::Fan(g, 2), "восьмерка червей, доступно",
       "eight of hearts, available"},
      {Situation::TurnBegun, TableFocus::Fan(g, 1), "король треф, недоступно",
       "king of clubs, not available"},
      {Situation::TurnBegun, TableFocus::At(FocusSpot::Stock), "колода, доступно",
       "stock, available"},
      {Situation::TurnBegun, TableFocus::At(FocusSpot::Marker), "ваша метка, недоступно",
       "your marker, not available"},
      {Situation::HasDrawn, TableFocus::At(FocusSpot::Marker), "ваша метка, доступно",
       "your marker, available"},
      {Situation::OwnQueen, TableFocus::At(FocusSpot::SuitIcon), "масть: пики, доступно",
       "suit: spades, available"},
  };
  for (const Case& c : cases) {
    // Each case reaches its own situation again, so it does not depend on the state the case
    // before it left behind.
    Reach(c.situation);
    EXPECT_EQ(TableWords::FocusPlace(SituationOf(t), c.focus), QString::fromUtf8(c.russian));
    // The scope lies inside the loop body and ends with each pass, so the next case is checked in
    // Russian again before it turns to English.
    const LanguageScope english(Language::English);
    EXPECT_EQ(TableWords::FocusPlace(SituationOf(t), c.focus), QString::fromUtf8(c.english));
  }
}

}  // namespace
}  // namespace vistra
