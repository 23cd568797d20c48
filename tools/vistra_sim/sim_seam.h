// The world around the engine, headless: a fake clock, a seeded generator, a simulated turn
// timer, the scripted player selection, and the real player table through the table core.
// Every outgoing call goes to the transcript, in the order the engine makes it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/rules/game_state.h"
#include "engine/rules/seam.h"
#include "players/core/player_table.h"
#include "players/core/table_messages.h"
#include "tools/vistra_sim/transcript.h"

namespace vistra::sim {

// What the player selection dialog is made to do at the next new game.
struct SelectionScript {
  std::array<int, 3> boxes = {0, 1, 2};  // the three opponent boxes, entries 0..3
  int row = 0;                           // the human's row of the player list (record + 1)
  bool cancel = false;
};

class SimSeam : public EngineSeam {
 public:
  SimSeam(std::int64_t clockStart, TableFile& table, Transcript& transcript);

  // The state the rectangles of the invalidations are taken from.
  void Watch(const GameState& state) { state_ = &state; }
  void Script(const SelectionScript& script) { script_ = script; }
  void SetPacing(const PacingSettings& pacing) { pacing_ = pacing; }
  // The fake clock's next reading, so that a deal can be dealt again.
  void SetClock(std::int64_t seconds) { clock_ = seconds; }
  bool TimerRunning() const { return timerRunning_; }
  bool GameMenuEnabled() const { return gameMenuEnabled_; }
  // Writes and reads of the table that failed, reported on stderr as they happened.
  int TableFailures() const { return tableFailures_; }
  // Every rating write, as the history hears it: the record, the delta, its kind, whether it was
  // taken.
  std::function<void(int record, int delta, RatingChange change, bool written)> onRatingWritten;
  // Games the engine has ended as endless so far.
  long long EndlessGames() const { return endlessGames_; }

  std::int64_t ClockSeconds() override;
  void SeedRandom(std::uint32_t seed) override;
  std::uint32_t NextRandom() override;

  void InvalidateArea(int area, bool forPaint) override;
  void InvalidateTable() override;
  void LogMove(int seat, int rank, int extra) override;
  void ClearLog() override;
  void ShowTurnCaption(int seat) override;

  void ScoreSheetChanged(const ScoreSheet& sheet) override;
  void SetControlVisible(GameControl control, bool visible) override;
  void SetGameMenuEnabled(bool enabled) override;

  PacingSettings Pacing() override { return pacing_; }
  void StartTurnTimer(int periodMs) override;
  void StopTurnTimer() override;

  std::string PlayerName(int record) override;
  void AdjustPlayerScore(int record, int delta, RatingChange change) override;
  int PlayerRecordCount() override;

  PlayerChoice ChoosePlayers(const PlayerChoice& now) override;
  void ReportEndlessGame() override;

  // Prints what the rating writes of the input just over have to tell, as the window shows it.
  void TellTableReports();

 private:
  // The name in the grid's names row for a seat, as the window takes it for log and caption.
  std::string GridName(int seat) const;
  void ReportTableFailure(const std::string& what, const std::string& reason);

  std::int64_t clock_;
  std::mt19937 generator_;
  TableFile& table_;
  Transcript& out_;
  const GameState* state_ = nullptr;
  TableWriteReports reports_;
  SelectionScript script_{};
  PacingSettings pacing_{};
  bool timerRunning_ = false;
  bool gameMenuEnabled_ = true;
  ScoreSheet grid_{};
  int tableFailures_ = 0;
  long long endlessGames_ = 0;
};

}  // namespace vistra::sim
