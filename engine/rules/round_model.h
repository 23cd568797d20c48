// A round of the game over card sets: the same steps as the round engine and the computer's turn
// (a play with every card's effect, a draw with its restock, a pass, the end of the round), with
// no notifications, score sheet or clock, so that the strong player can play out thousands of
// imagined rounds in a millisecond. Restocks shuffle with the model's own generator. A test holds
// it step for step to the round engine.
#pragma once

#include <array>
#include <cstdint>

#include "engine/rules/card_set.h"
#include "engine/rules/game_state.h"

namespace vistra {

// A small, fast generator of the model's own (splitmix64): the game's generator is never touched.
class ModelRandom {
 public:
  explicit ModelRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number 0..n-1 for n >= 1.
  int Below(int n) {
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// Mixes one more number into a hash, for seeds made from what a seat sees.
constexpr std::uint64_t MixHash(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

struct RoundModel {
  int players = 0;
  std::array<CardSet, kMaxSeats + 1> hands{};
  // The stock, drawn from its end: stock[stockCount - 1] is the next card.
  std::array<CardCode, kDeckSize> stock{};
  int stockCount = 0;
  CardSet pileBelow = 0;  // the pile's cards under its top
  CardCode top = 0;
  SuitCode ordered = 0;
  int turn = 0;  // the seat on turn; its flags follow
  bool hasDrawn = false;
  bool hasPlayed = false;
  bool drewNothing = false;
  int wentOut = 0;  // the seat that ended the round; 0 while it goes on

  bool operator==(const RoundModel&) const = default;
};

// The round of a state exactly, the stock's order included.
RoundModel ModelOf(const GameState& g);

// The seat takes up to n cards, restocking as the engine does; returns how many it took.
int ModelDraw(RoundModel& m, int seat, int n, ModelRandom& random);
// The seat on turn lays the card (which it holds) with its effect. A queen that leaves cards
// orders `suit`, or with 0 the Parts' computer's suit.
void ModelPlay(RoundModel& m, CardCode card, SuitCode suit, ModelRandom& random);
void ModelPass(RoundModel& m);
// The draw of a step: one card, then, when it does not help, the turn given up; over the seat's
// own six it only draws, as the computer's turn does.
void ModelDrawStep(RoundModel& m, ModelRandom& random);
// One step of the Parts' computer for the seat on turn.
void StandardStep(RoundModel& m, ModelRandom& random);

// The Parts' computer's card and suit, over sets. Equal values go to the lower code (the real
// hand's order is not in a set).
CardCode StandardCard(CardSet hand, CardCode top, SuitCode ordered);
SuitCode StandardSuit(CardSet hand);
// What a hand scores at the end of the round with that top card.
int ModelHandPoints(CardSet hand, CardCode top);

// Fast per-card facts, indexed by code (0 is no card).
RankCode RankOf(CardCode c);
SuitCode SuitOf(CardCode c);

}  // namespace vistra
