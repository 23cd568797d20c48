// The one way in for everything from outside the engine, and the only way to change a table from
// there: a click, a tick of the turn timer, the "Game" command, a change of the pacing settings,
// a move named directly (a key), a game kept from an earlier run taken up again, and the way the
// computer seats play. Each input ends with the watch over the computer's run of steps, so no
// caller has to remember it, and hands back what it did.
#pragma once

#include <array>
#include <cstdint>

#include "engine/rules/game_table.h"
#include "engine/rules/input_record.h"
#include "engine/rules/move.h"
#include "engine/rules/saved_game.h"

namespace vistra {

struct TableInput {
  enum class Kind : std::uint8_t { Click, Tick, NewGame, PacingChanged, Move, Continue, Ways };
  Kind kind = Kind::Tick;
  int x = 0;  // a click's point in the client area
  int y = 0;
  vistra::Move move{};  // a move named directly; it is made only when the rules allow it now
  const SavedGame* saved = nullptr;  // the game taken up, which the caller keeps meanwhile
  // How each computer seat (2..4) plays from the next step on, and whether seat 1 is known to
  // play the Parts' way (the self-play tool's bot; never a person).
  std::array<ComputerWay, kMaxSeats + 1> ways{};
  bool humanPlaysPartsWay = false;

  static TableInput ClickAt(int x, int y) { return TableInput{Kind::Click, x, y, {}, nullptr}; }
  static TableInput TimerTick() { return TableInput{Kind::Tick, 0, 0, {}, nullptr}; }
  static TableInput NewGame() { return TableInput{Kind::NewGame, 0, 0, {}, nullptr}; }
  static TableInput PacingChanged() { return TableInput{Kind::PacingChanged, 0, 0, {}, nullptr}; }
  static TableInput Make(vistra::Move m) { return TableInput{Kind::Move, 0, 0, m, nullptr}; }
  // The table becomes the kept game, exactly as it was (RestoreSavedGame); the pacing settings
  // are the caller's to put back first.
  static TableInput Continue(const SavedGame& g) {
    return TableInput{Kind::Continue, 0, 0, {}, &g};
  }
  static TableInput Ways(const std::array<ComputerWay, kMaxSeats + 1>& ways,
                         bool humanPlaysPartsWay = false) {
    return TableInput{Kind::Ways, 0, 0, {}, nullptr, ways, humanPlaysPartsWay};
  }
  // Every computer seat the same way.
  static TableInput AllComputers(ComputerWay way) {
    std::array<ComputerWay, kMaxSeats + 1> ways{};
    for (int s = 2; s <= kMaxSeats; ++s) ways[static_cast<std::size_t>(s)] = way;
    return Ways(ways);
  }
};

// Makes the input and returns what it did, in the order the rules did it (the events of inputs
// made while it runs, from a dialog's nested loop, included).
InputRecord OnInput(GameTable& t, const TableInput& input);

}  // namespace vistra
