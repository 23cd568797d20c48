// A set of cards as the bits of one word, bit c for card code c: what a search over many
// imagined rounds needs to be quick (a hand's playable cards are one AND).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/rules/cards.h"

namespace vistra {

using CardSet = std::uint64_t;

constexpr CardSet CardBit(CardCode c) { return IsCardCode(c) ? CardSet{1} << c : 0; }

// All 36 cards: bits 1..36.
inline constexpr CardSet kWholeDeck = ((CardSet{1} << (kDeckSize + 1)) - 1) & ~CardSet{1};

constexpr CardSet SuitSet(SuitCode s) {
  return s >= kSpades && s <= kHearts
             ? CardSet{0x1FF} << (kCardsPerSuit * (s - 1) + 1)
             : 0;
}

// Every card of a rank, whatever the suit; no card for kRankNone.
inline CardSet RankSet(RankCode rank) {
  CardSet set = 0;
  for (CardCode c = 1; c <= kDeckSize; ++c) {
    if (DecodeCard(c).rank == rank) set |= CardBit(c);
  }
  return set;
}

inline int CardCount(CardSet set) { return std::popcount(set); }
// The lowest code of a set that holds a card.
inline CardCode LowestCard(CardSet set) { return std::countr_zero(set); }

inline CardSet SetOf(const CardArray& cards, int count) {
  CardSet set = 0;
  for (int i = 1; i <= count && i <= kCardArrayRoom; ++i) set |= CardBit(cards[i]);
  return set;
}

// The cards that may be laid on the top card with the ordered suit (0 for none).
inline CardSet PlayableSet(CardCode top, SuitCode ordered) {
  static const std::array<CardSet, kRankNone + 1> kByRank = [] {
    std::array<CardSet, kRankNone + 1> sets{};
    for (RankCode r = 0; r <= kRankNone; ++r) sets[static_cast<std::size_t>(r)] = RankSet(r);
    return sets;
  }();
  const RequiredCard need = RequiredMatch(top, ordered);
  return SuitSet(need.suit) | kByRank[static_cast<std::size_t>(need.rank)] |
         kByRank[kRankQueen];
}

}  // namespace vistra
