#include "players/name_score_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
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

// Rows read at a time around what is shown: a scroll by a page or two reads nothing.
constexpr int kLoadedRows = 64;

}  // namespace

NameScoreGrid::NameScoreGrid(QWidget* parent) : QAbstractScrollArea(parent), loaded_(kLoadedRows) {
  headerModel_ = new QStandardItemModel(0, 2, this);
  header_ = new FixedRowHeader(this);
  header_->setModel(headerModel_);
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setHighlightSections(false);
  header_->setMinimumSectionSize(8);
  header_->setFocusPolicy(Qt::NoFocus);
  header_->resizeSection(0, kNameColumnWidth);
  header_->resizeSection(1, kScoreColumnWidth);
  connect(header_, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
  setViewportMargins(0, kRowHeight, 0, 0);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  setFocusPolicy(Qt::StrongFocus);
}

NameScoreGrid::~NameScoreGrid() = default;

void NameScoreGrid::SetTable(const TableFile& table) { table_ = &table; }

TableIoResult NameScoreGrid::Fill() {
  header_->resizeSection(0, kNameColumnWidth);
  header_->resizeSection(1, kScoreColumnWidth);
  Retranslate();
  if (table_ == nullptr) return {};
  int count = 0;
  TableIoResult result = CountPlayerRecords(*table_, count);
  if (!result.ok) return result;
  // The rows in sight are read now, so that a table that cannot be read is said at once.
  std::vector<PlayerListing> shown;
  result = ReadPlayerRange(*table_, verticalScrollBar()->value(), VisibleRows() + 1, shown);
  if (!result.ok) return result;
  loaded_.Forget();
  const bool wasEmpty = rows_ == 0;
  rows_ = std::max(rows_, count);
  UpdateScrollRange();
  // Row 1 is the choice until the player picks another.
  if (wasEmpty && rows_ > 0) SelectRow(0);
  setAccessibleDescription(CurrentRowDescription());
  viewport()->update();
  return result;
}

const PlayerListing* NameScoreGrid::Listed(int row) const {
  return row < rows_ ? loaded_.At(table_, row) : nullptr;
}

QString NameScoreGrid::CellText(int row, int column) const {
  const PlayerListing* player = Listed(row);
  if (player == nullptr) return {};
  return column == 0 ? QString::fromStdString(Cp1251ToUtf8(player->name))
                     : QString::number(player->score);
}

QString NameScoreGrid::HeaderText(int column) const {
  return headerModel_->headerData(column, Qt::Horizontal).toString();
}

int NameScoreGrid::ColumnWidth(int column) const { return header_->sectionSize(column); }

bool NameScoreGrid::IsChoosable(int row) { return row >= 0 && row + 1 <= kLastChoosableRow; }

void NameScoreGrid::Retranslate() {
  //: The player list's column captions.
  headerModel_->setHeaderData(0, Qt::Horizontal, tr("Имя Игрока"));
  headerModel_->setHeaderData(1, Qt::Horizontal, tr("Очки"));
  setAccessibleDescription(CurrentRowDescription());
}

QString NameScoreGrid::UnchoosableRowText() {
  //: The tooltip of a player list's row past the last that can be chosen: %1 that row's number.
  return tr("Эту строку нельзя выбрать: для игры выбирают одну из первых %1 строк списка.")
      .arg(kLastChoosableRow);
}

QString NameScoreGrid::RowToolTip(int row) const {
  return row >= 0 && row < rows_ && !IsChoosable(row) ? UnchoosableRowText() : QString();
}

int NameScoreGrid::SelectedListRow() const {
  if (selected_ >= 0) return selected_ + 1;
  return IsChoosable(current_) ? current_ + 1 : 0;
}

void NameScoreGrid::SelectRow(int row) {
  if (row < 0 || row >= rows_) return;
  MoveCurrent(row);
}

void NameScoreGrid::MoveCurrent(int row) {
  row = std::clamp(row, 0, rows_ - 1);
  current_ = row;
  // A row past the limit takes the focus, so it can be read, but never the selection.
  if (IsChoosable(row)) selected_ = row;
  ScrollToRow(row);
  setAccessibleDescription(CurrentRowDescription());
  viewport()->update();
}

QString NameScoreGrid::NameOf(int record) const { return CellText(record, 0); }

int NameScoreGrid::VisibleRows() const { return std::max(1, viewport()->height() / kRowHeight); }

QRect NameScoreGrid::RowRect(int row) const {
  const int top = verticalScrollBar()->value();
  if (row < top || row >= rows_ || (row - top) * kRowHeight >= viewport()->height()) return {};
  return {0, (row - top) * kRowHeight, header_->length(), kRowHeight};
}

void NameScoreGrid::ScrollToRow(int row) {
  QScrollBar* bar = verticalScrollBar();
  if (row < bar->value()) {
    bar->setValue(row);
  } else if (row >= bar->value() + VisibleRows()) {
    bar->setValue(row - VisibleRows() + 1);
  }
}

int NameScoreGrid::FullWidth() const {
  return kNameColumnWidth + kScoreColumnWidth + 2 * frameWidth() +
         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QString NameScoreGrid::CurrentRowDescription() const {
  if (current_ < 0) return {};
  //: What a screen reader hears of the player list's row with the focus: %1 the row's number,
  //: %2 how many rows there are, %3 the name, %4 the rating.
  QString text = tr("Строка %1 из %2: %3, очки: %4")
                     .arg(current_ + 1)
                     .arg(rows_)
                     .arg(CellText(current_, 0), CellText(current_, 1));
  if (!IsChoosable(current_)) text += QStringLiteral(". ") + UnchoosableRowText();
  return text;
}

int NameScoreGrid::RowAt(int y) const {
  if (y < 0) return -1;
  const int row = verticalScrollBar()->value() + y / kRowHeight;
  return row < rows_ ? row : -1;
}

void NameScoreGrid::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(VisibleRows());
  bar->setRange(0, std::max(0, rows_ - VisibleRows()));
}

void NameScoreGrid::PlaceHeader() {
  const QRect area = viewport()->geometry();
  header_->setGeometry(area.left(), area.top() - kRowHeight, area.width(), kRowHeight);
}

void NameScoreGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
  PlaceHeader();
}

