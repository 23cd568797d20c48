/*
 * Scores hands, settles final totals and matches a game's report to its score sheet. ScoreHand
 * depends only on the hand and the top card, and SettlementAmounts takes its winner from
 * SettlementWinner, so the two cannot disagree. The remaining functions only read the report and
 * the sheet. Seats count from 1 and vectors from 0, hence the index s - 1.
 */
#include "engine/rules/round_report.h"

#include <algorithm>

namespace vistra {

namespace {

constexpr CardCode kQueenOfSpades = MakeCard(kSpades, 7);
constexpr int kQueenAlonePoints = 20;
constexpr int kQueenOfSpadesAlonePoints = 40;

}  // namespace

HandScore ScoreHand(const CardArray& hand, int handCount, CardCode top) {
  const int n = std::clamp(handCount, 0, kCardArrayRoom);
  if (n == 0) {
    if (DecodeCard(top).rank != kRankQueen) return {0, HandReason::WentOut, 0};
    return top == kQueenOfSpades
               ? HandScore{-kQueenOfSpadesAlonePoints, HandReason::OutOnQueenOfSpades, 0}
               : HandScore{-kQueenAlonePoints, HandReason::OutOnQueen, 0};
  }
  if (n == 1 && DecodeCard(hand[1]).rank == kRankQueen) {
    return hand[1] == kQueenOfSpades
               ? HandScore{kQueenOfSpadesAlonePoints, HandReason::LoneQueenOfSpades, 1}
               : HandScore{kQueenAlonePoints, HandReason::LoneQueen, 1};
  }
  int sum = 0;
  for (int i = 1; i <= n; ++i) {
    if (IsCardCode(hand[i])) sum += DecodeCard(hand[i]).rank;  // what is no card scores nothing
  }
  return {sum, HandReason::CardsInHand, n};
}

int SettlementWinner(const std::vector<int>& totals) {
  int winner = 1;
  for (int s = 2; s <= static_cast<int>(totals.size()); ++s) {
    if (totals[s - 1] < totals[winner - 1]) winner = s;
  }
  return winner;
}

// Totals of 50, 120 and 80 make seat 1 the winner with 50 + 70 + 30 = 150; seat 2 is above 101 and
// gets 0, and seat 3 gets its 80 back.
std::vector<int> SettlementAmounts(const std::vector<int>& totals) {
  std::vector<int> amounts(totals);
  if (totals.empty()) return amounts;
  const int w = SettlementWinner(totals);
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    int& amount = amounts[s - 1];
    if (s == w) {
      for (int j = 1; j <= static_cast<int>(totals.size()); ++j) {
        if (j != w) amount += totals[j - 1] - totals[w - 1];
      }
    } else if (totals[s - 1] > kKeepTotalLimit) {
      amount = 0;
    }
  }
  return amounts;
}

int GameRatingChange(const GameReport& report, int seat) {
  // Seat 0 wraps to a huge index here, fails both size checks and yields 0.
  const std::size_t at = static_cast<std::size_t>(seat - 1);
  int change = 0;
  for (const RoundReport& round : report.rounds) {
    if (at < round.seats.size()) change += round.seats[at].ratingDelta;
  }
  if (at < report.settlement.size()) change += report.settlement[at];
  return change;
}

const RoundReport* RoundOfSheetRow(const GameReport& report, const ScoreSheet& sheet, int row) {
  // The sheet's last row is the last round; the rows above it are the rounds before, back to
  // the starting zeros or to the row a cut kept.
  const int lastRow = sheet.RowCount() - 1;
  if (row < 1 || row > lastRow) return nullptr;
  // Counts back from the end, where sheet and report line up. With four rounds and last row 4, row
  // 4 gives index 3 and row 1 gives 0; with only two rounds reported, row 2 gives -1 and so null.
  const int index = static_cast<int>(report.rounds.size()) - (lastRow - row) - 1;
  if (index < 0) return nullptr;
  return &report.rounds[static_cast<std::size_t>(index)];
}

std::vector<int> FinalTotals(const ScoreSheet& sheet) {
  return sheet.Totals.empty() ? std::vector<int>() : sheet.Totals.back();
}

std::vector<int> TiedSeats(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  std::vector<int> tied;
  const int w = report.winner;
  // Before a settlement winner is 0, so no seat is reported as tied.
  if (w < 1 || w > static_cast<int>(totals.size())) return tied;
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    if (s != w && totals[s - 1] == totals[w - 1]) tied.push_back(s);
  }
  return tied;
}

}  // namespace vistra
