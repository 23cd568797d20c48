#include "engine/rules/computer.h"

#include "engine/rules/human_moves.h"
#include "engine/rules/round.h"

namespace vistra {

int ChoiceValue(RankCode rank) { return rank == kRankQueen ? -1 : rank; }

void ComputerTurn(GameTable& t) {
  GameState& g = t.state;
  const int s = CurrentSeat(g.TurnMarker);
  if (!g.RoundActive || s < 2) return;  // no computer step outside a round or in the human's turn
  CardArray& hand = g.Hands[s];
  if (HasPlayableCard(hand, g.HandCount[s], TopCard(g), g.OrderedSuit)) {
    PlayCard(t, ChooseComputerCard(g, hand, g.HandCount[s]));
    return;
  }
  const bool coveringOwnSix = DecodeCard(TopCard(g)).rank == kRankSix && g.HasPlayed[s];
  const int taken = DrawCards(t, s, 1);
  // A draw that found no card at all ends the turn, own six or not: nothing else could change.
  if (coveringOwnSix && taken > 0) return;
  if (!coveringOwnSix) g.HasDrawn[s] = 1;
  if (taken == 0) g.DrewNothing[s] = 1;
  if (taken == 0 || !HasPlayableCard(hand, g.HandCount[s], TopCard(g), g.OrderedSuit)) {
    t.view.LogMove(s, -1, -1);
    PassTurn(t);
  }
}

namespace {

// The position of the six or seven of the required suit when another card of that suit is held,
// else 0.
int RankInSuitPosition(const GameState& g, const CardArray& hand, int handCount, RankCode rank) {
  const SuitCode suit = RequiredMatch(TopCard(g), g.OrderedSuit).suit;
  int found = 0;
  bool otherOfSuit = false;
  for (int i = 1; i <= handCount; ++i) {
    const DecodedCard d = DecodeCard(hand[i]);
    if (d.suit != suit) continue;
    if (d.rank == rank) {
      found = i;
    } else {
      otherOfSuit = true;
    }
    if (found != 0 && otherOfSuit) return found;
  }
  return 0;
}

}  // namespace

PlayedFrom ChooseComputerCard(const GameState& g, CardArray& hand, int handCount) {
  for (const RankCode rank : {kRankSix, kRankSeven}) {
    if (const int p = RankInSuitPosition(g, hand, handCount, rank); p != 0) {
      MoveCardToEnd(hand, handCount, p);
      return PlayedFrom{p, false};
    }
  }
  const CardCode top = TopCard(g);
  int best = 0;
  int bestValue = 0;
  for (int i = 1; i <= handCount; ++i) {
    if (!IsPlayable(hand[i], top, g.OrderedSuit)) continue;
    const int value = ChoiceValue(DecodeCard(hand[i]).rank);
    if (best == 0 || value > bestValue) {
      best = i;
      bestValue = value;
    }
  }
  if (best == 0) return PlayedFrom{};
  std::swap(hand[best], hand[handCount]);
  return PlayedFrom{best, true};
}

bool PreferRankInSuit(const GameState& g, CardArray& hand, int handCount, RankCode rank) {
  const int found = RankInSuitPosition(g, hand, handCount, rank);
  if (found != 0) MoveCardToEnd(hand, handCount, found);
  return found != 0;
}

SuitCode ChooseOrderedSuit(const CardArray& hand, int handCount) {
  std::array<int, kSuitCount + 1> sums{};
  for (int i = 1; i <= handCount; ++i) {
    const DecodedCard d = DecodeCard(hand[i]);
    sums[d.suit] += d.rank;
  }
  SuitCode best = kSpades;
  for (SuitCode s = kClubs; s <= kHearts; ++s) {
    if (sums[s] > sums[best]) best = s;
  }
  return best;
}

bool OnTurnTimer(GameTable& t) {
  if (!ComputerHoldsTurn(t.state)) {
    t.pacing.StopTurnTimer();
    return false;
  }
  ComputerTurn(t);
  return true;
}

void ArmTurnTimer(GameTable& t) {
  const PacingSettings pacing = t.pacing.Pacing();
  if (pacing.automatic) t.pacing.StartTurnTimer(pacing.delayMs);
}

}  // namespace vistra
