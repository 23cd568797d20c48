#include "engine/table/table_input.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/rules/apply_move.h"
#include "engine/rules/computer.h"
#include "engine/rules/endless_watch.h"
#include "engine/rules/saved_game_restore.h"
#include "engine/table/hit_areas.h"

namespace vistra {

namespace {

// One left-button click at (x, y) of the client area: HumanMoveAt, then that move. True when it
// made a computer step.
bool OnTableClick(GameTable& t, int x, int y) {
  const std::optional<Move> m = HumanMoveAt(SituationOf(t), x, y);
  return m && ApplyMove(t, *m);
}

// The pacing settings may have changed: automatic pacing switched on in a computer's turn goes
// on by itself, as no click would move it.
void OnPacingChanged(GameTable& t) {
  const GameState& g = t.state;
  if (t.pacing.Pacing().automatic && g.RoundActive && CurrentSeat(g.TurnMarker) > 1) {
    ArmTurnTimer(t);
  }
}

}  // namespace

InputRecord OnInput(GameTable& t, const TableInput& input) {
  // The outermost input starts the record afresh; one made inside it (a tick in a dialog's loop)
  // adds to it, and hands out its own part.
  if (t.inputDepth == 0) t.record.events.clear();
  const auto from = static_cast<std::ptrdiff_t>(t.record.events.size());
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  };
  Depth depth(t.inputDepth);
  bool computerStepped = false;
  switch (input.kind) {
    case TableInput::Kind::Click: computerStepped = OnTableClick(t, input.x, input.y); break;
    case TableInput::Kind::Tick: computerStepped = OnTurnTimer(t); break;
    case TableInput::Kind::NewGame: Game1Click(t); break;
    case TableInput::Kind::PacingChanged: OnPacingChanged(t); break;
    case TableInput::Kind::Move:
      if (MoveAllowed(SituationOf(t), input.move)) computerStepped = ApplyMove(t, input.move);
      break;
    case TableInput::Kind::Continue:
      if (input.saved != nullptr) RestoreSavedGame(t, *input.saved);
      // What was seen of the round before it was kept is not kept with it.
      ForgetRound(t.memory);
      break;
    case TableInput::Kind::Ways:
      t.ways = input.ways;
      t.humanPlaysPartsWay = input.humanPlaysPartsWay;
      break;
  }
  WatchComputerRun(t, computerStepped);
  std::vector<TableEvent>& events = t.record.events;
  if (t.inputDepth == 1) return InputRecord{std::exchange(events, {})};
  return InputRecord{{events.begin() + from, events.end()}};
}

}  // namespace vistra
