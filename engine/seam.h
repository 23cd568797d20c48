// Everything the engine asks of the world around it, in one interface: the window (or a test
// recorder, or a headless tool) implements it, and the engine depends on nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "engine/score_sheet.h"

namespace vistra {

struct GameState;

// Table areas, for InvalidateArea and AreaRect.
enum TableArea : int {
  kAreaStock = 10,
  kAreaDiscard = 11,
  kAreaOrderedSuit = 100,
  kAreaTurnMarker = 500,
  kAreaPortrait = 1000,
};

// The window controls whose visibility follows the game.
enum class GameControl { StringGrid1, StringTurn, Info };

// The pacing settings, read at the moment of use.
struct PacingSettings {
  bool automatic = false;  // the Automat box: computer steps driven by the turn timer
  int delayMs = 2000;      // the Delay box, as a number
  bool manual = true;      // the Manual box: a table click runs one computer step
};

class EngineSeam {
 public:
  virtual ~EngineSeam() = default;

  // Time and randomness.
  virtual std::int64_t ClockSeconds() = 0;
  virtual void SeedRandom(std::uint32_t seed) = 0;
  // A uniform non-negative number; callers reduce it with mod.
  virtual std::uint32_t NextRandom() = 0;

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

  // The modal player selection: fills PlayerCount and SeatRecord, and on success sets
  // SelectedRow to the chosen row and RoundActive to 1.
  virtual void ShowPlayerSelection(GameState& state) = 0;

  // The engine stopped a game whose computer steps came back to a state already seen, so the
  // rules would have repeated it for ever: the table is idle again and "Game" enabled. The
  // window tells the player (after the engine call has returned: no modal box inside it).
  virtual void ReportEndlessGame() = 0;
};

}  // namespace vistra
