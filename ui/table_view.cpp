#include "ui/table_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/table/table_geometry.h"
#include "engine/table/table_help.h"
#include "engine/table/table_layout.h"
#include "ui/move_words.h"
#include "ui/pictures.h"
#include "ui/table_paint.h"

namespace vistra {

namespace {

// Counts read from the record are kept within what the arrays hold, as the layout keeps them.
int Clamped(int value, int low, int high) { return std::clamp(value, low, high); }

QString Spoken(const std::string& words) { return QString::fromStdString(words); }

class TableViewWords {
  Q_DECLARE_TR_FUNCTIONS(TableViewWords)

 public:
  //: The table's accessible name.
  static QString Name() { return tr("Игровой стол"); }
  //: The parts of the table's spoken description, said one after another.
  static QString Turn(const QString& name) { return tr("Ходит %1").arg(name); }
  static QString PileTop(const QString& card) { return tr("Сверху сброса: %1").arg(card); }
  static QString Ordered(const QString& suit) { return tr("Заказаны %1").arg(suit); }
  static QString Stock(int cards) { return tr("В колоде карт: %1").arg(cards); }
  static QString NoCards() { return tr("У вас нет карт"); }
  static QString Cards(const QString& cards) { return tr("Ваши карты слева направо: %1").arg(cards); }
};

// The table as assistive technology sees it: its description is built when asked for, so
// that a move costs nothing while no screen reader listens.
class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableView* view) : QAccessibleWidget(view) {}

  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<TableView*>(widget());
    if (t == QAccessible::Description) return view->Description();
    if (t == QAccessible::Name && view->focusedPlace) {
      if (const QString place = view->focusedPlace(); !place.isEmpty()) {
        return QAccessibleWidget::text(t) + QStringLiteral(": ") + place;
      }
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* TableAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (auto* view = qobject_cast<TableView*>(object)) return new TableAccessible(view);
  return nullptr;
}

}  // namespace

void PaintTable(QPainter& painter, const GameState& g, bool sheetVisible, const QRegion& dirty) {
  for (const QRect& r : dirty) painter.fillRect(r, kTableColor);
  PaintLaidOutTable(painter, TableLayout(g, sheetVisible), dirty);
}

void PaintTableByRects(QPainter& painter, const GameState& g, bool sheetVisible,
                       const QRegion& dirty) {
  PaintTableOnFeltByRects(painter, TableLayout(g, sheetVisible), dirty);
}

QString TableDescription(const GameState& g, const ScoreSheet& sheet, bool manualPacing) {
  const QString felt = Spoken(FeltSentence(TableSituation{g, sheet.Visible, manualPacing}));
  if (!sheet.Visible) return felt.isEmpty() ? felt : felt + QLatin1Char('.');
  QStringList parts;
  const int seat = CurrentSeat(g.TurnMarker);
  if (g.RoundActive && seat >= 1 && seat <= sheet.Columns()) {
    parts << TableViewWords::Turn(QString::fromStdString(sheet.SeatName(seat)));
  }
  if (!felt.isEmpty()) parts << felt;
  // The cards it names are the ones the table shows.
  const LaidOutTable table = TableLayout(g, true);
  if (const PlacedPicture* top = FindPicture(table, {TableThing::kPileTop})) {
    parts << TableViewWords::PileTop(MoveWords::CardName(top->id));
  }
  if (const PlacedPicture* suit = FindPicture(table, {TableThing::kOrderedSuit})) {
    parts << TableViewWords::Ordered(MoveWords::SuitPlural(SuitOfIcon(suit->id)));
  }
  parts << TableViewWords::Stock(Clamped(g.DeckCount, 0, kCardArrayRoom));
  QStringList cards;
  for (const PlacedPicture& p : table.pictures) {
    if (p.place.thing == TableThing::kFanCard && p.place.seat == 1) {
      cards << MoveWords::CardName(p.id);
    }
  }
  parts << (cards.isEmpty() ? TableViewWords::NoCards()
                            : TableViewWords::Cards(cards.join(QStringLiteral(", "))));
  return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

TableView::TableView(const GameTable& table, QWidget* parent)
    : QWidget(parent), table_(table), hints_(*this, table) {
  // Before anything asks for the table's interface (setting the name below does).
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(TableAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  setObjectName("TableView");
  // Every pixel is painted here, so nothing beneath needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kClientWidth, kClientHeight);
  setAccessibleName(TableViewWords::Name());
  assistiveTechnologyActive = [] { return QAccessible::isActive(); };
}

QString TableView::Description() const {
  QString description =
      TableDescription(table_.state, table_.sheet, SituationOf(table_).manualPacing);
  if (table_.sheet.Visible || hints_.IdleNote().isEmpty()) return description;
  return description.isEmpty() ? hints_.IdleNote()
                               : description + QLatin1Char(' ') + hints_.IdleNote();
}

void TableView::RefreshAccessibleText() {
  if (!assistiveTechnologyActive || !assistiveTechnologyActive()) return;
  QString description = Description();
  if (description == toldDescription_) return;
  toldDescription_ = std::move(description);
  ++descriptionChanges_;
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

bool TableView::event(QEvent* event) {
  // QWidget repaints on activation when the palette's active and inactive groups differ; the
  // table draws with its own colours, so a change of the active window leaves it as it is.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    return true;
  }
  if (event->type() == QEvent::ToolTip) {
    hints_.ShowTooltip(*static_cast<QHelpEvent*>(event));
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

void TableView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (const LaidOutTable* moving = movingTable ? movingTable() : nullptr) {
    PaintTableOnFeltByRects(painter, *moving, event->region());
  } else {
    PaintTableByRects(painter, table_.state, table_.sheet.Visible, event->region());
  }
  hints_.Paint(painter, event->region());
  // The keyboard's focus mark lies over the hints' outlines.
  if (paintOver) paintOver(painter);
  if (!painted_) {
    painted_ = true;
    if (onFirstFrame) QTimer::singleShot(0, this, [this] { onFirstFrame(); });
  }
}

namespace {

// The pixel under a fractional position (a scaled screen) is the one it falls in.
QPoint PixelUnder(const QMouseEvent& event) {
  const QPointF at = event.position();
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

}  // namespace

void TableView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelUnder(*event);
  // The mouse may not have moved before the press; the cursor after the move follows from here.
  hints_.MouseAt(at);
  if (onLeftButton) onLeftButton(at.x(), at.y());
}

void TableView::mouseMoveEvent(QMouseEvent* event) { hints_.MouseAt(PixelUnder(*event)); }

void TableView::leaveEvent(QEvent* /*event*/) { hints_.MouseLeft(); }

}  // namespace vistra
