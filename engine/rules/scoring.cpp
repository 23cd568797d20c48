/*
 * Scores a round when a seat has gone out, keeps the sheet and the report in step with it, and
 * settles the game once a total passes 100. CheckRoundEnd adds a row of totals built on the last
 * one and calls SettleGame, which reads that new row, so the row must be on the sheet first.
 * InitScoreSheet prepares both records for a new game with a row of zeros. Rating changes go to
 * the player book seat by seat, round points before any settlement.
 */
#include "engine/rules/scoring.h"
#include "engine/rules/game_table_writes.h"

#include <algorithm>

namespace vistra {

namespace {

// The totals the next row builds on: the last row, or zeros for a sheet not yet set up.
std::vector<int> LastTotals(const ScoreSheet& sheet, int playerCount) {
  std::vector<int> totals = sheet.Totals.empty() ? std::vector<int>() : sheet.Totals.back();
  // Gives one entry per player in every case: missing columns become 0 and surplus ones are cut
  // off.
  totals.resize(static_cast<std::size_t>(playerCount), 0);
  return totals;
}

}  // namespace

int HandPoints(const CardArray& hand, int handCount, CardCode top) {
  return ScoreHand(hand, handCount, top).points;
}

bool CheckRoundEnd(GameTable& t, int seat) {
  GameState& g = t.state;
  if (seat < 1 || seat > kMaxSeats) return false;
  const CardCode top = TopCard(g);
  // An empty hand does not end the round while a six lies on top.
  if (g.HandCount[seat] != 0 || DecodeCard(top).rank == kRankSix) return false;
  g.RoundActive = 0;
  const std::vector<int> before = LastTotals(t.sheet, g.PlayerCount);
  std::vector<int> row(before.size(), 0);
  RoundReport report{static_cast<int>(t.report.rounds.size()) + 1, seat, {}};
  bool gameOver = false;
  for (int s = 1; s <= g.PlayerCount; ++s) {
    const HandScore hand = ScoreHand(g.Hands[s], g.HandCount[s], top);
    int points = hand.points;
    int total = before[s - 1] + points;
    // Landing on exactly 100 starts the seat again from 0, and its record gets the old total back.
    const bool backToZero = total == kGameOverTotal;
    if (backToZero) {
      total = 0;
      // With 88 before and 12 points now, the total is 100 and becomes 0; points becomes 12 - 100
      // = -88, so the record gains 88.
      points -= kGameOverTotal;
    }
    row[s - 1] = total;
    if (total > kGameOverTotal) gameOver = true;
    t.players.AdjustPlayerScore(g.SeatRecord[s], -points, RatingChange::RoundPoints);
    report.seats.push_back({hand, backToZero, total, -points});
  }
  // Kept before the sheet is shown, so that the window can explain its new row.
  t.report.rounds.push_back(report);
  Record(t, RoundScored{report});
  t.sheet.Totals.push_back(row);
  // The rows are running totals, so the newest alone carries the game on. The tenth row of totals
  // makes RowCount 11 and clears the nine before it.
  if (t.sheet.RowCount() > kScoreSheetMaxRows) t.sheet.Totals = {row};
  t.view.ScoreSheetChanged(t.sheet);
  if (gameOver) SettleGame(t);
  t.view.InvalidateTable();
  return true;
}

void SettleGame(GameTable& t) {
  GameState& g = t.state;
  g.GameOver = 1;
  const std::vector<int> totals = LastTotals(t.sheet, g.PlayerCount);
  // The settlement is worked out from the totals alone, one amount per seat, with seat s at index
  // s - 1.
  const std::vector<int> amounts = SettlementAmounts(totals);
  t.report.winner = SettlementWinner(totals);
  t.report.settlement = amounts;
  t.report.settled = true;
  Record(t, GameSettled{t.report.winner, amounts});
  for (int s = 1; s <= g.PlayerCount; ++s) {
    t.players.AdjustPlayerScore(g.SeatRecord[s], amounts[static_cast<std::size_t>(s - 1)],
                                RatingChange::Settlement);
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
  // Clears the rounds and the settled mark of the last game, so that the next round is numbered 1
  // again.
  t.report = {};
  t.view.ScoreSheetChanged(t.sheet);
  t.view.SetControlVisible(GameControl::StringGrid1, true);
}

}  // namespace vistra
