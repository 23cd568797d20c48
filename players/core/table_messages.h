// What the player must be told about the player table, at start-up and after the rating writes
// of an input, as facts: which message, and what it is about. The window words them from its
// catalog (players/table_file_words.h), vistra-sim from a table of its own.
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

// Nothing for a sound or new table; an information for a rebuilt or recovered one (naming the
// kept copy); a fatal message, with the reason, for every table that cannot be used: the program
// ends with exitStatus.
struct TableOpenMessage {
  enum class Kind { None, Information, Fatal };
  Kind kind = Kind::None;
  int exitStatus = 0;
};
TableOpenMessage TableOpenMessageOf(const TableOpenResult& result);

// The text with its line breaks turned into blanks, for a terminal's one line per message.
std::string OnOneLine(std::string text);

// Rating writes come in two kinds, told apart in the warnings.
enum class RatingWrite { Round, Settlement };

struct TableReport {
  enum class Kind {
    Restored,     // the table had been deleted and was written back
    Replaced,     // another file took the table's name: nothing more is written in this run
    WriteFailed,  // writes of this kind fail for this reason: this and the later ones are lost
    WritesBack,   // writes of this kind succeed again after a failure
  };
  Kind kind = Kind::WriteFailed;
  RatingWrite write = RatingWrite::Round;  // for WriteFailed and WritesBack
  // For WriteFailed: the failure and its cause; for Replaced: the failure, with the copy of the
  // file the game held when one had to be kept (keptCopy).
  TableIoResult failure;
  // A warning, or a plain information (only the good news is one).
  bool Warning() const { return kind != Kind::WritesBack; }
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
  TableIoResult replaced_;
};

}  // namespace vistra
