// NameScore: the player list of the selection dialog. Two columns (name, score) under a header
// row, one selected row, rows 17 pixels high, rows only ever added. It reads the rows it shows
// from the open table as it shows them, so a table of millions of records takes no more memory
// than one of three.
#pragma once

#include <QAbstractScrollArea>
#include <QString>


#include "players/core/listing_window.h"
#include "players/core/player_table.h"

class QHeaderView;
class QStandardItemModel;

namespace vistra {

class NameScoreGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 17;
  static constexpr int kNameColumnWidth = 150;
  static constexpr int kScoreColumnWidth = 70;

  explicit NameScoreGrid(QWidget* parent);
  ~NameScoreGrid() override;

  // The table the rows are read from, open for the dialog's life.
  void SetTable(const TableFile& table);
  // Takes the table as it is on disk now: row k + 1 of the list (row k here) is record k. Rows
  // the list lacks are added and none is removed (a row whose record is gone shows empty); the
  // selection stays where it was, and the first fill selects the first row. A failed read
  // leaves the list as it was and is handed back.
  TableIoResult Fill();

  int RowCount() const { return rows_; }
  // The text of a cell, as shown: column 0 the name, column 1 the score; empty past the end.
  QString CellText(int row, int column) const;
  QString HeaderText(int column) const;
  int ColumnWidth(int column) const;
  QHeaderView* Header() const { return header_; }
  // Rows past kLastChoosableRow cannot be selected and say why in their tooltip.
  static bool IsChoosable(int row);
  static QString UnchoosableRowText();
  QString RowToolTip(int row) const;
  // The captions and what is read aloud in the language now in use.
  void Retranslate();

  // The selected list row, counted from 1 (0 when the list has no rows).
  int SelectedListRow() const;
  // Selects row (from 0) and makes it current; a row that cannot be chosen is not selected.
  void SelectRow(int row);
  int CurrentRow() const { return current_; }
  // The name shown in list row record + 1, empty when there is no such row.
  QString NameOf(int record) const;
  // Where row (from 0) lies in the viewport; empty when it is scrolled out of sight.
  QRect RowRect(int row) const;
  void ScrollToRow(int row);
  // Wide enough for both columns and a vertical scroll bar, so neither column is ever cut.
  int FullWidth() const;

  // What the list reads out for assistive technology: the current row.
  QString CurrentRowDescription() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const PlayerListing* Listed(int row) const;
  int RowAt(int y) const;
  int VisibleRows() const;
  void UpdateScrollRange();
  void MoveCurrent(int row);
  void PlaceHeader();

  const TableFile* table_ = nullptr;
  int rows_ = 0;
  int current_ = -1;
  int selected_ = -1;
  QHeaderView* header_ = nullptr;
  QStandardItemModel* headerModel_ = nullptr;
  // The rows last read: a window around what is shown, never the table.
  mutable ListingWindow loaded_;
};

}  // namespace vistra
