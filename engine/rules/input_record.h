// What one input did to the table, as data: the events the rules write at the moment they act
// (a card from one place to another, a restock, a suit ordered, the marker moved, a round dealt,
// scored, a game settled or ended), in the order they acted. Motion, the views, the history and a
// replay read it; nobody works out again from the state what happened.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/game_state.h"
#include "engine/rules/round_report.h"

namespace vistra {

enum class Pile : std::uint8_t { Hand, Stock, Discard };

// A card's place: a seat's hand (positions 1..n in the fan's order), the stock (the next card
// drawn is its last) or the discard pile (its top is the last).
struct CardSpot {
  Pile pile = Pile::Stock;
  int seat = 0;  // 1..4 in a hand, 0 elsewhere
  int position = 0;
  bool operator==(const CardSpot&) const = default;

  static constexpr CardSpot Hand(int seat, int position) { return {Pile::Hand, seat, position}; }
  static constexpr CardSpot Stock(int position) { return {Pile::Stock, 0, position}; }
  static constexpr CardSpot Discard(int position) { return {Pile::Discard, 0, position}; }
};

// A card left `from` (the cards behind it close up) and went to `to` (the card there and those
// behind it move one on). A play is one such move from the hand to the pile; a draw one from the
// stock to the end of a hand.
struct CardMoved {
  CardCode card = 0;
  CardSpot from;
  CardSpot to;
  bool operator==(const CardMoved&) const = default;
};

// A game began on these seats: PlayerCount and each seat's player-table record.
struct GameStarted {
  int seats = 0;
  std::array<int, kMaxSeats + 1> records{};
  bool operator==(const GameStarted&) const = default;
};

// A round is dealt from this stock (its order after the shuffle, position 1 first: the deal takes
// from the end), led by firstSeat. The dealt cards follow as moves, then the marker and the lead.
struct RoundDealt {
  std::vector<CardCode> stock;
  int firstSeat = 0;
  bool operator==(const RoundDealt&) const = default;
};

// The pile's cards under its top went to the stock, which now holds them in this order (after
// its shuffle, position 1 first); the top stays as the pile's only card. Empty when the pile had
// nothing under its top.
struct Restocked {
  std::vector<CardCode> stock;
  bool operator==(const Restocked&) const = default;
};

// The seat's hand was sorted by code (the human's, once a deal).
struct HandSorted {
  int seat = 0;
  bool operator==(const HandSorted&) const = default;
};

// The ordered suit went from `from` to `to` (0 for none): a queen ordered one, the human changed
// it, or another card cleared it.
struct SuitOrdered {
  SuitCode from = 0;
  SuitCode to = 0;
  bool operator==(const SuitOrdered&) const = default;
};

// The turn went from seat `from` to seat `to` (0: no seat held it).
struct MarkerMoved {
  int from = 0;
  int to = 0;
  bool operator==(const MarkerMoved&) const = default;
};

// A round ended and was scored: each seat's points, why, and its rating change.
struct RoundScored {
  RoundReport round;
  bool operator==(const RoundScored&) const = default;
};

// The game was settled: the winner, and each seat's settlement (amounts[s - 1] for seat s).
struct GameSettled {
  int winner = 0;
  std::vector<int> amounts;
  bool operator==(const GameSettled&) const = default;
};

// The click after a settled game cleared the table.
struct TableCleared {
  bool operator==(const TableCleared&) const = default;
};

// A game the computer's steps would have repeated for ever was ended without a settlement.
struct EndlessGameEnded {
  bool operator==(const EndlessGameEnded&) const = default;
};

using TableEvent =
    std::variant<GameStarted, RoundDealt, CardMoved, Restocked, HandSorted, SuitOrdered,
                 MarkerMoved, RoundScored, GameSettled, TableCleared, EndlessGameEnded>;

struct InputRecord {
  std::vector<TableEvent> events;
  bool operator==(const InputRecord&) const = default;

  bool empty() const { return events.empty(); }
  // The events of one kind, in order.
  template <class Event>
  std::vector<Event> All() const {
    std::vector<Event> found;
    for (const TableEvent& e : events) {
      if (const auto* event = std::get_if<Event>(&e)) found.push_back(*event);
    }
    return found;
  }
};

// Puts the cards, the ordered suit, the marker and the seats of `g` where the event says the rules
// put them, with no rule of its own: the events of a game, replayed from its start (or a round's
// from its deal), give back its table after every input. Turn flags, scores and the round's phase
// are not part of the record. An event that does not fit the state (a card that is not where it
// says) changes nothing.
void ReplayEvent(GameState& g, const TableEvent& event);

// Readable in a test's failure message: one event per line.
std::ostream& operator<<(std::ostream& os, const TableEvent& event);
std::ostream& operator<<(std::ostream& os, const InputRecord& record);

// The events in a few bytes each (a play or a draw takes 8, a deal with its cards dealt about 150),
// for a history to keep; DecodeEvents gives them back, or nothing for bytes that EncodeEvents did
// not write.
std::string EncodeEvents(const std::vector<TableEvent>& events);
std::optional<std::vector<TableEvent>> DecodeEvents(std::string_view bytes);

}  // namespace vistra
