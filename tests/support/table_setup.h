// Small fixtures for engine tests: cards by name, hands and piles laid out by hand, and the
// random numbers that make a deal come out as wanted.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/game_state.h"

namespace vistra::testing {

// Positions in suit: 1 six, 2 seven, 3 eight, 4 nine, 5 ten, 6 jack, 7 queen, 8 king, 9 ace.
enum Pos { Six = 1, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
constexpr CardCode S(int p) { return MakeCard(kSpades, p); }
constexpr CardCode C(int p) { return MakeCard(kClubs, p); }
constexpr CardCode D(int p) { return MakeCard(kDiamonds, p); }
constexpr CardCode H(int p) { return MakeCard(kHearts, p); }

inline void SetCards(CardArray& array, int& count, std::initializer_list<CardCode> cards) {
  count = 0;
  for (CardCode c : cards) array[++count] = c;
}

inline void SetHand(GameState& g, int seat, std::initializer_list<CardCode> cards) {
  SetCards(g.Hands[seat], g.HandCount[seat], cards);
}

inline std::vector<CardCode> HandOf(const GameState& g, int seat) {
  return {g.Hands[seat].begin() + 1, g.Hands[seat].begin() + 1 + g.HandCount[seat]};
}

inline std::vector<CardCode> Cards(const CardArray& a, int count) {
  return {a.begin() + 1, a.begin() + 1 + count};
}

// Three seats, Ann to move: four cards each, a pile of three with the ten of spades on top and a
// stock of five.
inline GameState ThreeSeatsAnnToMove() {
  GameState g;
  g.PlayerCount = 3;
  g.SeatRecord = {0, 3, 0, 1, 0};
  g.RoundActive = 1;
  g.TurnMarker[1] = 1;
  SetHand(g, 1, {H(Eight), S(King), D(Nine), C(Jack)});
  SetHand(g, 2, {D(Six), H(Jack), S(Eight), C(Nine)});
  SetHand(g, 3, {D(Ten), H(Nine), C(Six), D(King)});
  SetCards(g.Discard, g.DiscardCount, {C(Ten), H(Ten), S(Ten)});
  SetCards(g.Deck, g.DeckCount, {C(Ace), D(Ace), H(Ace), S(Ace), C(King)});
  return g;
}

// The same table with the turn at another seat.
inline GameState WithTurnAt(GameState g, int seat) {
  g.TurnMarker = {};
  g.TurnMarker[seat] = 1;
  return g;
}

// The numbers that make the draw-and-remove shuffle of 1..n (in order) produce `order`.
inline std::deque<std::uint32_t> ShuffleScriptFor(const std::vector<CardCode>& order) {
  std::vector<CardCode> scratch(order);
  for (std::size_t i = 0; i < scratch.size(); ++i) scratch[i] = static_cast<CardCode>(i + 1);
  std::deque<std::uint32_t> script;
  for (std::size_t out = 0; out + 1 < order.size(); ++out) {
    std::size_t place = 0;
    while (scratch[place] != order[out]) ++place;
    script.push_back(static_cast<std::uint32_t>(place));
    scratch.erase(scratch.begin() + static_cast<std::ptrdiff_t>(place));
  }
  return script;
}

// A deck order for a deal of `players` seats in which each listed seat gets the listed four
// cards, in pass order (the fourth is the one a leading seat plays at once); every other card
// keeps the rest of the stock in rising order.
inline std::vector<CardCode> DeckForDeal(int players,
                                         const std::map<int, std::vector<CardCode>>& hands) {
  std::vector<CardCode> deck(kDeckSize, 0);
  std::vector<bool> used(kDeckSize + 1, false);
  for (const auto& [seat, cards] : hands) {
    for (std::size_t pass = 0; pass < cards.size(); ++pass) {
      const int position = kDeckSize - static_cast<int>(pass) * players - (seat - 1);  // 1-based
      deck[static_cast<std::size_t>(position - 1)] = cards[pass];
      used[static_cast<std::size_t>(cards[pass])] = true;
    }
  }
  CardCode next = 1;
  for (CardCode& c : deck) {
    if (c != 0) continue;
    while (used[static_cast<std::size_t>(next)]) ++next;
    c = next++;
  }
  return deck;
}

}  // namespace vistra::testing
