// The table in motion: which pictures travel after a play, a draw, a restock, a deal and a pass,
// from where to where and in what order, and the table drawn at any moment of it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rules/table_area.h"
#include "engine/table/hit_areas.h"
#include "engine/table/picture_ids.h"
#include "engine/table/table_input.h"
#include "engine/table/table_motion.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// The table before and after one input, what the input did, and the movements between them.
struct Scene {
  LaidOutTable before;
  LaidOutTable after;
  InputRecord record;
  std::vector<Movement> moves;
};

// The input on a table whose sheet shows, under pacing by the timer: a computer steps at a tick.
Scene Act(const GameState& start, const TableInput& input,
          std::deque<std::uint32_t> randomScript = {}, bool clickPacing = false) {
  RecordingSeam seam;
  seam.pacing = {!clickPacing, 500, clickPacing};
  seam.randomScript = std::move(randomScript);
  GameTable t(seam);
  t.state = start;
  t.sheet.Visible = true;
  Scene scene;
  scene.before = TableLayout(t.state, true);
  scene.record = OnInput(t, input);
  scene.after = TableLayout(t.state, t.sheet.Visible);
  scene.moves = TableMovements(scene.record, scene.before, scene.after);
  return scene;
}

Scene Human(const GameState& start, Move m) {
  RecordingSeam seam;
  GameTable t(seam);
  t.state = start;
  t.sheet.Visible = true;
  EXPECT_TRUE(MoveAllowed(SituationOf(t), m));
  return Act(start, TableInput::Make(m));
}

const TableInput kTick = TableInput::TimerTick();

// Between the rounds of three seats, seat 3 having gone out: the click on the felt deals the next
// round, which it leads with its fourth card, the king of hearts.
GameState ThreeSeatsBetweenRounds() {
  GameState g;
  g.PlayerCount = 3;
  g.SeatRecord = {0, 3, 0, 1, 0};
  g.HandCount = {0, 1, 1, 0, 0};
  return g;
}
Scene DealLedBySeat3() {
  return Act(ThreeSeatsBetweenRounds(), TableInput::ClickAt(300, 150),
             ShuffleScriptFor(DeckForDeal(3, {{3, {S(Eight), D(Nine), C(Jack), H(King)}}})));
}

// The movement that ends as the end layout's picture standing for `place`.
const Movement* MovementOf(const Scene& s, const TablePlace& place) {
  for (const Movement& m : s.moves) {
    if (m.target >= 0 && s.after.pictures[static_cast<std::size_t>(m.target)].place == place) {
      return &m;
    }
  }
  return nullptr;
}

// The picture of a frame standing for `place` as `id` (the pile's place shows the covered card
// as well while the played one flies).
const PlacedPicture* Shown(const LaidOutTable& frame, const TablePlace& place, int id) {
  for (const PlacedPicture& p : frame.pictures) {
    if (p.place == place && p.id == id) return &p;
  }
  return nullptr;
}

int FanCount(const LaidOutTable& table, int seat) {
  return static_cast<int>(
      std::count_if(table.pictures.begin(), table.pictures.end(), [seat](const PlacedPicture& p) {
        return p.place.thing == TableThing::kFanCard && p.place.seat == seat;
      }));
}

bool Between(int a, int v, int b) { return std::min(a, b) < v && v < std::max(a, b); }

struct TravelCase {
  const char* what;
  std::function<Scene()> scene;
  TablePlace mover;  // its place in the end layout
  Point from;
  Point to;
  int id;  // the picture it travels as
};

void PrintTo(const TravelCase& c, std::ostream* os) { *os << c.what; }

class Travel : public ::testing::TestWithParam<TravelCase> {};

