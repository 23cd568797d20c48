// What the table tells a player hovering over it: the cursor, why a place of the human's turn
// would not act, what a click on the felt does, and the places a hint outlines.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/table_help.h"
#include "tests/engine/turn_situations.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

constexpr Point kCard(int x) { return Point{x, kHandY}; }
// Bare felt between the piles and the right-hand column, in every situation below.
constexpr Point kFelt{420, 150};

constexpr WhyNotReason kPassNeedsDraw{WhyNot::PassNeedsDraw};
constexpr WhyNotReason kOwnQueen{WhyNot::AfterOwnQueen};
constexpr WhyNotReason kDrawn{WhyNot::AlreadyDrawn};
constexpr WhyNotReason kOwnSix{WhyNot::CoverSixFirst};
constexpr WhyNotReason kNotOnTen{WhyNot::Unmatched, {kRankTen, kHearts}};
constexpr WhyNotReason kNotOnSix{WhyNot::Unmatched, {kRankSix, kHearts}};
constexpr WhyNotReason kNotOnOrder{WhyNot::UnmatchedOrdered, {kRankNone, kHearts}};
constexpr WhyNotReason kActs{};
constexpr FeltAction kStepFelt = FeltAction::ComputerStep;
constexpr FeltAction kDealFelt = FeltAction::Deal;
constexpr FeltAction kClearFelt = FeltAction::ClearTable;
constexpr FeltAction kIdleFelt = FeltAction::StartGame;
constexpr FeltAction kNoFelt = FeltAction::None;

void PrintTo(const WhyNotReason& r, std::ostream* os) {
  *os << "WhyNot " << static_cast<int>(r.why) << " (rank " << r.need.rank << ", suit " << r.need.suit
      << ")";
}

[[maybe_unused]] void PrintTo(const TableTip& t, std::ostream* os) {
  PrintTo(t.whyNot, os);
  *os << ", felt " << static_cast<int>(t.felt);
}

struct HoverCase {
  Situation situation;
  Point at;
  TableCursor cursor;
  WhyNotReason whyNot;  // said only with hints on
  FeltAction felt;      // said over the felt whatever the hints
  SuitCode icon = 0;    // the ordered suit, said over its icon whatever the hints
};

void PrintTo(const HoverCase& c, std::ostream* os) {
  *os << SituationName(c.situation) << " (" << c.at.x << ", " << c.at.y << ")";
}

class Hover : public TurnSituations, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hover, CursorAndTooltipSayWhatTheClickDoes) {
  const HoverCase& c = GetParam();
  Reach(c.situation);
  const TableSituation s = SituationOf(t);
  EXPECT_EQ(CursorAt(s, c.at.x, c.at.y), c.cursor);
  EXPECT_EQ(WhyNotAt(s, c.at.x, c.at.y), c.whyNot);
  // With hints on a reason is said in place of the felt; the felt is said only over it.
  const TableTip withHints = c.whyNot.why != WhyNot::None ? TableTip{c.whyNot, kNoFelt, 0}
                                                          : TableTip{kActs, c.felt, c.icon};
  EXPECT_EQ(TableTipAt(s, true, c.at.x, c.at.y), withHints);
  EXPECT_EQ(TableTipAt(s, false, c.at.x, c.at.y), (TableTip{kActs, c.felt, c.icon}));

  // The promise holds: under the hand a click changes the game, under the arrow it does no more
  // than arm the turn timer.
  const GameState before = g;
  Click(c.at);
  const Calls calls = seam.Take();
  const bool changed = !(g == before) || (!calls.empty() && calls != Calls{kTimer});
  EXPECT_EQ(changed, c.cursor == TableCursor::kPointingHand);
}

using Sit = Situation;
constexpr TableCursor kHand_ = TableCursor::kPointingHand;
constexpr TableCursor kArrow = TableCursor::kArrow;

