// Everything the engine asks of the world around it, in one interface: the window (or a test
// recorder, or a headless tool) implements it, and the engine depends on nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "engine/clock_random.h"
#include "engine/score_sheet.h"
#include "engine/table_area.h"

namespace vistra {

struct GameState;

// The window controls whose visibility follows the game.
enum class GameControl { StringGrid1, StringTurn, Info };

// The pacing settings, read at the moment of use.
struct PacingSettings {
  bool automatic = false;  // the Automat box: computer steps driven by the turn timer
  int delayMs = 2000;      // the Delay box, as a number
  bool manual = true;      // the Manual box: a table click runs one computer step
};

// Time and randomness (ClockSeconds, SeedRandom, NextRandom) come from ClockAndRandom.
class EngineSeam : public ClockAndRandom {
 public:
  // Outgoing notifications.
  virtual void InvalidateArea(int area, bool forPaint) = 0;
  virtual void InvalidateTable() = 0;
  virtual void LogMove(int seat, int rank, int extra) = 0;
  virtual void ClearLog() = 0;
  virtual void ShowTurnCaption(int seat) = 0;

  // The score sheet changed (cells, rows or visibility); the window mirrors it whole.
  virtual void ScoreSheetChanged(const ScoreSheet& sheet) = 0;
  virtual void SetControlVisible(GameControl control, bool visible) = 0;
  virtual void SetGameMenuEnabled(bool enabled) = 0;

  // Pacing and the one turn timer.
  virtual PacingSettings Pacing() = 0;
  virtual void StartTurnTimer(int periodMs) = 0;
  virtual void StopTurnTimer() = 0;

  // The player table: the name a record shows in the player list (UTF-8), and a rating change
  // written at once. A failed write is the implementer's to report; the game goes on.
  virtual std::string PlayerName(int record) = 0;
  virtual void AdjustPlayerScore(int record, int delta) = 0;
  // How many records the table holds, so that the new-game command can refuse a human record
  // outside it. -1 (the default) when the implementer cannot tell: then only a negative record
  // is refused.
  virtual int PlayerRecordCount() { return -1; }

  // The modal player selection: fills PlayerCount and SeatRecord, and on success sets
  // SelectedRow to the chosen row and RoundActive to 1.
  virtual void ShowPlayerSelection(GameState& state) = 0;

  // The engine stopped a game whose computer steps came back to a state already seen, so the
  // rules would have repeated it for ever: the table is idle again and "Game" enabled. The
  // window tells the player (after the engine call has returned: no modal box inside it).
  virtual void ReportEndlessGame() = 0;
};

}  // namespace vistra