// A four-card fan of seat 1 starts at x = 169; seat 2's at y = 154; five cards of seat 1 at
// x = 162, eight of seat 2 at y = 130 (steps of 14 across, 12 down). The pile's card lies at
// (265, 180), the stock's back at (150, 180).
INSTANTIATE_TEST_SUITE_P(
    Moves, Travel,
    ::testing::Values(TravelCase{"HumanLaysItsSecondCard",
                                 [] { return Human(ThreeSeatsAnnToMove(), Move::Play(2)); },
                                 {TableThing::kPileTop},
                                 {183, 320},
                                 {265, 180},
                                 S(King)},
                      TravelCase{"ComputerLaysFromTheEndOfItsFan",
                                 [] { return Act(WithTurnAt(ThreeSeatsAnnToMove(), 2), kTick); },
                                 {TableThing::kPileTop},
                                 {10, 190},
                                 {265, 180},
                                 S(Eight)},
                      TravelCase{"HumanDrawsToTheRightOfItsFan",
                                 [] {
                                   GameState g = ThreeSeatsAnnToMove();
                                   g.Discard[g.DiscardCount] =
                                       S(Seven);  // a pile on which no card of Ann's goes
                                   SetHand(g, 1, {H(Eight), H(King), D(Nine), C(Jack)});
                                   return Human(g, Move::Of(MoveKind::Draw));
                                 },
                                 {TableThing::kFanCard, 1, 5},
                                 {150, 180},
                                 {218, 320},
                                 C(King)},
                      TravelCase{"SevenOfSpadesMakesTheNextSeatTakeFour",
                                 [] {
                                   GameState g = ThreeSeatsAnnToMove();
                                   SetHand(g, 1, {H(Eight), S(Seven), D(Nine), C(Jack)});
                                   return Human(g, Move::Play(2));
                                 },
                                 {TableThing::kFanCard, 2, 8},
                                 {150, 180},
                                 {10, 214},
                                 kCardBackPicture},
                      TravelCase{"MarkerGoesToTheNextSeat",
                                 [] { return Human(ThreeSeatsAnnToMove(), Move::Play(2)); },
                                 {TableThing::kTurnMarker, 2},
                                 {209, 286},
                                 {83, 204},
                                 kTurnMarkerPicture},
                      TravelCase{"FirstDealtCardGoesToTheHuman",
                                 DealLedBySeat3,
                                 {TableThing::kFanCard, 1, 1},
                                 {150, 180},
                                 {169, 320},
                                 0},
                      TravelCase{
                          "DealsFirstCardComesFromTheLeadersFan",
                          DealLedBySeat3,
                          // Seat 3 keeps three cards from x = 176: a fourth would lie at 218.
                          {TableThing::kPileTop},
                          {218, 40},
                          {265, 180},
                          H(King)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_P(Travel, StartsAtItsOldPlaceIsBetweenMidwayAndEndsAtItsNewOne) {
  const TravelCase& c = GetParam();
  const Scene s = c.scene();
  const Movement* m = MovementOf(s, c.mover);
  ASSERT_NE(m, nullptr);
  if (c.id != 0) {
    EXPECT_EQ(m->id, c.id);
  }
  EXPECT_EQ(m->from, c.from);
  EXPECT_EQ(m->to, c.to);
  EXPECT_LE(m->durationMs, 150);

  const LaidOutTable atStart = MotionFrame(s.after, s.moves, m->startMs);
  const PlacedPicture* start = Shown(atStart, c.mover, m->id);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->at, c.from);
  EXPECT_EQ(start->id, m->id);

  const LaidOutTable midway = MotionFrame(s.after, s.moves, m->startMs + m->durationMs / 2);
  const PlacedPicture* mid = Shown(midway, c.mover, m->id);
  ASSERT_NE(mid, nullptr);
  if (c.from.x != c.to.x) {
    EXPECT_TRUE(Between(c.from.x, mid->at.x, c.to.x)) << mid->at.x;
  }
  if (c.from.y != c.to.y) {
    EXPECT_TRUE(Between(c.from.y, mid->at.y, c.to.y)) << mid->at.y;
  }

  const LaidOutTable arrived = MotionFrame(s.after, s.moves, m->startMs + m->durationMs);
  const PlacedPicture* end = Shown(arrived, c.mover, m->id);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->at, c.to);
  // Once everything has arrived the frame is the end layout itself.
  EXPECT_EQ(MotionFrame(s.after, s.moves, MotionEndMs(s.moves)).pictures, s.after.pictures);
  EXPECT_EQ(MotionFrame(s.after, s.moves, MotionEndMs(s.moves)).strips, s.after.strips);
}

// The record of Ann's play run backwards (her king taken back from the pile to its place in her
// fan, the turn back to her), from the table after the play to the table before it: the card
// travels back the way it came, the fan opens for it, and nothing comes from the stock.
TEST(TableMotion, APlayRunBackwardsTakesTheCardBackAlongTheSamePath) {
  const Scene forth = Human(ThreeSeatsAnnToMove(), Move::Play(2));
  const Movement* went = MovementOf(forth, {TableThing::kPileTop});
  ASSERT_NE(went, nullptr);
  const InputRecord back{
      {CardMoved{S(King), CardSpot::Discard(4), CardSpot::Hand(1, 2)}, MarkerMoved{2, 1}}};
  const Scene backwards{forth.after, forth.before, back,
                        TableMovements(back, forth.after, forth.before)};
  const Movement* came = MovementOf(backwards, {TableThing::kFanCard, 1, 2});
  ASSERT_NE(came, nullptr);
  EXPECT_EQ(came->id, S(King));
  EXPECT_EQ(came->from, went->to);
  EXPECT_EQ(came->to, went->from);
  ASSERT_EQ(came->durationMs, went->durationMs);
  for (int t = 0; t <= came->durationMs; t += 4) {
    const Point b = PlaceAt(*came, came->startMs + t).at;
    const Point f = PlaceAt(*went, went->startMs + went->durationMs - t).at;
    EXPECT_LE(std::abs(b.x - f.x), 1) << t;
    EXPECT_LE(std::abs(b.y - f.y), 1) << t;
  }
  for (const Movement& m : backwards.moves) EXPECT_NE(m.from, kStockCardOrigin) << m.id;
  // Ann's other cards make room, each from where the play left it to where it was before.
  for (const int j : {1, 3, 4}) {
    const Movement* m = MovementOf(backwards, {TableThing::kFanCard, 1, j});
    ASSERT_NE(m, nullptr) << j;
    EXPECT_EQ(m->from, FindPicture(forth.after, {TableThing::kFanCard, 1, j < 2 ? j : j - 1})->at);
    EXPECT_EQ(m->to, FindPicture(forth.before, {TableThing::kFanCard, 1, j})->at);
  }
  const Movement* marker = MovementOf(backwards, {TableThing::kTurnMarker, 1});
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->from, (Point{83, 204}));
  EXPECT_EQ(marker->startMs, came->startMs + came->durationMs);
  const LaidOutTable end = MotionFrame(forth.before, backwards.moves, MotionEndMs(backwards.moves));
  EXPECT_EQ(end.pictures, forth.before.pictures);
}

