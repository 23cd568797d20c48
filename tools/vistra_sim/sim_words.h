// The Russian words vistra-sim writes, the tool's own table of them: the move log's lines and the
// turn caption in the transcripts, as the window words them in Russian. The tool has no Qt and so
// no catalog; a test holds these to the catalog's Russian, case by case.
#pragma once

#include <string>

namespace vistra::sim {

// The log's line: (name, rank, suit) a play; (name, -1, n) takes n and misses; (name, -1, -1)
// misses. A rank or suit that names nothing is left out.
std::string MoveLogLine(const std::string& name, int rank, int extra);
// Whose move it is; a negative seat asks for a deal, and the name is then not used.
std::string TurnCaption(int seat, const std::string& name);

}  // namespace vistra::sim
