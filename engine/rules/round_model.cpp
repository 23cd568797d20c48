/*
 * Steps a compact copy of a round that ModelOf builds from the game state. StandardStep chooses
 * for the seat in m.turn between ModelPlay, with the card from StandardCard, and ModelDrawStep;
 * both hand the turn on through ModelPass. Everything changes the RoundModel in place and takes
 * chance only from the ModelRandom passed in, so equal models with equal seeds replay alike. The
 * steps set wentOut but do not read it, so the loop that drives them has to stop on it.
 */
#include "engine/rules/round_model.h"

#include <algorithm>
#include <utility>

#include "engine/rules/computer.h"

namespace vistra {

namespace {

constexpr CardCode kQueenOfSpades = MakeCard(kSpades, 7);
constexpr int kLoneQueenPoints = 20;
constexpr int kLoneQueenOfSpadesPoints = 40;

struct CardFacts {
  std::array<RankCode, kDeckSize + 1> rank{};
  std::array<SuitCode, kDeckSize + 1> suit{};
  std::array<int, kDeckSize + 1> choice{};
};

// Built once, on the first call, so later lookups are plain array reads. Entry 0 stands for no
// card, and an index must lie in 0..kDeckSize because nothing checks it.
const CardFacts& Facts() {
  static const CardFacts facts = [] {
    CardFacts f;
    f.rank[0] = kRankNone;
    for (CardCode c = 1; c <= kDeckSize; ++c) {
      const DecodedCard d = DecodeCard(c);
      f.rank[static_cast<std::size_t>(c)] = d.rank;
      f.suit[static_cast<std::size_t>(c)] = d.suit;
      f.choice[static_cast<std::size_t>(c)] = ChoiceValue(d.rank);
    }
    return f;
  }();
  return facts;
}

// Every card of the pile under its top goes to the stock in an order of the model's generator.
void Restock(RoundModel& m, ModelRandom& random) {
  // Writes the stock from index 0, so it may run only when the stock is empty, as both calls in
  // ModelDraw ensure. Cards come out of the set by rising code and are then shuffled from the end
  // down, each swapped with one at or below it.
  int n = 0;
  for (CardSet rest = m.pileBelow; rest != 0; rest &= rest - 1) {
    m.stock[static_cast<std::size_t>(n++)] = LowestCard(rest);
  }
  for (int i = n - 1; i > 0; --i) {
    std::swap(m.stock[static_cast<std::size_t>(i)],
              m.stock[static_cast<std::size_t>(random.Below(i + 1))]);
  }
  m.stockCount = n;
  m.pileBelow = 0;
}

bool HasPlayable(const RoundModel& m, int seat) {
  return (m.hands[static_cast<std::size_t>(seat)] & PlayableSet(m.top, m.ordered)) != 0;
}

// The six or seven of the required suit, when the hand holds another card of that suit.
CardSet RankInSuit(CardSet suitCards, RankCode rank) {
  // The rank alone is not enough: with only the six in the suit the result is 0, since no second
  // card of that suit would be left to follow it.
  static const CardSet kSixes = RankSet(kRankSix);
  static const CardSet kSevens = RankSet(kRankSeven);
  const CardSet wanted = suitCards & (rank == kRankSix ? kSixes : kSevens);
  return wanted != 0 && (suitCards & ~wanted) != 0 ? wanted : 0;
}

}  // namespace

RankCode RankOf(CardCode c) { return Facts().rank[static_cast<std::size_t>(c)]; }
SuitCode SuitOf(CardCode c) { return Facts().suit[static_cast<std::size_t>(c)]; }

RoundModel ModelOf(const GameState& g) {
  RoundModel m;
  m.players = g.PlayerCount;
  for (int s = 1; s <= kMaxSeats; ++s) {
    m.hands[static_cast<std::size_t>(s)] = SetOf(g.Hands[s], g.HandCount[s]);
  }
  m.stockCount = std::clamp(g.DeckCount, 0, kDeckSize);
  for (int i = 0; i < m.stockCount; ++i) m.stock[static_cast<std::size_t>(i)] = g.Deck[i + 1];
  // The count less one leaves out the top card, which is kept apart in m.top and must not be
  // restocked.
  m.pileBelow = g.DiscardCount > 1 ? SetOf(g.Discard, g.DiscardCount - 1) : 0;
  m.top = TopCard(g);
  m.ordered = g.OrderedSuit;
  m.turn = CurrentSeat(g.TurnMarker);
  if (m.turn != 0) {
    m.hasDrawn = g.HasDrawn[m.turn] != 0;
    m.hasPlayed = g.HasPlayed[m.turn] != 0;
    m.drewNothing = g.DrewNothing[m.turn] != 0;
  }
  return m;
}

int ModelDraw(RoundModel& m, int seat, int n, ModelRandom& random) {
  int taken = 0;
  for (int k = 0; k < n; ++k) {
    // Needed although the loop's end restocks too: a stock that ran out while the pile held only
    // its top stays empty until later plays put cards under that top.
    if (m.stockCount == 0 && m.pileBelow != 0) Restock(m, random);
    if (m.stockCount == 0) break;
    m.hands[static_cast<std::size_t>(seat)] |=
        CardBit(m.stock[static_cast<std::size_t>(--m.stockCount)]);
    ++taken;
    if (m.stockCount == 0 && m.pileBelow != 0) Restock(m, random);
  }
  return taken;
}

void ModelPass(RoundModel& m) {
  m.hasDrawn = m.hasPlayed = m.drewNothing = false;
  m.turn = m.turn >= m.players ? 1 : m.turn + 1;
}

void ModelPlay(RoundModel& m, CardCode card, SuitCode suit, ModelRandom& random) {
  // The seat is kept because the passes below move m.turn, and the test for going out must look at
  // the seat that played.
  const int s = m.turn;
  CardSet& hand = m.hands[static_cast<std::size_t>(s)];
  hand &= ~CardBit(card);
  // The old top joins the pile before m.top is overwritten, or that card would be lost.
  m.pileBelow |= CardBit(m.top);
  m.top = card;
  m.hasPlayed = true;
  m.drewNothing = false;
  const RankCode rank = RankOf(card);
  // The human keeps the turn after its queen only to choose the suit: the same as choosing now.
  if (rank == kRankQueen && hand != 0) m.ordered = suit != 0 ? suit : StandardSuit(hand);
  // A six keeps the turn with its seat. With three players, a seven from seat 1 passes to seat 2,
  // which draws 2 cards, or 4 for spades, and passes to seat 3. With two players an ace passes
  // twice and returns to its player.
  if (rank != kRankSix) ModelPass(m);
  if (rank == kRankSeven) {
    ModelDraw(m, m.turn, SuitOf(card) == kSpades ? 4 : 2, random);
    ModelPass(m);
  }
  if (rank == kRankAce) ModelPass(m);
  if (rank != kRankQueen) m.ordered = 0;
  // A six laid as the last card does not end the round, since its seat stays on turn and still has
  // to cover it.
  if (m.hands[static_cast<std::size_t>(s)] == 0 && rank != kRankSix) m.wentOut = s;
}

void ModelDrawStep(RoundModel& m, ModelRandom& random) {
  // hasPlayed tells a six this seat has just laid from one left by another seat, because ModelPass
  // clears the flag.
  const bool coveringOwnSix = RankOf(m.top) == kRankSix && m.hasPlayed;
  const int taken = ModelDraw(m, m.turn, 1, random);
  // Any card drawn over the own six keeps the turn, playable or not, so the next step tries again;
  // only a draw of nothing falls through to the pass.
  if (coveringOwnSix && taken > 0) return;
  if (!coveringOwnSix) m.hasDrawn = true;
  if (taken == 0) m.drewNothing = true;
  if (taken == 0 || !HasPlayable(m, m.turn)) ModelPass(m);
}

void StandardStep(RoundModel& m, ModelRandom& random) {
  const CardSet hand = m.hands[static_cast<std::size_t>(m.turn)];
  if ((hand & PlayableSet(m.top, m.ordered)) != 0) {
    ModelPlay(m, StandardCard(hand, m.top, m.ordered), 0, random);
  } else {
    ModelDrawStep(m, random);
  }
}

// Tries a six, then a seven, of the required suit, then the playable card with the highest choice
// value. Returns 0 when nothing is playable.
CardCode StandardCard(CardSet hand, CardCode top, SuitCode ordered) {
  const CardSet playable = hand & PlayableSet(top, ordered);
  const CardSet suitCards = hand & SuitSet(RequiredMatch(top, ordered).suit);
  if (const CardSet six = RankInSuit(suitCards, kRankSix)) return LowestCard(six);
  if (const CardSet seven = RankInSuit(suitCards, kRankSeven)) return LowestCard(seven);
  const CardFacts& f = Facts();
  CardCode best = 0;
  for (CardSet rest = playable; rest != 0; rest &= rest - 1) {
    const CardCode c = LowestCard(rest);
    if (best == 0 || f.choice[static_cast<std::size_t>(c)] > f.choice[static_cast<std::size_t>(best)])
      best = c;
  }
  return best;
}

SuitCode StandardSuit(CardSet hand) {
  std::array<int, kSuitCount + 1> sums{};
  const CardFacts& f = Facts();
  for (CardSet rest = hand; rest != 0; rest &= rest - 1) {
    const CardCode c = LowestCard(rest);
    sums[static_cast<std::size_t>(f.suit[static_cast<std::size_t>(c)])] +=
        f.rank[static_cast<std::size_t>(c)];
  }
  // Strict comparison keeps the earlier suit on equal sums, and an empty hand gives spades.
  SuitCode best = kSpades;
  for (SuitCode s = kClubs; s <= kHearts; ++s) {
    if (sums[static_cast<std::size_t>(s)] > sums[static_cast<std::size_t>(best)]) best = s;
  }
  return best;
}

int ModelHandPoints(CardSet hand, CardCode top) {
  const int n = CardCount(hand);
  if (n == 0) {
    if (RankOf(top) != kRankQueen) return 0;
    return top == kQueenOfSpades ? -kLoneQueenOfSpadesPoints : -kLoneQueenPoints;
  }
  const CardCode first = LowestCard(hand);
  // A queen has its special price only when alone; beside other cards it adds just its rank to the
  // sum.
  if (n == 1 && RankOf(first) == kRankQueen) {
    return first == kQueenOfSpades ? kLoneQueenOfSpadesPoints : kLoneQueenPoints;
  }
  int sum = 0;
  for (CardSet rest = hand; rest != 0; rest &= rest - 1) sum += RankOf(LowestCard(rest));
  return sum;
}

}  // namespace vistra