TEST(TableMotion, TheRestOfAFanClosesUpWhileThePlayedCardFlies) {
  const Scene s = Human(ThreeSeatsAnnToMove(), Move::Play(2));
  // Three cards left start at x = 176: the eight moves right, the nine and the jack left.
  struct Card {
    int j;
    int fromX;
    int toX;
  };
  for (const Card c : {Card{1, 169, 176}, Card{2, 197, 190}, Card{3, 211, 204}}) {
    const Movement* m = MovementOf(s, {TableThing::kFanCard, 1, c.j});
    ASSERT_NE(m, nullptr) << c.j;
    EXPECT_EQ(m->from, (Point{c.fromX, 320})) << c.j;
    EXPECT_EQ(m->to, (Point{c.toX, 320})) << c.j;
    EXPECT_EQ(m->startMs, 0);
    EXPECT_EQ(m->layer, MotionLayer::kInPlace) << "the fan keeps its order while it closes";
  }
}

TEST(TableMotion, TheCoveredTopStaysOnThePileUntilThePlayedCardLands) {
  const Scene s = Human(ThreeSeatsAnnToMove(), Move::Play(2));
  const Movement* played = MovementOf(s, {TableThing::kPileTop});
  ASSERT_NE(played, nullptr);
  const auto pileCards = [&](int t) {
    std::vector<int> ids;
    for (const PlacedPicture& p : MotionFrame(s.after, s.moves, t).pictures) {
      if (p.at == kDiscardCardOrigin) ids.push_back(p.id);
    }
    return ids;
  };
  const auto covered = [&](int t) {
    const std::vector<int> ids = pileCards(t);
    return std::find(ids.begin(), ids.end(), S(Ten)) != ids.end();
  };
  EXPECT_EQ(pileCards(0), std::vector<int>{S(Ten)}) << "the played card is still at Ann's fan";
  EXPECT_TRUE(covered(played->durationMs - 1));
  EXPECT_EQ(pileCards(played->durationMs), std::vector<int>{S(King)});
  // In flight the played card is drawn over everything.
  const LaidOutTable mid = MotionFrame(s.after, s.moves, played->durationMs / 2);
  EXPECT_EQ(mid.pictures.back().place, TablePlace{TableThing::kPileTop});
}

