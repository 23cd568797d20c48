#include "ui/table_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/table_geometry.h"
#include "ui/pictures.h"

namespace vistra {

namespace {

// Counts and seats read from the record are kept within what the arrays hold, so a damaged
// state paints oddly rather than reading past an array.
int Clamped(int value, int low, int high) { return std::clamp(value, low, high); }

QRect ToQRect(const Rect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

class Painter {
 public:
  Painter(QPainter& p, const QRegion& dirty) : p_(p), dirty_(dirty) {}

  // Pictures that miss the dirty region are skipped: the clip would throw them away anyway.
  void Picture(int id, QPoint at) {
    if (dirty_.intersects(QRect(at, PictureSize(id)))) DrawPicture(p_, id, at);
  }
  void Strip(const Rect& r) {
    const QRect q = ToQRect(r);
    if (!q.isEmpty() && dirty_.intersects(q)) p_.fillRect(q, kPileEdgeColor);
  }

 private:
  QPainter& p_;
  const QRegion& dirty_;
};

void PaintFans(Painter& paint, const GameState& g) {
  const int seats = Clamped(g.PlayerCount, 0, kMaxSeats);
  // Higher seats over lower ones, later cards over earlier ones.
  for (int seat = 1; seat <= seats; ++seat) {
    const bool faces = seat == 1 || !g.RoundActive;
    const int n = Clamped(g.HandCount[seat], 0, kCardArrayRoom);
    for (int j = 1; j <= n; ++j) {
      const Point at = FanCardOrigin(g, seat, j);
      paint.Picture(faces ? g.Hands[seat][j] : kCardBackPicture, QPoint(at.x, at.y));
    }
  }
}

void PaintPiles(Painter& paint, const GameState& g) {
  const Rect discard = AreaRect(g, kAreaDiscard, true);
  const int count = Clamped(g.DiscardCount, 0, kCardArrayRoom);
  if (count > 0) paint.Picture(g.Discard[count], QPoint(discard.Right, discard.Top));
  paint.Strip(discard);
  // The back stands for the stock even when it is empty.
  const Rect stock = AreaRect(g, kAreaStock, true);
  paint.Picture(kCardBackPicture, QPoint(stock.Right, stock.Top));
  paint.Strip(stock);
}

// The turn frame of the seat to move, or between rounds the out frame of the seat that went
// out (the highest one with an empty hand); 0 when there is none to show.
int PortraitFrame(const GameState& g) {
  const int seats = Clamped(g.PlayerCount, 0, kMaxSeats);
  if (g.RoundActive) {
    const int seat = CurrentSeat(g.TurnMarker);
    if (seat == 0 || seat > seats) return 0;
    return seat == 1 ? kFirstPortrait : kFirstPortrait + 2 + 2 * Clamped(g.SeatRecord[seat], 0, 2);
  }
  for (int seat = seats; seat >= 1; --seat) {
    if (g.HandCount[seat] == 0) {
      return seat == 1 ? kFirstPortrait + 1
                       : kFirstPortrait + 3 + 2 * Clamped(g.SeatRecord[seat], 0, 2);
    }
  }
  return 0;
}

void PaintRound(Painter& paint, const GameState& g) {
  PaintFans(paint, g);
  PaintPiles(paint, g);
  if (g.RoundActive && CurrentSeat(g.TurnMarker) != 0) {
    const Rect marker = AreaRect(g, kAreaTurnMarker, true);
    paint.Picture(kTurnMarkerPicture, QPoint(marker.Left, marker.Top));
  }
  if (const int frame = PortraitFrame(g); frame != 0) {
    const Rect portrait = AreaRect(g, kAreaPortrait, true);
    paint.Picture(frame, QPoint(portrait.Left, portrait.Top));
  }
  if (g.OrderedSuit >= 1 && g.OrderedSuit <= kSuitCount) {
    const Rect suit = AreaRect(g, kAreaOrderedSuit, true);
    paint.Picture(kFirstSuitIcon - 1 + g.OrderedSuit, QPoint(suit.Left, suit.Top));
  }
}

// Before the first game and after the click that ends one: the four players' turn frames,
// placed where each seat's fan of its present hand count would start.
void PaintIdle(Painter& paint, const GameState& g) {
  for (int k = 1; k <= kMaxSeats; ++k) {
    const Rect r = AreaRect(g, k, true);
    paint.Picture(kFirstPortrait - 2 + 2 * k, QPoint(r.Left, r.Top));
  }
}

// Card names as a screen reader says them: nominative rank, genitive plural suit.
QString CardName(CardCode code) {
  if (code < 1 || code > kDeckSize) return QStringLiteral("?");
  static const char* const kRanks[] = {"шестерка", "семерка", "восьмерка", "девятка", "десятка",
                                       "валет",    "дама",    "король",    "туз"};
  const int position = (code - 1) % kCardsPerSuit;
  const SuitCode suit = (code - 1) / kCardsPerSuit + 1;
  return QString::fromUtf8(kRanks[position]) + QLatin1Char(' ') +
         QString::fromUtf8(suit == kSpades     ? "пик"
                           : suit == kClubs    ? "треф"
                           : suit == kDiamonds ? "бубен"
                                               : "червей");
}

QString SuitName(SuitCode suit) {
  switch (suit) {
    case kSpades: return QString::fromUtf8("пики");
    case kClubs: return QString::fromUtf8("трефы");
    case kDiamonds: return QString::fromUtf8("бубны");
    case kHearts: return QString::fromUtf8("червы");
    default: return {};
  }
}

// The table as assistive technology sees it: its description is built when asked for, so
// that a move costs nothing while no screen reader listens.
class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableView* view) : QAccessibleWidget(view) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return static_cast<TableView*>(widget())->Description();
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
  Painter paint(painter, dirty);
  if (sheetVisible) {
    PaintRound(paint, g);
  } else if (!g.GameOver) {
    PaintIdle(paint, g);
  }
  // A settled game whose sheet is hidden shows the bare felt.
}

void PaintTableByRects(QPainter& painter, const GameState& g, bool sheetVisible,
                       const QRegion& dirty) {
  for (const QRect& r : dirty) {
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    PaintTable(painter, g, sheetVisible, QRegion(r));
    painter.restore();
  }
}

QString TableDescription(const GameState& g, const ScoreSheet& sheet) {
  if (!sheet.Visible) {
    return g.GameOver ? QString()
                      : QString::fromUtf8("Игра не начата. Новая игра: меню Menu, пункт Game.");
  }
  QStringList parts;
  const int seat = CurrentSeat(g.TurnMarker);
  if (g.RoundActive && seat >= 1 && seat <= sheet.Columns()) {
    parts << QString::fromUtf8("Ходит %1").arg(QString::fromStdString(sheet.SeatName(seat)));
  } else if (g.GameOver) {
    parts << QString::fromUtf8("Игра окончена, щелчок по столу убирает счет");
  } else if (!g.RoundActive) {
    parts << QString::fromUtf8("Нужна раздача карт, щелчок по столу сдает");
  }
  const int discard = Clamped(g.DiscardCount, 0, kCardArrayRoom);
  if (discard > 0) parts << QString::fromUtf8("Сверху сброса: %1").arg(CardName(g.Discard[discard]));
  if (const QString suit = SuitName(g.OrderedSuit); !suit.isEmpty()) {
    parts << QString::fromUtf8("Заказаны %1").arg(suit);
  }
  parts << QString::fromUtf8("В колоде карт: %1").arg(Clamped(g.DeckCount, 0, kCardArrayRoom));
  QStringList cards;
  const int n = Clamped(g.HandCount[1], 0, kCardArrayRoom);
  for (int j = 1; j <= n; ++j) cards << CardName(g.Hands[1][j]);
  parts << (cards.isEmpty() ? QString::fromUtf8("У вас нет карт")
                            : QString::fromUtf8("Ваши карты слева направо: %1")
                                  .arg(cards.join(QStringLiteral(", "))));
  return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

TableView::TableView(const GameTable& table, QWidget* parent) : QWidget(parent), table_(table) {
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
  setAccessibleName(QString::fromUtf8("Игровой стол"));
  assistiveTechnologyActive = [] { return QAccessible::isActive(); };
}

QString TableView::Description() const { return TableDescription(table_.state, table_.sheet); }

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
  return QWidget::event(event);
}

void TableView::focusInEvent(QFocusEvent* /*event*/) {}

void TableView::focusOutEvent(QFocusEvent* /*event*/) {}

void TableView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintTableByRects(painter, table_.state, table_.sheet.Visible, event->region());
  if (!painted_) {
    painted_ = true;
    if (onFirstFrame) QTimer::singleShot(0, this, [this] { onFirstFrame(); });
  }
}

void TableView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The pixel under a fractional position (a scaled screen) is the one it falls in.
  const QPointF at = event->position();
  if (onLeftButton) {
    onLeftButton(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  }
}

}  // namespace vistra
