/*
 * Decides which moves are open to seat 1 from its turn flags, its hand and the top of the pile.
 * The functions change nothing, and the move tests all rest on HumanHoldsTurn, so they fail
 * outside a round.
 */
#include "engine/human_moves.h"

namespace vistra {

bool HumanHoldsTurn(const GameState& g) { return g.RoundActive && g.TurnMarker[1]; }

bool ComputerHoldsTurn(const GameState& g) { return g.RoundActive && !HumanHoldsTurn(g); }

RankCode TopRank(const GameState& g) { return DecodeCard(TopCard(g)).rank; }

bool MayPlay(const GameState& g, RankCode topRank) {
  return HumanHoldsTurn(g) &&
         HasPlayableCard(g.Hands[1], g.HandCount[1], TopCard(g), g.OrderedSuit) &&
         (!g.HasPlayed[1] || topRank == kRankSix);
}

bool MayDraw(const GameState& g, RankCode topRank) {
  return HumanHoldsTurn(g) && (!g.HasDrawn[1] || topRank == kRankSix) &&
         (!g.HasPlayed[1] || topRank != kRankQueen);
}

// A six on top blocks the pass while MayDraw stays open, so the human draws on until a card fits
// or a draw finds nothing and sets DrewNothing.
bool MayPass(const GameState& g, RankCode topRank) {
  return HumanHoldsTurn(g) && ((g.HasPlayed[1] && topRank == kRankQueen) || g.HasDrawn[1]) &&
         (topRank != kRankSix || g.DrewNothing[1]);
}

bool MayChangeSuit(const GameState& g, RankCode topRank) {
  return HumanHoldsTurn(g) && g.HasPlayed[1] && topRank == kRankQueen;
}

bool PassIsMissedTurn(const GameState& g) {
  return g.HasDrawn[1] && (!g.HasPlayed[1] || g.DrewNothing[1]);
}

}  // namespace vistra
