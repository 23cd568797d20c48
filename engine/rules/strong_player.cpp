#include "engine/rules/strong_player.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/round_model.h"
#include "engine/rules/scoring.h"

namespace vistra {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// An imagined round that has not ended after this many steps is scored as it stands.
constexpr int kMostSteps = 400;
// How far apart two totals must be for one seat's chances to be e times the other's, while no
// total has passed 100.
constexpr double kStandingScale = 20.0;

std::uint64_t ViewSeed(const SeatView& v) {
  std::uint64_t h = 0x5EED5EEDull;
  h = MixHash(h, static_cast<std::uint64_t>(v.seat));
  h = MixHash(h, static_cast<std::uint64_t>(v.players));
  h = MixHash(h, v.hand);
  h = MixHash(h, v.pileBelow);
  h = MixHash(h, static_cast<std::uint64_t>(v.top));
  h = MixHash(h, static_cast<std::uint64_t>(v.ordered));
  for (int s = 1; s <= kMaxSeats; ++s) {
    h = MixHash(h, static_cast<std::uint64_t>(v.handCount[At(s)]));
    h = MixHash(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.totals[At(s)]) + 1000));
  }
  h = MixHash(h, static_cast<std::uint64_t>(v.stockCount));
  h = MixHash(h, static_cast<std::uint64_t>(v.turn));
  h = MixHash(h, (v.hasDrawn ? 1u : 0u) | (v.hasPlayed ? 2u : 0u) | (v.drewNothing ? 4u : 0u));
  return h;
}

// A group of another seat's hand in one imagined deal: its places still free, the cards it may
// hold by what all have seen, and the cards it came from.
struct Slot {
  int seat = 0;
  int free = 0;
  CardSet may = 0;
  CardSet from = 0;
};

constexpr int kMostSlots = kMaxSeats * SeatMemory::kMostGroups;
using Slots = std::array<Slot, kMostSlots>;

// The groups of seat s as remembered, or the whole hand as one group of unknown cards when the
// memory does not account for every card (a game taken up in the middle, say).
int AddSlots(const SeatView& v, int s, CardSet unseen, Slots& slots, int n) {
  const SeatMemory& seen = v.memory.seats[At(s)];
  if (seen.Cards() != v.handCount[At(s)]) {
    slots[At(n)] = Slot{s, v.handCount[At(s)], unseen, kWholeDeck};
    return n + 1;
  }
  for (int i = 0; i < seen.groupCount; ++i) {
    const HandGroup& g = seen.groups[At(i)];
    slots[At(n++)] = Slot{s, g.count, unseen & g.from & ~g.avoid, g.from};
  }
  return n;
}

// Takes one card of `among` out of the pool, at random; the pool must hold one.
CardCode TakeRandom(CardSet& pool, CardSet among, ModelRandom& random) {
  CardSet rest = pool & among;
  for (int k = random.Below(CardCount(rest)); k > 0; --k) rest &= rest - 1;
  const CardCode c = LowestCard(rest);
  pool &= ~CardBit(c);
  return c;
}

void Shuffle(RoundModel& m, ModelRandom& random) {
  for (int i = m.stockCount - 1; i > 0; --i) {
    std::swap(m.stock[At(i)], m.stock[At(random.Below(i + 1))]);
  }
}

// The cards the stock cannot hold (not among those the last restock put there) lie in the other
// hands: each goes to a group that may hold it.
void PlaceOutsideStock(const SeatView& v, CardSet& pool, Slots& slots, int n, RoundModel& m,
                       ModelRandom& random) {
  for (CardSet must = pool & ~v.memory.stockFrom; must != 0;) {
    const CardCode c = TakeRandom(must, kWholeDeck, random);
    int free = 0;
    for (int i = 0; i < n; ++i) {
      if ((slots[At(i)].may & CardBit(c)) != 0) free += slots[At(i)].free;
    }
    if (free == 0) continue;
    for (int k = random.Below(free), i = 0; i < n; ++i) {
      Slot& slot = slots[At(i)];
      if ((slot.may & CardBit(c)) == 0) continue;
      if (k < slot.free) {
        --slot.free;
        m.hands[At(slot.seat)] |= CardBit(c);
        pool &= ~CardBit(c);
        break;
      }
      k -= slot.free;
    }
  }
}

