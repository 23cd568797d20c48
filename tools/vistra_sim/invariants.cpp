#include "tools/vistra_sim/invariants.h"

#include <array>

namespace vistra::sim {

namespace {

// Card arrays by a number: seats 1..4, then the stock and the pile.
constexpr int kStock = kMaxSeats + 1;
constexpr int kPile = kMaxSeats + 2;

// Names are built only for a report, so the check stays cheap when all is well.
std::string Where(int place) {
  if (place == kStock) return "the stock";
  if (place == kPile) return "the pile";
  return "the hand of seat " + std::to_string(place);
}

int CountOf(const GameState& g, int place) {
  if (place == kStock) return g.DeckCount;
  if (place == kPile) return g.DiscardCount;
  return g.HandCount[place];
}

const CardArray& CardsOf(const GameState& g, int place) {
  if (place == kStock) return g.Deck;
  if (place == kPile) return g.Discard;
  return g.Hands[place];
}

std::string BrokenCount(const GameState& g) {
  for (int place = 1; place <= kPile; ++place) {
    const int count = CountOf(g, place);
    if (count < 0 || count > kDeckSize) {
      return "the count of " + Where(place) + " is " + std::to_string(count) + ", outside 0..36";
    }
  }
  return {};
}

// Each card of one array is a real card not yet seen elsewhere.
std::string TakeCards(const GameState& g, int place, std::array<bool, kDeckSize + 1>& seen) {
  const CardArray& cards = CardsOf(g, place);
  for (int i = 1; i <= CountOf(g, place); ++i) {
    const CardCode c = cards[i];
    if (c < 1 || c > kDeckSize) {
      return Where(place) + " holds code " + std::to_string(c) + " at position " +
             std::to_string(i);
    }
    if (seen[c])
      return "card " + std::to_string(c) + " is twice on the table (again in " + Where(place) + ")";
    seen[c] = true;
  }
  return {};
}

std::string BrokenSplit(const GameState& g) {
  int total = 0;
  for (int place = 1; place <= kPile; ++place) total += CountOf(g, place);
  // Before the first deal (and after a fresh start) no card is anywhere yet.
  if (total == 0 && !g.RoundActive) return {};
  if (g.PlayerCount < 2 || g.PlayerCount > kMaxSeats) {
    return "PlayerCount is " + std::to_string(g.PlayerCount) + " with cards dealt";
  }
  for (int seat = g.PlayerCount + 1; seat <= kMaxSeats; ++seat) {
    if (g.HandCount[seat] != 0) return "empty seat " + std::to_string(seat) + " holds cards";
  }
  std::array<bool, kDeckSize + 1> seen{};
  // Seats above PlayerCount hold nothing (tested above), so every array can be taken in turn.
  for (int place = 1; place <= kPile; ++place) {
    std::string broken = TakeCards(g, place, seen);
    if (!broken.empty()) return broken;
  }
  for (CardCode c = 1; c <= kDeckSize; ++c) {
    if (!seen[c]) return "card " + std::to_string(c) + " is missing";
  }
  return {};
}

std::string BrokenRound(const GameState& g) {
  if (!g.RoundActive) return {};
  int flags = 0;
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    if (g.TurnMarker[seat] == 0) continue;
    if (seat > g.PlayerCount)
      return "the turn flag of empty seat " + std::to_string(seat) + " is set";
    ++flags;
  }
  if (flags != 1) return std::to_string(flags) + " turn flags are set in a round";
  if (g.DiscardCount < 1) return "the pile is empty in a round";
  return {};
}

}  // namespace

std::string BrokenInvariant(const GameState& g) {
  std::string broken = BrokenCount(g);
  if (broken.empty()) broken = BrokenSplit(g);
  if (broken.empty()) broken = BrokenRound(g);
  return broken;
}

}  // namespace vistra::sim
