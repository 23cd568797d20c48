#include "players/name_score_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <string>

#include "players/core/cp1251.h"
#include "players/player_selection.h"

namespace vistra {
namespace {

// The header row is a row like the others: 17 pixels, whatever the style would make it. Its
// width is that of its sections: the base class would measure every caption in bold for it,
// loading a bold face at start-up that nothing shows before the dialog opens.
class FixedRowHeader : public QHeaderView {
 public:
  explicit FixedRowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  QSize sizeHint() const override { return {length(), NameScoreGrid::kRowHeight}; }
};

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

bool IsChoosable(int tableRow) { return tableRow + 1 <= kLastChoosableRow; }

// A row past the limit reads as clearly as the others (it is not greyed) and says why it takes
// no selection.
QTableWidgetItem* ListItem(const QString& text, int tableRow) {
  QTableWidgetItem* item = ReadOnlyItem(text);
  if (!IsChoosable(tableRow)) {
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(NameScoreGrid::UnchoosableRowText());
  }
  return item;
}

}  // namespace

// The columns come once the header is ours, so that the default one never sizes any.
NameScoreGrid::NameScoreGrid(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new FixedRowHeader(this));
  setColumnCount(2);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(8);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  setTabKeyNavigation(false);
}

void NameScoreGrid::Fill(const std::vector<PlayerListing>& players) {
  setColumnWidth(0, kNameColumnWidth);
  setColumnWidth(1, kScoreColumnWidth);
  Retranslate();
  const int count = static_cast<int>(players.size());
  const bool wasEmpty = rowCount() == 0;
  if (rowCount() < count) setRowCount(count);
  for (int k = 0; k < count; ++k) {
    const PlayerListing& player = players[static_cast<std::size_t>(k)];
    setItem(k, 0, ListItem(QString::fromStdString(Cp1251ToUtf8(player.name)), k));
    setItem(k, 1, ListItem(QString::number(player.score), k));
  }
  // Row 1 is the choice until the player picks another.
  if (wasEmpty && rowCount() > 0) selectRow(0);
}

void NameScoreGrid::Retranslate() {
  //: The player list's column captions.
  setHorizontalHeaderItem(0, ReadOnlyItem(tr("Имя Игрока")));
  setHorizontalHeaderItem(1, ReadOnlyItem(tr("Очки")));
  // Rows only ever come after the limit's row: the first unchoosable one tells whether any is.
  const QString why = UnchoosableRowText();
  for (int row = kLastChoosableRow; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (QTableWidgetItem* cell = item(row, column)) cell->setToolTip(why);
    }
  }
}

QString NameScoreGrid::UnchoosableRowText() {
  //: The tooltip of a player list's row past the last that can be chosen: %1 that row's number.
  return tr("Эту строку нельзя выбрать: для игры выбирают одну из первых %1 строк списка.")
      .arg(kLastChoosableRow);
}

int NameScoreGrid::SelectedListRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (!rows.isEmpty()) return rows.front().row() + 1;
  return currentRow() >= 0 && IsChoosable(currentRow()) ? currentRow() + 1 : 0;
}

QString NameScoreGrid::NameOf(int record) const {
  const QTableWidgetItem* cell = record >= 0 && record < rowCount() ? item(record, 0) : nullptr;
  return cell ? cell->text() : QString();
}

int NameScoreGrid::FullWidth() const {
  return kNameColumnWidth + kScoreColumnWidth + 2 * frameWidth() +
         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QItemSelectionModel::SelectionFlags NameScoreGrid::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
  if (!index.isValid() || !IsChoosable(index.row())) return QItemSelectionModel::NoUpdate;
  (void)event;
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

}  // namespace vistra