// One deal of the cards the seat cannot see that fits what it sees and what all have seen: the
// cards the stock cannot hold go to the hands first, then every group takes cards it may hold,
// the most constrained first; the rest is the stock, in a random order.
RoundModel Imagine(const SeatView& v, ModelRandom& random) {
  RoundModel m;
  m.players = v.players;
  m.top = v.top;
  m.ordered = v.ordered;
  m.pileBelow = v.pileBelow;
  m.turn = v.turn;
  m.hasDrawn = v.hasDrawn;
  m.hasPlayed = v.hasPlayed;
  m.drewNothing = v.drewNothing;
  m.hands[At(v.seat)] = v.hand;
  CardSet pool = kWholeDeck & ~v.hand & ~v.pileBelow & ~CardBit(v.top);
  Slots slots{};
  int n = 0;
  for (int s = 1; s <= v.players; ++s) {
    if (s != v.seat) n = AddSlots(v, s, pool, slots, n);
  }
  PlaceOutsideStock(v, pool, slots, n, m, random);
  std::array<int, kMostSlots> order{};
  for (int i = 0; i < n; ++i) order[At(i)] = i;
  std::sort(order.begin(), order.begin() + n, [&](int a, int b) {
    return CardCount(slots[At(a)].may) < CardCount(slots[At(b)].may);
  });
  for (int k = 0; k < n; ++k) {
    Slot& slot = slots[At(order[At(k)])];
    for (; slot.free > 0 && pool != 0; --slot.free) {
      // What the group may hold, else (the memory asked too much) what it came from, else any.
      const CardSet among = (pool & slot.may) != 0    ? slot.may
                            : (pool & slot.from) != 0 ? slot.from
                                                      : kWholeDeck;
      m.hands[At(slot.seat)] |= CardBit(TakeRandom(pool, among, random));
    }
  }
  for (CardSet rest = pool; rest != 0; rest &= rest - 1) {
    m.stock[At(m.stockCount++)] = LowestCard(rest);
  }
  Shuffle(m, random);
  return m;
}

void Apply(RoundModel& m, const StrongStep& step, int seat, ModelRandom& random) {
  switch (step.kind) {
    case StepKind::Play: ModelPlay(m, step.card, step.suit, random); break;
    case StepKind::Draw:
      ModelDrawStep(m, random);
      if (step.thenPass && m.turn == seat) ModelPass(m);
      break;
    case StepKind::Pass:
      if (step.suit != 0) m.ordered = step.suit;
      ModelPass(m);
      break;
  }
}

struct Outcome {
  double value = 0;
  int points = 0;
};

// Where the round leaves the seat: its points, the totals they make (exactly 100 starts again
// from 0), and its standing: 1 or 0 when a total passes 100 and the game is decided, else its
// share of the chances, which fall off with a seat's total.
Outcome Score(const RoundModel& m, const SeatView& v) {
  std::array<int, kMaxSeats + 1> totals{};
  bool over = false;
  Outcome out;
  for (int s = 1; s <= v.players; ++s) {
    const int points = ModelHandPoints(m.hands[At(s)], m.top);
    if (s == v.seat) out.points = points;
    int t = v.totals[At(s)] + points;
    if (t == kGameOverTotal) t = 0;
    totals[At(s)] = t;
    over = over || t > kGameOverTotal;
  }
  if (over) {
    int winner = 1;
    for (int s = 2; s <= v.players; ++s) {
      if (totals[At(s)] < totals[At(winner)]) winner = s;
    }
    out.value = winner == v.seat ? 1.0 : 0.0;
    return out;
  }
  double sum = 0;
  double mine = 0;
  for (int s = 1; s <= v.players; ++s) {
    const double w = std::exp(-totals[At(s)] / kStandingScale);
    sum += w;
    if (s == v.seat) mine = w;
  }
  out.value = mine / sum;
  return out;
}

std::vector<StrongStep> Candidates(const SeatView& v, const StepRules& allowed) {
  std::vector<StrongStep> steps;
  if (allowed.orderSuit) {
    for (SuitCode s = kSpades; s <= kHearts; ++s) steps.push_back({StepKind::Pass, 0, s});
    return steps;
  }
  if (allowed.play) {
    const bool cardsLeftAfter = CardCount(v.hand) > 1;
    for (CardSet rest = v.hand & PlayableSet(v.top, v.ordered); rest != 0; rest &= rest - 1) {
      const CardCode c = LowestCard(rest);
      if (RankOf(c) == kRankQueen && cardsLeftAfter) {
        for (SuitCode s = kSpades; s <= kHearts; ++s) steps.push_back({StepKind::Play, c, s});
      } else {
        steps.push_back({StepKind::Play, c, 0});
      }
    }
  }
  if (allowed.draw) {
    steps.push_back({StepKind::Draw, 0, 0});
    if (allowed.drawThenPass) steps.push_back({StepKind::Draw, 0, 0, true});
  }
  if (allowed.pass) steps.push_back({StepKind::Pass, 0, 0});
  return steps;
}

// The imagined rounds of one decision. Every step still in is tried on the same deals, and a
// deal's restocks come out alike whichever step was taken, so the steps differ by the step only.
class Weighing {
 public:
  Weighing(const SeatView& v, const std::vector<StrongStep>& steps)
      : v_(v),
        steps_(steps),
        seed_(ViewSeed(v)),
        value_(steps.size(), 0.0),
        points_(steps.size(), 0.0),
        deals_(steps.size(), 0) {}

