// What the window says about a game's scoring: the result panels from the settlement to the click
// that clears the table, the sheet rows' tooltips with each round's points and why, and the
// tooltip of the caption that asks for a deal; and the players' names in all of them, as text.
// Each round ends with the play of a hand the test lays out, or is scored in the test.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/human_moves.h"
#include "engine/rules/round_report.h"
#include "engine/table/table_geometry.h"
#include "tests/support/language_scope.h"
#include "tests/support/patient_waits.h"
#include "tests/support/table_setup.h"
#include "tests/ui/wired_window.h"
#include "ui/move_log.h"
#include "ui/qt_geometry.h"
#include "ui/side_controls.h"
#include "ui/table_description.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

using namespace vistra::testing;
using Hands = std::vector<std::vector<CardCode>>;

// Eleven points a card.
std::vector<CardCode> Aces(int n) {
  return std::vector<CardCode>(static_cast<std::size_t>(n), C(Ace));
}

std::vector<CardCode> With(std::vector<CardCode> cards, CardCode more) {
  cards.push_back(more);
  return cards;
}

class GameResult : public ::testing::Test {
 protected:
  void TearDown() override {
    window.form.reset();
    for (const ModalAnswerer::Box& box : window.closer.boxes) {
      ADD_FAILURE() << box.text.toStdString();
    }
  }

  void StartGame(int players, const std::vector<std::string>& names = {}) {
    window.selection.players = players;
    form->show();
    ASSERT_TRUE(vistra::patient::WaitExposed(form.get()));
    form->Game1Click();
    ASSERT_TRUE(Game().state.RoundActive);
    if (!names.empty()) Game().sheet.Names = names;
  }

  // Ends the round by a play: each seat holds the given cards, and the one that goes out, on
  // turn, lays `last`, its one card, on a pile it matches.
  void EndRound(const Hands& hands, CardCode last) {
    GameState& g = Game().state;
    int out = 0;
    for (int s = 1; s <= g.PlayerCount; ++s) {
      g.HandCount[s] = 0;
      for (CardCode card : hands[static_cast<std::size_t>(s - 1)])
        g.Hands[s][++g.HandCount[s]] = card;
      if (g.HandCount[s] == 0) out = s;
    }
    ASSERT_NE(out, 0);
    g.Hands[out][g.HandCount[out] = 1] = last;
    const DecodedCard d = DecodeCard(last);
    g.Discard[1] = MakeCard(d.suit, d.rank == kRankSix ? Seven : Six);
    g.DiscardCount = 1;
    g.OrderedSuit = 0;
    g.RoundActive = 1;
    g.TurnMarker = {};
    g.TurnMarker[out] = 1;
    g.HasPlayed = {};
    form->Input(out == 1 ? TableInput::Make(Move::Play(1)) : TableInput::TimerTick());
    ASSERT_FALSE(g.RoundActive) << "the round ended";
    QTest::qWait(10);
  }

  GameTable& Game() { return form->Game(); }
  QWidget* Control(const char* name) { return form->findChild<QWidget*>(name); }
  QLabel* Label(const char* name) { return form->findChild<QLabel*>(name); }

  // A left click where the window's client shows `at`, found as the window finds it.
  void ClickWindowAt(QPoint at) {
    QWidget* client = Control("Client");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, client->mapTo(form.get(), at));
  }

  // What hovering row `row` of the sheet shows.
  QString RowTip(int row) {
    auto* grid = form->findChild<ScoreGrid*>("StringGrid1");
    // A tip fades before it goes: the last one must be gone.
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    const QPoint at = grid->CellRect(row, 0).center();
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QCoreApplication::sendEvent(grid, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  WiredWindow window{1798105254};
  std::unique_ptr<TForm1>& form = window.form;
};

// Every line of a label fits inside it in the label's own type.
void ExpectLinesFit(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QStringList lines = label->text().split('\n');
  EXPECT_LE(metrics.lineSpacing() * lines.size(), label->height()) << label->text().toStdString();
  for (const QString& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(line), label->width() - 4) << line.toStdString();
  }
}

