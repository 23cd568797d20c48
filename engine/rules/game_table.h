// What one running game acts on: the state record, the score sheet with the report of its rounds,
// the four parts of the world around it, the watch over the computer's steps, and the record of
// what the input under way has done so far.
#pragma once

#include "engine/rules/endless_game.h"
#include "engine/rules/game_state.h"
#include "engine/rules/input_record.h"
#include "engine/rules/round_report.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/seam.h"
#include "engine/rules/strong_player.h"
#include "engine/rules/table_memory.h"

namespace vistra {

struct GameTable {
  GameTable(TableNotifications& v, ClockAndRandom& c, TurnPacing& p, PlayerBook& b)
      : view(v), clock(c), pacing(p), players(b) {}
  explicit GameTable(EngineSeam& all) : GameTable(all, all, all, all) {}

  GameState state{};
  ScoreSheet sheet{};
  // How this game's rounds were scored and how it was settled: what the sheet does not keep.
  GameReport report{};
  TableNotifications& view;
  ClockAndRandom& clock;
  TurnPacing& pacing;
  PlayerBook& players;
  // The states of the present run of computer steps.
  EndlessGameDetector run{};
  // Whether the "Game" command may start a new game now: not while one is under way.
  bool newGameAllowed = true;
  // How each computer seat chooses its steps (seat 1, the human, is never stepped).
  std::array<ComputerWay, kMaxSeats + 1> ways{};
  // The suit a strong seat chose together with the queen it is about to lay; PlayCard takes it.
  SuitCode chosenSuit = 0;
  // What every seat has seen of the round, for the strong player.
  TableMemory memory{};
  // Seat 1 is known to play the Parts' way, so its plays and draws tell as a computer's do: only
  // the self-play tool's bot, which does, says so; a person at the table never does.
  bool humanPlaysPartsWay = false;
  // What the rules have done since the outermost input began, in order; OnInput hands it out.
  InputRecord record{};
  int inputDepth = 0;
};

}  // namespace vistra