  void Play(int from, int to, const std::vector<int>& in) {
    for (int k = from; k < to; ++k) {
      ModelRandom dealRandom(MixHash(seed_, static_cast<std::uint64_t>(k)));
      const RoundModel deal = Imagine(v_, dealRandom);
      const std::uint64_t playSeed = dealRandom.Next();
      for (const int i : in) {
        RoundModel m = deal;
        ModelRandom random(playSeed);
        Apply(m, steps_[At(i)], v_.seat, random);
        for (int steps = 0; m.wentOut == 0 && steps < kMostSteps; ++steps) {
          StandardStep(m, random);
        }
        const Outcome o = Score(m, v_);
        value_[At(i)] += o.value;
        points_[At(i)] += o.points;
        ++deals_[At(i)];
      }
    }
  }

  double Mean(int i) const { return value_[At(i)] / std::max(1, deals_[At(i)]); }
  double Points(int i) const { return points_[At(i)] / std::max(1, deals_[At(i)]); }
  int Deals(int i) const { return deals_[At(i)]; }

 private:
  const SeatView& v_;
  const std::vector<StrongStep>& steps_;
  std::uint64_t seed_;
  std::vector<double> value_;
  std::vector<double> points_;
  std::vector<int> deals_;
};

}  // namespace

SeatView ViewOf(const GameState& g, const ScoreSheet& sheet, const TableMemory& memory,
                int seat) {
  SeatView v;
  v.seat = seat;
  v.players = g.PlayerCount;
  v.hand = SetOf(g.Hands[seat], g.HandCount[seat]);
  v.pileBelow = g.DiscardCount > 1 ? SetOf(g.Discard, g.DiscardCount - 1) : 0;
  v.top = TopCard(g);
  v.ordered = g.OrderedSuit;
  for (int s = 1; s <= g.PlayerCount; ++s) v.handCount[At(s)] = g.HandCount[s];
  v.stockCount = g.DeckCount;
  v.turn = CurrentSeat(g.TurnMarker);
  if (v.turn != 0) {
    v.hasDrawn = g.HasDrawn[v.turn] != 0;
    v.hasPlayed = g.HasPlayed[v.turn] != 0;
    v.drewNothing = g.DrewNothing[v.turn] != 0;
  }
  if (!sheet.Totals.empty()) {
    const int columns = static_cast<int>(sheet.Totals.back().size());
    for (int s = 1; s <= g.PlayerCount && s <= columns; ++s) v.totals[At(s)] = sheet.CurrentTotal(s);
  }
  v.memory = memory;
  return v;
}

StepRules ComputerStepRules(const SeatView& v) {
  StepRules r;
  r.play = (v.hand & PlayableSet(v.top, v.ordered)) != 0;
  const bool coveringOwnSix = RankOf(v.top) == kRankSix && v.hasPlayed;
  r.draw = !r.play || (!v.hasDrawn && !coveringOwnSix);
  r.drawThenPass = r.play && r.draw;
  return r;
}

StrongChoice ChooseStrongStep(const SeatView& v, const StepRules& allowed,
                              const StrongEffort& effort) {
  const std::vector<StrongStep> steps = Candidates(v, allowed);
  StrongChoice choice;
  if (steps.empty()) return choice;
  choice.step = steps.front();
  if (steps.size() == 1) {
    choice.weighed.push_back({steps.front(), 0, 0});
    return choice;
  }
  // Rounds of halving: all steps still in get the same new deals, then the worse half drops
  // out, so the imagined rounds go where the choice is close.
  Weighing weighing(v, steps);
  std::vector<int> in(steps.size());
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int>(i);
  int rounds = 1;
  while ((std::size_t{1} << rounds) < steps.size()) ++rounds;
  const int perRound = effort.rounds / rounds;
  int dealt = 0;
  for (;;) {
    const int more = std::max(effort.fewestDeals, perRound / static_cast<int>(in.size()));
    weighing.Play(dealt, dealt + more, in);
    dealt += more;
    if (dealt >= effort.mostDeals) break;
    std::stable_sort(in.begin(), in.end(),
                     [&](int a, int b) { return weighing.Mean(a) > weighing.Mean(b); });
    in.resize((in.size() + 1) / 2);
    if (in.size() == 1) break;
  }
  // The best of those weighed longest; on equal values the step tried first.
  int best = -1;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    choice.weighed.push_back({steps[At(i)], weighing.Mean(i), weighing.Points(i)});
    if (weighing.Deals(i) != dealt) continue;
    if (best < 0 || weighing.Mean(i) > weighing.Mean(best)) best = i;
  }
  choice.step = steps[At(best)];
  return choice;
}

SuitCode ChooseStrongSuit(const SeatView& v, const StrongEffort& effort) {
  StepRules rules;
  rules.orderSuit = true;
  return ChooseStrongStep(v, rules, effort).step.suit;
}

}  // namespace vistra
