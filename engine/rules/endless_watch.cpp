/*
 * Ends the game when a computer step brings back a state of the current run, and drops the run's
 * record once no computer seat holds the turn.
 */
#include "engine/rules/endless_watch.h"

#include "engine/rules/game_table_writes.h"
#include "engine/rules/human_moves.h"

namespace vistra {

bool WatchComputerRun(GameTable& t, bool computerStepped) {
  const GameState& g = t.state;
  if (!ComputerHoldsTurn(g)) {
    t.run.Clear();
    return false;
  }
  // SeenBefore also stores the state, so it is asked only after a computer step; otherwise an
  // input that changed nothing would match the state just stored.
  if (!computerStepped || !t.run.SeenBefore(g)) return false;
  EndEndlessGame(t);
  return true;
}

void EndEndlessGame(GameTable& t) {
  GameState& g = t.state;
  t.pacing.StopTurnTimer();
  g.RoundActive = 0;
  g.GameOver = 0;
  t.sheet.Visible = false;
  t.view.SetControlVisible(GameControl::StringGrid1, false);
  t.view.SetControlVisible(GameControl::StringTurn, false);
  t.view.SetControlVisible(GameControl::Info, false);
  AllowNewGame(t, true);
  t.view.InvalidateTable();
  t.run.Clear();
  Record(t, EndlessGameEnded{});
  t.view.ReportEndlessGame();
}

}  // namespace vistra
