// An unfinished game as it is kept between runs: everything the engine needs to go on exactly
// where it stood (the state record, the score sheet with its report, the watch over the
// computer's run, the "Game" command), what the window showed of it (the log's entries), the
// pacing with the turn timer, the seats' records as the table held them, and the rating writes
// the last input asked for that may not yet be in the table. Nothing random is kept: every
// shuffle and random seat reseeds from the clock.
//
// In bytes it is versioned and checksummed; reading it back checks the bytes, then that the game
// is one the rules could have reached.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/game_state.h"
#include "engine/rules/round_report.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/seam.h"

namespace vistra {

struct GameTable;

// One line of the move log, as the engine asked for it: the window words it again from these.
struct LoggedMove {
  int seat = 0;
  int rank = 0;
  int extra = 0;
  bool operator==(const LoggedMove&) const = default;
};

// A seat's player record as the table held it at the save: the name's bytes up to the first
// zero, and the rating before the writes still due.
struct SavedSeat {
  int record = 0;
  std::string name;
  int rating = 0;
  bool operator==(const SavedSeat&) const = default;
};

// A rating write the saved input asked for, in the engine's order.
struct DueWrite {
  int record = 0;
  int delta = 0;
  RatingChange kind = RatingChange::RoundPoints;
  bool operator==(const DueWrite&) const = default;
};

struct SavedTimer {
  bool running = false;
  int periodMs = 0;
  bool operator==(const SavedTimer&) const = default;
};

struct SavedGame {
  GameState state{};
  ScoreSheet sheet{};
  GameReport report{};
  bool newGameAllowed = false;
  // The states of the present run of computer steps, sorted.
  std::vector<std::string> runKeys;
  PacingSettings pacing{};
  SavedTimer timer{};
  std::vector<LoggedMove> log;
  std::vector<SavedSeat> seats;  // seats[s - 1] is seat s
  std::vector<DueWrite> dueWrites;
  // The round under way as the history keeps it, so that it goes on there whole: the first seat
  // of its deal and its moves so far (EncodeEvents).
  int roundLed = 0;
  std::string roundMoves;
  bool operator==(const SavedGame&) const = default;
};

// The table's part of a saved game: state, sheet, report, the watch and the "Game" command. The
// caller adds the rest.
SavedGame SnapshotOf(const GameTable& t);

// Whether a game under way is worth keeping: from its first deal to its settlement.
bool GameUnderWay(const GameTable& t);

// The bytes kept, and reading them back.
inline constexpr std::uint32_t kSavedGameVersion = 1;
std::string SavedGameBytes(const SavedGame& g);

enum class SavedGameFault {
  None,
  Damaged,       // not a saved game of ours, cut short, or its checksum does not match
  NewerVersion,  // written by a later version of the game
  Impossible,    // whole, but no game the rules could have reached
};
struct ReadSavedGame {
  SavedGameFault fault = SavedGameFault::None;
  SavedGame game;
};
ReadSavedGame ParseSavedGame(std::string_view bytes);

// What a player record of the table holds now; nullopt for a record the table does not have.
struct RecordNow {
  std::string name;
  int rating = 0;
};
using RecordLookup = std::function<std::optional<RecordNow>(int record)>;

enum class SeatMismatch {
  None,
  RecordMissing,  // a seat's record is no longer in the table
  Renamed,        // a seat's record holds another name
  RatingChanged,  // a rating that neither the game nor its due writes explain
};
struct SeatCheck {
  SeatMismatch mismatch = SeatMismatch::None;
  int seat = 0;  // the first seat that does not match
  // The due writes not yet in the table, in order; the ones already made are left out.
  std::vector<DueWrite> stillDue;
};
// Whether the seats' records are still the ones the game was saved on. A record holding its
// saved rating, or the rating after some of its due writes in order, matches; the writes after
// that point are still due.
SeatCheck CheckSeats(const SavedGame& g, const RecordLookup& lookup);

}  // namespace vistra
