#include "engine/rules/round_report.h"

#include <algorithm>
#include <cstdlib>

namespace vistra {

namespace {

constexpr CardCode kQueenOfSpades = MakeCard(kSpades, 7);
constexpr int kQueenAlonePoints = 20;
constexpr int kQueenOfSpadesAlonePoints = 40;

// Russian nouns after a number: one, a few (2 to 4) and many, by the number's last digits.
std::string Counted(int n, const char* one, const char* few, const char* many) {
  const int a = std::abs(n) % 100;
  const int last = a % 10;
  const char* word = many;
  if (a < 11 || a > 14) {
    if (last == 1)
      word = one;
    else if (last >= 2 && last <= 4)
      word = few;
  }
  return std::to_string(n) + " " + word;
}

std::string Points(int n) { return Counted(n, "очко", "очка", "очков"); }

std::string Signed(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

std::string NameOf(const ScoreSheet& sheet, int seat) {
  return seat >= 1 && seat <= sheet.Columns() ? sheet.SeatName(seat) : std::string();
}

std::string ReasonText(const HandScore& hand) {
  switch (hand.reason) {
    case HandReason::CardsInHand: return Counted(hand.cards, "карта", "карты", "карт") + " на руке";
    case HandReason::LoneQueen: return "одна дама на руке";
    case HandReason::LoneQueenOfSpades: return "одна дама пик на руке";
    case HandReason::WentOut: return "карт на руке не осталось";
    case HandReason::OutOnQueen: return "последней картой сыграна дама";
    case HandReason::OutOnQueenOfSpades: return "последней картой сыграна дама пик";
  }
  return {};
}

std::vector<int> FinalTotals(const ScoreSheet& sheet) {
  return sheet.Totals.empty() ? std::vector<int>() : sheet.Totals.back();
}

// The seats other than the winner whose total is as low as the winner's.
std::vector<int> TiedSeats(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  std::vector<int> tied;
  const int w = report.winner;
  if (w < 1 || w > static_cast<int>(totals.size())) return tied;
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    if (s != w && totals[s - 1] == totals[w - 1]) tied.push_back(s);
  }
  return tied;
}

std::string NamesOf(const ScoreSheet& sheet, const std::vector<int>& seats) {
  std::string names;
  for (int s : seats) names += (names.empty() ? "" : ", ") + NameOf(sheet, s);
  return names;
}

}  // namespace

HandScore ScoreHand(const CardArray& hand, int handCount, CardCode top) {
  const int n = std::clamp(handCount, 0, kCardArrayRoom);
  if (n == 0) {
    if (DecodeCard(top).rank != kRankQueen) return {0, HandReason::WentOut, 0};
    return top == kQueenOfSpades
               ? HandScore{-kQueenOfSpadesAlonePoints, HandReason::OutOnQueenOfSpades, 0}
               : HandScore{-kQueenAlonePoints, HandReason::OutOnQueen, 0};
  }
  if (n == 1 && DecodeCard(hand[1]).rank == kRankQueen) {
    return hand[1] == kQueenOfSpades
               ? HandScore{kQueenOfSpadesAlonePoints, HandReason::LoneQueenOfSpades, 1}
               : HandScore{kQueenAlonePoints, HandReason::LoneQueen, 1};
  }
  int sum = 0;
  for (int i = 1; i <= n; ++i) {
    if (IsCardCode(hand[i])) sum += DecodeCard(hand[i]).rank;  // what is no card scores nothing
  }
  return {sum, HandReason::CardsInHand, n};
}

int SettlementWinner(const std::vector<int>& totals) {
  int winner = 1;
  for (int s = 2; s <= static_cast<int>(totals.size()); ++s) {
    if (totals[s - 1] < totals[winner - 1]) winner = s;
  }
  return winner;
}

std::vector<int> SettlementAmounts(const std::vector<int>& totals) {
  std::vector<int> amounts(totals);
  if (totals.empty()) return amounts;
  const int w = SettlementWinner(totals);
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    int& amount = amounts[s - 1];
    if (s == w) {
      for (int j = 1; j <= static_cast<int>(totals.size()); ++j) {
        if (j != w) amount += totals[j - 1] - totals[w - 1];
      }
    } else if (totals[s - 1] > kKeepTotalLimit) {
      amount = 0;
    }
  }
  return amounts;
}

