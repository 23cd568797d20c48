#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/hit_areas.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/round.h"
#include "engine/table/table_input.h"
#include "tests/engine/move_names.h"
#include "tests/engine/table_click_fixture.h"
#include "tests/engine/turn_situations.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// What a click would do, asked before it is made, and the point that makes a given move.

struct MoveAtCase {
  Situation situation;
  Point at;
  std::optional<Move> move;  // what the rules make of a click there
};

void PrintTo(const MoveAtCase& c, std::ostream* os) {
  *os << SituationName(c.situation) << " (" << c.at.x << ", " << c.at.y << ") -> ";
  if (c.move) {
    PrintTo(*c.move, os);
  } else {
    *os << "nothing";
  }
}

class MovesAt : public TurnSituations {};

class MoveAtTable : public MovesAt, public ::testing::WithParamInterface<MoveAtCase> {};

TEST_P(MoveAtTable, SaysWhatTheClickThereDoes) {
  const MoveAtCase& c = GetParam();
  Reach(c.situation);
  EXPECT_EQ(HumanMoveAt(SituationOf(t), c.at.x, c.at.y), c.move);
  if (!c.move) {
    ExpectClickIgnored(c.at);
    return;
  }
  // And the click does something: a fan click that lays nothing only arms the timer.
  const GameState before = g;
  Click(c.at);
  const Calls calls = seam.Take();
  if (c.move->kind == MoveKind::FanNoPlay) {
    EXPECT_EQ(calls, Calls{kTimer});
    EXPECT_TRUE(g == before);
  } else {
    EXPECT_FALSE(g == before && calls.empty());
  }
}

Move Play(int j) { return Move::Play(j); }
Move OnFan(int j) { return Move::OnFan(j); }
using namespace ::vistra::testing::moves;
constexpr std::nullopt_t kNothing = std::nullopt;

using Sit = Situation;