TEST(TableMotion, PenaltyCardsComeOneAfterAnotherAndTheMarkerMovesOnceTheyHaveArrived) {
  GameState g = ThreeSeatsAnnToMove();
  SetHand(g, 1, {H(Eight), S(Seven), D(Nine), C(Jack)});
  const Scene s = Human(g, Move::Play(2));
  const Movement* played = MovementOf(s, {TableThing::kPileTop});
  ASSERT_NE(played, nullptr);
  int previousStart = played->startMs + played->durationMs - 1;
  int lastArrival = 0;
  for (int j = 5; j <= 8; ++j) {
    const Movement* m = MovementOf(s, {TableThing::kFanCard, 2, j});
    ASSERT_NE(m, nullptr) << j;
    EXPECT_EQ(m->from, kStockCardOrigin) << j;
    EXPECT_GT(m->startMs, previousStart) << "card " << j << " after the one before it";
    EXPECT_FALSE(PlaceAt(*m, m->startMs - 1).drawn) << "still in the stock before it goes";
    previousStart = m->startMs;
    lastArrival = std::max(lastArrival, m->startMs + m->durationMs);
  }
  // Two passes, seat 1 to 2 and 2 to 3: the marker goes straight from Ann's spot to seat 3's.
  const Movement* marker = MovementOf(s, {TableThing::kTurnMarker, 3});
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->from, (Point{209, 286}));
  EXPECT_EQ(marker->to, (Point{209, 6}));
  EXPECT_EQ(marker->startMs, lastArrival);
  EXPECT_TRUE(PlaceAt(*marker, 0).drawn) << "it waits at its old spot";
  EXPECT_EQ(PlaceAt(*marker, 0).at, marker->from);
}

// One card left in the stock and a seven of clubs on Ann's hand: seat 2 takes the last card,
// the pile's three lower cards and the covered ten go back as one pile, then the second card.
TEST(TableMotion, ThePileGoesBackToTheStockBetweenTheDrawsWhereTheStockRanOut) {
  GameState g = ThreeSeatsAnnToMove();
  SetHand(g, 1, {H(Eight), S(Seven), C(Seven), C(Jack)});
  g.Discard[g.DiscardCount] = C(Ten);
  g.Discard[1] = S(Ten);
  SetCards(g.Deck, g.DeckCount, {C(King)});
  const Scene s = Human(g, Move::Play(3));
  const Movement* first = MovementOf(s, {TableThing::kFanCard, 2, 5});
  const Movement* second = MovementOf(s, {TableThing::kFanCard, 2, 6});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const auto pile = std::find_if(s.moves.begin(), s.moves.end(),
                                 [](const Movement& m) { return m.stripWidth > 0; });
  ASSERT_NE(pile, s.moves.end());
  EXPECT_EQ(pile->id, kCardBackPicture);
  EXPECT_EQ(pile->stripWidth, 3) << "two cards beneath the old top, and the top itself";
  EXPECT_EQ(pile->from, kDiscardCardOrigin);
  EXPECT_EQ(pile->to, kStockCardOrigin);
  EXPECT_LE(pile->durationMs, 150);
  EXPECT_GT(pile->startMs, first->startMs);
  EXPECT_GE(second->startMs, pile->startMs + pile->durationMs);
  EXPECT_EQ(pile->layer, MotionLayer::kUnderPileTop) << "it slides out from under the top card";

  // Until it goes, its strip stands where the pile's lower cards were; the stock's own strip
  // (two cards now: three went back, one was drawn again) shows only once it has arrived.
  const auto stripsOf = [&](int t, int pile) {
    std::vector<Rect> rects;
    for (const EdgeStrip& e : MotionFrame(s.after, s.moves, t).strips) {
      if (e.pile == pile) rects.push_back(e.rect);
    }
    return rects;
  };
  EXPECT_EQ(stripsOf(pile->startMs - 1, kAreaStock), (std::vector<Rect>{{262, 180, 265, 276}}));
  EXPECT_EQ(stripsOf(pile->startMs + pile->durationMs, kAreaStock),
            (std::vector<Rect>{{148, 180, 150, 276}}));
}

