// The Russian words vistra-sim writes, the tool's own table of them: the move log's lines and the
// turn caption in the transcripts, and what it says about the player table on stderr, as the
// window words them in Russian. The tool has no Qt and so no catalog; a test holds these to the
// catalog's Russian, case by case.
#pragma once

#include <string>

#include "players/core/player_table.h"
#include "players/core/table_messages.h"

namespace vistra::sim {

// The log's line: (name, rank, suit) a play; (name, -1, n) takes n and misses; (name, -1, -1)
// misses. A rank or suit that names nothing is left out.
std::string MoveLogLine(const std::string& name, int rank, int extra);
// Whose move it is; a negative seat asks for a deal, and the name is then not used.
std::string TurnCaption(int seat, const std::string& name);

// Why a read or write of the table failed, as a short phrase.
std::string FailureText(TableFailure cause, int error);
inline std::string FailureText(const TableIoResult& result) {
  return FailureText(result.cause, result.error);
}
// What start-up says about the table it opened; empty when it says nothing.
std::string TableOpenText(const TableOpenResult& result);
// A report after the rating writes of an input.
std::string ReportText(const TableReport& report);
// The tool's own "Bot" could not be added to the table, for this reason.
std::string BotNotAddedText(const std::string& name, const std::string& why);

}  // namespace vistra::sim