INSTANTIATE_TEST_SUITE_P(
    HumansSituations, Hover,
    ::testing::Values(
        // Card 1 is the king of clubs, card 2 the eight of hearts, over the ten of hearts.
        HoverCase{Sit::TurnBegun, kCard(kCard1), kArrow, kNotOnTen, kNoFelt},
        HoverCase{Sit::TurnBegun, kCard(kCard2), kHand_, kActs, kNoFelt},
        HoverCase{Sit::TurnBegun, kStock, kHand_, kActs, kNoFelt},
        HoverCase{Sit::TurnBegun, kMarker, kArrow, kPassNeedsDraw, kNoFelt},
        HoverCase{Sit::TurnBegun, kSuitIcon, kArrow, kActs, kNoFelt},
        HoverCase{Sit::TurnBegun, kFelt, kArrow, kActs, kNoFelt},
        // Past the last card, inside the fan's area: no card, nothing to explain.
        HoverCase{Sit::TurnBegun, kCard(275), kArrow, kActs, kNoFelt},
        HoverCase{Sit::NothingPlayable, kCard(200), kArrow,
                  kNotOnTen, kNoFelt},
        HoverCase{Sit::NothingPlayable, kStock, kHand_, kActs, kNoFelt},
        HoverCase{Sit::NothingPlayable, kMarker, kArrow, kPassNeedsDraw, kNoFelt},
        HoverCase{Sit::HasDrawn, kCard(kCard1), kArrow, kNotOnTen, kNoFelt},
        HoverCase{Sit::HasDrawn, kCard(kCard2), kHand_, kActs, kNoFelt},
        HoverCase{Sit::HasDrawn, kStock, kArrow, kDrawn, kNoFelt},
        HoverCase{Sit::HasDrawn, kMarker, kHand_, kActs, kNoFelt},
        HoverCase{Sit::OwnSix, kCard(kCard1), kArrow, kNotOnSix, kNoFelt},
        HoverCase{Sit::OwnSix, kStock, kHand_, kActs, kNoFelt},
        HoverCase{Sit::OwnSix, kMarker, kArrow, kOwnSix, kNoFelt},
        HoverCase{Sit::OwnSixDrewNothing, kStock, kHand_, kActs, kNoFelt},
        HoverCase{Sit::OwnSixDrewNothing, kMarker, kHand_, kActs, kNoFelt},
        HoverCase{Sit::OwnQueen, kCard(kCard2), kArrow, kOwnQueen, kNoFelt},
        HoverCase{Sit::OwnQueen, kStock, kArrow, kOwnQueen, kNoFelt},
        HoverCase{Sit::OwnQueen, kMarker, kHand_, kActs, kNoFelt},
        HoverCase{Sit::OwnQueen, kSuitIcon, kHand_, kActs, kNoFelt, kSpades},
        HoverCase{Sit::ComputersQueen, kCard(kCard1), kArrow, kNotOnOrder, kNoFelt},
        HoverCase{Sit::ComputersQueen, kCard(kCard2), kHand_, kActs, kNoFelt},
        HoverCase{Sit::ComputersQueen, kSuitIcon, kArrow, kActs, kNoFelt, kHearts}));

// Outside the human's turn a click anywhere does the same, so the cursor is the same all over,
// nothing is explained, and the felt says what the click does.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheTurn, Hover,
    ::testing::Values(HoverCase{Sit::ComputerOnTurn, kFelt, kHand_, kActs, kStepFelt},
                      HoverCase{Sit::ComputerOnTurn, kCard(kCard1), kHand_, kActs, kNoFelt},
                      HoverCase{Sit::ComputerOnTurn, kStock, kHand_, kActs, kNoFelt},
                      HoverCase{Sit::ComputerOnTurnTimerOnly, kFelt, kArrow, kActs, kNoFelt},
                      HoverCase{Sit::ComputerOnTurnTimerOnly, kCard(kCard2), kArrow, kActs, kNoFelt},
                      HoverCase{Sit::BetweenRounds, kFelt, kHand_, kActs, kDealFelt},
                      HoverCase{Sit::BetweenRounds, kStock, kHand_, kActs, kNoFelt},
                      HoverCase{Sit::AfterTheGame, kFelt, kHand_, kActs, kClearFelt},
                      HoverCase{Sit::AfterTheGame, kMarker, kHand_, kActs, kClearFelt},
                      HoverCase{Sit::Idle, kFelt, kArrow, kActs, kIdleFelt}));

class Felt : public TurnSituations {};

