#include "ui/sheet_tooltips.h"

namespace vistra {

QStringList SheetRowToolTips(const GameReport& report, const ScoreSheet& sheet) {
  QStringList tips{QString()};
  for (int row = 1; row < sheet.RowCount(); ++row) {
    tips << QString::fromStdString(SheetRowText(report, sheet, row));
  }
  return tips;
}

QString TurnCaptionToolTip(int seat, const GameReport& report, const ScoreSheet& sheet) {
  return seat < 0 ? QString::fromStdString(DealNeededText(report, sheet)) : QString();
}

}  // namespace vistra
