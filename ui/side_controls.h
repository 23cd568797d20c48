// The three controls of the window's right-hand column: the score sheet StringGrid1, the turn
// caption StringTurn and the move log Info, with their looks.
#pragma once

#include <QLabel>

#include "engine/score_sheet.h"

class QPlainTextEdit;
class QTableWidget;
class QWidget;

namespace vistra {

// A panel caption with a raised inner and a lowered outer bevel, one pixel each.
class TurnPanel : public QLabel {
 public:
  explicit TurnPanel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

QTableWidget* MakeScoreGrid(QWidget* parent);
TurnPanel* MakeTurnPanel(QWidget* parent);
QPlainTextEdit* MakeMoveLog(QWidget* parent);

// Makes the grid show the sheet: its columns, its rows, names in row 0, totals below; only the
// cells whose text differs are written.
void MirrorScoreSheet(QTableWidget& grid, const ScoreSheet& sheet);

}  // namespace vistra
