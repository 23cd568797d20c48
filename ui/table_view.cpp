#include "ui/table_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "engine/table/table_geometry.h"
#include "engine/table/table_layout.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"
#include "ui/table_paint.h"

namespace vistra {

namespace {

class TableViewWords {
  Q_DECLARE_TR_FUNCTIONS(TableViewWords)

 public:
  //: The table's accessible name.
  static QString Name() { return tr("Игровой стол"); }
};

}  // namespace

void PaintTable(QPainter& painter, const GameState& g, bool sheetVisible, const QRegion& dirty) {
  for (const QRect& r : dirty) painter.fillRect(r, kTableColor);
  PaintLaidOutTable(painter, TableLayout(g, sheetVisible), dirty);
}

void PaintTableByRects(QPainter& painter, const GameState& g, bool sheetVisible,
                       const QRegion& dirty) {
  PaintTableOnFeltByRects(painter, TableLayout(g, sheetVisible), dirty);
}

TableView::TableView(const GameTable& table, QWidget* parent) : QWidget(parent), table_(table) {
  setObjectName("TableView");
  // Every pixel is painted here, so nothing beneath needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kClientWidth, kClientHeight);
  setAccessibleName(TableViewWords::Name());
}

bool TableView::event(QEvent* event) {
  // QWidget repaints on activation when the palette's active and inactive groups differ; the
  // table draws with its own colours, so a change of the active window leaves it as it is.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    return true;
  }
  return QWidget::event(event);
}

void TableView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setAccessibleName(TableViewWords::Name());
}

void TableView::focusInEvent(QFocusEvent* /*event*/) {}

void TableView::focusOutEvent(QFocusEvent* /*event*/) {}

void TableView::Invalidate(const QRegion& region) {
  if (region.isEmpty()) return;
  pending_ += region;
  update(region);
}

void TableView::PaintPending() {
  if (pending_.isEmpty() || !isVisible()) return;
  repaint(pending_);
}

void TableView::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter painter(this);
  if (moving_ != nullptr) {
    PaintTableOnFeltByRects(painter, *moving_, event->region());
  } else {
    PaintTableByRects(painter, table_.state, table_.sheet.Visible, event->region());
  }
  for (const Overlay& overlay : overlays_) overlay(painter, event->region());
  if (!painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, [this] { emit FirstFramePainted(); });
  }
}

void TableView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelUnder(*event);
  emit LeftButtonPressed(at.x(), at.y());
}

}  // namespace vistra
