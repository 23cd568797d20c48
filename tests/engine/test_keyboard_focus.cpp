// Keyboard play on the table: the order of the places a focus reaches, what each key does to
// the focus, the move each key makes, and the focus following its card when the fan changes.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/keyboard_focus.h"
#include "engine/table/table_input.h"
#include "tests/engine/move_names.h"
#include "tests/engine/table_click_fixture.h"

namespace vistra {

void PrintTo(const TableFocus& f, std::ostream* os) {
  static const char* const kSpots[] = {"card", "marker", "stock", "suit icon"};
  *os << kSpots[static_cast<int>(f.spot)];
  if (f.spot == FocusSpot::FanCard) *os << ' ' << f.card << " (code " << int{f.code} << ')';
}

namespace {

using namespace ::vistra::testing;
using Kind = TableKey::Kind;

// The tables a focus can meet.
enum class Board {
  TurnBegun,      // three cards, only the eight of hearts (card 2) playable; no ordered suit
  HasDrawn,       // the same after a draw
  OwnQueen,       // after the human's own queen: spades ordered, the suit icon shows
  OneCard,        // a fan of one card
  Twenty,         // a fan of twenty cards, all on the table, hearts ordered by a computer
  Thirty,         // a fan of thirty: the first card lies left of the client area
  EmptyFan,       // the human's own six was its last card
  ComputerClick,  // a computer seat on turn, under click pacing
  ComputerTimer,  // the same under the timer alone
  BetweenRounds,
  AfterTheGame,
  Idle,
};

const char* BoardName(Board b) {
  static const char* const kNames[] = {
      "TurnBegun", "HasDrawn",      "OwnQueen",      "OneCard",       "Twenty",       "Thirty",
      "EmptyFan",  "ComputerClick", "ComputerTimer", "BetweenRounds", "AfterTheGame", "Idle"};
  return kNames[static_cast<int>(b)];
}

// n cards of the deck that are no heart and no queen, so that none of them may go on the ten of
// hearts while no suit is ordered; the first is the six of spades.
std::vector<CardCode> DeadCards(int n) {
  std::vector<CardCode> cards;
  for (int suit = kSpades; suit <= kDiamonds; ++suit) {
    for (int p = Six; p <= Ace; ++p) {
      if (p != Queen && static_cast<int>(cards.size()) < n) cards.push_back(MakeCard(suit, p));
    }
  }
  return cards;
}

class Focus : public TableClicks {
 protected:
  void Set(Board b) {
    HumanTurn({C(King), H(Eight), S(Nine)}, {H(Ten)});
    switch (b) {
      case Board::TurnBegun: break;
      case Board::HasDrawn: g.HasDrawn[1] = 1; break;
      case Board::OwnQueen:
        SetCards(g.Discard, g.DiscardCount, {H(Ten), S(Queen)});
        g.HasPlayed[1] = 1;
        g.OrderedSuit = kSpades;
        break;
      case Board::OneCard: SetHand(g, 1, {H(Eight)}); break;
      case Board::Twenty:
      case Board::Thirty: {
        const std::vector<CardCode> cards = DeadCards(b == Board::Twenty ? 20 : 24);
        g.HandCount[1] = 0;
        for (CardCode c : cards) g.Hands[1][++g.HandCount[1]] = c;
        // Thirty: the hearts but the ten on top and the queen make up the rest.
        for (int p = Six; b == Board::Thirty && g.HandCount[1] < 30; ++p) {
          if (p != Ten && p != Queen) g.Hands[1][++g.HandCount[1]] = H(p);
        }
        if (b == Board::Twenty) {
          SetCards(g.Discard, g.DiscardCount, {C(Queen)});
          g.OrderedSuit = kHearts;
        }
        break;
      }
      case Board::EmptyFan:
        SetHand(g, 1, {});
        SetCards(g.Discard, g.DiscardCount, {H(Ten), H(Six)});
        g.HasPlayed[1] = 1;
        break;
      case Board::ComputerClick:
      case Board::ComputerTimer: ComputerOnTurn(b == Board::ComputerClick); break;
      case Board::BetweenRounds:
      case Board::AfterTheGame:
      case Board::Idle: RoundOver(b == Board::AfterTheGame, b != Board::Idle); break;
    }
    seam.Take();
  }
  TableSituation Now() { return SituationOf(t); }
  TableFocus Card(int j) { return TableFocus::Fan(g, j); }
};

constexpr TableFocus kMarkerFocus = TableFocus::At(FocusSpot::Marker);
constexpr TableFocus kStockFocus = TableFocus::At(FocusSpot::Stock);
constexpr TableFocus kSuitFocus = TableFocus::At(FocusSpot::SuitIcon);

// The order: every reachable card left to right, then the marker, the stock and the suit icon
// while it shows.
struct OrderCase {
  Board board;
  int firstCard;  // the first reachable card of the fan, 0 for none
  int lastCard;
  bool suitIcon;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << BoardName(c.board); }

class FocusOrderOf : public Focus, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FocusOrderOf, IsTheReachableFanThenMarkerStockAndSuitIcon) {
  const OrderCase& c = GetParam();
  Set(c.board);
  std::vector<TableFocus> expected;
  for (int j = c.firstCard; c.firstCard != 0 && j <= c.lastCard; ++j) expected.push_back(Card(j));
  expected.push_back(kMarkerFocus);
  expected.push_back(kStockFocus);
  if (c.suitIcon) expected.push_back(kSuitFocus);
  EXPECT_EQ(FocusOrder(g, t.sheet.Visible), expected);
  // Each card of the order is one a click reaches, and none is left out.
  for (int j = 1; j <= g.HandCount[1]; ++j) {
    const bool inOrder = c.firstCard != 0 && j >= c.firstCard && j <= c.lastCard;
    EXPECT_EQ(inOrder, FanCardHitArea(g, j).Right > 0) << "card " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, FocusOrderOf,
                         ::testing::Values(OrderCase{Board::TurnBegun, 1, 3, false},
                                           OrderCase{Board::OneCard, 1, 1, false},
                                           OrderCase{Board::Twenty, 1, 20, true},
                                           OrderCase{Board::Thirty, 2, 30, false},
                                           OrderCase{Board::OwnQueen, 1, 3, true},
                                           OrderCase{Board::EmptyFan, 0, 0, false},
                                           OrderCase{Board::ComputerClick, 1, 3, false},
                                           OrderCase{Board::BetweenRounds, 1, 3, false}));

TEST_F(Focus, NoPlaceOnATableThatShowsNoGame) {
  for (const Board b : {Board::Idle, Board::AfterTheGame}) {
    Set(b);
    t.sheet.Visible = false;  // the settled game's table once cleared, and the idle table
    EXPECT_TRUE(FocusOrder(g, false).empty()) << BoardName(b);
    EXPECT_EQ(SettledFocus(g, false, Card(1)), std::nullopt) << BoardName(b);
  }
}

// One key from one focus: where the focus goes and the move the key makes.
struct KeyCase {
  Board board;
  std::optional<TableFocus> from;  // a fan card here names its position; its code is filled in
  TableKey key;
  std::optional<TableFocus> to;
  std::optional<Move> move;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  static const char* const kKeys[] = {"Left", "Right", "Home",     "End",
                                      "Up",   "Down",  "Activate", "Card"};
  *os << BoardName(c.board) << ", " << kKeys[static_cast<int>(c.key.kind)];
  if (c.key.kind == Kind::CardNumber) *os << ' ' << c.key.number;
  *os << " from ";
  if (c.from) {
    PrintTo(*c.from, os);
  } else {
    *os << "nothing";
  }
}

TableFocus Fan(int j) { return TableFocus{FocusSpot::FanCard, j, 0}; }
constexpr TableKey K(Kind kind) { return TableKey::Of(kind); }
using namespace ::vistra::testing::moves;
constexpr std::nullopt_t kNone = std::nullopt;

class KeyOnTable : public Focus, public ::testing::WithParamInterface<KeyCase> {
 protected:
  std::optional<TableFocus> Filled(std::optional<TableFocus> f) {
    if (f && f->spot == FocusSpot::FanCard) return Card(f->card);
    return f;
  }
};

TEST_P(KeyOnTable, MovesTheFocusAndMakesTheMoveOfAClickOnItsPlace) {
  const KeyCase& c = GetParam();
  Set(c.board);
  const KeyOutcome out = OnTableKey(Now(), Filled(c.from), c.key);
  EXPECT_EQ(out.focus, Filled(c.to));
  EXPECT_EQ(out.move, c.move);
  if (!out.move) return;
  // Made through the one entry, the move does what a left click in the middle of the focused
  // place does (anywhere on the felt outside the human's turn).
  const GameState start = g;
  const ScoreSheet sheet = t.sheet;
  OnInput(t, TableInput::Make(*out.move));
  const GameState byKey = g;
  const std::vector<std::string> keyCalls = seam.Take();
  g = start;
  t.sheet = sheet;
  const Rect r = out.focus ? FocusRect(g, *out.focus) : Rect{0, 0, 1, 1};
  OnInput(t, TableInput::ClickAt((r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2));
  EXPECT_TRUE(g == byKey);
  EXPECT_EQ(seam.Take(), keyCalls);
}

INSTANTIATE_TEST_SUITE_P(
    FocusMoves, KeyOnTable,
    ::testing::Values(
        KeyCase{Board::TurnBegun, Fan(1), K(Kind::Right), Fan(2), kNone},
        KeyCase{Board::TurnBegun, Fan(3), K(Kind::Right), Fan(3), kNone},
        KeyCase{Board::TurnBegun, Fan(2), K(Kind::Left), Fan(1), kNone},
        KeyCase{Board::TurnBegun, Fan(1), K(Kind::Left), Fan(1), kNone},
        KeyCase{Board::TurnBegun, kStockFocus, K(Kind::Home), Fan(1), kNone},
        KeyCase{Board::TurnBegun, kMarkerFocus, K(Kind::End), Fan(3), kNone},
        KeyCase{Board::TurnBegun, kMarkerFocus, K(Kind::Left), kMarkerFocus, kNone},
        KeyCase{Board::TurnBegun, Fan(1), K(Kind::Up), kMarkerFocus, kNone},
        KeyCase{Board::TurnBegun, kMarkerFocus, K(Kind::Up), kStockFocus, kNone},
        KeyCase{Board::TurnBegun, kStockFocus, K(Kind::Up), kStockFocus, kNone},
        KeyCase{Board::TurnBegun, kStockFocus, K(Kind::Down), kMarkerFocus, kNone},
        // Down from the marker: the card below it, whose face covers the fan's middle column.
        KeyCase{Board::TurnBegun, kMarkerFocus, K(Kind::Down), Fan(3), kNone},
        KeyCase{Board::TurnBegun, Fan(2), K(Kind::Down), Fan(2), kNone},
        KeyCase{Board::OwnQueen, kStockFocus, K(Kind::Up), kSuitFocus, kNone},
        KeyCase{Board::OwnQueen, kSuitFocus, K(Kind::Up), kSuitFocus, kNone},
        KeyCase{Board::OwnQueen, kSuitFocus, K(Kind::Down), kStockFocus, kNone},
        KeyCase{Board::Twenty, Fan(20), K(Kind::Home), Fan(1), kNone},
        KeyCase{Board::Twenty, kMarkerFocus, K(Kind::Down), Fan(13), kNone},
        KeyCase{Board::Thirty, kStockFocus, K(Kind::Home), Fan(2), kNone},
        KeyCase{Board::Thirty, Fan(2), K(Kind::Left), Fan(2), kNone},
        KeyCase{Board::Thirty, Fan(29), K(Kind::Right), Fan(30), kNone},
        KeyCase{Board::EmptyFan, kMarkerFocus, K(Kind::Down), kMarkerFocus, kNone},
        KeyCase{Board::EmptyFan, kStockFocus, K(Kind::Home), kStockFocus, kNone},
        // With no focus yet, the first place of the order.
        KeyCase{Board::TurnBegun, kNone, K(Kind::Right), Fan(2), kNone},
        KeyCase{Board::EmptyFan, kNone, K(Kind::Up), kStockFocus, kNone}));

INSTANTIATE_TEST_SUITE_P(
    MovesMade, KeyOnTable,
    ::testing::Values(
        KeyCase{Board::TurnBegun, Fan(2), K(Kind::Activate), Fan(2), Move::Play(2)},
        KeyCase{Board::TurnBegun, Fan(1), K(Kind::Activate), Fan(1), Move::OnFan(1)},
        KeyCase{Board::TurnBegun, kStockFocus, K(Kind::Activate), kStockFocus, kDraw},
        KeyCase{Board::TurnBegun, kMarkerFocus, K(Kind::Activate), kMarkerFocus, kNone},
        KeyCase{Board::TurnBegun, kStockFocus, TableKey::Card(2), Fan(2), Move::Play(2)},
        KeyCase{Board::TurnBegun, Fan(2), TableKey::Card(3), Fan(3), Move::OnFan(3)},
        KeyCase{Board::TurnBegun, Fan(2), TableKey::Card(4), Fan(2), kNone},
        KeyCase{Board::HasDrawn, kMarkerFocus, K(Kind::Activate), kMarkerFocus, kPass},
        KeyCase{Board::HasDrawn, kStockFocus, K(Kind::Activate), kStockFocus, kNone},
        KeyCase{Board::OwnQueen, kSuitFocus, K(Kind::Activate), kSuitFocus, kNextSuit},
        KeyCase{Board::OwnQueen, kMarkerFocus, K(Kind::Activate), kMarkerFocus, kPass},
        KeyCase{Board::OwnQueen, Fan(2), K(Kind::Activate), Fan(2), kNone},
        KeyCase{Board::OneCard, kNone, K(Kind::Activate), Fan(1), Move::Play(1)},
        // The keys 1 to 9 and 0 are the first ten reachable cards: in a fan of thirty the first
        // reachable one is card 2, and only its hearts (from card 25 on) go on the ten of hearts.
        // A fan with nothing to lay does nothing at all.
        KeyCase{Board::Thirty, kMarkerFocus, TableKey::Card(1), Fan(2), Move::OnFan(2)},
        KeyCase{Board::Thirty, kMarkerFocus, TableKey::Card(10), Fan(11), Move::OnFan(11)},
        KeyCase{Board::Thirty, Fan(25), K(Kind::Activate), Fan(25), Move::Play(25)},
        KeyCase{Board::Twenty, kMarkerFocus, TableKey::Card(10), Fan(10), kNone},
        KeyCase{Board::EmptyFan, kStockFocus, K(Kind::Activate), kStockFocus, kDraw},
        KeyCase{Board::EmptyFan, kStockFocus, TableKey::Card(1), kStockFocus, kNone},
        // Outside the human's turn the key is a click on the felt, wherever the focus stands.
        KeyCase{Board::ComputerClick, Fan(2), K(Kind::Activate), Fan(2), kStep},
        KeyCase{Board::ComputerClick, kStockFocus, K(Kind::Activate), kStockFocus, kStep},
        KeyCase{Board::ComputerClick, kMarkerFocus, TableKey::Card(1), Fan(1), kStep},
        KeyCase{Board::ComputerTimer, Fan(2), K(Kind::Activate), Fan(2), kNone},
        KeyCase{Board::BetweenRounds, kMarkerFocus, K(Kind::Activate), kMarkerFocus, kDeal},
        KeyCase{Board::AfterTheGame, kStockFocus, K(Kind::Activate), kStockFocus, kClear},
        KeyCase{Board::Idle, kNone, K(Kind::Activate), kNone, kNone}));

// The focus stays on its card when the fan changes around it, else on the nearest reachable one.
struct FollowCase {
  const char* what;
  std::vector<CardCode> before;
  int focused;  // position in `before`
  std::vector<CardCode> after;
  std::optional<TableFocus> expected;  // a fan card by position in `after`
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.what; }

class FocusFollows : public Focus, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FocusFollows, ItsCardOrTheNearestOne) {
  const FollowCase& c = GetParam();
  Set(Board::TurnBegun);
  auto hand = [&](const std::vector<CardCode>& cards) {
    g.HandCount[1] = 0;
    for (CardCode code : cards) g.Hands[1][++g.HandCount[1]] = code;
  };
  hand(c.before);
  const TableFocus focus = Card(c.focused);
  hand(c.after);
  std::optional<TableFocus> expected = c.expected;
  if (expected && expected->spot == FocusSpot::FanCard) expected = Card(expected->card);
  EXPECT_EQ(SettledFocus(g, true, focus), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FanChanges, FocusFollows,
    ::testing::Values(
        FollowCase{
            "a card drawn before it", {S(Six), S(Seven)}, 2, {D(Ace), S(Six), S(Seven)}, Fan(3)},
        FollowCase{
            "a card drawn at the end", {S(Six), S(Seven)}, 1, {S(Six), S(Seven), D(Ace)}, Fan(1)},
        FollowCase{
            "the card itself played", {S(Six), S(Seven), S(Eight)}, 2, {S(Six), S(Eight)}, Fan(2)},
        FollowCase{
            "the last card played", {S(Six), S(Seven), S(Eight)}, 3, {S(Six), S(Seven)}, Fan(2)},
        FollowCase{"the last card of all played", {S(Six)}, 1, {}, kMarkerFocus},
        FollowCase{"its card pushed off the table", DeadCards(29), 1,
                   [] {
                     std::vector<CardCode> v = DeadCards(24);
                     for (int p : {Six, Seven, Eight, Nine, Jack, King}) v.push_back(H(p));
                     return v;
                   }(),
                   Fan(2)}));

TEST_F(Focus, LeavesThePlacesAboveTheFanAsTheyAreUnlessTheSuitIconGoes) {
  Set(Board::OwnQueen);
  EXPECT_EQ(SettledFocus(g, true, kSuitFocus), kSuitFocus);
  EXPECT_EQ(SettledFocus(g, true, kMarkerFocus), kMarkerFocus);
  g.OrderedSuit = 0;
  EXPECT_EQ(SettledFocus(g, true, kSuitFocus), kStockFocus);
  EXPECT_EQ(SettledFocus(g, true, kStockFocus), kStockFocus);
}

// A click moves the focus to the place it lands on.
struct PointCase {
  Board board;
  Point at;
  std::optional<TableFocus> focus;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << BoardName(c.board) << " (" << c.at.x << ", " << c.at.y << ")";
}

class FocusAtClick : public Focus, public ::testing::WithParamInterface<PointCase> {};

TEST_P(FocusAtClick, IsThePlaceUnderIt) {
  const PointCase& c = GetParam();
  Set(c.board);
  std::optional<TableFocus> expected = c.focus;
  if (expected && expected->spot == FocusSpot::FanCard) expected = Card(expected->card);
  EXPECT_EQ(FocusAtPoint(g, t.sheet.Visible, c.at.x, c.at.y), expected);
}

// Three cards: card 1 takes 176..190, card 2 191..204, card 3 205..274.
INSTANTIATE_TEST_SUITE_P(Points, FocusAtClick,
                         ::testing::Values(PointCase{Board::TurnBegun, {190, kHandY}, Fan(1)},
                                           PointCase{Board::TurnBegun, {191, kHandY}, Fan(2)},
                                           PointCase{Board::TurnBegun, {274, kHandY}, Fan(3)},
                                           PointCase{Board::TurnBegun, {275, kHandY}, kNone},
                                           PointCase{Board::TurnBegun, kStock, kStockFocus},
                                           PointCase{Board::TurnBegun, kMarker, kMarkerFocus},
                                           PointCase{Board::TurnBegun, kSuitIcon, kNone},
                                           PointCase{Board::OwnQueen, kSuitIcon, kSuitFocus},
                                           PointCase{Board::TurnBegun, kOffTable, kNone},
                                           PointCase{Board::Thirty, {0, kHandY}, Fan(2)},
                                           PointCase{Board::Idle, kStock, kNone}));

TEST_F(Focus, MarkLiesOnTheVisiblePartOfItsPlace) {
  Set(Board::TurnBegun);
  EXPECT_EQ(FocusRect(g, Card(1)), (Rect{176, 320, 190, 416}));  // a 14-pixel strip
  EXPECT_EQ(FocusRect(g, Card(3)), (Rect{204, 320, 275, 416}));  // the whole last face
  EXPECT_EQ(FocusRect(g, kStockFocus), kStockCardRect);
  EXPECT_EQ(FocusRect(g, kMarkerFocus), TurnMarkerSpot(1));
  Set(Board::Thirty);
  EXPECT_EQ(FocusRect(g, Card(2)).Left, 0);  // cut at the client area's edge
}

// What assistive technology is told with a place's name: whether a click on the place itself
// acts now (outside the human's turn a key acts on the felt, which is no act of the place).
TEST_F(Focus, PlacesSayWhetherAClickOnThemActsNow) {
  struct Case {
    Board board;
    TableFocus focus;
    bool acts;
  };
  Set(Board::TurnBegun);
  const Case cases[] = {
      {Board::TurnBegun, Card(2), true},           {Board::TurnBegun, Card(1), false},
      {Board::TurnBegun, kStockFocus, true},       {Board::TurnBegun, kMarkerFocus, false},
      {Board::HasDrawn, kMarkerFocus, true},       {Board::HasDrawn, kStockFocus, false},
      {Board::OwnQueen, kSuitFocus, true},         {Board::OwnQueen, kStockFocus, false},
      {Board::ComputerClick, kStockFocus, false},  {Board::ComputerClick, Card(2), false},
  };
  for (const Case& c : cases) {
    Set(c.board);
    EXPECT_EQ(FocusActs(Now(), c.focus), c.acts) << BoardName(c.board);
  }
}

}  // namespace
}  // namespace vistra