TEST(TableMotion, ADealBringsEachSeatsCardsInDealingOrderThenTheFirstCardToThePile) {
  const Scene s = DealLedBySeat3();
  std::vector<TablePlace> order;
  std::vector<int> starts;
  for (const Movement& m : s.moves) {
    order.push_back(m.place);
    starts.push_back(m.startMs);
  }
  using T = TableThing;
  const std::vector<TablePlace> dealt = {
      {T::kFanCard, 1, 1}, {T::kFanCard, 2, 1}, {T::kFanCard, 3, 1},
      {T::kFanCard, 1, 2}, {T::kFanCard, 2, 2}, {T::kFanCard, 3, 2},
      {T::kFanCard, 1, 3}, {T::kFanCard, 2, 3}, {T::kFanCard, 3, 3},
      {T::kFanCard, 1, 4}, {T::kFanCard, 2, 4}, {T::kFanCard, 3, 4},  // the leader's fourth
      {T::kPileTop}};
  EXPECT_EQ(order, dealt);
  EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
  EXPECT_LT(starts[0], starts[1]);
  // The leader's fourth card stops beside its fan and goes on from there once it has arrived.
  const Movement& stop = s.moves[11];
  const Movement& pile = s.moves[12];
  EXPECT_EQ(stop.target, -1);
  EXPECT_EQ(stop.to, pile.from);
  EXPECT_GE(pile.startMs, stop.startMs + stop.durationMs);
  EXPECT_EQ(stop.id, kCardBackPicture) << "on its way to a computer's fan it is a back";
  EXPECT_LE(MotionEndMs(s.moves), 600);
  for (const Movement& m : s.moves) EXPECT_LE(m.durationMs, 150);
}

