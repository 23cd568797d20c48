// What every seat has seen of the round so far, and what the computers' own rules tell about
// the cards they hold. A hand is kept as groups of cards that came to it together (the deal, a
// draw): for each group where its cards came from (the deck, or the cards a restock put back in
// the stock) and which cards it cannot hold. A computer seat draws only when nothing fits, so a
// draw tells that its hand holds no card that would have fitted; the Parts' computer lays its
// highest card, so what it lays tells which higher cards it lacks. Nothing here is hidden from
// any seat: it is made of the plays, the draws' counts and the restocks, which all see.
#pragma once

#include <array>
#include <cstdint>

#include "engine/rules/card_set.h"

namespace vistra {

struct HandGroup {
  int count = 0;
  CardSet from = 0;   // the cards it can have come from
  CardSet avoid = 0;  // the cards it cannot hold
  bool operator==(const HandGroup&) const = default;
};

struct SeatMemory {
  static constexpr int kMostGroups = 10;
  std::array<HandGroup, kMostGroups> groups{};
  int groupCount = 0;
  bool operator==(const SeatMemory&) const = default;

  int Cards() const;
};

struct TableMemory {
  std::array<SeatMemory, kMaxSeats + 1> seats{};
  CardSet stockFrom = kWholeDeck;  // the cards the stock can hold: the last restock's, or the deck
  bool operator==(const TableMemory&) const = default;
};

// A new round: nothing seen yet.
void ForgetRound(TableMemory& m);
// The seat took one card from the stock.
void SawDraw(TableMemory& m, int seat);
// The seat laid the card.
void SawPlay(TableMemory& m, int seat, CardCode card);
// The pile's cards under its top went back to the stock.
void SawRestock(TableMemory& m, CardSet cards);
// The seat's hand holds none of these cards now.
void HoldsNone(TableMemory& m, int seat, CardSet cards);
// The seat's last drawn card is one of these.
void LastDrawnAmong(TableMemory& m, int seat, CardSet cards);

// What every seat learns from a seat that plays the Parts' way: the card it lays tells which
// higher cards it lacks; it draws only when nothing fits, and the drawn card either fits (the
// play follows) or leaves the whole hand without a card that fits.
void SawPartsPlay(TableMemory& m, int seat, CardCode card, CardCode top, SuitCode ordered);
void SawPartsDraw(TableMemory& m, int seat, CardSet fits);
void SawPartsDrawn(TableMemory& m, int seat, CardSet fits, bool helps);

// The cards the Parts' computer cannot hold when it lays `card` on that top and ordered suit:
// every card that would have fitted with a higher choice value, and the six and seven of the
// required suit where their rule would have chosen them instead. Nothing when the card is the
// six of the required suit (its rule may have chosen it whatever else the hand held).
CardSet NotHeldBesides(CardCode card, CardCode top, SuitCode ordered);

}  // namespace vistra