bool NameScoreGrid::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      // The scroll bar coming or going changes the viewport's width, and the header's with it.
      PlaceHeader();
      break;
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      const int row = RowAt(help->pos().y());
      const QString tip = RowToolTip(row);
      if (tip.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(), tip, viewport(), RowRect(row));
      }
      return true;
    }
    default: break;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void NameScoreGrid::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

void NameScoreGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int top = verticalScrollBar()->value();
  const int shown = std::min(rows_ - top, viewport()->height() / kRowHeight + 1);
  loaded_.Hold(table_, top, shown);
  QStyleOptionViewItem cell;
  cell.initFrom(viewport());
  cell.widget = this;
  cell.font = font();
  cell.features = QStyleOptionViewItem::HasDisplay;
  cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  cell.textElideMode = Qt::ElideRight;
  cell.showDecorationSelected =
      style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this) != 0;
  cell.state &= ~QStyle::State_HasFocus;
  // Cells as an item view draws them: the grid line takes the last pixel of each, right and
  // below.
  for (int row = top; row < top + shown; ++row) {
    const int y = (row - top) * kRowHeight;
    for (int column = 0; column < 2; ++column) {
      const QRect area(header_->sectionViewportPosition(column), y, header_->sectionSize(column),
                       kRowHeight);
      if (!event->region().intersects(area)) continue;
      QStyleOptionViewItem option = cell;
      option.rect = area.adjusted(0, 0, -1, -1);
      option.text = CellText(row, column);
      if (row == selected_) option.state |= QStyle::State_Selected;
      if (row == current_ && column == 0 && hasFocus()) option.state |= QStyle::State_HasFocus;
      style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
    }
  }
  // The lines as an item view's grid: a pen one logical pixel wide at the half pixel, over the
  // rows and columns there are and no further.
  const QColor gridColor = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, this)));
  painter.setPen(QPen(gridColor, 1, Qt::SolidLine));
  const QRect table(0, 0, header_->length(), shown * kRowHeight);
  for (QRect dirty : event->region()) {
    dirty &= table;
    if (dirty.isEmpty()) continue;
    for (int row = 0; row < shown; ++row) {
      const qreal y = (row + 1) * kRowHeight - 1;
      painter.drawLine(QLineF(dirty.left(), y, dirty.right(), y).translated(0.5, 0.5));
    }
    for (int column = 0; column < 2; ++column) {
      const qreal x = header_->sectionViewportPosition(column) + header_->sectionSize(column) - 1;
      painter.drawLine(QLineF(x, dirty.top(), x, dirty.bottom()).translated(0.5, 0.5));
    }
  }
}

void NameScoreGrid::mousePressEvent(QMouseEvent* event) {
  // Beside the rows, or with Ctrl, a click never leaves the list without a selected row.
  // Presses reach here from the viewport, in its coordinates.
  const int row = RowAt(static_cast<int>(event->position().y()));
  if (event->button() == Qt::LeftButton && row >= 0) MoveCurrent(row);
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void NameScoreGrid::keyPressEvent(QKeyEvent* event) {
  if (rows_ == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int from = std::max(current_, 0);
  switch (event->key()) {
    case Qt::Key_Up: MoveCurrent(from - 1); break;
    case Qt::Key_Down: MoveCurrent(from + 1); break;
    case Qt::Key_PageUp: MoveCurrent(from - VisibleRows()); break;
    case Qt::Key_PageDown: MoveCurrent(from + VisibleRows()); break;
    case Qt::Key_Home: MoveCurrent(0); break;
    case Qt::Key_End: MoveCurrent(rows_ - 1); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void NameScoreGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void NameScoreGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace vistra
