// What the engine asks of the world around it, in four parts by kind: the table's notifications,
// the clock and the generator, the pacing with its one turn timer, and the player book. The
// program composes them from separate objects; a test recorder or a headless tool may implement
// all four in one (EngineSeam). The engine depends on nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "engine/rules/clock_random.h"
#include "engine/rules/player_choice.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/table_area.h"

namespace vistra {

// The window controls whose visibility follows the game.
enum class GameControl { StringGrid1, StringTurn, Info };

// What the window shows of the game: repaints, the move log, the caption, the sheet and the
// controls. The engine tells; the implementer only carries out.
class TableNotifications {
 public:
  virtual ~TableNotifications() = default;

  virtual void InvalidateArea(int area, bool forPaint) = 0;
  virtual void InvalidateTable() = 0;
  virtual void LogMove(int seat, int rank, int extra) = 0;
  virtual void ClearLog() = 0;
  virtual void ShowTurnCaption(int seat) = 0;

  // The score sheet changed (cells, rows or visibility); the window mirrors it whole.
  virtual void ScoreSheetChanged(const ScoreSheet& sheet) = 0;
  virtual void SetControlVisible(GameControl control, bool visible) = 0;
  virtual void SetGameMenuEnabled(bool enabled) = 0;

  // The engine stopped a game whose computer steps came back to a state already seen, so the
  // rules would have repeated it for ever: the table is idle again and "Game" enabled. The
  // window tells the player (after the engine call has returned: no modal box inside it).
  virtual void ReportEndlessGame() = 0;
};

// The pacing settings, read at the moment of use.
struct PacingSettings {
  bool automatic = false;  // the Automat box: computer steps driven by the turn timer
  int delayMs = 2000;      // the Delay box, as a number
  bool manual = true;      // the Manual box: a table click runs one computer step
  bool operator==(const PacingSettings&) const = default;
};

// The pacing settings and the one turn timer, whose ticks come back as OnTurnTimer.
class TurnPacing {
 public:
  virtual ~TurnPacing() = default;

  virtual PacingSettings Pacing() = 0;
  virtual void StartTurnTimer(int periodMs) = 0;
  virtual void StopTurnTimer() = 0;
};

// Which kind of rating change a write is, so that a failure can be told by what it lost.
enum class RatingChange { RoundPoints, Settlement };

// The player table as the game uses it, and the modal choice of the players of a new game.
class PlayerBook {
 public:
  virtual ~PlayerBook() = default;

  // The name a record shows in the player list (UTF-8).
  virtual std::string PlayerName(int record) = 0;
  // How many records the table holds, so that the new-game command can refuse a human record
  // outside it. -1 when the implementer cannot tell: then only a negative record is refused.
  virtual int PlayerRecordCount() = 0;
  // A rating change, written at once. A failed write is the implementer's to report; the game
  // goes on.
  virtual void AdjustPlayerScore(int record, int delta, RatingChange kind) = 0;

  // The modal player selection, starting from the shared values as they are now: hands back
  // what the selection left in them (TakePlayerChoice takes it into the game).
  virtual PlayerChoice ChoosePlayers(const PlayerChoice& now) = 0;
};

// The four parts in one object, for the test recorder and the headless tools.
class EngineSeam : public TableNotifications,
                   public ClockAndRandom,
                   public TurnPacing,
                   public PlayerBook {};

}  // namespace vistra
