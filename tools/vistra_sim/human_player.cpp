#include "tools/vistra_sim/human_player.h"

#include <algorithm>
#include <vector>

#include "engine/rules/advice.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/human_moves.h"

namespace vistra::sim {

namespace {

Point ClampToClient(Point p) {
  return Point{std::clamp(p.x, 0, kClientWidth - 1), std::clamp(p.y, 0, kClientHeight - 1)};
}

// The playable cards a click can reach; the first cards of a very long fan lie off the window.
std::vector<int> ReachablePlayableCards(const GameState& g) {
  std::vector<int> cards;
  for (int i = 1; i <= g.HandCount[1]; ++i) {
    if (!IsPlayable(g.Hands[1][i], TopCard(g), g.OrderedSuit)) continue;
    if (ClickPointFor(g, Move::Play(i))) cards.push_back(i);
  }
  return cards;
}

// The first or last column (row) of the area, or the one just outside it.
int EdgeOf(int first, int last, ToolRandom& random) {
  switch (random.Between(0, 3)) {
    case 0: return first - 1;
    case 1: return first;
    case 2: return last;
    default: return last + 1;
  }
}

// A point on an edge of the area (its first or last column or row), or just outside it.
Point OnEdge(const Rect& a, ToolRandom& random) {
  const int right = a.Right - 1;
  const int bottom = a.Bottom - 1;
  if (random.OneIn(2)) return Point{EdgeOf(a.Left, right, random), random.Between(a.Top, bottom)};
  return Point{random.Between(a.Left, right), EdgeOf(a.Top, bottom, random)};
}

}  // namespace

Move BotMove(const GameState& g, ToolRandom& random) {
  const Move pass = Move::Of(MoveKind::Pass);

  // After its own queen the human may only change the suit and pass.
  if (MayChangeSuit(g)) {
    const SuitCode wanted = ChooseOrderedSuit(g.Hands[1], g.HandCount[1]);
    return g.OrderedSuit != wanted ? Move::Of(MoveKind::NextSuit) : pass;
  }

  const std::vector<int> playable = ReachablePlayableCards(g);
  // A draw that found nothing would find nothing again.
  const bool mayDraw = MayDraw(g) && !g.DrewNothing[1];
  // Now and then draw first, or pass after the draw, although a card could be played.
  const bool holdBack = TopRank(g) != kRankSix && random.OneIn(10);
  if (MayPlay(g) && !playable.empty() && !holdBack) {
    return Move::Play(playable[static_cast<std::size_t>(
        random.Between(0, static_cast<int>(playable.size()) - 1))]);
  }
  if (mayDraw) return Move::Of(MoveKind::Draw);
  return pass;
}

Move StandardMove(const GameState& g) {
  if (MayChangeSuit(g)) {
    const SuitCode wanted = ChooseOrderedSuit(g.Hands[1], g.HandCount[1]);
    return Move::Of(g.OrderedSuit != wanted ? MoveKind::NextSuit : MoveKind::Pass);
  }
  const std::vector<int> playable = ReachablePlayableCards(g);
  if (MayPlay(g) && !playable.empty()) {
    // The Parts' choice among the cards a click can reach, made on a copy of the fan.
    CardArray reach{};
    for (std::size_t i = 0; i < playable.size(); ++i) reach[i + 1] = g.Hands[1][playable[i]];
    const int n = static_cast<int>(playable.size());
    ChooseComputerCard(g, reach, n);
    for (const int j : playable) {
      if (g.Hands[1][j] == reach[static_cast<std::size_t>(n)]) return Move::Play(j);
    }
  }
  if (MayDraw(g) && !g.DrewNothing[1]) return Move::Of(MoveKind::Draw);
  return Move::Of(MoveKind::Pass);
}

Point WayClick(const GameTable& t, HumanMode mode) {
  const GameState& g = t.state;
  if (mode == HumanMode::Hint) {
    const std::optional<HumanAdvice> advice = AdviseHuman(g, t.sheet, t.memory);
    if (advice) {
      if (const std::optional<Point> at = ClickPointFor(g, advice->move)) return *at;
    }
  }
  return ClickPointFor(g, StandardMove(g)).value_or(Point{});
}

Point BotClick(const GameState& g, ToolRandom& random) {
  // Every move the bot picks has a point: the cards it may pick are those within reach.
  return ClickPointFor(g, BotMove(g, random)).value_or(Point{});
}

Point AnyPoint(ToolRandom& random) {
  return Point{random.Between(0, kClientWidth - 1), random.Between(0, kClientHeight - 1)};
}

Point EdgePoint(const GameState& g, ToolRandom& random) {
  const int n = g.HandCount[1];
  switch (random.Between(0, 4)) {
    case 0: return ClampToClient(OnEdge(HandHitArea(g), random));
    case 1:
      return ClampToClient(
          OnEdge(n == 0 ? HandHitArea(g) : FanCardHitArea(g, random.Between(1, n)), random));
    case 2: return ClampToClient(OnEdge(StockHitArea(), random));
    case 3: return ClampToClient(OnEdge(MarkerHitArea(), random));
    default: return ClampToClient(OnEdge(SuitIconHitArea(g), random));
  }
}

Point HumanTurnClick(const GameState& g, HumanMode mode, ToolRandom& random) {
  if (mode == HumanMode::Random && random.OneIn(2))
    return random.OneIn(2) ? AnyPoint(random) : EdgePoint(g, random);
  return BotClick(g, random);
}

Point OtherClick(const TableSituation& s, HumanMode mode, ToolRandom& random) {
  if (mode == HumanMode::Random)
    return random.OneIn(2) ? EdgePoint(s.state, random) : AnyPoint(random);
  const std::optional<Move> felt = FeltMove(s);
  if (felt) return ClickPointFor(s.state, *felt).value_or(Point{});
  return AnyPoint(random);
}

}  // namespace vistra::sim
