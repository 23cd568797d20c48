// The words the window shows and says: move-log lines, the turn caption and the names of cards
// and suits in the table's spoken description.
#pragma once

#include <string>

#include "engine/rules/cards.h"

namespace vistra {

// The log's words: the rank's accusative ending in a blank, the suit's genitive plural.
std::string RankWord(int rank);
std::string SuitWord(int suit);
// (name, rank, suit) a play; (name, -1, n) takes n and misses; (name, -1, -1) misses.
std::string MoveLogLine(const std::string& name, int rank, int extra);
// Whose move it is; a negative seat asks for a deal, and the name is then not used.
std::string TurnCaption(int seat, const std::string& name);

// A card as the description names it, "дама пик"; "?" for a code that is no card.
std::string CardName(CardCode code);
// An ordered suit as the description names it, "пики"; empty for no suit.
std::string SuitPlural(SuitCode suit);
// A rank alone, "король", and a suit as a card's name ends, "бубен"; empty for none.
std::string RankName(RankCode rank);
std::string SuitGenitive(SuitCode suit);

}  // namespace vistra
