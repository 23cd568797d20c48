// How each round of a game was scored and how the game ended, kept beside the score sheet,
// which holds only the totals: the points of every seat with their reason, who went out, the
// winner and the settlement. The window's tooltips and result panel word it.
#pragma once

#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/score_sheet.h"

namespace vistra {

inline constexpr int kKeepTotalLimit = 101;  // at settlement a loser up to this gets it back

// Why a hand scored what it did.
enum class HandReason {
  CardsInHand,        // the plain sum of the cards left (a queen among others counts 3)
  LoneQueen,          // one card left, a queen: 20
  LoneQueenOfSpades,  // one card left, the queen of spades: 40
  WentOut,            // no card left, the last one no queen: 0
  OutOnQueen,         // went out on a queen: -20
  OutOnQueenOfSpades  // went out on the queen of spades: -40
};

struct HandScore {
  int points = 0;
  HandReason reason = HandReason::CardsInHand;
  int cards = 0;  // how many cards were left in the hand
  bool operator==(const HandScore&) const = default;
};

// The points of one hand at the end of a round, with their reason; `top` is the pile's top.
HandScore ScoreHand(const CardArray& hand, int handCount, CardCode top);

struct SeatRoundScore {
  HandScore hand;
  bool backToZero = false;  // the total landed on exactly 100 and started again from 0
  int total = 0;            // the running total after the round
  int ratingDelta = 0;      // what the round wrote to the seat's rating
  bool operator==(const SeatRoundScore&) const = default;
};

struct RoundReport {
  int round = 0;                      // 1 for the game's first round
  int wentOut = 0;                    // the seat that laid its last card
  std::vector<SeatRoundScore> seats;  // seats[s - 1] is seat s
  bool operator==(const RoundReport&) const = default;
};

struct GameReport {
  std::vector<RoundReport> rounds;
  bool settled = false;
  int winner = 0;               // the seat the settlement chose
  std::vector<int> settlement;  // settlement[s - 1]: the amount seat s received
  bool operator==(const GameReport&) const = default;
};

// The winner by the final totals: the lowest total, equal lowest to the lower seat number.
int SettlementWinner(const std::vector<int>& totals);
// Each seat's settlement amount, by the same totals: the winner gets its total and every
// other seat's lead over it; a loser gets its total back unless it is above 101.
std::vector<int> SettlementAmounts(const std::vector<int>& totals);

// What the whole game did to a seat's rating: every round's points and the settlement.
int GameRatingChange(const GameReport& report, int seat);
// The report of the round whose totals stand in row `row` (1 and on) of the sheet, or null for
// the starting zeros (and for rows from before the report was kept).
const RoundReport* RoundOfSheetRow(const GameReport& report, const ScoreSheet& sheet, int row);

// The last row of totals, by seat (seat s at s - 1); empty before the sheet has one.
std::vector<int> FinalTotals(const ScoreSheet& sheet);
// The seats other than the winner whose final total is as low as the winner's, in seat order.
std::vector<int> TiedSeats(const GameReport& report, const ScoreSheet& sheet);

}  // namespace vistra
