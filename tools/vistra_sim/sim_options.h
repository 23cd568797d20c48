// The command line of vistra-sim.
#pragma once

#include <cstdint>
#include <string>

#include <array>

#include "engine/rules/strong_player.h"
#include "tools/vistra_sim/human_player.h"

namespace vistra::sim {

enum class PlayersMode { Two, Three, Four, Mixed };
enum class PacingMode { Click, Auto, Both };
// Where a game's opponents sit: in the first boxes, or in any boxes (Empty in the others).
enum class SeatsMode { First, Random };

struct SimOptions {
  int games = 10;
  PlayersMode players = PlayersMode::Mixed;
  std::int64_t seed = 1;
  HumanMode human = HumanMode::Bot;
  PacingMode pacing = PacingMode::Click;  // the game's own default: click pacing only
  std::string transcript;                 // empty: none
  std::string history;                    // the game history to write; empty: none
  bool check = false;
  int maxInputs = 20000;
  SeatsMode seats = SeatsMode::First;
  int pacingChanges = 0;  // before one input in this many, new pacing settings; 0: never
  bool help = false;      // --help: the usage, and nothing else
  // How each computer seat plays, seats 2..4 (index 0 and 1 unused).
  std::array<ComputerWay, kMaxSeats + 1> opponents{};
  // Every game once per seat with the seats' ways turned one seat on each time, on the same
  // deals, so that the luck of the cards falls to every way alike.
  bool duplicate = false;
};

// False, with what was wrong, for an unknown option or a bad value. --help stops the reading.
bool ParseOptions(int argc, const char* const* argv, SimOptions& options, std::string& error);
extern const char* const kUsage;

}  // namespace vistra::sim
