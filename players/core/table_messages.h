// What the player is told about the player table, in Russian, in one place for the window and
// for vistra-sim: at start-up, and after a rating write during play. UTF-8 texts.
#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "players/core/player_table.h"

namespace vistra {

// Exit status when the player table cannot be used.
inline constexpr int kTableUnusableStatus = 2;

// The system's reason for an error number, as a short Russian phrase.
std::string SystemErrorText(int error);
// Why a read or write failed, as a short Russian phrase; never names a record.
std::string FailureText(TableFailure cause, int error);
inline std::string FailureText(const TableIoResult& result) {
  return FailureText(result.cause, result.error);
}

struct TableOpenMessage {
  enum class Kind { None, Information, Fatal };
  Kind kind = Kind::None;
  std::string text;
  int exitStatus = 0;  // for a fatal message: the program ends with it
};

// Nothing for a sound or new table; an information naming the kept copy of a rebuilt one; a
// fatal message with the reason (exit status 2) for every table that cannot be used.
TableOpenMessage TableOpenText(const TableOpenResult& result);

// The text with its line breaks turned into blanks, for a terminal's one line per message.
std::string OnOneLine(std::string text);

// Rating writes come in two kinds, told apart in the warnings.
enum class RatingWrite { Round, Settlement };

// The warning for a rating write of this kind that failed for this reason: this and the later
// writes of the kind are not saved while the cause lasts.
std::string RatingWriteWarning(RatingWrite kind, const TableIoResult& result);
// Writes of this kind succeed again after a failure.
std::string RatingWritesBackText(RatingWrite kind);
// The table had been deleted and was written back.
std::string TableRestoredText();
// Another file took the table's name: nothing more is written in this run.
std::string TableReplacedText();

struct TableReport {
  bool warning = true;  // a warning, or a plain information
  std::string text;
};

// What to tell the player about the rating writes of a run. The writes of one input (a round's
// points for every seat, a game's settlement) are added one by one and told together once the
// input is over: every time the table had to be written back; the first failure of a kind for a
// cause, and nothing more of it while every input keeps failing that way; once an input's writes
// of that kind all succeed again, that they are saved again; a replaced table once a run.
class TableWriteReports {
 public:
  void Add(RatingWrite kind, const TableIoResult& result);
  // The reports on the writes added since the last call.
  std::vector<TableReport> Settle();

 private:
  using Cause = std::pair<int, int>;  // TableFailure and error number
  struct Pending {
    bool written = false;
    std::set<Cause> failures;
    std::vector<TableIoResult> firstOfEach;  // the result of each new cause, in order
  };
  std::array<Pending, 2> pending_{};
  std::array<std::set<Cause>, 2> failing_{};
  bool restored_ = false;
  bool replacedTold_ = false;
  bool replacedNow_ = false;
};

}  // namespace vistra
