// The three controls of the window's right-hand column with their looks: the score sheet
// StringGrid1, the turn caption StringTurn and the move log Info (move_log.h).
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "engine/rules/score_sheet.h"
#include "ui/move_log.h"

namespace vistra {

// The column's paper and ink, the same in every state, so that nothing greys when the window is
// inactive.
QPalette ColumnPalette(const QPalette& palette);

// A tooltip that shows text as it stands: Qt would take a text that looks like markup (a
// player's name such as "<b>b</b>") for rich text and render it.
QString PlainToolTip(const QString& text);

// A panel caption with a raised inner and a lowered outer bevel, one pixel each.
class TurnPanel : public QLabel {
 public:
  // The smallest stays larger than the move log's type, and a caption too long for it is set
  // condensed.
  static constexpr int kLargestPixelSize = 15;
  static constexpr int kSmallestPixelSize = 12;

  explicit TurnPanel(QWidget* parent);

  // Shows the caption in the largest type, down to the smallest and then condensed, in which it
  // fits the panel.
  void SetCaption(const QString& caption);
  // The width a caption may take inside the bevels.
  int TextRoom() const;
  // How many captions are kept as drawn.
  int CaptionsKept() const { return static_cast<int>(drawn_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int kFittedCaptionsKept = 64;
  // The window's pixels as they are painted, when they are an image: the drawn captions are kept
  // in their format.
  const QImage* WindowPixels() const;
  // Draws the panel as it stands into an image kept for its caption.
  void KeepDrawn();
  // The type each caption was fitted in.
  QHash<QString, QFont> fitted_;
  // Each caption once drawn (background, text and bevels), so that the next turn only copies it.
  struct Drawn {
    QFont type;
    QImage pixels;
  };
  QHash<QString, Drawn> drawn_;
  bool drawing_ = false;
  bool keepQueued_ = false;
};

// The score sheet as a grid of text cells 50 x 20 pixels with one-pixel lines between them,
// the names in its fixed first row. It only shows: no input, no selection, no scrolling.
class ScoreGrid : public QWidget {
 public:
  static constexpr int kColumnWidth = 50;
  static constexpr int kRowHeight = 20;
  static constexpr int kLineWidth = 1;
  // A name takes a smaller, then condensed, type down to this size before its end is cut.
  static constexpr int kSmallestNamePixelSize = 9;

  explicit ScoreGrid(QWidget* parent);

  int ColumnCount() const { return columns_; }
  int RowCount() const { return static_cast<int>(cells_.size()); }
  // The text of a cell; empty outside the grid.
  QString Cell(int row, int column) const;
  QRect CellRect(int row, int column) const;
  // The type a name takes in the header, and the width it may take there.
  QFont HeaderFont(const QString& name) const;
  int NameRoom() const { return kColumnWidth - 2; }
  // A cell's text as it is drawn: whole, or cut with an ellipsis when even the smallest type
  // cannot hold it.
  QString ShownCell(int row, int column) const;
  static QString ShownText(const QString& text, const QFont& type, int room);

  // Shows the sheet: its columns, its rows, names in row 0, totals below. Only the cells whose
  // text changed are repainted.
  void Mirror(const ScoreSheet& sheet);
  // What hovering each row shows, by row (none for an empty text).
  void SetRowToolTips(const QStringList& tips);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Resize(int rows, int columns);
  void SetCell(int row, int column, const QString& text);

  int columns_ = 0;
  std::vector<std::vector<QString>> cells_;
  QStringList rowTips_;
};

ScoreGrid* MakeScoreGrid(QWidget* parent);
TurnPanel* MakeTurnPanel(QWidget* parent);
MoveLog* MakeMoveLog(QWidget* parent);
// Their accessible names in the language now in use.
void RetranslateSideControls(ScoreGrid& grid, TurnPanel& turn, MoveLog& log);

}  // namespace vistra