int GameRatingChange(const GameReport& report, int seat) {
  const std::size_t at = static_cast<std::size_t>(seat - 1);
  int change = 0;
  for (const RoundReport& round : report.rounds) {
    if (at < round.seats.size()) change += round.seats[at].ratingDelta;
  }
  if (at < report.settlement.size()) change += report.settlement[at];
  return change;
}

const RoundReport* RoundOfSheetRow(const GameReport& report, const ScoreSheet& sheet, int row) {
  // The sheet's last row is the last round; the rows above it are the rounds before, back to
  // the starting zeros or to the row a cut kept.
  const int lastRow = sheet.RowCount() - 1;
  if (row < 1 || row > lastRow) return nullptr;
  const int index = static_cast<int>(report.rounds.size()) - (lastRow - row) - 1;
  if (index < 0) return nullptr;
  return &report.rounds[static_cast<std::size_t>(index)];
}

std::string SeatRoundText(const std::string& name, const SeatRoundScore& score) {
  std::string text = name + ": " + Points(score.hand.points) + " — " + ReasonText(score.hand);
  if (score.backToZero) text += "; ровно 100 в сумме, счет снова 0";
  return text;
}

std::string SheetRowText(const GameReport& report, const ScoreSheet& sheet, int row) {
  const RoundReport* round = RoundOfSheetRow(report, sheet, row);
  if (round == nullptr) {
    // Row 1 of a fresh sheet: nothing has been scored yet.
    return row == 1 && static_cast<int>(report.rounds.size()) == sheet.RowCount() - 2
               ? "Начало игры: у всех 0 очков"
               : std::string();
  }
  std::string text = "Раунд " + std::to_string(round->round) + ":";
  for (int s = 1; s <= static_cast<int>(round->seats.size()); ++s) {
    text += "\n" + SeatRoundText(NameOf(sheet, s), round->seats[static_cast<std::size_t>(s - 1)]);
  }
  return text;
}

std::string DealNeededText(const GameReport& report, const ScoreSheet& sheet) {
  std::string text;
  if (!report.rounds.empty()) {
    text = "У " + NameOf(sheet, report.rounds.back().wentOut) + " не осталось карт. ";
  }
  return text + "Щелчок по столу раздает карты следующего раунда.";
}

std::vector<std::string> WinnerLines(const GameReport& report, const ScoreSheet& sheet) {
  std::vector<std::string> lines{"Победил " + NameOf(sheet, report.winner)};
  // Who else had as few is told by the totals beside it and said whole by WinnerSentence.
  if (!TiedSeats(report, sheet).empty()) lines.push_back("при равном счете");
  return lines;
}

std::string WinnerSentence(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  const int w = report.winner;
  std::string text = "Победил " + NameOf(sheet, w);
  if (w >= 1 && w <= static_cast<int>(totals.size())) text += ", " + Points(totals[w - 1]);
  text += ".";
  const std::vector<int> tied = TiedSeats(report, sheet);
  if (!tied.empty()) {
    text += " Столько же у " + NamesOf(sheet, tied) +
            ": при равном счете побеждает тот, кто раньше по порядку мест.";
  }
  return text;
}

std::vector<std::string> ResultLines(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  std::vector<std::string> lines;
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    lines.push_back(NameOf(sheet, s) + ": " + Points(totals[s - 1]) + ", рейтинг " +
                    Signed(GameRatingChange(report, s)));
  }
  return lines;
}

}  // namespace vistra
