#include "engine/table/table_input.h"

#include "engine/rules/computer.h"
#include "engine/rules/endless_game.h"
#include "engine/table/human_move_at.h"
#include "engine/rules/table_clicks.h"

namespace vistra {

bool OnTableClick(GameTable& t, int x, int y) {
  const std::optional<Move> m = HumanMoveAt(SituationOf(t), x, y);
  return m && ApplyMove(t, *m);
}

void OnPacingChanged(GameTable& t) {
  const GameState& g = t.state;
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
      if (MoveAllowed(SituationOf(t), input.move)) computerStepped = ApplyMove(t, input.move);
      break;
  }
  WatchComputerRun(t, computerStepped);
}

}  // namespace vistra
