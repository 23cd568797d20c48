/*
 * Builds tooltip texts from the game's report and sheet, worded by RoundWords and AdviceWords.
 */
#include "ui/sheet_tooltips.h"

#include "ui/advice_words.h"
#include "ui/round_words.h"

namespace vistra {

QStringList SheetRowToolTips(const GameReport& report, const ScoreSheet& sheet) {
  // Keeps list index equal to sheet row.
  QStringList tips{QString()};
  for (int row = 1; row < sheet.RowCount(); ++row) {
    tips << RoundWords::SheetRowText(report, sheet, row);
  }
  return tips;
}

QString TurnCaptionToolTip(int seat, const GameReport& report, const ScoreSheet& sheet,
                           ComputerWay computers) {
  const QString way = AdviceWords::ComputersPlay(computers);
  // A negative seat means the caption asks for a deal.
  return seat < 0 ? RoundWords::DealNeededText(report, sheet) + '\n' + way : way;
}

}  // namespace vistra
