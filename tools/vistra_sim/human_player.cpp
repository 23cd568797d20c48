#include "tools/vistra_sim/human_player.h"

#include <algorithm>
#include <vector>

#include "engine/computer.h"
#include "engine/human_moves.h"
#include "engine/table_clicks.h"

namespace vistra::sim {

namespace {

// Well inside an area whose left and top edges do not belong to it.
Point Inside(const Rect& r, ToolRandom& random) {
  return Point{random.Between(r.Left + 1, r.Right - 1), random.Between(r.Top + 1, r.Bottom - 1)};
}

Point ClampToClient(Point p) {
  return Point{std::clamp(p.x, 0, kClientWidth - 1), std::clamp(p.y, 0, kClientHeight - 1)};
}

// The columns that hit card i of the fan: its strip and the pixel where the next card begins,
// or the whole face of the last card.
struct Columns {
  int from = 0;
  int to = -1;
};

Columns CardColumns(const GameState& g, int i) {
  const int from = FanCardOrigin(g, 1, i).x;
  const int to = i < g.HandCount[1] ? FanCardOrigin(g, 1, i + 1).x : from + kCardWidth - 1;
  return Columns{from, to};
}

// The part of a card's columns inside the window; a long fan runs off its left edge.
Columns ReachableColumns(const GameState& g, int i) {
  const Columns c = CardColumns(g, i);
  Columns in{std::max(c.from, 0), std::min(c.to, kClientWidth - 1)};
  // The shared pixel belongs to the card before; keep only the columns that really hit card i.
  while (in.from <= in.to && FanCardAt(g, in.from) != i) ++in.from;
  while (in.from <= in.to && FanCardAt(g, in.to) != i) --in.to;
  return in;
}

std::vector<int> ReachablePlayableCards(const GameState& g) {
  std::vector<int> cards;
  for (int i = 1; i <= g.HandCount[1]; ++i) {
    if (!IsPlayable(g.Hands[1][i], TopCard(g), g.OrderedSuit)) continue;
    const Columns c = ReachableColumns(g, i);
    if (c.from <= c.to) cards.push_back(i);
  }
  return cards;
}

Point CardPoint(const GameState& g, int i, ToolRandom& random) {
  const Columns c = ReachableColumns(g, i);
  const Rect hand = AreaRect(g, 1, true);
  return Point{random.Between(c.from, c.to), random.Between(hand.Top, hand.Bottom - 1)};
}

Point OnEdge(const Rect& r, ToolRandom& random) {
  if (random.OneIn(2))
    return Point{random.OneIn(2) ? r.Left : r.Right, random.Between(r.Top, r.Bottom)};
  return Point{random.Between(r.Left, r.Right), random.OneIn(2) ? r.Top : r.Bottom};
}

// The first and last column of a card and the column just past it, on a row of the hand.
Point OnCardEdge(const GameState& g, ToolRandom& random) {
  const Rect hand = AreaRect(g, 1, true);
  if (g.HandCount[1] == 0) return OnEdge(hand, random);
  const Columns c = CardColumns(g, random.Between(1, g.HandCount[1]));
  const int pick = random.Between(0, 2);
  const int x = pick == 0 ? c.from : pick == 1 ? c.to : c.to + 1;
  return Point{x, random.Between(hand.Top, hand.Bottom)};
}

}  // namespace

Point BotClick(const GameState& g, ToolRandom& random) {
  const Point pass = Inside(TurnMarkerSpot(1), random);

  // After its own queen the human may only change the suit and pass.
  if (MayChangeSuit(g)) {
    const SuitCode wanted = ChooseOrderedSuit(g.Hands[1], g.HandCount[1]);
    if (g.OrderedSuit != wanted) return Inside(kSuitIconRect, random);
    return pass;
  }

  const std::vector<int> playable = ReachablePlayableCards(g);
  // A draw that found nothing would find nothing again.
  const bool mayDraw = MayDraw(g) && !g.DrewNothing[1];
  // Now and then draw first, or pass after the draw, although a card could be played.
  const bool holdBack = TopRank(g) != kRankSix && random.OneIn(10);
  if (MayPlay(g) && !playable.empty() && !holdBack) {
    return CardPoint(g,
                     playable[static_cast<std::size_t>(
                         random.Between(0, static_cast<int>(playable.size()) - 1))],
                     random);
  }
  if (mayDraw) return Inside(kStockCardRect, random);
  return pass;
}

Point AnyPoint(ToolRandom& random) {
  return Point{random.Between(0, kClientWidth - 1), random.Between(0, kClientHeight - 1)};
}

Point EdgePoint(const GameState& g, ToolRandom& random) {
  switch (random.Between(0, 4)) {
    case 0: return ClampToClient(OnEdge(AreaRect(g, 1, true), random));
    case 1: return ClampToClient(OnCardEdge(g, random));
    case 2: return ClampToClient(OnEdge(kStockCardRect, random));
    case 3: return ClampToClient(OnEdge(TurnMarkerSpot(1), random));
    default: return ClampToClient(OnEdge(kSuitIconRect, random));
  }
}

Point HumanTurnClick(const GameState& g, HumanMode mode, ToolRandom& random) {
  if (mode == HumanMode::Random && random.OneIn(2))
    return random.OneIn(2) ? AnyPoint(random) : EdgePoint(g, random);
  return BotClick(g, random);
}

Point OtherClick(const GameState& g, HumanMode mode, ToolRandom& random) {
  if (mode == HumanMode::Random && random.OneIn(2)) return EdgePoint(g, random);
  return AnyPoint(random);
}

}  // namespace vistra::sim