TEST_F(Felt, IsWhereNoPictureOrPileStripLies) {
  Reach(Situation::TurnBegun);
  const TableSituation s = SituationOf(t);
  struct Spot {
    Point at;
    bool felt;
  };
  const Spot spots[] = {
      {kFelt, true},          {kCard(kCard1), false},           {kStock, false},
      {kMarker, false},       {{300, 230}, false},              // the pile's top card
      {{149, 230}, false},    // the stock's edge strip, one card under the back
      {{275, kHandY}, true},  // past the last card's face
      {{590, 300}, false},    // the portrait
      {{5, 5}, true},
  };
  for (const Spot& spot : spots) {
    EXPECT_EQ(OnFelt(s, spot.at.x, spot.at.y), spot.felt) << spot.at.x << ", " << spot.at.y;
  }
}

// The outlines of each situation, and the part of the picture each one covers.
struct OutlineCase {
  const char* name;
  Situation situation;
  std::vector<HintOutline> outlines;  // in painting order
};

constexpr Rect kCard2Strip{190, 320, 204, 416};
constexpr HintOutline kPlay2{{TableThing::kFanCard, 1, 2}, kCard2Strip, Move::Play(2)};
constexpr HintOutline kStockOutline{{TableThing::kStock}, kStockCardRect, Move::Of(MoveKind::Draw)};
const HintOutline kMarkerOutline{{TableThing::kTurnMarker, 1}, TurnMarkerSpot(1),
                                 Move::Of(MoveKind::Pass)};
constexpr HintOutline kSuitOutline{{TableThing::kOrderedSuit}, kSuitIconRect,
                                   Move::Of(MoveKind::NextSuit)};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class Outlines : public TurnSituations, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(Outlines, MarkExactlyThePlacesAClickActsOn) {
  Reach(GetParam().situation);
  const TableSituation s = SituationOf(t);
  const std::vector<HintOutline> outlines = HintOutlines(s);
  EXPECT_EQ(outlines, GetParam().outlines);
  // Every outline sits on its own move's hit area.
  for (const HintOutline& o : outlines) {
    const int x = (o.rect.Left + o.rect.Right) / 2;
    const int y = (o.rect.Top + o.rect.Bottom) / 2;
    EXPECT_EQ(HumanMoveAt(s, x, y), o.move);
  }
}

INSTANTIATE_TEST_SUITE_P(
    HumansSituations, Outlines,
    ::testing::Values(
        OutlineCase{"TurnBegun", Sit::TurnBegun, {kPlay2, kStockOutline}},
        OutlineCase{"NothingPlayable", Sit::NothingPlayable, {kStockOutline}},
        OutlineCase{"HasDrawn", Sit::HasDrawn, {kPlay2, kMarkerOutline}},
        OutlineCase{"OwnSix", Sit::OwnSix, {kPlay2, kStockOutline}},
        OutlineCase{"OwnSixDrewNothing", Sit::OwnSixDrewNothing, {kStockOutline, kMarkerOutline}},
        OutlineCase{"OwnQueen", Sit::OwnQueen, {kMarkerOutline, kSuitOutline}},
        OutlineCase{"ComputersQueen", Sit::ComputersQueen, {kPlay2, kStockOutline}},
        OutlineCase{"ComputerOnTurn", Sit::ComputerOnTurn, {}},
        OutlineCase{"BetweenRounds", Sit::BetweenRounds, {}},
        OutlineCase{"AfterTheGame", Sit::AfterTheGame, {}},
        OutlineCase{"Idle", Sit::Idle, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class LastCardOutline : public TurnSituations {};

// The last card of the fan shows whole, so its outline goes round its whole face.
TEST_F(LastCardOutline, CoversTheWholeFace) {
  HumanTurn({C(King), S(Nine), H(Eight)}, {H(Ten)});
  const std::vector<HintOutline> outlines = HintOutlines(SituationOf(t));
  ASSERT_FALSE(outlines.empty());
  EXPECT_EQ(outlines.front(),
            (HintOutline{{TableThing::kFanCard, 1, 3}, Rect{204, 320, 275, 416}, Move::Play(3)}));
}

}  // namespace
}  // namespace vistra
