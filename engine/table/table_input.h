// The one way in for everything from outside the engine: a click, a tick of the turn timer, the
// "Game" command, a change of the pacing settings and a move named directly (a key). Each input
// ends with the watch over the computer's run of steps, so no caller has to remember it.
#pragma once

#include <cstdint>

#include "engine/rules/game_table.h"
#include "engine/rules/input_record.h"
#include "engine/rules/move.h"

namespace vistra {

struct TableInput {
  enum class Kind : std::uint8_t { Click, Tick, NewGame, PacingChanged, Move };
  Kind kind = Kind::Tick;
  int x = 0;  // a click's point in the client area
  int y = 0;
  vistra::Move move{};  // a move named directly; it is made only when the rules allow it now

  static TableInput ClickAt(int x, int y) { return TableInput{Kind::Click, x, y, {}}; }
  static TableInput TimerTick() { return TableInput{Kind::Tick, 0, 0, {}}; }
  static TableInput NewGame() { return TableInput{Kind::NewGame, 0, 0, {}}; }
  static TableInput PacingChanged() { return TableInput{Kind::PacingChanged, 0, 0, {}}; }
  static TableInput Make(vistra::Move m) { return TableInput{Kind::Move, 0, 0, m}; }
};

// Makes the input and returns what it did, in the order the rules did it (the events of inputs
// made while it runs, from a dialog's nested loop, included).
InputRecord OnInput(GameTable& t, const TableInput& input);

// One left-button click at (x, y) of the client area: HumanMoveAt, then that move. Returns true
// when it made a computer step.
bool OnTableClick(GameTable& t, int x, int y);

// The pacing settings may have changed: automatic pacing switched on in a computer's turn goes
// on by itself, as no click would move it.
void OnPacingChanged(GameTable& t);

}  // namespace vistra
