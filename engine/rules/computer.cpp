#include "engine/rules/computer.h"

#include "engine/rules/human_moves.h"
#include "engine/rules/round.h"
#include "engine/rules/strong_player.h"
#include "engine/rules/table_memory.h"

namespace vistra {

int ChoiceValue(RankCode rank) { return rank == kRankQueen ? -1 : rank; }

namespace {

// A strong seat's step is of the Parts' computer's kinds: a play, or one drawn card followed,
// when the seat does not mean to play, by giving up the turn with the skip line. Its freedom is
// only in when it draws and passes: it may take its turn's one draw though a card fits, and give
// up the turn after that draw though a card fits. Over its own six it plays when a card fits and
// else draws, as the Parts' seat does.
void StrongComputerTurn(GameTable& t, int s) {
  GameState& g = t.state;
  CardArray& hand = g.Hands[s];
  const SeatView v = ViewOf(g, t.sheet, t.memory, s);
  const StrongChoice choice = ChooseStrongStep(v, ComputerStepRules(v));
  if (choice.step.kind == StepKind::Play) {
    // The card goes to the end of the hand, as the Parts' choice leaves it; a queen's suit
    // waits for PlayCard.
    PlayedFrom from;
    for (int i = 1; i <= g.HandCount[s]; ++i) {
      if (hand[i] != choice.step.card) continue;
      MoveCardToEnd(hand, g.HandCount[s], i);
      from.position = i;
      break;
    }
    t.chosenSuit = choice.step.suit;
    PlayCard(t, from);
    return;
  }
  const bool coveringOwnSix = DecodeCard(TopCard(g)).rank == kRankSix && g.HasPlayed[s];
  const int taken = DrawCards(t, s, 1);
  if (coveringOwnSix && taken > 0) return;
  if (!coveringOwnSix) g.HasDrawn[s] = 1;
  if (taken == 0) g.DrewNothing[s] = 1;
  bool pass = taken == 0 || !HasPlayableCard(hand, g.HandCount[s], TopCard(g), g.OrderedSuit);
  if (!pass && !coveringOwnSix) {
    // With the drawn card in view: lay a card in the next step, or give up the turn now.
    StepRules after;
    after.play = after.pass = true;
    pass = ChooseStrongStep(ViewOf(g, t.sheet, t.memory, s), after).step.kind == StepKind::Pass;
  }
  if (pass) {
    t.view.LogMove(s, -1, -1);
    PassTurn(t);
  }
}

}  // namespace

void ComputerTurn(GameTable& t) {
  GameState& g = t.state;
  const int s = CurrentSeat(g.TurnMarker);
  if (!g.RoundActive || s < 2) return;  // no computer step outside a round or in the human's turn
  if (t.ways[static_cast<std::size_t>(s)] == ComputerWay::Strong) {
    StrongComputerTurn(t, s);
    return;
  }
  CardArray& hand = g.Hands[s];
  if (HasPlayableCard(hand, g.HandCount[s], TopCard(g), g.OrderedSuit)) {
    const PlayedFrom from = ChooseComputerCard(g, hand, g.HandCount[s]);
    // What the Parts' choice lays tells every seat which higher cards the hand lacks.
    SawPartsPlay(t.memory, s, hand[g.HandCount[s]], TopCard(g), g.OrderedSuit);
    PlayCard(t, from);
    return;
  }
  // The Parts' computer draws only when nothing fits, and every seat sees it draw.
  const CardSet fits = PlayableSet(TopCard(g), g.OrderedSuit);
  SawPartsDraw(t.memory, s, fits);
  const bool coveringOwnSix = DecodeCard(TopCard(g)).rank == kRankSix && g.HasPlayed[s];
  const int taken = DrawCards(t, s, 1);
  const bool helps = HasPlayableCard(hand, g.HandCount[s], TopCard(g), g.OrderedSuit);
  if (taken > 0) SawPartsDrawn(t.memory, s, fits, helps);
  // A draw that found no card at all ends the turn, own six or not: nothing else could change.
  if (coveringOwnSix && taken > 0) return;
  if (!coveringOwnSix) g.HasDrawn[s] = 1;
  if (taken == 0) g.DrewNothing[s] = 1;
  if (taken == 0 || !helps) {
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

SuitCode ComputerOrderedSuit(GameTable& t, int s) {
  const GameState& g = t.state;
  if (t.ways[static_cast<std::size_t>(s)] != ComputerWay::Strong)
    return ChooseOrderedSuit(g.Hands[s], g.HandCount[s]);
  const SuitCode chosen = t.chosenSuit;
  t.chosenSuit = 0;
  // A queen laid by the deal was chosen by nobody: the suit is weighed now.
  return chosen != 0 ? chosen : ChooseStrongSuit(ViewOf(g, t.sheet, t.memory, s));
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
