// The words the window shows: move-log lines and the turn caption.
#pragma once

#include <string>

namespace vistra {

std::string RankWord(int rank);
std::string SuitWord(int suit);
// (name, rank, suit) a play; (name, -1, n) takes n and misses; (name, -1, -1) misses.
std::string MoveLogLine(const std::string& name, int rank, int extra);
// Whose move it is; a negative seat asks for a deal, and the name is then not used.
std::string TurnCaption(int seat, const std::string& name);

}  // namespace vistra
