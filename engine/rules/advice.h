// What the strong player would do in the human's place, as a move of the table, with the few
// facts that say why. The words are the window's: here the reasons are only data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/rules/game_state.h"
#include "engine/rules/move.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/strong_player.h"

namespace vistra {

enum class AdviceReason : std::uint8_t {
  OnlyMove,            // nothing else may be done now
  OnlyCardFits,        // no other card may be laid (a draw may still be taken)
  GoesOut,             // the last card: the round ends
  GoesOutOnQueen,      // going out on a queen: -20
  GoesOutOnQueenOfSpades,  // going out on the queen of spades: -40
  KeepsQueen,          // a queen stays in hand for going out later
  KeepsQueenOfSpades,  // the queen of spades stays in hand for going out later
  SevenPenalty,        // the next player draws two cards and misses the turn
  SevenOfSpadesPenalty,  // the next player draws four cards and misses the turn
  AceSkipsNext,        // the next player misses the turn
  SixKeepsTurn,        // a six keeps the turn, and the hand can cover it
  ShedsPoints,         // the most points leave the hand
  OrdersStrongSuit,    // the suit ordered is the one the hand is best placed in
  NothingFits,         // no card may be laid: draw
  DrawForChoice,       // a card drawn first may serve better than any laid now
  PassKeepsHand,       // ending the turn beats laying what fits
  StockNearlyOut,      // few cards are left in the stock
  NextNearlyOut,       // the next player is about to go out
};

struct HumanAdvice {
  Move move;          // what to click now: a card of the fan, the stock, the marker, the suit icon
  StrongStep step;    // the step it belongs to (a queen's suit, say, takes clicks on the icon)
  std::vector<AdviceReason> reasons;  // the most telling first, at most three
  bool operator==(const HumanAdvice&) const = default;
};

// In the human's turn, the move the strong player would make from what seat 1 may know; nothing
// at any other time.
std::optional<HumanAdvice> AdviseHuman(const GameState& g, const ScoreSheet& sheet,
                                       const TableMemory& memory,
                                       const StrongEffort& effort = {});

// The reasons of a chosen step, from what the seat sees and what the search made of the others.
std::vector<AdviceReason> ReasonsFor(const SeatView& v, const StrongChoice& choice);

}  // namespace vistra
