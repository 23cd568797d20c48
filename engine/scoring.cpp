/*
 * Ends a round once a seat has run out of cards, and settles the game when a total passes the
 * limit. Each hand is turned into points, which go onto a new row of running totals and, with the
 * sign reversed, into the player's record. The settlement reads those totals back from the sheet,
 * so the new row must be stored first.
 */
#include "engine/scoring.h"

#include <algorithm>

namespace vistra {

namespace {

constexpr CardCode kQueenOfSpades = MakeCard(kSpades, 7);
constexpr int kQueenAlonePoints = 20;
constexpr int kQueenOfSpadesAlonePoints = 40;

int QueenPoints(CardCode queen) {
  return queen == kQueenOfSpades ? kQueenOfSpadesAlonePoints : kQueenAlonePoints;
}

// The totals the next row builds on: the last row, or zeros for a sheet not yet set up.
std::vector<int> LastTotals(const ScoreSheet& sheet, int playerCount) {
  std::vector<int> totals = sheet.Totals.empty() ? std::vector<int>() : sheet.Totals.back();
  // Pads or cuts the row to the player count, so that indexing by seat - 1 stays in range.
  totals.resize(static_cast<std::size_t>(playerCount), 0);
  return totals;
}

}  // namespace

int HandPoints(const CardArray& hand, int handCount, CardCode top) {
  const int n = std::clamp(handCount, 0, kCardArrayRoom);
  if (n == 0) {
    // Going out on a queen earns a bonus: -20 points, or -40 for the queen of spades.
    return DecodeCard(top).rank == kRankQueen ? -QueenPoints(top) : 0;
  }
  // Only a lone queen costs 20 or 40; held with other cards she adds just her rank to the sum.
  if (n == 1 && DecodeCard(hand[1]).rank == kRankQueen) return QueenPoints(hand[1]);
  int sum = 0;
  for (int i = 1; i <= n; ++i) {
    if (IsCardCode(hand[i])) sum += DecodeCard(hand[i]).rank;  // what is no card scores nothing
  }
  return sum;
}

bool CheckRoundEnd(GameTable& t, int seat) {
  GameState& g = t.state;
  if (seat < 1 || seat > kMaxSeats) return false;
  const CardCode top = TopCard(g);
  // A six on top keeps the round open even though the hand is empty.
  if (g.HandCount[seat] != 0 || DecodeCard(top).rank == kRankSix) return false;
  g.RoundActive = 0;
  const std::vector<int> before = LastTotals(t.sheet, g.PlayerCount);
  std::vector<int> row(before.size(), 0);
  bool gameOver = false;
  for (int s = 1; s <= g.PlayerCount; ++s) {
    int points = HandPoints(g.Hands[s], g.HandCount[s], top);
    int total = before[s - 1] + points;
    // Landing on exactly 100 starts the seat again from 0, and its record gets the old total back.
    if (total == kGameOverTotal) {
      total = 0;
      points -= kGameOverTotal;
    }
    row[s - 1] = total;
    if (total > kGameOverTotal) gameOver = true;
    t.players.AdjustPlayerScore(g.SeatRecord[s], -points, RatingChange::RoundPoints);
  }
  t.sheet.Totals.push_back(row);
  // Totals are running sums, so the newest row alone is enough to carry on from.
  if (t.sheet.RowCount() > kScoreSheetMaxRows) t.sheet.Totals = {row};
  t.view.ScoreSheetChanged(t.sheet);
  if (gameOver) SettleGame(t);
  t.view.InvalidateTable();
  return true;
}

void SettleGame(GameTable& t) {
  GameState& g = t.state;
  g.GameOver = 1;
  int winner = 1;
  for (int s = 2; s <= g.PlayerCount; ++s) {
    // The strict comparison gives a tie to the lowest seat number.
    if (t.sheet.CurrentTotal(s) < t.sheet.CurrentTotal(winner)) winner = s;
  }
  const int winnerTotal = t.sheet.CurrentTotal(winner);
  for (int s = 1; s <= g.PlayerCount; ++s) {
    const int total = t.sheet.CurrentTotal(s);
    // Paying the total back cancels what the rounds took from the record.
    int amount = total;
    if (s == winner) {
      for (int j = 1; j <= g.PlayerCount; ++j) {
        // With totals 30, 50 and 70 the winner gets 30 + 20 + 40 = 90.
        if (j != winner) amount += t.sheet.CurrentTotal(j) - winnerTotal;
      }
    } else if (total > kKeepTotalLimit) {
      amount = 0;
    }
    t.players.AdjustPlayerScore(g.SeatRecord[s], amount, RatingChange::Settlement);
  }
  t.view.SetControlVisible(GameControl::Info, false);
  t.view.SetControlVisible(GameControl::StringTurn, false);
}

void InitScoreSheet(GameTable& t) {
  const GameState& g = t.state;
  t.sheet.Names.clear();
  for (int s = 1; s <= g.PlayerCount; ++s)
    t.sheet.Names.push_back(t.players.PlayerName(g.SeatRecord[s]));
  t.sheet.Totals = {std::vector<int>(static_cast<std::size_t>(g.PlayerCount), 0)};
  t.sheet.Visible = true;
  t.view.ScoreSheetChanged(t.sheet);
  t.view.SetControlVisible(GameControl::StringGrid1, true);
}

}  // namespace vistra
