/*
 * Decides which moves are open now, reading the state and changing nothing. MoveAllowed answers
 * for a named move: kinds of the human's own turn go to the May functions, felt kinds to FeltMove,
 * which derives the one move a click makes. The two groups never overlap, since FeltMove returns
 * nothing while seat 1 holds the turn.
 */
#include "engine/rules/human_moves.h"

#include "engine/rules/game_table.h"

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

// HasPlayed[1] with a queen on top means the queen is the human's own, so no draw is needed. A six
// on top blocks the pass even after a draw, unless DrewNothing[1] shows that no card was left to
// draw.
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

bool InHand(const GameState& g, int j) { return j >= 1 && j <= g.HandCount[1]; }

bool CardPlayable(const GameState& g, int j) {
  return IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit);
}

TableSituation SituationOf(const GameTable& t) {
  return TableSituation{t.state, t.sheet.Visible, t.pacing.Pacing().manual};
}

std::optional<Move> FeltMove(const TableSituation& s) {
  const GameState& g = s.state;
  if (HumanHoldsTurn(g)) return std::nullopt;
  if (!g.RoundActive && s.sheetVisible && !g.GameOver) return Move::Of(MoveKind::Deal);
  if (g.GameOver) return Move::Of(MoveKind::ClearTable);
  if (ComputerHoldsTurn(g) && s.manualPacing) return Move::Of(MoveKind::ComputerStep);
  return std::nullopt;
}

bool MoveAllowed(const TableSituation& s, Move m) {
  const GameState& g = s.state;
  switch (m.kind) {
    // InHand has to come first, because CardPlayable indexes the hand without a bound of its own.
    case MoveKind::PlayCard: return MayPlay(g) && InHand(g, m.j) && CardPlayable(g, m.j);
    case MoveKind::FanNoPlay:
      return MayPlay(g) && (m.j == 0 || (InHand(g, m.j) && !CardPlayable(g, m.j)));
    case MoveKind::Draw: return MayDraw(g);
    case MoveKind::Pass: return MayPass(g);
    case MoveKind::NextSuit: return MayChangeSuit(g);
    case MoveKind::Deal:
    case MoveKind::ClearTable:
    // The whole move is compared, so a felt move with a j other than 0 is refused.
    case MoveKind::ComputerStep: return FeltMove(s) == m;
  }
  return false;
}

}  // namespace vistra
