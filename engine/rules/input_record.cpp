/*
 * Carries table events into three other forms: text for messages, bytes for keeping, and changes
 * to a GameState. EncodeEvents writes an event's variant index and then its fields; DecodeEvents
 * reads the index, and ReadKind turns it back into a type. The bytes carry no field names, so each
 * Read must take the fields in the order its Write put them. ReplayEvent needs the events in the
 * order they happened, because a card move is checked against the state the earlier ones left.
 */
#include "engine/rules/input_record.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <type_traits>

namespace vistra {

namespace {

std::ostream& operator<<(std::ostream& os, const CardSpot& s) {
  switch (s.pile) {
    case Pile::Hand: return os << "hand " << s.seat << '.' << s.position;
    case Pile::Stock: return os << "stock " << s.position;
    case Pile::Discard: return os << "pile " << s.position;
  }
  return os << "nowhere";
}

template <class Ints>
std::ostream& List(std::ostream& os, const Ints& values) {
  os << '[';
  for (std::size_t i = 0; i < values.size(); ++i) os << (i == 0 ? "" : " ") << values[i];
  return os << ']';
}

// Every integer as a zigzag varint: the small ones of the table (cards, seats, positions) take
// one byte, and nothing is cut however large a record number or a total is.
class Writer {
 public:
  void Int(std::int64_t v) {
    // The sign moves to the lowest bit, so small negative numbers stay short too: 1 becomes 2 and
    // -1 becomes 1. Values from -64 to 63 fit one byte; 64 becomes 128 and goes out as 0x80, 0x01.
    auto u = (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
    while (u >= 0x80) {
      bytes_.push_back(static_cast<char>((u & 0x7f) | 0x80));
      u >>= 7;
    }
    bytes_.push_back(static_cast<char>(u));
  }
  void Spot(const CardSpot& s) {
    Int(static_cast<int>(s.pile));
    Int(s.seat);
    Int(s.position);
  }
  template <class Values>
  void Ints(const Values& values) {
    Int(static_cast<std::int64_t>(values.size()));
    for (const auto v : values) Int(v);
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads what Writer wrote; any byte out of place (cut short, a value out of its range) makes the
// whole read fail.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Failed() const { return failed_; }

  int Int(std::int64_t low = std::numeric_limits<int>::min(),
          std::int64_t high = std::numeric_limits<int>::max()) {
    std::uint64_t u = 0;
    for (int shift = 0;; shift += 7) {
      // Ten groups of seven bits cover a 64-bit value, the last one at shift 63. An eleventh byte
      // is refused, as a shift by 70 would be undefined.
      if (at_ == bytes_.size() || shift > 63) return Fail();
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      u |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) break;
    }
    // Undoes the zigzag: 128 gives 64, and 1 gives 0 ^ -1, which is -1.
    const auto v = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    if (v < low || v > high) return Fail();
    return static_cast<int>(v);
  }
  CardSpot Spot() {
    CardSpot s;
    s.pile = static_cast<Pile>(Int(0, 2));
    s.seat = Int(0, kMaxSeats);
    s.position = Int(0, kCardArrayRoom);
    return s;
  }
  std::vector<int> Ints(int most, std::int64_t low, std::int64_t high) {
    // The length is bounded before the vector is made, so a damaged one cannot ask for a huge
    // allocation; a failed read gives length 0.
    std::vector<int> values(static_cast<std::size_t>(Int(0, most)));
    for (int& v : values) v = Int(low, high);
    return values;
  }

 private:
  // Jumping to the end makes a failure stick: every later Int finds no byte and returns 0 as well.
  // The Read overloads therefore need no checks of their own, and DecodeEvents tests Failed before
  // it returns a result.
  int Fail() {
    failed_ = true;
    at_ = bytes_.size();
    return 0;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

constexpr int kCardLimit = kCardArrayRoom;  // codes as the arrays hold them, damaged ones too

void Write(Writer& w, const GameStarted& e) {
  w.Int(e.seats);
  for (int seat = 1; seat <= kMaxSeats; ++seat) w.Int(e.records[seat]);
}
void Write(Writer& w, const RoundDealt& e) {
  w.Int(e.firstSeat);
  w.Ints(e.stock);
}
void Write(Writer& w, const CardMoved& e) {
  w.Int(e.card);
  w.Spot(e.from);
  w.Spot(e.to);
}
void Write(Writer& w, const Restocked& e) { w.Ints(e.stock); }
void Write(Writer& w, const HandSorted& e) { w.Int(e.seat); }
void Write(Writer& w, const SuitOrdered& e) {
  w.Int(e.from);
  w.Int(e.to);
}
void Write(Writer& w, const MarkerMoved& e) {
  w.Int(e.from);
  w.Int(e.to);
}
void Write(Writer& w, const RoundScored& e) {
  w.Int(e.round.round);
  w.Int(e.round.wentOut);
  w.Int(static_cast<std::int64_t>(e.round.seats.size()));
  for (const SeatRoundScore& s : e.round.seats) {
    w.Int(s.hand.points);
    w.Int(static_cast<int>(s.hand.reason));
    w.Int(s.hand.cards);
    w.Int(s.backToZero ? 1 : 0);
    w.Int(s.total);
    w.Int(s.ratingDelta);
  }
}
void Write(Writer& w, const GameSettled& e) {
  w.Int(e.winner);
  w.Ints(e.amounts);
}
void Write(Writer& /*w*/, const TableCleared& /*e*/) {}
void Write(Writer& /*w*/, const EndlessGameEnded& /*e*/) {}

void Read(Reader& r, GameStarted& e) {
  e.seats = r.Int(0, kMaxSeats);
  for (int seat = 1; seat <= kMaxSeats; ++seat) e.records[seat] = r.Int();
}
void Read(Reader& r, RoundDealt& e) {
  e.firstSeat = r.Int(0, kMaxSeats);
  e.stock = r.Ints(kCardArrayRoom, 0, kCardLimit);
}
void Read(Reader& r, CardMoved& e) {
  e.card = r.Int(0, kCardLimit);
  e.from = r.Spot();
  e.to = r.Spot();
}
void Read(Reader& r, Restocked& e) { e.stock = r.Ints(kCardArrayRoom, 0, kCardLimit); }
void Read(Reader& r, HandSorted& e) { e.seat = r.Int(0, kMaxSeats); }
void Read(Reader& r, SuitOrdered& e) {
  e.from = r.Int(0, kSuitCount);
  e.to = r.Int(0, kSuitCount);
}
void Read(Reader& r, MarkerMoved& e) {
  e.from = r.Int(0, kMaxSeats);
  e.to = r.Int(0, kMaxSeats);
}
void Read(Reader& r, RoundScored& e) {
  e.round.round = r.Int(0);
  e.round.wentOut = r.Int(0, kMaxSeats);
  e.round.seats.resize(static_cast<std::size_t>(r.Int(0, kMaxSeats)));
  for (SeatRoundScore& s : e.round.seats) {
    s.hand.points = r.Int();
    s.hand.reason =
        static_cast<HandReason>(r.Int(0, static_cast<int>(HandReason::OutOnQueenOfSpades)));
    s.hand.cards = r.Int(0, kCardArrayRoom);
    s.backToZero = r.Int(0, 1) == 1;
    s.total = r.Int();
    s.ratingDelta = r.Int();
  }
}
void Read(Reader& r, GameSettled& e) {
  e.winner = r.Int(0, kMaxSeats);
  e.amounts = r.Ints(kMaxSeats, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
void Read(Reader& /*r*/, TableCleared& /*e*/) {}
void Read(Reader& /*r*/, EndlessGameEnded& /*e*/) {}

// The event of the variant's alternative `index`, read from r.
template <std::size_t I = 0>
TableEvent ReadKind(Reader& r, std::size_t index) {
  // The index is known only at run time, but the event's type must be fixed at compile time, so
  // the recursion tries the alternatives in turn: for index 2 it passes GameStarted and RoundDealt
  // and reads a CardMoved.
  if constexpr (I < std::variant_size_v<TableEvent>) {
    if (index == I) {
      std::variant_alternative_t<I, TableEvent> event;
      Read(r, event);
      return event;
    }
    return ReadKind<I + 1>(r, index);
  } else {
    r.Int(1, 0);  // no such kind: fails the read
    return TableCleared{};
  }
}

// The array and count a spot names, or null for none.
struct PileOf {
  CardArray* cards = nullptr;
  int* count = nullptr;
};
PileOf Of(GameState& g, const CardSpot& s) {
  switch (s.pile) {
    case Pile::Hand:
      if (s.seat < 1 || s.seat > kMaxSeats) return {};
      return {&g.Hands[s.seat], &g.HandCount[s.seat]};
    case Pile::Stock: return {&g.Deck, &g.DeckCount};
    case Pile::Discard: return {&g.Discard, &g.DiscardCount};
  }
  return {};
}

// Cards lie at positions 1..count, so slot 0 is skipped. Codes past the new count stay in the
// array but no longer belong to the pile.
void SetCards(CardArray& cards, int& count, const std::vector<CardCode>& from) {
  count = std::min(static_cast<int>(from.size()), kCardArrayRoom);
  std::copy(from.begin(), from.begin() + count, cards.begin() + 1);
}

// The checks come before the first write, so a move that does not fit leaves the state whole.
// Example: seat 2 holds 5, 9, 12 and lays the 9 from position 2 to pile position 5, over four
// cards. The 12 closes up to position 2, the hand count falls to 2, and the 9 lands in slot 5,
// making the pile count 5.
void Replay(GameState& g, const CardMoved& e) {
  const PileOf from = Of(g, e.from);
  const PileOf to = Of(g, e.to);
  if (from.cards == nullptr || to.cards == nullptr) return;
  const int n = *from.count;
  if (e.from.position < 1 || e.from.position > n || n > kCardArrayRoom) return;
  if ((*from.cards)[e.from.position] != e.card) return;
  // Equal count pointers mean a move within one pile, which needs no free slot, since the card
  // leaves before it is put back.
  if (*to.count < 0 || (to.count != from.count && *to.count >= kCardArrayRoom)) return;
  // Out of its place, the cards behind it closing up ...
  std::copy(from.cards->begin() + e.from.position + 1, from.cards->begin() + n + 1,
            from.cards->begin() + e.from.position);
  --*from.count;
  // ... and into its new one, the cards from there on moving up.
  const int m = *to.count;
  // A position past the end becomes the slot after the last card, so no gap opens; one below 1
  // becomes 1.
  const int at = std::clamp(e.to.position, 1, m + 1);
  // Copying from the back keeps the overlap intact: with m 4 and at 2, the card in slot 4 goes to
  // slot 5 first, then those in 3 and 2 follow.
  std::copy_backward(to.cards->begin() + at, to.cards->begin() + m + 1, to.cards->begin() + m + 2);
  (*to.cards)[at] = e.card;
  ++*to.count;
}

void Replay(GameState& g, const GameStarted& e) {
  g.PlayerCount = e.seats;
  g.SeatRecord = e.records;
}
// Setting the counts to 0 is enough to empty the hands and the pile. The dealt cards and the
// marker arrive as events of their own, so firstSeat is not used here.
void Replay(GameState& g, const RoundDealt& e) {
  g.HandCount = {};
  g.DiscardCount = 0;
  g.OrderedSuit = 0;
  g.TurnMarker = {};
  SetCards(g.Deck, g.DeckCount, e.stock);
}
void Replay(GameState& g, const Restocked& e) {
  if (g.DiscardCount >= 1 && g.DiscardCount <= kCardArrayRoom) {
    // The top moves to position 1 before the count shrinks: of seven cards, the one at 7 stays.
    // The event's list then replaces the whole stock.
    g.Discard[1] = g.Discard[g.DiscardCount];
    g.DiscardCount = 1;
  }
  SetCards(g.Deck, g.DeckCount, e.stock);
}
void Replay(GameState& g, const HandSorted& e) {
  if (e.seat >= 1 && e.seat <= kMaxSeats) SortHand(g.Hands[e.seat], g.HandCount[e.seat]);
}
void Replay(GameState& g, const SuitOrdered& e) { g.OrderedSuit = e.to; }
void Replay(GameState& g, const MarkerMoved& e) {
  // The old seat is cleared before the new one is set, so a move from a seat to itself keeps the
  // marker. A 0 at either end skips that half.
  if (e.from >= 1 && e.from <= kMaxSeats) g.TurnMarker[e.from] = 0;
  if (e.to >= 1 && e.to <= kMaxSeats) g.TurnMarker[e.to] = 1;
}
void Replay(GameState& /*g*/, const RoundScored& /*e*/) {}
void Replay(GameState& /*g*/, const GameSettled& /*e*/) {}
void Replay(GameState& /*g*/, const TableCleared& /*e*/) {}
void Replay(GameState& /*g*/, const EndlessGameEnded& /*e*/) {}

}  // namespace

void ReplayEvent(GameState& g, const TableEvent& event) {
  std::visit([&g](const auto& e) { Replay(g, e); }, event);
}

std::ostream& operator<<(std::ostream& os, const TableEvent& event) {
  std::visit(
      [&os](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, GameStarted>) {
          os << "game of " << e.seats << " seats, records ";
          List(os, std::vector<int>(e.records.begin() + 1, e.records.end()));
        } else if constexpr (std::is_same_v<E, RoundDealt>) {
          os << "round dealt, led by seat " << e.firstSeat << ", stock ";
          List(os, e.stock);
        } else if constexpr (std::is_same_v<E, CardMoved>) {
          os << "card " << e.card << ": " << e.from << " -> " << e.to;
        } else if constexpr (std::is_same_v<E, Restocked>) {
          os << "restocked ";
          List(os, e.stock);
        } else if constexpr (std::is_same_v<E, HandSorted>) {
          os << "hand " << e.seat << " sorted";
        } else if constexpr (std::is_same_v<E, SuitOrdered>) {
          os << "suit " << e.from << " -> " << e.to;
        } else if constexpr (std::is_same_v<E, MarkerMoved>) {
          os << "marker " << e.from << " -> " << e.to;
        } else if constexpr (std::is_same_v<E, RoundScored>) {
          os << "round " << e.round.round << " scored, seat " << e.round.wentOut << " went out:";
          for (const SeatRoundScore& s : e.round.seats) {
            os << ' ' << s.hand.points << (s.backToZero ? "(100->0)" : "") << '/' << s.total;
          }
        } else if constexpr (std::is_same_v<E, GameSettled>) {
          os << "settled, seat " << e.winner << " won, amounts ";
          List(os, e.amounts);
        } else if constexpr (std::is_same_v<E, TableCleared>) {
          os << "table cleared";
        } else {
          // Only EndlessGameEnded is left for this branch. A kind added to the variant would also
          // land here and print these words, whereas Write, Read and Replay would not compile
          // without an overload for it.
          os << "endless game ended";
        }
      },
      event);
  return os;
}

std::ostream& operator<<(std::ostream& os, const InputRecord& record) {
  os << record.events.size() << " events";
  for (const TableEvent& e : record.events) os << "\n  " << e;
  return os;
}

std::string EncodeEvents(const std::vector<TableEvent>& events) {
  Writer w;
  for (const TableEvent& event : events) {
    // The index ties the bytes to the order of alternatives in TableEvent: reordering them, or
    // inserting one before the end, changes what kept bytes mean.
    w.Int(static_cast<std::int64_t>(event.index()));
    std::visit([&w](const auto& e) { Write(w, e); }, event);
  }
  return w.Take();
}

std::optional<std::vector<TableEvent>> DecodeEvents(std::string_view bytes) {
  Reader r(bytes);
  std::vector<TableEvent> events;
  // No count of events is stored; reading goes on until the bytes run out. Empty input gives an
  // empty list, and bytes cut exactly between two events give those before the cut.
  while (!r.AtEnd()) {
    const int kind = r.Int(0, static_cast<int>(std::variant_size_v<TableEvent>) - 1);
    // A failed read returns kind 0, which would otherwise be taken for a GameStarted.
    if (r.Failed()) break;
    events.push_back(ReadKind(r, static_cast<std::size_t>(kind)));
  }
  if (r.Failed()) return std::nullopt;
  return events;
}

}  // namespace vistra