INSTANTIATE_TEST_SUITE_P(
    HumansTurn, MoveAtTable,
    ::testing::Values(
        // The fan: a playable card, an unplayable one, the shared pixels, no card, the edges.
        MoveAtCase{Sit::TurnBegun, {kCard2, kHandY}, Play(2)},
        MoveAtCase{Sit::TurnBegun, {kCard1, kHandY}, OnFan(1)},
        MoveAtCase{Sit::TurnBegun, {190, kHandY}, OnFan(1)},
        MoveAtCase{Sit::TurnBegun, {191, kHandY}, Play(2)},
        MoveAtCase{Sit::TurnBegun, {204, kHandY}, Play(2)},
        MoveAtCase{Sit::TurnBegun, {205, kHandY}, OnFan(3)},
        MoveAtCase{Sit::TurnBegun, {274, kHandY}, OnFan(3)},
        MoveAtCase{Sit::TurnBegun, {275, kHandY}, OnFan(0)},
        MoveAtCase{Sit::TurnBegun, {276, kHandY}, kNothing},
        MoveAtCase{Sit::TurnBegun, {176, kHandY}, OnFan(1)},
        MoveAtCase{Sit::TurnBegun, {175, kHandY}, kNothing},
        MoveAtCase{Sit::TurnBegun, {kCard2, 320}, Play(2)},
        MoveAtCase{Sit::TurnBegun, {kCard2, 416}, Play(2)},
        MoveAtCase{Sit::TurnBegun, {kCard2, 319}, kNothing},
        MoveAtCase{Sit::TurnBegun, {kCard2, 417}, kNothing},
        // The stock without its left and top edges; marker and suit icon refused at the start.
        MoveAtCase{Sit::TurnBegun, {151, 181}, kDraw}, MoveAtCase{Sit::TurnBegun, {221, 276}, kDraw},
        MoveAtCase{Sit::TurnBegun, {150, 230}, kNothing},
        MoveAtCase{Sit::TurnBegun, {185, 180}, kNothing},
        MoveAtCase{Sit::TurnBegun, {222, 230}, kNothing},
        MoveAtCase{Sit::TurnBegun, {185, 277}, kNothing},
        MoveAtCase{Sit::TurnBegun, kMarker, kNothing}, MoveAtCase{Sit::TurnBegun, kSuitIcon, kNothing},
        MoveAtCase{Sit::TurnBegun, kOffTable, kNothing},
        // Nothing to lay: the fan is dead, the stock draws, the marker still refuses.
        MoveAtCase{Sit::NothingPlayable, {200, kHandY}, kNothing},
        MoveAtCase{Sit::NothingPlayable, kStock, kDraw},
        MoveAtCase{Sit::NothingPlayable, kMarker, kNothing},
        // After the draw: lay or pass, no second draw; the marker without its left and top edges.
        MoveAtCase{Sit::HasDrawn, {kCard2, kHandY}, Play(2)},
        MoveAtCase{Sit::HasDrawn, kStock, kNothing}, MoveAtCase{Sit::HasDrawn, {210, 287}, kPass},
        MoveAtCase{Sit::HasDrawn, {241, 318}, kPass}, MoveAtCase{Sit::HasDrawn, {209, 300}, kNothing},
        MoveAtCase{Sit::HasDrawn, {225, 286}, kNothing},
        MoveAtCase{Sit::HasDrawn, {242, 300}, kNothing},
        MoveAtCase{Sit::HasDrawn, {225, 319}, kNothing},
        // Over the human's own six: cover it or draw again; no pass unless a draw found nothing.
        MoveAtCase{Sit::OwnSix, {kCard2, kHandY}, Play(2)}, MoveAtCase{Sit::OwnSix, kStock, kDraw},
        MoveAtCase{Sit::OwnSix, kMarker, kNothing},
        MoveAtCase{Sit::OwnSixDrewNothing, kMarker, kPass},
        MoveAtCase{Sit::OwnSixDrewNothing, kStock, kDraw},
        // After the human's own queen: the suit icon without its left and top edges, and pass.
        MoveAtCase{Sit::OwnQueen, {229, 150}, kNextSuit},
        MoveAtCase{Sit::OwnQueen, {257, 178}, kNextSuit},
        MoveAtCase{Sit::OwnQueen, {228, 160}, kNothing},
        MoveAtCase{Sit::OwnQueen, {240, 149}, kNothing},
        MoveAtCase{Sit::OwnQueen, {258, 160}, kNothing},
        MoveAtCase{Sit::OwnQueen, {240, 179}, kNothing}, MoveAtCase{Sit::OwnQueen, kMarker, kPass},
        MoveAtCase{Sit::OwnQueen, kStock, kNothing},
        MoveAtCase{Sit::OwnQueen, {kCard2, kHandY}, kNothing},
        // A computer's queen orders hearts: the eight of hearts goes, the king of clubs not, and
        // the suit icon is not the human's to change.
        MoveAtCase{Sit::ComputersQueen, {kCard2, kHandY}, Play(2)},
        MoveAtCase{Sit::ComputersQueen, {kCard1, kHandY}, OnFan(1)},
        MoveAtCase{Sit::ComputersQueen, kSuitIcon, kNothing}));

INSTANTIATE_TEST_SUITE_P(
    OnTheFelt, MoveAtTable,
    ::testing::Values(MoveAtCase{Sit::ComputerOnTurn, kStock, kStep},
                      MoveAtCase{Sit::ComputerOnTurn, {kCard2, kHandY}, kStep},
                      MoveAtCase{Sit::ComputerOnTurn, {kClientWidth - 1, kClientHeight - 1}, kStep},
                      MoveAtCase{Sit::ComputerOnTurnTimerOnly, kStock, kNothing},
                      MoveAtCase{Sit::BetweenRounds, kMarker, kDeal},
                      MoveAtCase{Sit::BetweenRounds, kOffTable, kDeal},
                      MoveAtCase{Sit::AfterTheGame, kStock, kClear},
                      MoveAtCase{Sit::AfterTheGame, kOffTable, kClear},
                      MoveAtCase{Sit::Idle, kStock, kNothing}, MoveAtCase{Sit::Idle, kOffTable, kNothing}));

