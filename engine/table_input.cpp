/*
 * Routes each table input to its handler and carries the handler's answer, whether the computer
 * stepped, to the watch that closes every input.
 */
#include "engine/table_input.h"

#include "engine/computer.h"
#include "engine/endless_game.h"
#include "engine/human_move_at.h"
#include "engine/table_clicks.h"

namespace vistra {

void OnPacingChanged(GameTable& t) {
  const GameState& g = t.state;
  // Seat 1 is the human and 0 means no seat to move, so only seats from 2 up arm the timer.
  if (t.pacing.Pacing().automatic && g.RoundActive && CurrentSeat(g.TurnMarker) > 1) {
    ArmTurnTimer(t);
  }
}

void OnInput(GameTable& t, const TableInput& input) {
  bool computerStepped = false;
  switch (input.kind) {
    case TableInput::Kind::Click: computerStepped = OnTableClick(t, input.x, input.y); break;
    case TableInput::Kind::Tick: computerStepped = OnTurnTimer(t); break;
    case TableInput::Kind::NewGame: Game1Click(t); break;
    case TableInput::Kind::PacingChanged: OnPacingChanged(t); break;
    case TableInput::Kind::Move:
      // A refused move changes nothing here and leaves the flag false, as a new game or pacing
      // change does.
      if (MoveAllowed(SituationOf(t), input.move)) computerStepped = ApplyMove(t, input.move);
      break;
  }
  WatchComputerRun(t, computerStepped);
}

}  // namespace vistra
