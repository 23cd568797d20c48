/*
 * Plays rounds of the card engine on a GameTable whose outside calls go to a RecordingSeam, then
 * checks the GameState, the recorded calls, or both. A test either deals, with the random numbers
 * scripted so that chosen cards reach chosen seats, or lays out hands, stock and pile itself and
 * makes a move. Calls made by the seating are taken off the seam first, so what a test reads comes
 * from its own moves. Seats, hands and card codes count from 1, and PlayCard plays the last card
 * in the hand of the seat on turn.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/rules/round.h"
#include "engine/rules/scoring.h"
#include "tests/support/call_texts.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

class RoundTest : public ::testing::Test {
 protected:
  // Must stay declared before the table: members are built in this order, the table is constructed
  // on the seam, and g refers into the table.
  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // Seat 1 gets record 3 and seats 2 to 4 get records 0 to 2. These numbers come back in the
  // Adjust calls of a scored round, where Adjust(3,0) concerns seat 1. The closing Take discards
  // whatever the setup recorded.
  void Seat(int players) {
    g.PlayerCount = players;
    for (int s = 1; s <= players; ++s) g.SeatRecord[s] = s == 1 ? 3 : s - 2;
    InitScoreSheet(t);
    seam.Take();
  }

  // Deals with the given cards for the listed seats (in pass order; the fourth is played first).
  Calls Deal(int players, int first, const std::map<int, std::vector<CardCode>>& hands) {
    Seat(players);
    // The engine's own shuffle still runs; the script only feeds it the random numbers that bring
    // out the wanted deck.
    seam.randomScript = ShuffleScriptFor(DeckForDeal(players, hands));
    DealRound(t, first);
    return seam.Take();
  }

  // A round under way with `seat` on turn; hands, pile and stock are then set by the test.
  void Lay(int players, int seat) {
    Seat(players);
    g.RoundActive = 1;
    // The whole marker is cleared first so that exactly one seat is on turn, as PassTurn and
    // PlayCard expect to find it.
    g.TurnMarker = {};
    g.TurnMarker[seat] = 1;
  }

  // Hands, stock and pile together must hold each code from 1 to kDeckSize once. Multisets are
  // compared because a plain set would hide a card that lies in two places.
  void ExpectAllCardsOnce() {
    std::multiset<CardCode> cards;
    for (int s = 1; s <= g.PlayerCount; ++s) {
      for (CardCode c : HandOf(g, s)) cards.insert(c);
    }
    for (CardCode c : Cards(g.Deck, g.DeckCount)) cards.insert(c);
    for (CardCode c : Cards(g.Discard, g.DiscardCount)) cards.insert(c);
    std::multiset<CardCode> all;
    for (CardCode c = 1; c <= kDeckSize; ++c) all.insert(c);
    EXPECT_EQ(cards, all);
  }
};

// The calls that close a deal, with the caption naming the seat then on turn. Under automatic
// pacing StartTimer comes after them.
Calls DealEnd(int seat) {
  return {"ShowTurnCaption(" + std::to_string(seat) + ")", "InvalidateTable"};
}

TEST_F(RoundTest, DealGivesFourCardsEachPlaysTheLeadersLastCardAndArmsTheTimer) {
  seam.pacing.automatic = true;
  seam.pacing.delayMs = 1500;
  const Calls calls = Deal(2, 2, {{2, {S(Eight), D(Nine), C(Jack), H(King)}}});
  EXPECT_EQ(calls, Join({{"ClearLog", "Seed(1000)"},
                         Repeat("InvalidateArea(10,0)", 8),
                         Played(2, 4, 4),
                         PassTo(1),
                         DealEnd(1),
                         {"StartTimer(1500)"}}));
  // Seat 2's three remaining cards keep the order in which they were passed, while the human's
  // hand in seat 1 is sorted.
  EXPECT_EQ(HandOf(g, 2), (std::vector<CardCode>{S(Eight), D(Nine), C(Jack)}));
  EXPECT_EQ(g.HandCount[1], 4);
  EXPECT_TRUE(std::is_sorted(g.Hands[1].begin() + 1, g.Hands[1].begin() + 5));
  // Two hands of four leave 36 - 8 = 28 cards. The king on the pile comes out of seat 2's hand, so
  // it takes nothing more from the stock.
  EXPECT_EQ(g.DeckCount, 28);
  EXPECT_EQ(Cards(g.Discard, g.DiscardCount), (std::vector<CardCode>{H(King)}));
  EXPECT_EQ(g.RoundActive, 1);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
  ExpectAllCardsOnce();
}

TEST_F(RoundTest, DealWithNoSeatGivenDrawsTheLeaderAfterTheShuffle) {
  // The steps of Deal are written out here because one more random number, for the leader, has to
  // follow those of the shuffle before the round starts. The leader's draw seeds again, hence two
  // Seed calls with the same clock.
  Seat(3);
  seam.randomScript =
      ShuffleScriptFor(DeckForDeal(3, {{3, {S(Eight), D(Nine), C(Jack), H(King)}}}));
  seam.randomScript.push_back(5);  // 1 + 5 mod 3 = seat 3
  seam.clock = 4242;
  DealRound(t, 0);
  const Calls calls = seam.TakeOnly({"Seed", "LogMove"});
  EXPECT_EQ(calls, (Calls{"Seed(4242)", "Seed(4242)", "LogMove(3,4,4)"}));
}

TEST_F(RoundTest, DealClearsWhatTheLastRoundLeft) {
  Lay(4, 4);
  g.HasDrawn = {0, 1, 1, 1, 1};
  g.HasPlayed = {0, 1, 1, 1, 1};
  g.DrewNothing = {0, 1, 1, 1, 1};
  g.OrderedSuit = kHearts;
  // Lowering the count only after the flags are set leaves seats 3 and 4 with old flags although
  // they are no longer playing. The comparisons with an empty SeatFlags therefore fail if the deal
  // clears just the seats in use.
  g.PlayerCount = 2;
  seam.randomScript =
      ShuffleScriptFor(DeckForDeal(2, {{1, {S(Eight), D(Nine), C(Jack), H(King)}}}));
  DealRound(t, 1);
  EXPECT_EQ(g.TurnMarker, (SeatFlags{0, 0, 1, 0, 0}));
  EXPECT_EQ(g.HasDrawn, SeatFlags{});
  EXPECT_EQ(g.HasPlayed, SeatFlags{});
  EXPECT_EQ(g.DrewNothing, SeatFlags{});
  EXPECT_EQ(g.OrderedSuit, 0);
  EXPECT_EQ(g.HandCount[3] + g.HandCount[4], 0);
}

// The first play of a round, made by the deal itself: the leader's fourth card and its effect.
struct OpeningCase {
  const char* what;
  int players;
  int leader;
  std::vector<CardCode> leaderCards;  // in pass order; the fourth is played at once
  Calls afterPlay;                    // the calls between the play and the deal's end
  int onTurn;                         // who holds the turn once the deal is done
  SuitCode ordered;
  std::map<int, int> handCounts;  // the seats whose hand the effect changed
  bool leaderGoesOn = false;      // the leader keeps its turn with HasPlayed set, not passed back
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.what; }

class Opening : public RoundTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, AppliesTheFirstCardsEffect) {
  const OpeningCase& c = GetParam();
  const Calls calls = Deal(c.players, c.leader, {{c.leader, c.leaderCards}});
  const DecodedCard card = DecodeCard(c.leaderCards.back());
  EXPECT_EQ(calls, Join({{"ClearLog", "Seed(1000)"},
                         Repeat("InvalidateArea(10,0)", 4 * c.players),
                         Played(c.leader, card.rank, card.suit),
                         c.afterPlay,
                         DealEnd(c.onTurn)}));
  EXPECT_EQ(CurrentSeat(g.TurnMarker), c.onTurn);
  // Passing the turn clears HasPlayed, which tells two cases apart when the leader ends up on
  // turn. After a six or the human's queen it never passed, so the flag is 1; after a seven with
  // two players the turn went from 1 to 2 and back, so it is 0.
  EXPECT_EQ(g.HasPlayed[c.leader], c.leaderGoesOn ? 1 : 0);
  EXPECT_EQ(g.OrderedSuit, c.ordered);
  for (const auto& [seat, count] : c.handCounts) EXPECT_EQ(g.HandCount[seat], count) << seat;
  ExpectAllCardsOnce();
}

// In the expected calls LogMove(seat, rank, suit) is a play. A rank of -1 marks a consequence
// instead: the third number is then the count of cards drawn, or -1 for a turn missed without
// drawing. The seven of spades gives LogMove(2,-1,4), and seat 2 goes from 4 cards to 8.
INSTANTIATE_TEST_SUITE_P(
    FirstCards, Opening,
    ::testing::Values(
        OpeningCase{"a six keeps the leader on turn to cover it",
                    2,
                    2,
                    {S(Eight), D(Nine), C(Jack), H(Six)},
                    {},
                    2,
                    0,
                    {{2, 3}},
                    true},
        OpeningCase{"the seven of spades: the next seat takes four and misses",
                    3,
                    1,
                    {S(Eight), D(Nine), C(Jack), S(Seven)},
                    Join({PassTo(2),
                          {"InvalidateArea(10,0)", "InvalidateArea(2,0)", "LogMove(2,-1,4)"},
                          PassTo(3)}),
                    3,
                    0,
                    {{2, 8}}},
        OpeningCase{"a seven of another suit costs two; with two players the layer moves again",
                    2,
                    1,
                    {S(Eight), D(Nine), C(Jack), D(Seven)},
                    Join({PassTo(2),
                          {"InvalidateArea(10,0)", "InvalidateArea(2,0)", "LogMove(2,-1,2)"},
                          PassTo(1)}),
                    1,
                    0,
                    {{2, 6}}},
        OpeningCase{"the human's queen orders spades and keeps the turn",
                    2,
                    1,
                    {H(Ace), S(Eight), C(Jack), D(Queen)},
                    {},
                    1,
                    kSpades,
                    {{1, 3}},
                    true},
        OpeningCase{"a computer's queen orders its best suit (hearts 21, clubs 2) and passes",
                    2,
                    2,
                    {H(Ace), H(Ten), C(Jack), S(Queen)},
                    PassTo(1),
                    1,
                    kHearts,
                    {{2, 3}}},
        OpeningCase{"an ace makes the next seat miss its turn",
                    3,
                    2,
                    {H(Six), H(Ten), C(Jack), D(Ace)},
                    Join({PassTo(3), {"LogMove(3,-1,-1)"}, PassTo(1)}),
                    1,
                    0,
                    {{3, 4}}}));

TEST_F(RoundTest, TheHumansHandIsSortedAfterItsOpeningQueen) {
  Deal(2, 1, {{1, {H(Ace), S(Eight), C(Jack), D(Queen)}}});
  EXPECT_EQ(HandOf(g, 1), (std::vector<CardCode>{S(Eight), C(Jack), H(Ace)}));
}

TEST_F(RoundTest, ASevenBySeatFourMakesSeatOneDrawAndGivesSeatTwoTheTurn) {
  Lay(4, 4);
  SetHand(g, 4, {C(Ten), H(Seven)});
  SetCards(g.Discard, g.DiscardCount, {H(Eight)});
  SetCards(g.Deck, g.DeckCount, {S(Six), S(Seven), S(Eight), S(Nine)});
  PlayCard(t);
  EXPECT_EQ(seam.Take(), Join({Played(4, 7, 4),
                               PassTo(1),
                               {"InvalidateArea(10,0)", "InvalidateArea(1,0)", "LogMove(1,-1,2)"},
                               PassTo(2)}));
  // The stock is drawn from its end, so the nine laid last arrives first and the eight after it.
  EXPECT_EQ(HandOf(g, 1), (std::vector<CardCode>{S(Nine), S(Eight)}));
}

TEST_F(RoundTest, AnyCardButAQueenClearsTheOrderedSuit) {
  Lay(2, 2);
  SetHand(g, 2, {C(Ten), H(King)});
  SetCards(g.Discard, g.DiscardCount, {D(Queen)});
  g.OrderedSuit = kHearts;
  PlayCard(t);
  EXPECT_EQ(g.OrderedSuit, 0);
}

// The old order of diamonds stays because the queen leaves no card in hand to choose a suit by,
// and only other cards clear it. The turn still moves to seat 3 before the round closes.
TEST_F(RoundTest, AQueenAsTheLastCardOrdersNothingNewPassesAndEndsTheRound) {
  Lay(3, 2);
  SetHand(g, 1, {C(Ten)});
  SetHand(g, 2, {S(Queen)});
  SetHand(g, 3, {H(Nine)});
  SetCards(g.Discard, g.DiscardCount, {D(Queen)});
  g.OrderedSuit = kDiamonds;
  PlayCard(t);
  EXPECT_EQ(g.OrderedSuit, kDiamonds);
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 3);
  const Calls calls = seam.Take();
  // The play and the pass make up the first eight calls. Those of the scoring follow and are left
  // unchecked here, apart from the final caption of -1.
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 8), Join({Played(2, 3, 1), PassTo(3)}));
  EXPECT_EQ(calls.back(), "ShowTurnCaption(-1)");
}

// The order matters for the score. Seat 2 holds a nine worth 0, then draws the ten and the eight,
// so it is charged 0 + 10 + 8 = 18; scoring before the draw would charge it nothing.
TEST_F(RoundTest, ASevenAsTheLastCardMakesTheNextSeatDrawBeforeTheRoundIsScored) {
  Lay(2, 1);
  SetHand(g, 1, {D(Seven)});
  SetHand(g, 2, {C(Nine)});
  SetCards(g.Discard, g.DiscardCount, {D(King)});
  SetCards(g.Deck, g.DeckCount, {S(Six), H(Eight), S(Ten)});
  PlayCard(t);
  EXPECT_EQ(g.RoundActive, 0);
  EXPECT_EQ(HandOf(g, 2), (std::vector<CardCode>{C(Nine), S(Ten), H(Eight)}));
  EXPECT_EQ(t.sheet.Totals.back(), (std::vector<int>{0, 18}));
  EXPECT_EQ(seam.TakeOnly({"LogMove", "Adjust", "ShowTurnCaption(-1)"}),
            (Calls{"LogMove(1,7,3)", "LogMove(2,-1,2)", "Adjust(3,0)", "Adjust(0,-18)",
                   "ShowTurnCaption(-1)"}));
}

// The seven and six of spades empty the stock after two of the four cards. The pile keeps its top,
// the nine, and gives up the three hearts below it; the eight and seven are then drawn and the six
// remains. The draw's own redraw calls come once at the end, not once per card.
TEST_F(RoundTest, AFourCardDrawRestocksInTheMiddleUnderThePilesTopCard) {
  Lay(2, 2);
  SetHand(g, 2, {});
  SetCards(g.Deck, g.DeckCount, {S(Six), S(Seven)});
  SetCards(g.Discard, g.DiscardCount, {H(Six), H(Seven), H(Eight), H(Nine)});
  seam.randomScript = {0, 0};  // the rebuilt stock keeps its order: hearts six, seven, eight
  EXPECT_EQ(DrawCards(t, 2, 4), 4);
  EXPECT_EQ(seam.Take(), (Calls{"Seed(1000)", "InvalidateArea(10,0)", "InvalidateArea(11,0)",
                                "InvalidateArea(10,0)", "InvalidateArea(2,0)"}));
  EXPECT_EQ(HandOf(g, 2), (std::vector<CardCode>{S(Seven), S(Six), H(Eight), H(Seven)}));
  EXPECT_EQ(Cards(g.Deck, g.DeckCount), (std::vector<CardCode>{H(Six)}));
  EXPECT_EQ(Cards(g.Discard, g.DiscardCount), (std::vector<CardCode>{H(Nine)}));
}

TEST_F(RoundTest, AnEmptyStockIsRebuiltAtTheNextDrawFromThePileAsItThenStands) {
  Lay(2, 2);
  SetHand(g, 2, {});
  g.DeckCount = 0;
  SetCards(g.Discard, g.DiscardCount, {H(Six), H(Seven)});
  EXPECT_EQ(DrawCards(t, 2, 1), 1);
  // The second restock finds only the seven on the pile and so leaves the stock at 0, yet it still
  // seeds and redraws.
  EXPECT_EQ(seam.Take(), (Calls{"Seed(1000)", "InvalidateArea(10,0)", "InvalidateArea(11,0)",
                                "Seed(1000)", "InvalidateArea(10,0)", "InvalidateArea(11,0)",
                                "InvalidateArea(10,0)", "InvalidateArea(2,0)"}))
      << "the first restock before the card, the ordinary one after taking the stock's last card";
  EXPECT_EQ(HandOf(g, 2), (std::vector<CardCode>{H(Six)}));
  EXPECT_EQ(g.DeckCount, 0);
}

TEST_F(RoundTest, ADrawFromAnEmptyStockAndAOneCardPileTakesNothingAndStillNotifies) {
  Lay(2, 1);
  SetHand(g, 1, {C(Nine)});
  g.DeckCount = 0;
  SetCards(g.Discard, g.DiscardCount, {H(Six)});
  EXPECT_EQ(DrawCards(t, 1, 4), 0);
  // With nothing under the pile's top card no restock is tried, so there is no Seed call, only the
  // two redraws that end a draw.
  EXPECT_EQ(seam.Take(), (Calls{"InvalidateArea(10,0)", "InvalidateArea(1,0)"}));
  EXPECT_EQ(HandOf(g, 1), (std::vector<CardCode>{C(Nine)}));
  EXPECT_EQ(g.DiscardCount, 1);
}

TEST_F(RoundTest, ASevensPenaltyTakesAndLogsOnlyTheCardsThatExist) {
  Lay(2, 2);
  SetHand(g, 1, {C(Nine)});
  SetHand(g, 2, {H(Ace), S(Seven)});
  SetCards(g.Deck, g.DeckCount, {D(Six)});
  SetCards(g.Discard, g.DiscardCount, {S(Ten)});
  // The stock's one card, then the ten from under the seven; after that no card is left.
  PlayCard(t);
  EXPECT_EQ(HandOf(g, 1), (std::vector<CardCode>{C(Nine), D(Six), S(Ten)}));
  // The log gives the 2 cards really taken, not the 4 that a seven of spades demands.
  EXPECT_EQ(seam.TakeOnly({"LogMove"}), (Calls{"LogMove(2,7,1)", "LogMove(1,-1,2)"}));
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 2);
}

TEST_F(RoundTest, APlayForgetsAnEarlierDrawThatFoundNothing) {
  Lay(2, 1);
  SetHand(g, 1, {C(Nine), D(Six)});
  SetCards(g.Discard, g.DiscardCount, {H(Six)});
  // The six played next keeps seat 1 on turn, so PassTurn never runs to clear these flags.
  // DrewNothing can only be reset by the play itself.
  g.HasPlayed[1] = g.HasDrawn[1] = g.DrewNothing[1] = 1;
  PlayCard(t);
  EXPECT_EQ(g.DrewNothing[1], 0) << "with a new six on top the pile can be drawn from again";
  EXPECT_EQ(CurrentSeat(g.TurnMarker), 1);
}

// With three players the turn wraps from seat 3 to seat 1, although SeatFlags has room for a
// fourth seat.
TEST_F(RoundTest, PassTurnClearsTheLeavingSeatsFlagsAndWraps) {
  Lay(3, 3);
  g.HasDrawn[3] = g.HasPlayed[3] = g.DrewNothing[3] = 1;
  PassTurn(t);
  EXPECT_EQ(g.TurnMarker, (SeatFlags{0, 1, 0, 0, 0}));
  EXPECT_EQ(g.HasDrawn[3] + g.HasPlayed[3] + g.DrewNothing[3], 0);
  EXPECT_EQ(seam.Take(), PassTo(1));
}

TEST_F(RoundTest, TheLogOfARoundStartsEmptyWithOnlyTheFirstPlayAndItsConsequences) {
  Seat(3);
  seam.randomScript = ShuffleScriptFor(DeckForDeal(3, {{1, {S(Eight), D(Nine), C(Jack), H(Ace)}}}));
  DealRound(t, 1);
  EXPECT_EQ(seam.TakeOnly({"LogMove", "ClearLog"}),
            (Calls{"ClearLog", "LogMove(1,11,4)", "LogMove(2,-1,-1)"}));
}

// Entry points called where the rules do not call them do nothing at all, in every build.
TEST_F(RoundTest, APlayWithAnEmptyHandOrNobodyOnTurnDoesNothing) {
  Lay(2, 2);
  SetHand(g, 2, {});
  SetCards(g.Discard, g.DiscardCount, {H(Ten)});
  GameState before = g;
  PlayCard(t);
  EXPECT_TRUE(g == before);
  g.TurnMarker = {};
  // Seat 2 gets a card again so that the missing turn marker is the only reason left for the play
  // to do nothing.
  SetHand(g, 2, {C(Ten)});
  before = g;
  PlayCard(t);
  PassTurn(t);
  EXPECT_TRUE(g == before);
  EXPECT_TRUE(seam.Take().empty());
}

TEST_F(RoundTest, ADealForASeatCountOutsideTwoToFourOrALeaderNotSeatedIsRefused) {
  // A leader of 0 is valid and asks for a draw, so the first three pairs fail on the player count
  // alone and the last two on the leader alone.
  for (const auto& [players, first] : {std::pair{1, 0}, {5, 0}, {0, 0}, {3, 4}, {2, -1}}) {
    // g is a reference, so this resets the table's own state for each pair.
    g = GameState{};
    g.PlayerCount = players;
    const GameState before = g;
    EXPECT_FALSE(DealRound(t, first)) << players << " players, first " << first;
    EXPECT_TRUE(g == before);
  }
  EXPECT_TRUE(seam.Take().empty());
}

TEST_F(RoundTest, ADrawForNoSeatTakesNothing) {
  Lay(2, 2);
  // The stock holds a card so that a result of 0 comes from the seat number and not from an empty
  // stock. Seat 5 lies just past the last slot of the seat arrays.
  SetCards(g.Deck, g.DeckCount, {S(Six)});
  const GameState before = g;
  EXPECT_EQ(DrawCards(t, 0, 1), 0);
  EXPECT_EQ(DrawCards(t, 5, 1), 0);
  EXPECT_TRUE(g == before);
}

// Card codes start at 1, which leaves 0 free to mean no card. A negative count, or one above
// kCardArrayRoom, must give 0 too instead of being used as an index into the pile.
TEST_F(RoundTest, TheTopOfAnEmptyOrBrokenPileIsNoCard) {
  g.DiscardCount = 0;
  EXPECT_EQ(TopCard(g), 0);
  g.DiscardCount = -3;
  EXPECT_EQ(TopCard(g), 0);
  g.DiscardCount = kCardArrayRoom + 1;
  EXPECT_EQ(TopCard(g), 0);
}

}  // namespace
}  // namespace vistra