// Every move a situation could name: each card of the fan played or clicked without a play, the
// fan's empty column, and the rest.
std::vector<Move> EveryMove(const GameState& g) {
  std::vector<Move> moves = {OnFan(0), kDraw, kPass, kNextSuit, kDeal, kClear, kStep};
  for (int j = 1; j <= g.HandCount[1]; ++j) {
    moves.push_back(Play(j));
    moves.push_back(OnFan(j));
  }
  return moves;
}

// For every allowed move the point lies in the client area and a click there makes that very
// move; none comes only for a card that lies wholly left of the window.
void ExpectPointsMakeTheirMoves(const TableSituation& s, int& allowedSeen) {
  for (const Move m : EveryMove(s.state)) {
    if (!MoveAllowed(s, m)) continue;
    ++allowedSeen;
    const std::optional<Point> p = ClickPointFor(s.state, m);
    if (!p) {
      ASSERT_TRUE(m.kind == MoveKind::PlayCard || m.kind == MoveKind::FanNoPlay);
      EXPECT_LE(FanCardHitArea(s.state, m.j).Right, 0) << ::testing::PrintToString(m);
      continue;
    }
    EXPECT_TRUE(ClientHitArea().Contains(p->x, p->y)) << ::testing::PrintToString(m);
    EXPECT_EQ(HumanMoveAt(s, p->x, p->y), m) << "at (" << p->x << ", " << p->y << ")";
  }
}

TEST_F(MovesAt, EveryAllowedMoveHasAPointThatMakesIt) {
  int allowedSeen = 0;
  for (int k = 0; k <= static_cast<int>(Situation::Idle); ++k) {
    Reach(static_cast<Situation>(k));
    for (const bool manual : {false, true}) {
      ExpectPointsMakeTheirMoves(TableSituation{g, t.sheet.Visible, manual}, allowedSeen);
    }
  }
  // Random rounds, with fans of every length the deck allows and every flag of the turn.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    HumanTurn(kHand, {H(Ten)});
    const int n = round % 37;
    g.HandCount[1] = n;
    for (int i = 1; i <= n; ++i) g.Hands[1][i] = static_cast<CardCode>(1 + random() % 36);
    g.Discard[1] = static_cast<CardCode>(1 + random() % 36);
    g.HasDrawn[1] = random() % 2;
    g.HasPlayed[1] = random() % 2;
    g.DrewNothing[1] = random() % 4 == 0;
    g.OrderedSuit = static_cast<SuitCode>(random() % 5);
    ExpectPointsMakeTheirMoves(TableSituation{g, true, true}, allowedSeen);
  }
  EXPECT_GT(allowedSeen, 1000);
}

// Every point of the client area, in a few situations: whatever a click there does, the point
// given for that move does the same.
TEST_F(MovesAt, TheMoveOfEveryPointHasAPointOfItsOwn) {
  for (const Situation s : {Sit::TurnBegun, Sit::HasDrawn, Sit::OwnQueen, Sit::BetweenRounds}) {
    Reach(s);
    const TableSituation now = SituationOf(t);
    int moving = 0;
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x) {
        const std::optional<Move> m = HumanMoveAt(now, x, y);
        if (!m) continue;
        ++moving;
        ASSERT_TRUE(MoveAllowed(now, *m));
        const std::optional<Point> p = ClickPointFor(g, *m);
        ASSERT_TRUE(p.has_value());
        ASSERT_EQ(HumanMoveAt(now, p->x, p->y), m) << "from (" << x << ", " << y << ")";
      }
    }
    EXPECT_GT(moving, 0);
  }
}

struct ReachCase {
  int cards;
  int j;
  bool reachable;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << "card " << c.j << " of " << c.cards; }

class FanReach : public MovesAt, public ::testing::WithParamInterface<ReachCase> {};

