/*
 * Keeps whole game states under a 64-bit hash and tells when one comes back. The hash only finds
 * candidates and the full comparison decides, so a collision is not taken for a repeat. The map
 * holds positions in the vector, so both grow and are cleared together.
 */
#include "tools/vistra_sim/cycle_detector.h"

namespace vistra::sim {

namespace {

// FNV-1a over the values, field by field: padding bytes never take part.
class Fnv {
 public:
  void Add(std::uint64_t v) {
    hash_ ^= v;
    hash_ *= 0x100000001b3ULL;
  }
  template <class Array>
  void AddAll(const Array& values) {
    for (const auto v : values) Add(static_cast<std::uint64_t>(v));
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

// A value added here must also count in the equality of GameState, or equal states could hash
// apart and a repeat be missed.
std::uint64_t StateHash(const GameState& g) {
  Fnv h;
  h.Add(static_cast<std::uint64_t>(g.PlayerCount));
  for (const CardArray& hand : g.Hands) h.AddAll(hand);
  h.AddAll(g.Deck);
  h.AddAll(g.Discard);
  h.AddAll(g.HandCount);
  h.Add(static_cast<std::uint64_t>(g.DeckCount));
  h.Add(static_cast<std::uint64_t>(g.DiscardCount));
  h.AddAll(g.SeatRecord);
  h.Add(static_cast<std::uint64_t>(g.OrderedSuit));
  h.AddAll(g.TurnMarker);
  h.AddAll(g.HasDrawn);
  h.AddAll(g.HasPlayed);
  h.Add(g.RoundActive);
  h.Add(g.GameOver);
  h.Add(static_cast<std::uint64_t>(g.SelectedRow));
  h.AddAll(g.DrewNothing);
  return h.value();
}

bool CycleDetector::SeenBefore(const GameState& g) {
  const std::uint64_t hash = StateHash(g);
  const auto [first, last] = byHash_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (states_[it->second] == g) return true;
  }
  // At the limit nothing more is stored, but later states are still compared with those kept. The
  // size before the push is the new state's index.
  if (states_.size() < limit_) {
    byHash_.emplace(hash, states_.size());
    states_.push_back(g);
  }
  return false;
}

void CycleDetector::Clear() {
  states_.clear();
  byHash_.clear();
}

}  // namespace vistra::sim
