// What an input did, as the rules write it: each kind of input's events in order, a whole game's
// records replayed from nothing onto the table the rules left, the bytes they keep in, and the
// record of an input made while another one runs.
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/input_record.h"
#include "engine/rules/round.h"
#include "engine/table/table_input.h"
#include "tests/support/endless_corner.h"
#include "tests/support/recording_seam.h"
#include "tests/support/self_play.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;
using Events = std::vector<TableEvent>;

CardMoved Move(CardCode card, CardSpot from, CardSpot to) { return CardMoved{card, from, to}; }
constexpr CardSpot Hand(int seat, int position) { return CardSpot::Hand(seat, position); }
constexpr CardSpot Stock(int position) { return CardSpot::Stock(position); }
constexpr CardSpot Pile(int position) { return CardSpot::Discard(position); }

struct RecordCase {
  const char* what;
  GameState start;
  std::function<void(RecordingSeam&)> script;  // the random numbers or pacing the input meets
  TableInput input;
  Events events;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, SayWhatTheInputDidInTheOrderTheRulesDidIt) {
  const RecordCase& c = GetParam();
  RecordingSeam seam;
  if (c.script) c.script(seam);
  GameTable t(seam);
  t.state = c.start;
  t.sheet.Visible = true;
  EXPECT_EQ(OnInput(t, c.input), InputRecord{c.events});
}

// A deal of three seats led by seat 3, whose fourth card (the king of hearts) it lays at once.
std::vector<CardCode> DeckLedBySeat3() {
  return DeckForDeal(3, {{3, {S(Eight), D(Nine), C(Jack), H(King)}}});
}

Events DealLedBySeat3() {
  const std::vector<CardCode> deck = DeckLedBySeat3();
  Events e{RoundDealt{deck, 3}};
  for (int pass = 0; pass < 4; ++pass) {
    for (int seat = 1; seat <= 3; ++seat) {
      const int position = kDeckSize - 3 * pass - (seat - 1);
      e.push_back(Move(deck[static_cast<std::size_t>(position - 1)], Stock(position),
                       Hand(seat, pass + 1)));
    }
  }
  e.push_back(MarkerMoved{0, 3});
  e.push_back(Move(H(King), Hand(3, 4), Pile(1)));
  e.push_back(MarkerMoved{3, 1});
  e.push_back(HandSorted{1});
  return e;
}

// Seat 3 went out: it leads the next round.
GameState BetweenRounds() {
  GameState g = ThreeSeatsAnnToMove();
  g.RoundActive = 0;
  g.HandCount[3] = 0;
  g.TurnMarker = {};
  return g;
}