// A long fan runs off the window's left edge: its first cards have no point a click can reach.
TEST_P(FanReach, TheFirstCardsOfALongFanHaveNoPoint) {
  const ReachCase& c = GetParam();
  HumanTurn(kHand, {H(Ten)});
  g.HandCount[1] = c.cards;
  for (int i = 1; i <= c.cards; ++i) g.Hands[1][i] = H(Eight);
  const std::optional<Point> p = ClickPointFor(g, Play(c.j));
  ASSERT_EQ(p.has_value(), c.reachable);
  if (p) {
    EXPECT_EQ(FanCardAt(g, p->x), c.j);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, FanReach,
    ::testing::Values(
        // Left edges: 28 cards -1, 30 cards -16, 36 cards -58.
        ReachCase{28, 1, true}, ReachCase{30, 1, false}, ReachCase{30, 2, true},
        ReachCase{36, 4, false}, ReachCase{36, 5, true}, ReachCase{36, 36, true},
        ReachCase{6, 1, true}, ReachCase{6, 7, false}, ReachCase{6, 0, false}));

// The hit areas of the human's turn never share a pixel, whatever the fan's length and the seat
// count, so a click makes at most one move.
TEST(HitAreas, NeverOverlap) {
  for (int seats = 2; seats <= kMaxSeats; ++seats) {
    for (int n = 0; n <= kDeckSize; ++n) {
      GameState g;
      g.PlayerCount = seats;
      g.HandCount[1] = n;
      const std::vector<Rect> areas = {HandHitArea(g), StockHitArea(), MarkerHitArea(),
                                       SuitIconHitArea(g)};
      for (std::size_t a = 0; a < areas.size(); ++a) {
        ASSERT_FALSE(areas[a].Empty()) << a;
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
          const bool apart = Intersection(areas[a], areas[b]).Empty();
          EXPECT_TRUE(apart) << seats << " seats, " << n << " cards: areas " << a << " and " << b;
        }
      }
    }
  }
}

// The fan's card columns tile its area up to the last card, each pixel to exactly one card.
TEST(HitAreas, FanCardColumnsAreThoseOfFanCardAt) {
  for (int n = 1; n <= kDeckSize; ++n) {
    GameState g;
    g.HandCount[1] = n;
    const Rect hand = HandHitArea(g);
    for (int x = hand.Left - 1; x <= hand.Right; ++x) {
      int owners = 0;
      for (int j = 1; j <= n; ++j) {
        if (FanCardHitArea(g, j).Contains(x, hand.Top)) {
          ++owners;
          EXPECT_EQ(FanCardAt(g, x), j) << n << " cards, x " << x;
        }
      }
      EXPECT_EQ(owners, FanCardAt(g, x) == 0 ? 0 : 1) << n << " cards, x " << x;
    }
  }
}

// A move named directly, as a key will name it, is made only when the rules allow it now.
struct NamedMoveCase {
  Situation situation;
  Move move;
  bool allowed;
};

void PrintTo(const NamedMoveCase& c, std::ostream* os) {
  *os << static_cast<int>(c.situation) << ' ';
  PrintTo(c.move, os);
}

class NamedMoves : public MovesAt, public ::testing::WithParamInterface<NamedMoveCase> {};