struct SettledCase {
  const char* what;
  std::vector<std::string> names;  // the sheet's names, when the test gives its own
  std::vector<Hands> rounds;       // the hands of each round; the last one ends the game
  CardCode last;
  const char* winner;               // the panel's text
  const char* sentence;             // what the screen reader is told of it
  std::vector<const char*> totals;  // one line per seat
  Language language = Language::Russian;
};

void PrintTo(const SettledCase& c, std::ostream* os) { *os << c.what; }

class SettledGame : public GameResult, public ::testing::WithParamInterface<SettledCase> {};

TEST_P(SettledGame, ShowsTheWinnerAndTheTotalsInTheCaptionsAndTheLogsPlacesUntilTheClearingClick) {
  const SettledCase& c = GetParam();
  const LanguageScope language(c.language);
  StartGame(static_cast<int>(c.rounds.front().size()), c.names);
  for (const Hands& hands : c.rounds) {
    ASSERT_FALSE(Game().state.GameOver);
    EndRound(hands, c.last);
  }
  ASSERT_TRUE(Game().state.GameOver);

  QLabel* winner = Label("GameWinner");
  QLabel* totals = Label("GameTotals");
  ASSERT_NE(winner, nullptr);
  ASSERT_NE(totals, nullptr);
  EXPECT_TRUE(winner->isVisible());
  EXPECT_TRUE(totals->isVisible());
  EXPECT_FALSE(Control("StringTurn")->isVisible());
  EXPECT_FALSE(Control("Info")->isVisible());
  EXPECT_TRUE(Control("StringGrid1")->isVisible());
  EXPECT_EQ(winner->geometry(), ToQRect(kTurnCaptionRect));
  EXPECT_EQ(totals->geometry(), ToQRect(kMoveLogRect));

  EXPECT_EQ(winner->text(), QString::fromUtf8(c.winner));
  QStringList lines;
  for (const char* line : c.totals) lines << QString::fromUtf8(line);
  EXPECT_EQ(totals->text(), lines.join('\n'));
  ExpectLinesFit(winner);
  ExpectLinesFit(totals);
  // The screen reader reads both.
  EXPECT_EQ(winner->accessibleName(), winner->text().replace('\n', ' '));
  EXPECT_EQ(winner->accessibleDescription(), QString::fromUtf8(c.sentence));
  EXPECT_EQ(totals->accessibleDescription(), lines.join("; "));

  // A click on the result itself is a click on the table: it clears it.
  ClickWindowAt(totals->geometry().center());
  EXPECT_FALSE(Game().state.GameOver);
  EXPECT_FALSE(winner->isVisible());
  EXPECT_FALSE(totals->isVisible());
  EXPECT_FALSE(Control("StringGrid1")->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>("Game1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Games, SettledGame,
    ::testing::Values(
        SettledCase{"one round of two seats",
                    {},
                    {{With(Aces(9), H(Eight)), {}}},
                    H(Jack),
                    "Победитель: Egor",
                    "Победитель: Egor, 0 очков.",
                    {"Ann: 107 очков, рейтинг -107", "Egor: 0 очков, рейтинг +107"}},
        SettledCase{"a tie for the lowest goes to the lower seat",
                    {},
                    {{{}, With(Aces(3), S(Seven)), With(Aces(3), D(Seven))},
                     {With(Aces(9), S(Jack)), {}, {H(Nine)}}},
                    H(Ten),
                    "Победитель: Egor\nпри равном счете",
                    "Победитель: Egor, 40 очков. Столько же у Vadim: при равном счете побеждает "
                    "тот, кто раньше по порядку мест.",
                    {"Ann: 101 очко, рейтинг 0", "Egor: 40 очков, рейтинг +61",
                     "Vadim: 40 очков, рейтинг 0"}},
        SettledCase{"four seats of the widest names, all tied",
                    {"ШШШШЩЩЩЩ", "ЩЩЩЩШШШШ", "ЖЖЖЖЩЩЩЩ", "ШШШШЖЖЖЖ"},
                    {{{}, {H(Nine)}, {D(Nine)}, {S(Nine)}},
                     {With(Aces(9), D(Eight)), {C(Nine)}, {}, {S(Nine)}}},
                    H(Ten),
                    "Победитель: ЩЩЩЩШШШШ\nпри равном счете",
                    "Победитель: ЩЩЩЩШШШШ, 0 очков. Столько же у ЖЖЖЖЩЩЩЩ, ШШШШЖЖЖЖ: при "
                    "равном счете побеждает тот, кто раньше по порядку мест.",
                    {"ШШШШЩЩЩЩ: 107 очков, рейтинг -107", "ЩЩЩЩШШШШ: 0 очков, рейтинг +107",
                     "ЖЖЖЖЩЩЩЩ: 0 очков, рейтинг 0", "ШШШШЖЖЖЖ: 0 очков, рейтинг 0"}},
        // In English too, the widest names fit (down to the same smallest type).
        SettledCase{"four seats of the widest names, all tied, in English",
                    {"WWWWWWWW", "MMMMMMMM", "WWWWMMMM", "MMMMWWWW"},
                    {{{}, {H(Nine)}, {D(Nine)}, {S(Nine)}},
                     {With(Aces(9), D(Eight)), {C(Nine)}, {}, {S(Nine)}}},
                    H(Ten),
                    "Winner: MMMMMMMM\non equal totals",
                    "Winner: MMMMMMMM, 0 points. The same total: WWWWMMMM, MMMMWWWW. On equal "
                    "totals the seat nearer the first wins.",
                    {"WWWWWWWW: 107 points, rating -107", "MMMMMMMM: 0 points, rating +107",
                     "WWWWMMMM: 0 points, rating 0", "MMMMWWWW: 0 points, rating 0"},
                    Language::English},
        SettledCase{"one round of two seats, in English",
                    {},
                    {{With(Aces(9), H(Eight)), {}}},
                    H(Jack),
                    "Winner: Egor",
                    "Winner: Egor, 0 points.",
                    {"Ann: 107 points, rating -107", "Egor: 0 points, rating +107"},
                    Language::English}),
    [](const auto& info) { return "game" + std::to_string(info.index); });

TEST_F(GameResult, TheSheetRowsTellEachRoundsPointsAndWhyAndTheDealCaptionWhoWentOut) {
  StartGame(2);
  EXPECT_EQ(RowTip(1), QString::fromUtf8("Начало игры: у всех 0 очков"));
  EXPECT_EQ(RowTip(0), QString()) << "the names row";
  EndRound({{D(Queen)}, {}}, S(Queen));
  const QString usualWay = QString::fromUtf8(
      "\nКомпьютеры играют как обычно: кладут старшую подходящую карту, даму — последней.");
  EXPECT_EQ(Control("StringTurn")->toolTip(),
            QString::fromUtf8("У Egor не осталось карт. Щелчок по столу раздает карты "
                              "следующего раунда.") +
                usualWay);
  // The next deal asks for a move, and the caption's tooltip tells only the computers' way.
  QTest::mouseClick(form->findChild<TableView*>(), Qt::LeftButton, {}, QPoint(600, 300));
  ASSERT_TRUE(Game().state.RoundActive);
  EXPECT_EQ(Control("StringTurn")->toolTip(), usualWay.mid(1));
  EndRound({{}, {S(Ten), H(Ten), C(Eight)}}, C(Queen));
  EXPECT_EQ(RowTip(2), QString::fromUtf8("Раунд 1:\nAnn: 20 очков — одна дама на руке\n"
                                         "Egor: -40 очков — последней картой сыграна дама пик"));
  EXPECT_EQ(RowTip(3), QString::fromUtf8("Раунд 2:\nAnn: -20 очков — последней картой сыграна "
                                         "дама\nEgor: 28 очков — 3 карты на руке"));
  EXPECT_EQ(Control("StringTurn")->toolTip(),
            QString::fromUtf8("У Ann не осталось карт. Щелчок по столу раздает карты "
                              "следующего раунда.") +
                usualWay);
  // The sheet itself still holds only the totals.
  EXPECT_EQ(Game().sheet.Totals, (std::vector<std::vector<int>>{{0, 0}, {20, -40}, {0, -12}}));
}

TEST_F(GameResult, ARowOnExactlyOneHundredSaysItWentBackToZero) {
  StartGame(2);
  EndRound({{}, With(Aces(8), S(Jack))}, H(Nine));
  EndRound({{D(Ten)}, {}}, H(Nine));
  EndRound({{}, {S(Ten)}}, H(Nine));
  ASSERT_EQ(Game().sheet.Totals.back(), (std::vector<int>{10, 0}));
  EXPECT_EQ(RowTip(4), QString::fromUtf8("Раунд 3:\nAnn: 0 очков — карт на руке не осталось\n"
                                         "Egor: 10 очков — 1 карта на руке; ровно 100 в "
                                         "сумме, счет снова 0"));
}

// A player's name is text wherever it shows: a name made of markup shows its characters, in the
// caption, the log, the sheet and its tooltips, the result and everything read aloud.
TEST_F(GameResult, ANameOfMarkupShowsItsCharactersInEveryPlace) {
  const QString human = "<b>b</b>";
  const QString other = "<i>E</i>&lt;";
  StartGame(2, {human.toStdString(), other.toStdString()});
  form->ScoreSheetChanged(Game().sheet);
  // What a reader of the text sees, in the format it is shown in.
  auto shown = [](const QString& text, Qt::TextFormat format) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) {
      return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
  };
  auto label = [&](const char* name) {
    QLabel* l = Label(name);
    return shown(l->text(), l->textFormat());
  };
  auto accessible = [](QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(kind) : QString();
  };
  auto* grid = form->findChild<ScoreGrid*>("StringGrid1");
  struct Place {
    const char* where;
    QString text;
    const QString& name;
  };
  std::vector<Place> places;

  form->ShowTurnCaption(1);
  form->LogMove(1, 3, 1);
  form->LogMove(2, -1, 2);
  places.push_back({"caption", label("StringTurn"), human});
  places.push_back(
      {"caption read aloud", accessible(Label("StringTurn"), QAccessible::Name), human});
  const QString log = form->findChild<MoveLog*>("Info")->toPlainText();
  places.push_back({"log, a play", log.section('\n', -2, -2), human});
  places.push_back({"log, a take", log.section('\n', -1, -1), other});
  places.push_back({"sheet header", grid->ShownCell(0, 0), human});
  places.push_back({"sheet header 2", grid->ShownCell(0, 1), other});
  places.push_back({"sheet read aloud", grid->accessibleDescription(), other});
  // It names the seat to move.
  places.push_back({"table read aloud",
                    accessible(form->findChild<TableView*>(), QAccessible::Description),
                    HumanHoldsTurn(Game().state) ? human : other});

  EndRound({{}, {S(Ten)}}, H(Nine));
  places.push_back(
      {"deal caption tooltip", shown(Control("StringTurn")->toolTip(), Qt::AutoText), human});
  places.push_back({"sheet row tooltip", shown(RowTip(2), Qt::AutoText), other});

  EndRound({{}, Aces(10)}, H(Nine));
  ASSERT_TRUE(Game().state.GameOver);
  places.push_back({"winner", label("GameWinner"), human});
  places.push_back({"winner read aloud", Label("GameWinner")->accessibleDescription(), human});
  places.push_back({"totals", label("GameTotals"), other});
  places.push_back(
      {"totals read aloud", accessible(Label("GameTotals"), QAccessible::Description), other});

  for (const Place& place : places) {
    EXPECT_TRUE(place.text.contains(place.name)) << place.where << ": " << place.text.toStdString();
  }
}

}  // namespace
}  // namespace vistra
