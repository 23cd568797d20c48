#include "engine/rules/move_text.h"

#include <algorithm>
#include <iterator>

namespace vistra {

namespace {

// Every word for a rank: the log's accusative ("plays the queen ...", with the blank before the
// suit) and the description's nominative.
struct RankWords {
  RankCode rank;
  const char* accusative;
  const char* nominative;
};

constexpr RankWords kRankWords[] = {
    {kRankSix, "шестерку ", "шестерка"}, {kRankSeven, "семерку ", "семерка"},
    {kRankEight, "восьмерку ", "восьмерка"}, {kRankNine, "девятку ", "девятка"},
    {kRankTen, "десятку ", "десятка"},   {kRankJack, "вальта ", "валет"},
    {kRankQueen, "даму ", "дама"},       {kRankKing, "короля ", "король"},
    {kRankAce, "туза ", "туз"},
};

// Every word for a suit: the log's genitive (its diamonds are "бубн"), the description's
// genitive in a card's name, and the plural it orders.
struct SuitWords {
  SuitCode suit;
  const char* log;
  const char* genitive;
  const char* plural;
};

constexpr SuitWords kSuitWords[] = {
    {kSpades, "пик", "пик", "пики"},
    {kClubs, "треф", "треф", "трефы"},
    {kDiamonds, "бубн", "бубен", "бубны"},
    {kHearts, "червей", "червей", "червы"},
};

const RankWords* FindRank(int rank) {
  const auto* found = std::find_if(std::begin(kRankWords), std::end(kRankWords),
                                   [rank](const RankWords& w) { return w.rank == rank; });
  return found == std::end(kRankWords) ? nullptr : found;
}

const SuitWords* FindSuit(int suit) {
  const auto* found = std::find_if(std::begin(kSuitWords), std::end(kSuitWords),
                                   [suit](const SuitWords& w) { return w.suit == suit; });
  return found == std::end(kSuitWords) ? nullptr : found;
}

}  // namespace

std::string RankWord(int rank) {
  const RankWords* words = FindRank(rank);
  return words != nullptr ? words->accusative : std::string();
}

std::string SuitWord(int suit) {
  const SuitWords* words = FindSuit(suit);
  return words != nullptr ? words->log : std::string();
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

std::string CardName(CardCode code) {
  if (!IsCardCode(code)) return "?";
  const DecodedCard card = DecodeCard(code);
  return RankName(card.rank) + ' ' + SuitGenitive(card.suit);
}

std::string SuitPlural(SuitCode suit) {
  const SuitWords* words = FindSuit(suit);
  return words != nullptr ? words->plural : std::string();
}

std::string RankName(RankCode rank) {
  const RankWords* words = FindRank(rank);
  return words != nullptr ? words->nominative : std::string();
}

std::string SuitGenitive(SuitCode suit) {
  const SuitWords* words = FindSuit(suit);
  return words != nullptr ? words->genitive : std::string();
}

}  // namespace vistra
