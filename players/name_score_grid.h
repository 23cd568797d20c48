// NameScore: the player list of the selection dialog. Two columns (name, score), one header row,
// whole-row selection with exactly one row selected, rows 17 pixels high, rows only ever added.
#pragma once

#include <QTableWidget>

#include <vector>

#include "players/core/player_table.h"

namespace vistra {

class NameScoreGrid : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 17;
  static constexpr int kNameColumnWidth = 150;
  static constexpr int kScoreColumnWidth = 70;

  explicit NameScoreGrid(QWidget* parent);

  // Row k + 1 of the list (table row k) shows players[k]; rows the list lacks are added, none
  // is removed, and the selection stays where it was. Rows past kLastChoosableRow cannot be
  // selected and say why in their tooltip.
  void Fill(const std::vector<PlayerListing>& players);
  // Why a row past kLastChoosableRow cannot be chosen.
  static QString UnchoosableRowText();
  // The captions and the tooltips in the language now in use.
  void Retranslate();
  // The selected list row, counted from 1 (0 when the list has no rows).
  int SelectedListRow() const;
  // The name shown in list row record + 1, empty when there is no such row.
  QString NameOf(int record) const;
  // Wide enough for both columns and a vertical scroll bar, so neither column is ever cut.
  int FullWidth() const;

 protected:
  // Clicks beside the rows, or with Ctrl, never leave the list without a selected row.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace vistra
