#include "ui/round_words.h"

#include <cstdlib>

namespace vistra {

namespace {

QString NameOf(const ScoreSheet& sheet, int seat) {
  return seat >= 1 && seat <= sheet.Columns() ? QString::fromStdString(sheet.SeatName(seat))
                                              : QString();
}

QString Signed(int n) { return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n); }

}  // namespace

QString RoundWords::Points(int n) {
  // Qt fills in %n only for a number of at least 0; points may be below it, and the noun
  // follows the number's size.
  //: A number of points, in the score's tooltips and the game's result: %1 the number, which
  //: may be below 0 (the form is chosen by its size).
  return tr("%1 очков", "points", std::abs(n)).arg(n);
}

QString RoundWords::ReasonText(const HandScore& hand) {
  switch (hand.reason) {
    //: Why a hand scored what it did: the cards left in it.
    case HandReason::CardsInHand: return tr("%n карт на руке", "reason", hand.cards);
    case HandReason::LoneQueen: return tr("одна дама на руке");
    case HandReason::LoneQueenOfSpades: return tr("одна дама пик на руке");
    case HandReason::WentOut: return tr("карт на руке не осталось");
    case HandReason::OutOnQueen: return tr("последней картой сыграна дама");
    case HandReason::OutOnQueenOfSpades: return tr("последней картой сыграна дама пик");
  }
  return {};
}

QString RoundWords::SeatRoundText(const QString& name, const SeatRoundScore& score) {
  //: A seat's part of a round: %1 its name, %2 its points, %3 why.
  QString text = tr("%1: %2 — %3").arg(name, Points(score.hand.points), ReasonText(score.hand));
  //: Added to a seat's part of a round whose total came to exactly 100.
  if (score.backToZero) text += tr("; ровно 100 в сумме, счет снова 0");
  return text;
}

QString RoundWords::SheetRowText(const GameReport& report, const ScoreSheet& sheet, int row) {
  const RoundReport* round = RoundOfSheetRow(report, sheet, row);
  if (round == nullptr) {
    // Row 1 of a fresh sheet: nothing has been scored yet.
    return row == 1 && static_cast<int>(report.rounds.size()) == sheet.RowCount() - 2
               //: The tooltip of the score sheet's first row of zeros.
               ? tr("Начало игры: у всех 0 очков")
               : QString();
  }
  //: The first line of a score sheet row's tooltip: %1 the round's number.
  QString text = tr("Раунд %1:").arg(round->round);
  for (int s = 1; s <= static_cast<int>(round->seats.size()); ++s) {
    text += QLatin1Char('\n') +
            SeatRoundText(NameOf(sheet, s), round->seats[static_cast<std::size_t>(s - 1)]);
  }
  return text;
}

QString RoundWords::DealNeededText(const GameReport& report, const ScoreSheet& sheet) {
  //: The deal caption's tooltip.
  QString deal = tr("Щелчок по столу раздает карты следующего раунда.");
  if (report.rounds.empty()) return deal;
  //: The deal caption's tooltip begins: %1 the name of the player who went out.
  return tr("У %1 не осталось карт.").arg(NameOf(sheet, report.rounds.back().wentOut)) +
         QLatin1Char(' ') + deal;
}

QStringList RoundWords::WinnerLines(const GameReport& report, const ScoreSheet& sheet) {
  //: The game's result in the turn caption's place: %1 the winner's name.
  QStringList lines{tr("Победитель: %1").arg(NameOf(sheet, report.winner))};
  // Who else had as few is told by the totals beside it and said whole by WinnerSentence.
  //: Below the winner when another seat had as few points.
  if (!TiedSeats(report, sheet).empty()) lines << tr("при равном счете");
  return lines;
}

QString RoundWords::WinnerSentence(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  const int w = report.winner;
  const QString name = NameOf(sheet, w);
  QString text =
      w >= 1 && w <= static_cast<int>(totals.size())
          //: The result as the screen reader says it: %1 the winner's name, %2 its points.
          ? tr("Победитель: %1, %2.").arg(name, Points(totals[static_cast<std::size_t>(w - 1)]))
          : tr("Победитель: %1.").arg(name);
  QStringList tied;
  for (int s : TiedSeats(report, sheet)) tied << NameOf(sheet, s);
  if (!tied.isEmpty()) {
    //: Said after the winner when others had as few points: %1 their names.
    text += QLatin1Char(' ') +
            tr("Столько же у %1: при равном счете побеждает тот, кто раньше по порядку мест.")
                .arg(tied.join(QStringLiteral(", ")));
  }
  return text;
}

QStringList RoundWords::ResultLines(const GameReport& report, const ScoreSheet& sheet) {
  const std::vector<int> totals = FinalTotals(sheet);
  QStringList lines;
  for (int s = 1; s <= static_cast<int>(totals.size()); ++s) {
    //: A seat's line of the game's result: %1 its name, %2 its final points, %3 the change of
    //: its rating over the game.
    lines << tr("%1: %2, рейтинг %3")
                 .arg(NameOf(sheet, s), Points(totals[static_cast<std::size_t>(s - 1)]),
                      Signed(GameRatingChange(report, s)));
  }
  return lines;
}

}  // namespace vistra
