// What the player is told about the player table, in Russian, in one place for the window and
// for vistra-sim: at start-up, and after a rating write during play. UTF-8 texts.
#pragma once

#include <set>
#include <string>
#include <tuple>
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

// The warning for a rating write of this kind that failed for this reason.
std::string RatingWriteWarning(RatingWrite kind, const TableIoResult& result);
// The table had been deleted and was written back.
std::string TableRestoredText();
// Another file took the table's name: nothing more is written in this run.
std::string TableReplacedText();

// What to tell the player after each rating write of a run: each text once, however many
// records and rounds a cause hits.
class TableWriteReports {
 public:
  std::vector<std::string> After(RatingWrite kind, const TableIoResult& result);

 private:
  std::set<std::tuple<int, int, int>> told_;
};

}  // namespace vistra
