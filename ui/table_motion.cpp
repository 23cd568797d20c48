#include "ui/table_motion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QMenu>

#include "engine/table/table_layout.h"
#include "ui/main_window.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"

namespace vistra {

namespace {

// The screen's frame interval; 60 Hz where the screen does not say.
int FrameIntervalMs(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  const double hz = screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
  // 60 Hz gives 16.67, so 17 ms. The floor of 1 matters because a QTimer interval of 0 fires on
  // every pass of the event loop.
  return std::max(1, static_cast<int>(std::lround(1000.0 / hz)));
}

}  // namespace

TableMotion::TableMotion(TableView& view, const GameTable& game)
    : QObject(&view), view_(view), game_(game) {
  steady_.start();
  clock = [this] { return steady_.elapsed(); };
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TableMotion::Frame);
  shown_ = TableLayout(game_.state, game_.sheet.Visible);
  QCoreApplication::instance()->installEventFilter(this);
}

// It goes with the view, which asks it nothing more once its own destruction has begun.
TableMotion::~TableMotion() { QCoreApplication::instance()->removeEventFilter(this); }

void TableMotion::SetEnabled(bool on) {
  if (!on) Finish();
  // Off, nothing is kept; on again, the next input starts from the table as it shows then.
  if (on && !enabled_) shown_ = TableLayout(game_.state, game_.sheet.Visible);
  enabled_ = on;
}

void TableMotion::Follow(const InputRecord& record) {
  Finish();
  if (!enabled_) return;
  after_ = TableLayout(game_.state, game_.sheet.Visible);
  movements_ = TableMovements(record, shown_, after_);
  shown_ = after_;
  if (movements_.empty()) return;
  endMs_ = MotionEndMs(movements_);
  startedAt_ = clock();
  shownAt_ = 0;
  frame_ = MotionFrame(after_, movements_, 0);
  view_.ShowMoving(&frame_);
  Repaint(MotionFrameAreas(movements_, -1, 0));
  timer_.start(FrameIntervalMs(view_));
}

void TableMotion::Finish() {
  if (Moving()) ShowAt(endMs_);
}

void TableMotion::Frame() {
  if (!Moving()) return;
  const qint64 elapsed = clock() - startedAt_;
  // A late tick can overshoot: with endMs_ at 300 and 312 elapsed, 300 is shown, which ends the
  // movement.
  ShowAt(static_cast<int>(std::clamp<qint64>(elapsed, 0, endMs_)));
}

void TableMotion::ShowAt(int t) {
  const std::vector<Rect> areas = MotionFrameAreas(movements_, shownAt_, t);
  shownAt_ = t;
  if (t >= endMs_) {
    // From here on the table paints the game as it stands, which is the end of the movements.
    movements_.clear();
    view_.ShowMoving(nullptr);
    timer_.stop();
  } else {
    frame_ = MotionFrame(after_, movements_, t);
  }
  Repaint(areas);
}

void TableMotion::Repaint(const std::vector<Rect>& areas) {
  // A rectangle painted more costs about this many device pixels (the pictures under it found
  // and clipped anew), so close areas are painted as one.
  constexpr double kDevicePixelsPerRectangle = 8000;
  const double ratio = view_.devicePixelRatioF();
  const auto slack = static_cast<int>(kDevicePixelsPerRectangle / (ratio * ratio));
  QRegion region;
  for (const Rect& r : JoinedAreas(areas, slack)) region += ToQRect(r);
  view_.Invalidate(region);
}

bool TableMotion::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (Moving() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) Finish();
  // The press is passed on, not consumed, so it still reaches its target.
  return QObject::eventFilter(watched, event);
}

void AttachMotion(TForm1& window) {
  auto* motion = new TableMotion(window.Table(), window.Game());
  // On at a first start: a moving card changes no rule, text or final place.
  QAction* item = window.AddOption("Animation");
  item->setCheckable(true);
  item->setChecked(true);
  QObject::connect(item, &QAction::toggled, motion, [motion](bool on) { motion->SetEnabled(on); });
  window.Changes().Attach([motion](const InputRecord& record) { motion->Follow(record); });
}

}  // namespace vistra