GameState AnnAboutToGoOut() {
  GameState g = ThreeSeatsAnnToMove();
  SetHand(g, 1, {S(King)});
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Records,
    ::testing::Values(
        RecordCase{"AnnLaysHerSecondCard",
                   ThreeSeatsAnnToMove(),
                   {},
                   TableInput::Make(Move::Play(2)),
                   {Move(S(King), Hand(1, 2), Pile(4)), MarkerMoved{1, 2}}},
        // Its eight of spades is its best card: the nine of clubs, its last, takes its place.
        RecordCase{"ASwapLeavesTheComputersLastCardInThePlaceOfTheOnePlayed",
                   [] {
                     GameState g = WithTurnAt(ThreeSeatsAnnToMove(), 2);
                     SetHand(g, 2, {S(Eight), H(Jack), D(Six), C(Nine)});
                     return g;
                   }(),
                   {},
                   TableInput::Make(Move::Of(MoveKind::ComputerStep)),
                   {Move(S(Eight), Hand(2, 1), Pile(4)), Move(C(Nine), Hand(2, 3), Hand(2, 1)),
                    MarkerMoved{2, 3}}},
        // One card left in the stock: seat 2 takes it, the pile under the seven goes back, and
        // the three other cards come from the new stock, in the order its shuffle gave; the last of them
// empties it again, and the pile, now the seven alone, has nothing to give.
        RecordCase{"ASevenOfSpadesRunsTheStockOutAndRestocksBetweenTheDraws",
                   [] {
                     GameState g = ThreeSeatsAnnToMove();
                     SetHand(g, 1, {H(Eight), S(Seven), D(Nine), C(Jack)});
                     SetCards(g.Deck, g.DeckCount, {C(King)});
                     return g;
                   }(),
                   {},
                   TableInput::Make(Move::Play(2)),
                   {Move(S(Seven), Hand(1, 2), Pile(4)), MarkerMoved{1, 2},
                    Move(C(King), Stock(1), Hand(2, 5)), Restocked{{C(Ten), H(Ten), S(Ten)}},
                    Move(S(Ten), Stock(3), Hand(2, 6)), Move(H(Ten), Stock(2), Hand(2, 7)),
                    Move(C(Ten), Stock(1), Hand(2, 8)), Restocked{}, MarkerMoved{2, 3}}},
        RecordCase{"AQueenOrdersSpadesAndTheSuitIconTheNextSuit",
                   [] {
                     GameState g = ThreeSeatsAnnToMove();
                     SetHand(g, 1, {H(Eight), S(Queen)});
                     g.Discard[g.DiscardCount] = S(Queen);
                     g.HasPlayed[1] = 1;
                     g.OrderedSuit = kSpades;
                     return g;
                   }(),
                   {},
                   TableInput::Make(Move::Of(MoveKind::NextSuit)),
                   {SuitOrdered{kSpades, kClubs}}},
        RecordCase{"AnyOtherCardClearsTheOrderedSuitOnceItsEffectIsDone",
                   [] {
                     GameState g = ThreeSeatsAnnToMove();
                     g.Discard[g.DiscardCount] = S(Queen);
                     g.OrderedSuit = kHearts;
                     return g;
                   }(),
                   {},
                   TableInput::Make(Move::Play(1)),
                   {Move(H(Eight), Hand(1, 1), Pile(4)), MarkerMoved{1, 2},
                    SuitOrdered{kHearts, 0}}},
        RecordCase{"ADrawThenAPass",
                   [] {
                     GameState g = ThreeSeatsAnnToMove();
                     g.HasDrawn[1] = 1;
                     return g;
                   }(),
                   {},
                   TableInput::Make(Move::Of(MoveKind::Pass)),
                   {MarkerMoved{1, 2}}},
        RecordCase{"AClickOnTheFeltBetweenRoundsDealsInTheOrderOfTheStock",
                   BetweenRounds(),
                   [](RecordingSeam& s) { s.randomScript = ShuffleScriptFor(DeckLedBySeat3()); },
                   TableInput::ClickAt(300, 150),
                   DealLedBySeat3()},
        RecordCase{"GoingOutScoresTheRound",
                   AnnAboutToGoOut(),
                   {},
                   TableInput::Make(Move::Play(1)),
                   {Move(S(King), Hand(1, 1), Pile(4)), MarkerMoved{1, 2},
                    RoundScored{RoundReport{1,
                                            1,
                                            {{{0, HandReason::WentOut, 0}, false, 0, 0},
                                             {{16, HandReason::CardsInHand, 4}, false, 16, -16},
                                             {{20, HandReason::CardsInHand, 4}, false, 20, -20}}}}}},
        RecordCase{"TheClickAfterASettledGameClearsTheTable",
                   [] {
                     GameState g = ThreeSeatsAnnToMove();
                     g.RoundActive = 0;
                     g.GameOver = 1;
                     return g;
                   }(),
                   {},
                   TableInput::ClickAt(300, 150),
                   {TableCleared{}}},
        RecordCase{"AClickThatDoesNothingSaysNothing",
                   ThreeSeatsAnnToMove(),
                   {},
                   TableInput::ClickAt(5, 5),
                   {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Records, ARoundPastAHundredIsScoredThenTheGameSettled) {
  RecordingSeam seam;
  GameTable t(seam);
  t.state = AnnAboutToGoOut();
  t.sheet = {{"Ann", "Egor", "Vadim"}, {{0, 95, 60}}, true};
  const InputRecord r = OnInput(t, TableInput::Make(Move::Play(1)));
  const std::vector<RoundScored> scored = r.All<RoundScored>();
  const std::vector<GameSettled> settled = r.All<GameSettled>();
  ASSERT_EQ(scored.size(), 1u) << r;
  ASSERT_EQ(settled.size(), 1u) << r;
  EXPECT_EQ(scored[0].round, t.report.rounds.back());
  EXPECT_EQ(settled[0], (GameSettled{1, t.report.settlement}));
  EXPECT_TRUE(std::holds_alternative<GameSettled>(r.events.back())) << "settled after the scoring";
}

// A whole game through OnInput: what the records say, replayed onto a table that starts empty,
// is the table the rules left after every input; and every record comes back from its bytes.
struct GameCase {
  int players;
  bool manual;
  std::int64_t firstSecond;
};

void PrintTo(const GameCase& c, std::ostream* os) {
  *os << c.players << " seats from second " << c.firstSecond;
}

class WholeGames : public ::testing::TestWithParam<GameCase> {};

// The parts of the state the record speaks for.
struct Table {
  std::vector<std::vector<CardCode>> hands;
  std::vector<CardCode> stock;
  std::vector<CardCode> pile;
  SuitCode suit;
  SeatFlags marker;
  int seats;
  bool operator==(const Table&) const = default;
};

Table TableOf(const GameState& g) {
  Table table{{},
              Cards(g.Deck, g.DeckCount),
              Cards(g.Discard, g.DiscardCount),
              g.OrderedSuit,
              g.TurnMarker,
              g.PlayerCount};
  for (int seat = 1; seat <= kMaxSeats; ++seat) table.hands.push_back(HandOf(g, seat));
  return table;
}

void PrintTo(const Table& t, std::ostream* os) {
  const auto list = [os](const std::vector<CardCode>& cards) {
    for (CardCode c : cards) *os << ' ' << c;
  };
  for (const auto& hand : t.hands) {
    *os << " hand";
    list(hand);
  }
  *os << " stock";
  list(t.stock);
  *os << " pile";
  list(t.pile);
  *os << " suit " << t.suit << " seats " << t.seats;
}

TEST_P(WholeGames, ReplayedFromTheirRecordsGiveBackEveryTableAndComeBackFromTheirBytes) {
  const GameCase& c = GetParam();
  SelfPlaySeam seam(c.players, c.firstSecond, c.manual);
  GameTable t(seam);
  std::mt19937 chooser(static_cast<std::uint32_t>(c.firstSecond));
  GameState replayed;
  std::set<std::size_t> kinds;
  int games = 0;
  for (int input = 0; input < 20000 && games < 2; ++input) {
    const InputRecord r = OnInput(t, NextInput(t, chooser));
    for (const TableEvent& e : r.events) {
      ReplayEvent(replayed, e);
      kinds.insert(e.index());
      if (std::holds_alternative<TableCleared>(e)) ++games;
    }
    ASSERT_EQ(TableOf(replayed), TableOf(t.state)) << "after input " << input << ": " << r;
    const std::string bytes = EncodeEvents(r.events);
    ASSERT_EQ(DecodeEvents(bytes), r.events) << r;
  }
  EXPECT_EQ(games, 2);
  // Every kind but the endless game's end, which has a test of its own below.
  EXPECT_EQ(kinds.size(), std::variant_size_v<TableEvent> - 1);
  EXPECT_FALSE(kinds.contains(TableEvent(EndlessGameEnded{}).index()));
}

INSTANTIATE_TEST_SUITE_P(Seats, WholeGames,
                         ::testing::Values(GameCase{2, true, 1798105250},
                                           GameCase{3, false, 1798105977},
                                           GameCase{4, true, 1798106123}),
                         [](const auto& info) {
                           return std::to_string(info.param.players) + "Seats" +
                                  (info.param.manual ? "ByClicks" : "ByTicks");
                         });

TEST(Records, KeepInAFewBytesAndRefuseBytesTheyDidNotWrite) {
  const Events deal = DealLedBySeat3();
  const std::string bytes = EncodeEvents(deal);
  // A deal of three: the stock of 36, twelve cards dealt, the marker, the lead and the sort.
  EXPECT_LE(bytes.size(), 40u + 12 * 8 + 3 + 8 + 3 + 2);
  EXPECT_EQ(EncodeEvents({Move(S(King), Hand(1, 2), Pile(4))}).size(), 8u);
  ASSERT_EQ(DecodeEvents(bytes), deal);
  EXPECT_EQ(DecodeEvents(""), Events{});

  const std::string play = EncodeEvents({Move(S(King), Hand(1, 2), Pile(4))});
  const struct {
    const char* what;
    std::string bytes;
  } broken[] = {
      {"cut short", bytes.substr(0, bytes.size() - 1)},
      {"a kind that does not exist", std::string(1, '\x7e')},
      {"a varint that never ends", std::string(12, '\xff')},
      {"a pile that does not exist", play.substr(0, 2) + '\x06' + play.substr(3)},
      {"a seat past the fourth", play.substr(0, 3) + '\x0a' + play.substr(4)},
      {"a stock of more cards than there is room for", std::string{'\x02', '\x02', '\x7e'}},
  };
  for (const auto& b : broken) EXPECT_EQ(DecodeEvents(b.bytes), std::nullopt) << b.what;
}

TEST(Records, ReadInAFailureMessage) {
  std::ostringstream out;
  out << InputRecord{{Move(S(King), Hand(1, 2), Pile(4)), MarkerMoved{1, 2}, Restocked{{3, 5}}}};
  EXPECT_EQ(out.str(),
            "3 events\n  card 8: hand 1.2 -> pile 4\n  marker 1 -> 2\n  restocked [3 5]");
}

// The computer's steps that come back to a state already seen end the game: the fifth tick's
// record says so last, and the records of the loop replay onto its table like any others.
TEST(Records, TheEndOfAnEndlessGameIsTheLastEventOfItsInput) {
  RecordingSeam seam;
  seam.pacing = {true, 1500, false};
  GameTable t(seam);
  SetUpEndlessCorner(t.state, 3);
  t.sheet = ScoreSheet{{"Ann", "Vadim"}, {{0, 0}}, true};
  GameState replayed = t.state;
  InputRecord r;
  for (int tick = 1; tick <= 5; ++tick) {
    r = OnInput(t, TableInput::TimerTick());
    for (const TableEvent& e : r.events) ReplayEvent(replayed, e);
    EXPECT_EQ(TableOf(replayed), TableOf(t.state)) << "tick " << tick << ": " << r;
  }
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.events.back(), TableEvent(EndlessGameEnded{})) << r;
  EXPECT_EQ(r.All<EndlessGameEnded>().size(), 1u);
}

// A tick in the selection dialog's loop is an input inside the "Game" command: its events are its
// own record and, in their place, part of the command's.
TEST(Records, AnInputMadeInsideAnotherIsInBothRecordsInTheOrderItWasMade) {
  RecordingSeam seam;
  GameTable t(seam);
  t.state = BetweenRounds();
  t.sheet.Visible = true;
  seam.randomScript = ShuffleScriptFor(DeckLedBySeat3());
  InputRecord inner;
  seam.selection = [&](PlayerChoice& choice) {
    inner = OnInput(t, TableInput::ClickAt(300, 150));
    choice.PlayerCount = 2;
    choice.SeatRecord = {0, 3, 1, 0, 0};
    choice.SelectedRow = 4;
    choice.RoundActive = 1;
  };
  const InputRecord outer = OnInput(t, TableInput::NewGame());
  EXPECT_EQ(inner, InputRecord{DealLedBySeat3()});
  ASSERT_GT(outer.events.size(), inner.events.size());
  EXPECT_EQ(Events(outer.events.begin(), outer.events.begin() + inner.events.size()), inner.events);
  EXPECT_EQ(outer.events[inner.events.size()], TableEvent(GameStarted{2, {0, 3, 1, 0, 0}}));
  EXPECT_TRUE(OnInput(t, TableInput::PacingChanged()).empty()) << "the next input starts afresh";
}

}  // namespace
}  // namespace vistra