TEST_P(NamedMoves, AreMadeOnlyWhenAllowedAndThenAsTheirClickWould) {
  const NamedMoveCase& c = GetParam();
  Reach(c.situation);
  EXPECT_EQ(MoveAllowed(SituationOf(t), c.move), c.allowed);
  const GameState before = g;
  const ScoreSheet sheetBefore = t.sheet;
  if (!c.allowed) {
    OnInput(t, TableInput::Make(c.move));
    EXPECT_TRUE(seam.Take().empty());
    EXPECT_TRUE(g == before);
    return;
  }
  const std::optional<Point> p = ClickPointFor(g, c.move);
  ASSERT_TRUE(p.has_value());
  OnInput(t, TableInput::ClickAt(p->x, p->y));
  const GameState byClick = g;
  const ScoreSheet sheetByClick = t.sheet;
  const Calls clickCalls = seam.Take();
  g = before;
  t.sheet = sheetBefore;
  OnInput(t, TableInput::Make(c.move));
  EXPECT_EQ(seam.Take(), clickCalls);
  EXPECT_TRUE(g == byClick);
  EXPECT_EQ(t.sheet, sheetByClick);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamedMoves,
    ::testing::Values(NamedMoveCase{Sit::TurnBegun, Play(2), true},
                      NamedMoveCase{Sit::TurnBegun, Play(1), false},
                      NamedMoveCase{Sit::TurnBegun, Play(4), false},
                      NamedMoveCase{Sit::TurnBegun, OnFan(1), true},
                      NamedMoveCase{Sit::TurnBegun, OnFan(2), false},
                      NamedMoveCase{Sit::TurnBegun, kDraw, true},
                      NamedMoveCase{Sit::TurnBegun, kPass, false},
                      NamedMoveCase{Sit::TurnBegun, kStep, false},
                      NamedMoveCase{Sit::HasDrawn, kPass, true},
                      NamedMoveCase{Sit::OwnQueen, kNextSuit, true},
                      NamedMoveCase{Sit::OwnQueen, Play(2), false},
                      NamedMoveCase{Sit::ComputerOnTurn, kStep, true},
                      NamedMoveCase{Sit::ComputerOnTurnTimerOnly, kStep, false},
                      NamedMoveCase{Sit::ComputerOnTurn, kDraw, false},
                      NamedMoveCase{Sit::BetweenRounds, kDeal, true},
                      NamedMoveCase{Sit::BetweenRounds, kClear, false},
                      NamedMoveCase{Sit::AfterTheGame, kClear, true},
                      NamedMoveCase{Sit::Idle, kDeal, false}));

// A key may lay a card that no click can reach.
TEST_F(MovesAt, ANamedMovePlaysTheFirstCardOfAFanTooLongForTheWindow) {
  HumanTurn(kHand, {H(Ten)});
  g.HandCount[1] = 36;
  for (int i = 1; i <= 36; ++i) g.Hands[1][i] = C(Nine);
  g.Hands[1][1] = H(Eight);
  ASSERT_FALSE(ClickPointFor(g, Play(1)).has_value());
  OnInput(t, TableInput::Make(Play(1)));
  EXPECT_EQ(TopCard(g), H(Eight));
  EXPECT_EQ(g.HandCount[1], 35);
}

struct PacingChangeCase {
  bool automatic;
  int seatOnTurn;
  bool roundActive;
  bool arms;
};

void PrintTo(const PacingChangeCase& c, std::ostream* os) {
  *os << "automatic " << c.automatic << ", seat " << c.seatOnTurn << ", round " << c.roundActive;
}

class PacingChange : public TableClicks, public ::testing::WithParamInterface<PacingChangeCase> {};

// Automatic pacing switched on in a computer's turn goes on at once; nothing else arms the timer.
TEST_P(PacingChange, ArmsTheTimerOnlyInAComputersTurnUnderAutomaticPacing) {
  const PacingChangeCase& c = GetParam();
  HumanTurn(kHand, {H(Ten)});
  g.TurnMarker = {};
  g.TurnMarker[static_cast<std::size_t>(c.seatOnTurn)] = 1;
  g.RoundActive = c.roundActive;
  seam.pacing.automatic = c.automatic;
  const GameState before = g;
  OnInput(t, TableInput::PacingChanged());
  EXPECT_EQ(seam.Take(), c.arms ? Calls{kTimer} : Calls{});
  EXPECT_TRUE(g == before);
}

INSTANTIATE_TEST_SUITE_P(Table, PacingChange,
                         ::testing::Values(PacingChangeCase{true, 2, true, true},
                                           PacingChangeCase{false, 2, true, false},
                                           PacingChangeCase{true, 1, true, false},
                                           PacingChangeCase{true, 2, false, false}));

}  // namespace
}  // namespace vistra
