#include "engine/move_text.h"

#include "engine/cards.h"

namespace vistra {

// Accusatives, as the log says "plays the queen ..."; each ends in the blank before the suit.
std::string RankWord(int rank) {
  switch (rank) {
    case kRankSix: return "шестерку ";
    case kRankSeven: return "семерку ";
    case kRankEight: return "восьмерку ";
    case kRankNine: return "девятку ";
    case kRankTen: return "десятку ";
    case kRankJack: return "вальта ";
    case kRankQueen: return "даму ";
    case kRankKing: return "короля ";
    case kRankAce: return "туза ";
    default: return {};
  }
}

std::string SuitWord(int suit) {
  switch (suit) {
    case kSpades: return "пик";
    case kClubs: return "треф";
    case kDiamonds: return "бубн";
    case kHearts: return "червей";
    default: return {};
  }
}

std::string MoveLogLine(const std::string& name, int rank, int extra) {
  std::string line = name;
  if (rank != -1) {
    line += " бросает ";
    line += RankWord(rank);
    line += SuitWord(extra);
    return line;
  }
  // The count is not inflected: "карты" whatever the number.
  if (extra != -1) {
    line += " берет ";
    line += std::to_string(extra);
    line += " карты и";
  }
  line += " пропускает ход";
  return line;
}

std::string TurnCaption(int seat, const std::string& name) {
  if (seat < 0) return "Нужна раздача карт";
  return "Ходит " + name;
}

}  // namespace vistra
