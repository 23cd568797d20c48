// The table's layout for the painter tests' tables: every picture's id, corner and meaning, and
// the piles' strips, in painting order.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/table_area.h"
#include "engine/table/picture_ids.h"
#include "engine/table/table_layout.h"
#include "tests/support/painted_tables.h"

namespace vistra {

void PrintTo(const PlacedPicture& p, std::ostream* os) {
  *os << "picture " << p.id << " at (" << p.at.x << ", " << p.at.y << ") thing "
      << static_cast<int>(p.place.thing) << " seat " << p.place.seat << " card " << p.place.card;
}

void PrintTo(const EdgeStrip& s, std::ostream* os) {
  *os << "strip of " << s.pile << " (" << s.rect.Left << ", " << s.rect.Top << ", " << s.rect.Right
      << ", " << s.rect.Bottom << ") after " << s.picturesBefore << " pictures";
}

namespace {

using namespace vistra::testing;

// A fan as the rules place it: from its first card's corner, 14 across for the horizontal seats
// 1 and 3, 12 down for seats 2 and 4; of each card but the last only that step shows.
std::vector<PlacedPicture> Fan(int seat, const std::vector<int>& ids, Point first) {
  std::vector<PlacedPicture> fan;
  const bool across = seat == 1 || seat == 3;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int step = static_cast<int>(i);
    const Point at =
        across ? Point{first.x + 14 * step, first.y} : Point{first.x, first.y + 12 * step};
    const bool last = i + 1 == ids.size();
    const Rect shows{at.x, at.y, at.x + (last || !across ? 71 : 14),
                     at.y + (last || across ? 96 : 12)};
    fan.push_back({ids[i], at, {TableThing::kFanCard, seat, step + 1}, shows});
  }
  return fan;
}

std::vector<PlacedPicture> Join(std::vector<std::vector<PlacedPicture>> parts) {
  std::vector<PlacedPicture> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The pictures' sizes: a card, the marker, a portrait frame, a suit icon.
constexpr Size kCard{71, 96};
constexpr Size kMarker{32, 32};
constexpr Size kFrame{64, 90};
constexpr Size kIcon{29, 29};

// A picture that shows whole.
PlacedPicture One(int id, Point at, TablePlace place, Size size) {
  return {id, at, place, {at.x, at.y, at.x + size.width, at.y + size.height}};
}

const PlacedPicture kStockBack = One(kCardBackPicture, {150, 180}, {TableThing::kStock}, kCard);

struct LayoutCase {
  const char* what;
  GameState state;
  bool sheetVisible;
  std::vector<PlacedPicture> pictures;
  std::vector<EdgeStrip> strips;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class TableLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TableLayoutTest, LaysOutEveryPictureAndStripInPaintingOrder) {
  const LayoutCase& c = GetParam();
  const LaidOutTable table = TableLayout(c.state, c.sheetVisible);
  EXPECT_EQ(table.pictures, c.pictures);
  EXPECT_EQ(table.strips, c.strips);
}

const int kBack = kCardBackPicture;

INSTANTIATE_TEST_SUITE_P(
    PainterTables, TableLayoutTest,
    ::testing::Values(
        // Ann's six faces from 155, Vadim's five backs from 220 - (6 * 5 + 42) = 148; the pile's
        // strip of four, the stock's of 20; Vadim's marker and his turn frame (record 1).
        LayoutCase{"a dealt round, Vadim to move",
                   DealtRound(),
                   true,
                   Join({Fan(1, {S(Six), S(Queen), C(Eight), D(Ten), H(Jack), H(Ace)}, {155, 320}),
                         Fan(2, {kBack, kBack, kBack, kBack, kBack}, {10, 148}),
                         {One(C(King), {265, 180}, {TableThing::kPileTop}, kCard), kStockBack,
                          One(kTurnMarkerPicture, {83, 204}, {TableThing::kTurnMarker, 2}, kMarker),
                          One(1004, {560, 273}, {TableThing::kPortrait, 2}, kFrame)}}),
                   {EdgeStrip{{261, 180, 265, 276}, kAreaDiscard, 12},
                    EdgeStrip{{130, 180, 150, 276}, kAreaStock, 13}}},
        LayoutCase{
            "Ann to move with hearts ordered",
            HumanToMoveWithHeartsOrdered(),
            true,
            Join({Fan(1, {S(Six), S(Queen), C(Eight), D(Ten), H(Jack), H(Ace)}, {155, 320}),
                  Fan(2, {kBack, kBack, kBack, kBack, kBack}, {10, 148}),
                  {One(C(King), {265, 180}, {TableThing::kPileTop}, kCard), kStockBack,
                   One(kTurnMarkerPicture, {209, 286}, {TableThing::kTurnMarker, 1}, kMarker),
                   One(1000, {560, 273}, {TableThing::kPortrait, 1}, kFrame),
                   One(103, {228, 149}, {TableThing::kOrderedSuit}, kIcon)}}),
            {EdgeStrip{{261, 180, 265, 276}, kAreaDiscard, 12},
             EdgeStrip{{130, 180, 150, 276}, kAreaStock, 13}}},
        // Every hand shows its faces; a lone card on the pile has no strip; seat 4 (Egor,
        // record 0) is the highest empty seat, so his out frame; clubs still ordered.
        LayoutCase{"between rounds of four",
                   BetweenRoundsOfFour(),
                   true,
                   Join({Fan(1, {S(Six), C(Ace), H(Nine)}, {176, 320}),
                         Fan(3, {D(Eight), D(King)}, {183, 40}),
                         {One(H(Queen), {265, 180}, {TableThing::kPileTop}, kCard), kStockBack,
                          One(1003, {560, 273}, {TableThing::kPortrait, 4}, kFrame),
                          One(101, {228, 149}, {TableThing::kOrderedSuit}, kIcon)}}),
                   {EdgeStrip{{140, 180, 150, 276}, kAreaStock, 7}}},
        LayoutCase{"the idle screen before the first game",
                   GameState{},
                   false,
                   {One(1000, {197, 320}, {TableThing::kIdleFrame, 1}, kFrame),
                    One(1002, {10, 178}, {TableThing::kIdleFrame, 2}, kFrame),
                    One(1004, {197, 40}, {TableThing::kIdleFrame, 3}, kFrame),
                    One(1006, {380, 178}, {TableThing::kIdleFrame, 4}, kFrame)},
                   {}},
        // Counts 3, 0, 5, 2: (71*3/5 + 56) / 2 = 49, (71*5/5 + 56) / 2 = 63, 220 - (6*2 + 42).
        LayoutCase{"the idle screen after a game",
                   IdleAfterAGame(),
                   false,
                   {One(1000, {176, 320}, {TableThing::kIdleFrame, 1}, kFrame),
                    One(1002, {10, 178}, {TableThing::kIdleFrame, 2}, kFrame),
                    One(1004, {162, 40}, {TableThing::kIdleFrame, 3}, kFrame),
                    One(1006, {380, 166}, {TableThing::kIdleFrame, 4}, kFrame)},
                   {}},
        LayoutCase{"a settled game, sheet hidden", SettledGame(), false, {}, {}}));

// Counts beyond the arrays are kept within them; seats beyond four are not laid out.
TEST(TableLayout, DamagedCountsStayWithinTheArrays) {
  GameState g;
  g.PlayerCount = 9;
  g.HandCount[4] = 70;
  g.DiscardCount = 80;
  g.DeckCount = -5;
  g.SeatRecord[4] = 3;
  g.OrderedSuit = 7;
  g.RoundActive = 1;
  g.TurnMarker[4] = 1;
  for (int j = 1; j <= kCardArrayRoom; ++j) g.Discard[j] = (j - 1) % kDeckSize + 1;
  const LaidOutTable table = TableLayout(g, true);
  // 54 backs from 220 - (6 * 54 + 42) = -146, the pile's top, the stock's back, the marker and
  // the frame of record 3 taken as Nina's; no suit, no stock strip.
  ASSERT_EQ(table.pictures.size(), 54u + 4u);
  // The first card's strip lies above the table and the last card below it: nothing of them shows.
  EXPECT_EQ(table.pictures.front(),
            (PlacedPicture{kBack, {380, -146}, {TableThing::kFanCard, 4, 1}, {}}));
  EXPECT_EQ(table.pictures[53],
            (PlacedPicture{kBack, {380, -146 + 12 * 53}, {TableThing::kFanCard, 4, 54}, {}}));
  EXPECT_EQ(table.pictures[20].shows, (Rect{380, 94, 451, 106})) << "a strip 12 rows high";
  EXPECT_EQ(table.pictures[54], One(g.Discard[54], {265, 180}, {TableThing::kPileTop}, kCard));
  EXPECT_EQ(table.pictures[55], kStockBack);
  EXPECT_EQ(table.pictures[56],
            One(kTurnMarkerPicture, {346, 204}, {TableThing::kTurnMarker, 4}, kMarker));
  EXPECT_EQ(table.pictures[57], One(1006, {560, 273}, {TableThing::kPortrait, 4}, kFrame));
  EXPECT_EQ(table.strips, (std::vector<EdgeStrip>{{{212, 180, 265, 276}, kAreaDiscard, 55}}));
}

// The portrait shows the player of the seat it belongs to: the human, or a computer by record.
TEST(TableLayout, PortraitFramesByPlayer) {
  struct Case {
    int record;
    bool roundActive;
    int frame;
  };
  const Case cases[] = {{0, true, 1002},  {1, true, 1004},  {2, true, 1006},
                        {0, false, 1003}, {1, false, 1005}, {2, false, 1007}};
  for (const Case& c : cases) {
    GameState g;
    g.PlayerCount = 3;
    g.SeatRecord[3] = c.record;
    g.RoundActive = c.roundActive;
    g.HandCount = {0, 2, 2, 0, 0};
    if (c.roundActive) g.TurnMarker[3] = 1;
    const LaidOutTable table = TableLayout(g, true);
    const PlacedPicture* frame = FindPicture(table, {TableThing::kPortrait, 3});
    ASSERT_NE(frame, nullptr) << c.record;
    EXPECT_EQ(frame->id, c.frame) << c.record << (c.roundActive ? " in play" : " between rounds");
  }
}

// A turn on a seat nobody sits at shows the marker on its spot but no frame; between rounds with
// no empty hand no one went out, so no frame either.
TEST(TableLayout, NoPortraitWithoutAPlayerToShow) {
  GameState turnOnEmptySeat;
  turnOnEmptySeat.PlayerCount = 2;
  turnOnEmptySeat.RoundActive = 1;
  turnOnEmptySeat.TurnMarker[3] = 1;
  GameState nobodyOut;
  nobodyOut.PlayerCount = 2;
  nobodyOut.HandCount = {0, 1, 1, 0, 0};
  for (const GameState& g : {turnOnEmptySeat, nobodyOut}) {
    const LaidOutTable table = TableLayout(g, true);
    for (int seat = 0; seat <= kMaxSeats; ++seat) {
      EXPECT_EQ(FindPicture(table, {TableThing::kPortrait, seat}), nullptr) << seat;
    }
  }
  const LaidOutTable table = TableLayout(turnOnEmptySeat, true);
  EXPECT_NE(FindPicture(table, {TableThing::kTurnMarker, 3}), nullptr);
}

TEST(TableLayout, FindPictureFindsCardJOfASeat) {
  const LaidOutTable table = TableLayout(DealtRound(), true);
  const PlacedPicture* card = FindPicture(table, {TableThing::kFanCard, 1, 4});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->id, D(Ten));
  EXPECT_EQ(card->at, (Point{197, 320}));
  EXPECT_EQ(FindPicture(table, {TableThing::kFanCard, 1, 7}), nullptr);
  EXPECT_EQ(FindPicture(table, {TableThing::kFanCard, 3, 1}), nullptr);
  EXPECT_EQ(FindPicture(table, {TableThing::kOrderedSuit}), nullptr);
}

}  // namespace
}  // namespace vistra
