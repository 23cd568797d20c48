// Whole games headless, through the very entry points the window uses: the "Game" command with a
// scripted player selection, table clicks, and the ticks of the simulated turn timer.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/game_table.h"
#include "history/core/history_recorder.h"
#include "players/core/player_table.h"
#include "tools/vistra_sim/seatings.h"
#include "tools/vistra_sim/sim_options.h"
#include "tools/vistra_sim/sim_seam.h"
#include "tools/vistra_sim/tool_random.h"
#include "tools/vistra_sim/transcript.h"

namespace vistra::sim {

// A game the engine ended because a run of computer steps came back to a state it had been in.
struct EndlessNote {
  long long input = 0;  // the input after which the state repeated
  long long game = 0;   // the game it ended (1-based)
};

// 2026-01-01 00:00:00 UTC: where the history's clock of a run starts.
inline constexpr std::int64_t kHistoryEpoch = 1767225600;

struct SimReport {
  long long gamesStarted = 0;
  long long gamesSettled = 0;
  long long rounds = 0;  // rounds dealt
  long long roundsScored = 0;
  long long inputs = 0;
  double seconds = 0;  // the run's elapsed time
  int stalls = 0;
  int violations = 0;
  int tableFailures = 0;
  std::vector<EndlessNote> endless;
  std::vector<PlayerListing> ratings;  // every record at the end, names in Windows-1251
  std::string failure;                 // the first thing that went wrong, in words
  std::vector<std::string> ways;       // what each way of playing made of its seats

  bool ok() const {
    return stalls == 0 && violations == 0 && tableFailures == 0 && failure.empty();
  }
};

// The player table must be open and hold the human's record.
class SelfPlay {
 public:
  SelfPlay(const SimOptions& options, TableFile& table, int humanRecord, Transcript& transcript);
  // Every game from here on is recorded into sink, with wall-clock times of the tool's own
  // (from kHistoryEpoch, one second per input), so that a run's history is reproducible.
  void RecordHistory(HistorySink& sink);
  // Takes up a game already under way, as if it had been played to this point; it counts as the
  // first game of the run.
  void Resume(const GameState& state, const ScoreSheet& sheet);
  SimReport Run();

 private:
  enum class InputKind { NewGame, Click, Tick, Move, PacingChanged };
  struct Input {
    InputKind kind = InputKind::Click;
    Point at{};
    SelectionScript selection{};
    vistra::Move move{};  // for InputKind::Move
  };
  // What the game looked like before an input, to tell what the input did.
  struct Before {
    bool roundActive = false;
    bool gameOver = false;
    bool menuEnabled = false;
  };

  Input ChooseInput();
  SelectionScript ScriptSelection();
  void ChoosePacing();
  // New pacing settings of any kind Configure Game allows, both boxes off included.
  PacingSettings AnyPacing();
  // Whether the table still holds the human's record; says so and stops the run when not.
  bool HumanRecordStillThere();
  // The move the keyboard would make for the bot now.
  vistra::Move KeyMove();
  // Writes the pacing event when the settings change, or always when announce is set.
  void ApplyPacing(const PacingSettings& pacing, bool announce);
  // The input made, and what it did.
  InputRecord Apply(const Input& input);
  // Counts and checks after an input; false stops the run.
  bool AfterInput(const Before& before, const ScoreSheet& sheetBefore);
  void Fail(const std::string& what);
  void WriteTable();

  const SimOptions& options_;
  TableFile& tableFile_;
  int humanRecord_;
  Transcript& out_;
  SimSeam seam_;
  GameTable table_;
  ToolRandom random_;
  PacingSettings pacing_{};
  SimReport report_{};
  long long gamesEnded_ = 0;
  long long phaseInputs_ = 0;  // inputs since the round (or the pause between rounds) began
  std::unique_ptr<HistoryRecorder> history_;
  Seatings seatings_;
  SelectionScript dealSelection_{};  // the players of the deal's first seating, in duplicate mode
};

void PrintSummary(const SimReport& report, std::FILE* to);

}  // namespace vistra::sim
