#include "tools/vistra_sim/sim_words.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/rules/cards.h"

namespace vistra::sim {

namespace {

// The log's accusative of each rank, ending in a blank before the suit.
constexpr std::pair<RankCode, const char*> kRankWords[] = {
    {kRankSix, "шестерку "}, {kRankSeven, "семерку "}, {kRankEight, "восьмерку "},
    {kRankNine, "девятку "}, {kRankTen, "десятку "},   {kRankJack, "вальта "},
    {kRankQueen, "даму "},   {kRankKing, "короля "},   {kRankAce, "туза "},
};

// The log's genitive of each suit (its diamonds are "бубн").
constexpr std::pair<SuitCode, const char*> kSuitWords[] = {
    {kSpades, "пик"}, {kClubs, "треф"}, {kDiamonds, "бубн"}, {kHearts, "червей"}};

template <class Table>
std::string WordOf(const Table& table, int code) {
  const auto* found = std::find_if(std::begin(table), std::end(table),
                                   [code](const auto& entry) { return entry.first == code; });
  return found == std::end(table) ? std::string() : found->second;
}

}  // namespace

std::string MoveLogLine(const std::string& name, int rank, int extra) {
  if (rank != -1) return name + " бросает " + WordOf(kRankWords, rank) + WordOf(kSuitWords, extra);
  // The count is not inflected: "карты" whatever the number.
  if (extra != -1) return name + " берет " + std::to_string(extra) + " карты и пропускает ход";
  return name + " пропускает ход";
}

std::string TurnCaption(int seat, const std::string& name) {
  return seat < 0 ? "Нужна раздача карт" : "Ходит " + name;
}

}  // namespace vistra::sim