// The suit a queen orders shows once the queen has landed on the pile, and an icon shown before
// (the suit the queen under it ordered) stays until then: after the human's queen, after one on
// a queen, and in a deal led by a queen.
TEST(TableMotion, AnOrderedSuitShowsOnceItsQueenHasLanded) {
  struct Case {
    const char* what;
    std::function<Scene()> scene;
  };
  const Case cases[] = {
      {"the human's queen",
       [] {
         GameState g = ThreeSeatsAnnToMove();
         SetHand(g, 1, {H(Eight), C(Queen), D(Nine), C(Jack)});
         return Human(g, Move::Play(2));
       }},
      {"a queen on a queen",
       [] {
         GameState g = ThreeSeatsAnnToMove();
         SetHand(g, 1, {H(Eight), C(Queen), D(Nine), C(Jack)});
         SetCards(g.Discard, g.DiscardCount, {C(Ten), H(Queen)});
         g.OrderedSuit = kDiamonds;
         return Human(g, Move::Play(2));
       }},
      {"a deal led by a queen",
       [] {
         return Act(
             ThreeSeatsBetweenRounds(), TableInput::ClickAt(300, 150),
             ShuffleScriptFor(DeckForDeal(3, {{3, {S(Eight), D(Nine), C(Jack), H(Queen)}}})));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scene s = c.scene();
    const PlacedPicture* icon = FindPicture(s.after, {TableThing::kOrderedSuit});
    ASSERT_NE(icon, nullptr);
    const PlacedPicture* before = FindPicture(s.before, {TableThing::kOrderedSuit});
    const Movement* queen = MovementOf(s, {TableThing::kPileTop});
    ASSERT_NE(queen, nullptr);
    const int landed = queen->startMs + queen->durationMs;
    for (int t = 0; t < landed; t += 8) {
      const LaidOutTable frame = MotionFrame(s.after, s.moves, t);
      const PlacedPicture* shown = FindPicture(frame, {TableThing::kOrderedSuit});
      if (before == nullptr) {
        EXPECT_EQ(shown, nullptr) << "at " << t << " ms";
      } else {
        ASSERT_NE(shown, nullptr) << "at " << t << " ms";
        EXPECT_EQ(shown->id, before->id) << "at " << t << " ms";
      }
    }
    for (const int t : {landed, MotionEndMs(s.moves)}) {
      const LaidOutTable frame = MotionFrame(s.after, s.moves, t);
      const PlacedPicture* shown = Shown(frame, {TableThing::kOrderedSuit}, icon->id);
      ASSERT_NE(shown, nullptr) << "at " << t << " ms";
      EXPECT_EQ(shown->at, icon->at);
    }
    EXPECT_EQ(MotionFrame(s.after, s.moves, MotionEndMs(s.moves)).pictures, s.after.pictures);
  }
}

// Under click pacing the click that deals a round led by Egor (seat 2) also makes Vadim's first
// step, and he lays a card too: it stops beside his fan like Egor's and lands on Egor's card,
// which lies on the pile until then.
TEST(TableMotion, ACardLaidByTheStepAfterADealLandsOnTheLeadersCardFromItsOwnFan) {
  GameState g = ThreeSeatsBetweenRounds();
  g.HandCount = {0, 1, 0, 1, 0};
  const Scene s = Act(g, TableInput::ClickAt(300, 150),
                      ShuffleScriptFor(DeckForDeal(3, {{2, {H(Six), C(Seven), H(Nine), S(Eight)}},
                                                       {3, {H(Jack), C(Ten), D(Eight), H(Ace)}}})),
                      /*clickPacing=*/true);
  const std::vector<CardMoved> plays = [&] {
    std::vector<CardMoved> p;
    for (const CardMoved& m : s.record.All<CardMoved>()) {
      if (m.to.pile == Pile::Discard) p.push_back(m);
    }
    return p;
  }();
  ASSERT_EQ(plays.size(), 2u) << s.record;
  EXPECT_EQ(plays[0].card, S(Eight));
  EXPECT_EQ(plays[1].from.seat, 3);
  const Movement* top = MovementOf(s, {TableThing::kPileTop});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->id, plays[1].card);
  // Vadim's three cards left lie down from x = 176 on the top row: a fourth would lie at 218.
  EXPECT_EQ(top->from, (Point{218, 40}));
  const auto passing = [&](int id, Point to) {
    return std::find_if(s.moves.begin(), s.moves.end(), [&](const Movement& m) {
      return m.target < 0 && m.id == id && m.to == to;
    });
  };
  const auto egors = passing(S(Eight), kDiscardCardOrigin);
  ASSERT_NE(egors, s.moves.end()) << "Egor's card goes to the pile";
  EXPECT_LE(egors->startMs + egors->durationMs, top->startMs);
  const auto lies = std::find_if(s.moves.begin(), s.moves.end(), [&](const Movement& m) {
    return m.id == S(Eight) && m.from == kDiscardCardOrigin &&
           m.layer == MotionLayer::kUnderPileTop;
  });
  ASSERT_NE(lies, s.moves.end()) << "and lies there";
  EXPECT_EQ(lies->startMs + lies->durationMs, top->startMs + top->durationMs);
  // Vadim's card waits where it stopped until Egor's has landed.
  const int stopped = [&] {
    for (const Movement& m : s.moves) {
      if (m.target < 0 && m.to == top->from && m.from == kStockCardOrigin) {
        return m.startMs + m.durationMs;
      }
    }
    return -1;
  }();
  ASSERT_GE(stopped, 0);
  for (int t = stopped; t < top->startMs; t += 5) {
    const LaidOutTable frame = MotionFrame(s.after, s.moves, t);
    EXPECT_TRUE(std::any_of(frame.pictures.begin(), frame.pictures.end(),
                            [&](const PlacedPicture& p) { return p.at == top->from; }))
        << t;
  }
  EXPECT_LE(MotionEndMs(s.moves), 600);
}

TEST(TableMotion, ADealOfFourSeatsWithAPenaltyOfFourStillEndsWithin600Ms) {
  GameState g = ThreeSeatsBetweenRounds();
  g.PlayerCount = 4;
  g.SeatRecord = {0, 3, 0, 1, 2};
  g.HandCount = {0, 1, 1, 1, 0};
  const Scene s =
      Act(g, TableInput::ClickAt(300, 150),
          ShuffleScriptFor(DeckForDeal(4, {{4, {S(Eight), D(Nine), C(Jack), S(Seven)}}})));
  // Seat 4's seven of spades makes Ann take four: eight cards in her fan, the last four after
  // the seven has landed.
  ASSERT_EQ(FanCount(s.after, 1), 8);
  const Movement* seven = MovementOf(s, {TableThing::kPileTop});
  ASSERT_NE(seven, nullptr);
  int penalties = 0;
  for (const Movement& m : s.moves) {
    if (m.startMs >= seven->startMs + seven->durationMs && m.place.thing == TableThing::kFanCard) {
      ++penalties;
      EXPECT_EQ(m.place.seat, 1);
    }
  }
  EXPECT_EQ(penalties, 4);
  EXPECT_LE(MotionEndMs(s.moves), 600);
}

TEST(TableMotion, NothingMovesWhereNoRoundIsOnTheTable) {
  struct Case {
    const char* what;
    Scene scene;
    bool changed;  // whether the table looks different after it
  };
  GameState over = ThreeSeatsAnnToMove();
  over.RoundActive = 0;
  over.GameOver = 1;
  const Case cases[] = {
      {"idle screen to idle screen", Act(GameState{}, TableInput::ClickAt(600, 300)), false},
      {"a card Ann cannot lay", Human(ThreeSeatsAnnToMove(), Move::OnFan(1)), false},
      {"the settled game's table cleared", Act(over, TableInput::ClickAt(600, 300)), true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.scene.moves.empty()) << c.what;
    EXPECT_EQ(c.scene.before.pictures != c.scene.after.pictures, c.changed) << c.what;
  }
}

TEST(TableMotion, EasingStartsAndEndsAtRestAndIsHalfwayMidway) {
  EXPECT_EQ(EasedProgress(0.0), 0.0);
  EXPECT_EQ(EasedProgress(1.0), 1.0);
  EXPECT_DOUBLE_EQ(EasedProgress(0.5), 0.5);
  EXPECT_LT(EasedProgress(0.1), 0.1) << "slow from rest";
  EXPECT_GT(EasedProgress(0.9), 0.9) << "slow to rest";
  double last = 0;
  for (int i = 1; i <= 100; ++i) {
    const double e = EasedProgress(i / 100.0);
    EXPECT_GT(e, last) << i;
    last = e;
  }
  EXPECT_EQ(EasedProgress(-1.0), 0.0);
  EXPECT_EQ(EasedProgress(2.0), 1.0);
}

bool Covers(const std::vector<Rect>& areas, const Rect& r) {
  return std::any_of(areas.begin(), areas.end(), [&](const Rect& a) {
    return a.Left <= r.Left && a.Top <= r.Top && a.Right >= r.Right && a.Bottom >= r.Bottom;
  });
}

TEST(TableMotion, AFramesAreasAreWhereAMovingPictureWasAndIsNowAndNothingElse) {
  const Scene s = Human(ThreeSeatsAnnToMove(), Move::Play(2));
  const Movement* played = MovementOf(s, {TableThing::kPileTop});
  ASSERT_NE(played, nullptr);
  const int t0 = 40;
  const int t1 = 56;
  const std::vector<Rect> areas = MotionFrameAreas(s.moves, t0, t1);
  for (const int t : {t0, t1}) {
    const Point at = PlaceAt(*played, t).at;
    EXPECT_TRUE(Covers(areas, {at.x, at.y, at.x + 71, at.y + 96})) << t;
  }
  // The marker's next spot waits for the card, and the top seat's fan has no part in the play.
  for (const Rect& a : areas) {
    for (const Rect& still : {Rect{83, 204, 115, 236}, Rect{169, 40, 282, 136}}) {
      EXPECT_FALSE(a.Left < still.Right && still.Left < a.Right && a.Top < still.Bottom &&
                   still.Top < a.Bottom)
          << a.Left << "," << a.Top;
    }
  }
  EXPECT_TRUE(MotionFrameAreas(s.moves, t1, t1).empty());
  const int end = MotionEndMs(s.moves);
  EXPECT_TRUE(MotionFrameAreas(s.moves, end, end + 100).empty()) << "after the end all is still";
  // The first frame takes in every movement's start and end.
  const std::vector<Rect> first = MotionFrameAreas(s.moves, -1, 0);
  EXPECT_TRUE(Covers(first, {209, 286, 241, 318}));
  EXPECT_TRUE(Covers(first, {83, 204, 115, 236}));
}

// A frame's areas repainted as fewer rectangles: those close together as the one bounding
// them, those far apart (a card landing across the table from the fan closing up) apart; every
// area stays covered, and what no area asked for is added only within the slack.
TEST(TableMotion, JoinedAreasJoinWhatLiesCloseAndKeepWhatLiesFarApart) {
  struct Case {
    const char* what;
    std::vector<Rect> areas;
    int slack;
    std::size_t rectangles;
  };
  const Rect card{76, 185, 147, 281};
  const Rect stepped{125, 184, 196, 280};
  const Case cases[] = {
      {"nothing", {}, 2000, 0},
      {"empty areas go", {Rect{}, Rect{5, 5, 5, 9}}, 2000, 0},
      {"one", {card}, 0, 1},
      {"one inside another", {card, Rect{80, 190, 90, 200}}, 0, 1},
      {"a fan closing up, one pixel a card",
       {{10, 156, 81, 253}, {10, 168, 81, 265}, {10, 180, 81, 277}},
       2000,
       1},
      {"a card's step beside the fan",
       {{10, 156, 81, 253}, {10, 180, 81, 277}, card, stepped},
       8000,
       1},
      {"the same with no slack: only what adds no pixel joins",
       {{10, 156, 81, 253}, {10, 180, 81, 277}, card, stepped},
       0,
       3},
      {"across the table", {{10, 156, 81, 253}, {600, 300, 671, 396}}, 8000, 2},
  };
  for (const Case& c : cases) {
    const std::vector<Rect> joined = JoinedAreas(c.areas, c.slack);
    EXPECT_EQ(joined.size(), c.rectangles) << c.what;
    for (const Rect& a : c.areas) {
      if (!a.Empty()) {
        EXPECT_TRUE(Covers(joined, a)) << c.what;
      }
    }
    // Pixels counted once however many rectangles cover them: each join adds at most the slack.
    auto pixels = [](const std::vector<Rect>& rects) {
      int count = 0;
      for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
          count += std::any_of(rects.begin(), rects.end(),
                               [&](const Rect& r) { return r.Contains(x, y); });
        }
      }
      return count;
    };
    const int asked = pixels(c.areas);
    const int painted = pixels(joined);
    const auto joins = static_cast<int>(c.areas.size() - joined.size());
    EXPECT_LE(painted, asked + c.slack * joins) << c.what;
  }
}

}  // namespace
}  // namespace vistra
