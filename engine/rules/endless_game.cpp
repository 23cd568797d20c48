/*
 * Writes a game state out as a string of bytes and keeps the strings met during one run.
 * SeenBefore looks the new key up first and stores it only if it is absent. Whole keys are
 * compared, so two different states are not confused by a shared hash.
 */
#include "engine/rules/endless_game.h"

#include <algorithm>
#include <cstdint>

namespace vistra {

namespace {

class KeyWriter {
 public:
  void Int(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Four bytes, lowest first, whatever the value: 300 becomes 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) key_.push_back(static_cast<char>(u >> shift));
  }
  template <class Flags>
  void Bytes(const Flags& flags) {
    for (const auto f : flags) key_.push_back(static_cast<char>(f));
  }
  // The count, then the cards at positions 1..count; a count outside the array is kept within it.
  void Cards(const CardArray& cards, int count) {
    // The leading count marks where each list ends: card 5 in the first of two hands writes 1, 5,
    // 0, in the second 0, 1, 5.
    Int(count);
    const int used = std::clamp(count, 0, kCardArrayRoom);
    for (int i = 1; i <= used; ++i) Int(cards[i]);
  }
  std::string Take() { return std::move(key_); }

 private:
  std::string key_;
};

}  // namespace

std::string RunStateKey(const GameState& g) {
  KeyWriter w;
  w.Int(g.PlayerCount);
  for (int seat = 1; seat <= kMaxSeats; ++seat) w.Cards(g.Hands[seat], g.HandCount[seat]);
  w.Cards(g.Deck, g.DeckCount);
  w.Cards(g.Discard, g.DiscardCount);
  for (int seat = 1; seat <= kMaxSeats; ++seat) w.Int(g.SeatRecord[seat]);
  w.Int(g.OrderedSuit);
  w.Bytes(g.TurnMarker);
  w.Bytes(g.HasDrawn);
  w.Bytes(g.HasPlayed);
  w.Int(g.RoundActive);
  w.Int(g.GameOver);
  w.Int(g.SelectedRow);
  w.Bytes(g.DrewNothing);
  return w.Take();
}

bool EndlessGameDetector::SeenBefore(const GameState& g) {
  std::string key = RunStateKey(g);
  if (seen_.contains(key)) return true;
  // Emptied only after the lookup, so a full record can still recognise a returning state.
  if (seen_.size() >= kMaxStates) seen_.clear();
  seen_.insert(std::move(key));
  return false;
}

std::vector<std::string> EndlessGameDetector::Keys() const {
  std::vector<std::string> keys(seen_.begin(), seen_.end());
  std::sort(keys.begin(), keys.end());
  return keys;
}

void EndlessGameDetector::Restore(const std::vector<std::string>& keys) {
  seen_ = std::unordered_set<std::string>(keys.begin(), keys.end());
}

}  // namespace vistra
