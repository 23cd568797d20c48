#include "engine/rules/table_memory.h"

#include "engine/rules/computer.h"
#include "engine/rules/round_model.h"

namespace vistra {

namespace {

SeatMemory* SeatOf(TableMemory& m, int seat) {
  return seat >= 1 && seat <= kMaxSeats ? &m.seats[static_cast<std::size_t>(seat)] : nullptr;
}

// Two groups as one that claims no more than either did.
HandGroup Merged(const HandGroup& a, const HandGroup& b) {
  return HandGroup{a.count + b.count, a.from | b.from, a.avoid & b.avoid};
}

void Add(SeatMemory& s, const HandGroup& group) {
  if (s.groupCount > 0) {
    HandGroup& last = s.groups[static_cast<std::size_t>(s.groupCount - 1)];
    // Cards drawn one after another with nothing learnt between them are one group.
    if (last.from == group.from && last.avoid == group.avoid) {
      last.count += group.count;
      return;
    }
  }
  if (s.groupCount == SeatMemory::kMostGroups) {
    s.groups[0] = Merged(s.groups[0], s.groups[1]);
    for (int i = 1; i + 1 < s.groupCount; ++i)
      s.groups[static_cast<std::size_t>(i)] = s.groups[static_cast<std::size_t>(i) + 1];
    --s.groupCount;
  }
  s.groups[static_cast<std::size_t>(s.groupCount++)] = group;
}

void RemoveGroup(SeatMemory& s, int i) {
  for (int k = i; k + 1 < s.groupCount; ++k)
    s.groups[static_cast<std::size_t>(k)] = s.groups[static_cast<std::size_t>(k) + 1];
  --s.groupCount;
}

}  // namespace

int SeatMemory::Cards() const {
  int n = 0;
  for (int i = 0; i < groupCount; ++i) n += groups[static_cast<std::size_t>(i)].count;
  return n;
}

void ForgetRound(TableMemory& m) { m = TableMemory{}; }

void SawDraw(TableMemory& m, int seat) {
  if (SeatMemory* s = SeatOf(m, seat)) Add(*s, HandGroup{1, m.stockFrom, 0});
}

void SawPlay(TableMemory& m, int seat, CardCode card) {
  SeatMemory* s = SeatOf(m, seat);
  if (s == nullptr || s->groupCount == 0) return;
  // The card left one of the groups that could hold it. When more than one could, which is not
  // known: they become one group that claims only what each of them did.
  const CardSet bit = CardBit(card);
  int first = -1;
  for (int i = 0; i < s->groupCount;) {
    const HandGroup& g = s->groups[static_cast<std::size_t>(i)];
    if ((g.from & bit) == 0 || (g.avoid & bit) != 0) {
      ++i;
      continue;
    }
    if (first < 0) {
      first = i++;
      continue;
    }
    HandGroup& into = s->groups[static_cast<std::size_t>(first)];
    into = Merged(into, g);
    RemoveGroup(*s, i);
  }
  // None could: what was inferred was wrong (a seat that does not play as assumed), so the hand
  // is taken as unknown again.
  if (first < 0) {
    const int n = s->Cards();
    s->groupCount = 0;
    if (n > 1) Add(*s, HandGroup{n - 1, kWholeDeck, 0});
    return;
  }
  HandGroup& g = s->groups[static_cast<std::size_t>(first)];
  if (--g.count == 0) RemoveGroup(*s, first);
}

void SawRestock(TableMemory& m, CardSet cards) { m.stockFrom = cards; }

void HoldsNone(TableMemory& m, int seat, CardSet cards) {
  SeatMemory* s = SeatOf(m, seat);
  if (s == nullptr) return;
  for (int i = 0; i < s->groupCount; ++i) s->groups[static_cast<std::size_t>(i)].avoid |= cards;
}

void LastDrawnAmong(TableMemory& m, int seat, CardSet cards) {
  SeatMemory* s = SeatOf(m, seat);
  if (s == nullptr || s->groupCount == 0) return;
  HandGroup& last = s->groups[static_cast<std::size_t>(s->groupCount - 1)];
  if (last.count != 1) return;  // the drawn card sits in a group with others: nothing to pin
  last.from &= cards;
}

void SawPartsPlay(TableMemory& m, int seat, CardCode card, CardCode top, SuitCode ordered) {
  HoldsNone(m, seat, NotHeldBesides(card, top, ordered));
}

void SawPartsDraw(TableMemory& m, int seat, CardSet fits) { HoldsNone(m, seat, fits); }

void SawPartsDrawn(TableMemory& m, int seat, CardSet fits, bool helps) {
  if (helps) {
    LastDrawnAmong(m, seat, fits);
  } else {
    HoldsNone(m, seat, fits);
  }
}

CardSet NotHeldBesides(CardCode card, CardCode top, SuitCode ordered) {
  const SuitCode suit = RequiredMatch(top, ordered).suit;
  const CardCode six = MakeCard(suit, 1);
  const CardCode seven = MakeCard(suit, 2);
  if (card == six) return 0;
  const int value = ChoiceValue(RankOf(card));
  CardSet higher = 0;
  for (CardSet rest = PlayableSet(top, ordered) & ~CardBit(card); rest != 0; rest &= rest - 1) {
    const CardCode c = LowestCard(rest);
    if (ChoiceValue(RankOf(c)) > value) higher |= CardBit(c);
  }
  // The seven of the required suit went by its rule or as the highest: either way without the
  // six's rule, which would have fired with the seven as the other card of the suit.
  if (card == seven) return CardBit(six);
  if (SuitOf(card) == suit) higher |= CardBit(six) | CardBit(seven);
  return higher;
}

}  // namespace vistra
