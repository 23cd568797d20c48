#include "ui/table_motion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "engine/table/table_layout.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"

namespace vistra {

namespace {

// The screen's frame interval; 60 Hz where the screen does not say.
int FrameIntervalMs(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  const double hz = screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(std::lround(1000.0 / hz)));
}

}  // namespace

TableMotion::TableMotion(TableView& view, const GameTable& game)
    : QObject(&view), view_(view), game_(game) {
  steady_.start();
  clock = [this] { return steady_.elapsed(); };
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TableMotion::Frame);
  view_.movingTable = [this] { return MovingTable(); };
  QCoreApplication::instance()->installEventFilter(this);
}

// It goes with the view, which asks it nothing more once its own destruction has begun.
TableMotion::~TableMotion() { QCoreApplication::instance()->removeEventFilter(this); }

void TableMotion::SetEnabled(bool on) {
  if (!on) Finish();
  enabled_ = on;
  haveBefore_ = false;
}

void TableMotion::BeforeInput() {
  Finish();
  haveBefore_ = enabled_;
  if (enabled_) before_ = TableLayout(game_.state, game_.sheet.Visible);
}

void TableMotion::AfterInput() {
  if (!enabled_ || !haveBefore_) return;
  haveBefore_ = false;
  after_ = TableLayout(game_.state, game_.sheet.Visible);
  movements_ = TableMovements(before_, after_);
  if (movements_.empty()) return;
  endMs_ = MotionEndMs(movements_);
  startedAt_ = clock();
  shownAt_ = 0;
  frame_ = MotionFrame(after_, movements_, 0);
  Repaint(MotionFrameAreas(movements_, -1, 0));
  timer_.start(FrameIntervalMs(view_));
}

void TableMotion::Finish() {
  if (Moving()) ShowAt(endMs_);
}

void TableMotion::Frame() {
  if (!Moving()) return;
  const qint64 elapsed = clock() - startedAt_;
  ShowAt(static_cast<int>(std::clamp<qint64>(elapsed, 0, endMs_)));
}

void TableMotion::ShowAt(int t) {
  const std::vector<Rect> areas = MotionFrameAreas(movements_, shownAt_, t);
  shownAt_ = t;
  if (t >= endMs_) {
    // From here on the table paints the game as it stands, which is the end of the movements.
    movements_.clear();
    timer_.stop();
  } else {
    frame_ = MotionFrame(after_, movements_, t);
  }
  Repaint(areas);
}

void TableMotion::Repaint(const std::vector<Rect>& areas) {
  QRegion region;
  for (const Rect& r : areas) region += ToQRect(r);
  view_.Invalidate(region);
}

bool TableMotion::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (Moving() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) Finish();
  return QObject::eventFilter(watched, event);
}

}  // namespace vistra
