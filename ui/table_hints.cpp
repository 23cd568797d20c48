#include "ui/table_hints.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "ui/advice_words.h"
#include "ui/main_window.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"
#include "ui/table_words.h"

namespace vistra {

namespace {

// The four bands of a ring kHintWidth wide just inside r.
QRegion Ring(const QRect& r) {
  const int w = std::min({kHintWidth, r.width() / 2, r.height() / 2});
  return QRegion(r).subtracted(QRegion(r.adjusted(w, w, -w, -w)));
}

}  // namespace

void PaintHintOutlines(QPainter& painter, const std::vector<HintOutline>& outlines,
                       const std::optional<HintOutline>& named, const QRegion& dirty) {
  for (const HintOutline& o : outlines) {
    const QRegion ring = Ring(ToQRect(o.rect)).intersected(dirty);
    const QColor color = named && *named == o ? kAdviceColor : kHintColor;
    // Whole logical pixels, so the ring is as crisp at 2x as at 1x.
    for (const QRect& band : ring) painter.fillRect(band, color);
  }
}

QRegion HintOutlineRegion(const std::vector<HintOutline>& outlines) {
  QRegion region;
  for (const HintOutline& o : outlines) region += Ring(ToQRect(o.rect));
  return region;
}

QRegion AdviceOutlineRegion(const std::optional<HintOutline>& named) {
  return named ? Ring(ToQRect(named->rect)) : QRegion();
}

Qt::CursorShape CursorShape(TableCursor cursor) {
  return cursor == TableCursor::kPointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

TableHints::TableHints(TableView& table, const GameTable& game)
    : QObject(&table), table_(table), game_(game) {
  // The cursor follows the mouse over the table without a button held.
  table_.setMouseTracking(true);
  table_.installEventFilter(this);
  table_.AddOverlay([this](QPainter& painter, const QRegion& dirty) { Paint(painter, dirty); });
}

bool TableHints::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &table_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: ShowTooltip(*static_cast<QHelpEvent*>(event)); return true;
    // The mouse may not have moved before a press: the cursor after the press follows from here.
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        MouseAt(PixelUnder(*static_cast<QMouseEvent*>(event)));
      }
      break;
    case QEvent::MouseMove: MouseAt(PixelUnder(*static_cast<QMouseEvent*>(event))); break;
    case QEvent::Leave: MouseLeft(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

std::vector<HintOutline> TableHints::Wanted() const {
  return on_ ? HintOutlines(Situation()) : std::vector<HintOutline>{};
}

void TableHints::SetOn(bool on) {
  on_ = on;
  Refresh();
}

const std::optional<HumanAdvice>& TableHints::Advice() const {
  const GameState& g = game_.state;
  const std::vector<int> totals = game_.sheet.Totals.empty() ? std::vector<int>()
                                                             : game_.sheet.Totals.back();
  if (!weighed_ || !(weighed_->state == g) || weighed_->totals != totals ||
      !(weighed_->memory == game_.memory)) {
    weighed_ = Weighed{g, totals, game_.memory, AdviseHuman(g, game_.sheet, game_.memory)};
  }
  return weighed_->advice;
}

std::optional<HintOutline> TableHints::WantedAdvice() const {
  if (!on_ || !HumanHoldsTurn(game_.state)) return std::nullopt;
  const std::optional<HumanAdvice>& advice = Advice();
  return advice ? AdviceOutline(Situation(), advice->move) : std::nullopt;
}

void TableHints::Paint(QPainter& painter, const QRegion& dirty) const {
  if (!on_) return;
  std::vector<HintOutline> outlines = HintOutlines(Situation());
  // While the table moves, an outline waits for its picture: it shows once the picture stands
  // at its end place in the frame.
  if (const LaidOutTable* frame = table_.Moving()) {
    const LaidOutTable end = TableLayout(game_.state, game_.sheet.Visible);
    std::erase_if(outlines, [&](const HintOutline& o) {
      const PlacedPicture* there = FindPicture(end, o.place);
      return there == nullptr ||
             std::none_of(frame->pictures.begin(), frame->pictures.end(),
                          [&](const PlacedPicture& p) { return p.place == o.place && p.at == there->at; });
    });
  }
  PaintHintOutlines(painter, outlines, WantedAdvice(), dirty);
}

void TableHints::MouseAt(QPoint at) {
  mouse_ = at;
  FollowMouse();
}

void TableHints::MouseLeft() { mouse_.reset(); }

void TableHints::Refresh() {
  std::vector<HintOutline> wanted = Wanted();
  std::optional<HintOutline> advice = WantedAdvice();
  if (wanted != shown_ || advice != shownAdvice_) {
    // Only the rings that differ: the engine has already asked for whatever else changed.
    table_.update(HintOutlineRegion(shown_).xored(HintOutlineRegion(wanted)) +
                  AdviceOutlineRegion(shownAdvice_).xored(AdviceOutlineRegion(advice)));
    shown_ = std::move(wanted);
    shownAdvice_ = advice;
  }
  FollowMouse();
}

void TableHints::FollowMouse() {
  if (!mouse_) return;
  const TableSituation s = Situation();
  const Qt::CursorShape shape = CursorShape(CursorAt(s, mouse_->x(), mouse_->y()));
  if (table_.cursor().shape() != shape) table_.setCursor(shape);
  // A tooltip on show is kept to what the table says at the mouse now.
  if (!QToolTip::isVisible()) return;
  const QString text = TooltipAt(*mouse_);
  if (text == QToolTip::text()) return;
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(table_.mapToGlobal(*mouse_), text, &table_);
  }
}

QString TableHints::TooltipAt(QPoint at) const {
  // The named move's place tells why, in place of what the table says there.
  if (const std::optional<HintOutline> advice = WantedAdvice()) {
    if (ToQRect(advice->rect).contains(at)) return AdviceWords::Tooltip(*Advice(), game_.state);
  }
  const int seat = topLaidBy_;
  const QString by = seat >= 1 && seat <= game_.sheet.Columns()
                         ? QString::fromStdString(game_.sheet.SeatName(seat))
                         : QString();
  QString text = TableWords::Tooltip(TableTipAt(Situation(), on_, at.x(), at.y()), by);
  if (text.isEmpty() || table_.IdleNote().isEmpty()) return text;
  return text + QLatin1Char(' ') + table_.IdleNote();
}

void TableHints::Follow(const InputRecord& record) {
  for (const TableEvent& event : record.events) {
    if (std::holds_alternative<RoundDealt>(event)) topLaidBy_ = 0;
    if (const auto* moved = std::get_if<CardMoved>(&event)) {
      // A card laid from a hand: an ordered suit is always the queen's on top.
      if (moved->to.pile == Pile::Discard && moved->from.pile == Pile::Hand) {
        topLaidBy_ = moved->from.seat;
      }
    }
  }
}

void TableHints::ShowTooltip(const QHelpEvent& event) {
  const QString text = TooltipAt(event.pos());
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(event.globalPos(), text, &table_);
  }
}

}  // namespace vistra

namespace vistra {

void AttachHints(TForm1& window) {
  auto* hints = new TableHints(window.Table(), window.Game());
  // Off at a first start; the kept settings may switch it on before the window shows.
  QAction* item = window.AddOption("Hints");
  item->setCheckable(true);
  QObject::connect(item, &QAction::toggled, hints, [hints](bool on) { hints->SetOn(on); });
  window.Changes().Attach([hints](const InputRecord& record) {
    hints->Follow(record);
    hints->Refresh();
  });
}

}  // namespace vistra
