// All four parts doing nothing: a stopped clock, a generator that always gives 0, no window, no
// player table, pacing by clicks. Tests, benchmarks and tools override what they need.
#pragma once

#include "engine/rules/seam.h"

namespace vistra {

class NullSeam : public EngineSeam {
 public:
  std::int64_t ClockSeconds() override { return 0; }
  void SeedRandom(std::uint32_t) override {}
  std::uint32_t NextRandom() override { return 0; }

  void InvalidateArea(int, bool) override {}
  void InvalidateTable() override {}
  void LogMove(int, int, int) override {}
  void ClearLog() override {}
  void ShowTurnCaption(int) override {}

  void ScoreSheetChanged(const ScoreSheet&) override {}
  void SetControlVisible(GameControl, bool) override {}
  void SetGameMenuEnabled(bool) override {}

  PacingSettings Pacing() override { return {}; }
  void StartTurnTimer(int) override {}
  void StopTurnTimer() override {}

  void ReportEndlessGame() override {}

  std::string PlayerName(int) override { return {}; }
  int PlayerRecordCount() override { return -1; }
  void AdjustPlayerScore(int, int, RatingChange) override {}
  // Nothing chosen: the new-game command stops as after a cancelled dialog.
  PlayerChoice ChoosePlayers(const PlayerChoice& now) override { return now; }
};

}  // namespace vistra
