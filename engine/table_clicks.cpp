#include "engine/table_clicks.h"

#include "engine/computer.h"
#include "engine/human_moves.h"
#include "engine/opponents.h"
#include "engine/round.h"
#include "engine/scoring.h"

namespace vistra {

namespace {

// The seat that went out in the round just ended leads the next one.
int SeatThatWentOut(const GameState& g) {
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (g.HandCount[s] == 0) return s;
  }
  return 0;
}

// Under click pacing the click that deals a round led by a computer seat also makes its first
// step. True when it did.
bool StepUnderClickPacing(GameTable& t) {
  if (!ComputerHoldsTurn(t.state) || !t.seam.Pacing().manual) return false;
  ComputerTurn(t);
  ArmTurnTimer(t);
  return true;
}

void ClearTableAfterGame(GameTable& t) {
  GameState& g = t.state;
  t.seam.SetGameMenuEnabled(true);
  g.RoundActive = 0;
  g.GameOver = 0;
  t.sheet.Visible = false;
  t.seam.SetControlVisible(GameControl::StringGrid1, false);
  t.seam.InvalidateTable();
}

}  // namespace

bool ApplyMove(GameTable& t, Move m) {
  GameState& g = t.state;
  switch (m.kind) {
    case MoveKind::PlayCard:
      MoveCardToEnd(g.Hands[1], g.HandCount[1], m.j);
      PlayCard(t);
      ArmTurnTimer(t);
      return false;
    case MoveKind::FanNoPlay:
      // A click on the fan arms the timer even when it lays nothing.
      ArmTurnTimer(t);
      return false;
    case MoveKind::Draw: {
      const int taken = DrawCards(t, 1, 1);
      g.HasDrawn[1] = 1;
      if (taken == 0) g.DrewNothing[1] = 1;
      return false;
    }
    case MoveKind::Pass:
      if (PassIsMissedTurn(g)) t.seam.LogMove(1, -1, -1);
      PassTurn(t);
      ArmTurnTimer(t);
      return false;
    case MoveKind::NextSuit:
      g.OrderedSuit = NextSuit(g.OrderedSuit, kSuitCount);
      t.seam.InvalidateArea(kAreaOrderedSuit, false);
      return false;
    case MoveKind::Deal: DealRound(t, SeatThatWentOut(g)); return StepUnderClickPacing(t);
    case MoveKind::ClearTable: ClearTableAfterGame(t); return false;
    case MoveKind::ComputerStep:
      ComputerTurn(t);
      ArmTurnTimer(t);
      return true;
  }
  return false;
}

bool OnTableClick(GameTable& t, int x, int y) {
  const std::optional<Move> m = HumanMoveAt(SituationOf(t), x, y);
  return m && ApplyMove(t, *m);
}

namespace {

// What the player selection may hand back: two to four seats, opponents from the three computer
// players, and the human on a record that the table holds.
bool SelectionWithinRules(GameTable& t) {
  const GameState& g = t.state;
  if (g.PlayerCount < 2 || g.PlayerCount > kMaxSeats) return false;
  for (int s = 2; s <= g.PlayerCount; ++s) {
    if (g.SeatRecord[s] < kOpponentEgor || g.SeatRecord[s] > kOpponentNina) return false;
  }
  const int records = t.seam.PlayerRecordCount();
  return g.SeatRecord[1] >= 0 && (records < 0 || g.SeatRecord[1] < records);
}

}  // namespace

void Game1Click(GameTable& t) {
  GameState& g = t.state;
  const int playerCountBefore = g.PlayerCount;
  const auto seatRecordBefore = g.SeatRecord;
  g.RoundActive = 0;
  g.SelectedRow = 0;
  t.seam.ShowPlayerSelection(g);
  if (!g.RoundActive || g.SelectedRow == 0) return;
  // A result outside the rules is refused as a cancelled choice would be, and the seats are
  // left as they were: no game is started on it.
  if (!SelectionWithinRules(t)) {
    g.RoundActive = 0;
    g.SelectedRow = 0;
    g.PlayerCount = playerCountBefore;
    g.SeatRecord = seatRecordBefore;
    return;
  }
  // A new game: nothing of an earlier run carries over.
  t.run.Clear();
  t.seam.SetGameMenuEnabled(false);
  InitScoreSheet(t);
  t.seam.SetControlVisible(GameControl::StringTurn, true);
  t.seam.SetControlVisible(GameControl::Info, true);
  DealRound(t, 0);
}

}  // namespace vistra
