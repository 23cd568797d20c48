/*
 * Draws a line chart of ratings by game number and lets the keyboard and the pointer pick out
 * single games. SetGames fixes the axis ranges and steps, which painting and hit testing then
 * read. Plot derives the plotting area afresh from the font, the widget's size and the rating
 * range, PointOf maps a game into it and GameNear maps a place back, so what is drawn and what the
 * pointer finds share one geometry. Indexes count from 0, while the axis labels count games from
 * 1.
 */
#include "ui/rating_chart.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vistra {

namespace {

// Also the margin around the plot within which GameNear still finds a game.
constexpr int kMarkRadius = 4;
constexpr int kDotsUpTo = 60;  // games past this show as a line alone
constexpr int kMostTicks = 6;

// The smallest of 1, 2, 5, 10, 20, 50, ... that cuts span into at most kMostTicks steps.
int NiceStep(long long span) {
  // The factors run 2, 2.5, 2, so step / 2 * 5 is only reached from an even step and stays exact.
  // A span of 130 passes 1, 2, 5 and 10 (13 steps) and stops at 20, as 130 / 20 is 6 in whole
  // numbers.
  long long step = 1;
  for (int k = 0; span / step > kMostTicks; ++k) step = (k % 3 == 1) ? step / 2 * 5 : step * 2;
  return static_cast<int>(step);
}

}  // namespace

RatingChart::RatingChart(QWidget* parent) : QWidget(parent) {
  setObjectName("RatingChart");
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves arrive only while a button is held, and the tooltip could not follow
  // the pointer.
  setMouseTracking(true);
  setMinimumSize(300, 160);
}

void RatingChart::SetAxisTitles(const QString& games, const QString& rating) {
  gamesTitle_ = games;
  ratingTitle_ = rating;
  update();
}

void RatingChart::SetGames(const std::vector<int>& ratings, std::function<QString(int)> text) {
  ratings_ = ratings;
  text_ = std::move(text);
  // An old index may lie past the new games. The mark is dropped without CurrentChanged.
  current_ = -1;
  const int least = ratings.empty() ? 0 : *std::min_element(ratings.begin(), ratings.end());
  const int most = ratings.empty() ? 0 : *std::max_element(ratings.begin(), ratings.end());
  ratingStep_ = NiceStep(std::max(1LL, static_cast<long long>(most) - least));
  // Both ends round outwards, so the axis can have more steps than NiceStep counted: ratings 1495
  // to 1625 with step 20 give 1480 to 1640, eight steps. Floor rather than integer division keeps
  // negative ratings inside the range.
  low_ = static_cast<int>(std::floor(static_cast<double>(least) / ratingStep_)) * ratingStep_;
  high_ = static_cast<int>(std::ceil(static_cast<double>(most) / ratingStep_)) * ratingStep_;
  // Equal ratings, or none, would leave a range of zero, by which PointOf and paintEvent divide.
  if (high_ == low_) high_ = low_ + ratingStep_;
  gameStep_ = NiceStep(std::max(1, Count()));
  update();
}

QString RatingChart::TextOf(int index) const {
  return index >= 0 && index < Count() && text_ ? text_(index) : QString();
}

// An index out of range clears the mark and emits nothing; a valid one emits even when it was
// current already.
void RatingChart::SetCurrent(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  update();
  if (current_ >= 0) emit CurrentChanged(current_);
}

QRectF RatingChart::Plot() const {
  const QFontMetrics m = fontMetrics();
  const int labels = std::max(m.horizontalAdvance(QString::number(low_)),
                              m.horizontalAdvance(QString::number(high_)));
  // From the left edge: the rotated title, a gap, the widest end label, a gap. Below the plot go
  // two rows of text, the game numbers and their title.
  const qreal left = m.height() + 6 + labels + 6;
  const qreal bottom = 2.0 * m.height() + 8;
  return QRectF(left, m.height() / 2.0 + 4, width() - left - 12,
                height() - bottom - m.height() / 2.0 - 4);
}

// The index must be within the games, as it is not checked here. A lone game sits in the middle.
QPointF RatingChart::PointOf(int index) const {
  const QRectF plot = Plot();
  const qreal games = std::max(1, Count() - 1);
  const qreal x = Count() == 1 ? plot.center().x() : plot.left() + plot.width() * index / games;
  // Widget y grows downwards, hence the subtraction: 1600 on an axis of 1480 to 1640 lies 120 /
  // 160, three quarters, of the way up.
  const qreal y = plot.bottom() - plot.height() *
                                      (ratings_[static_cast<std::size_t>(index)] - low_) /
                                      static_cast<qreal>(high_ - low_);
  return {x, y};
}

int RatingChart::GameNear(QPointF at) const {
  const QRectF plot = Plot();
  if (Count() == 0 ||
      !plot.adjusted(-kMarkRadius, -kMarkRadius, kMarkRadius, kMarkRadius).contains(at)) {
    return -1;
  }
  if (Count() == 1) return 0;
  const qreal games = Count() - 1;
  // Only x decides: with 11 games on a plot 500 wide, 130 pixels in gives 2.6, so index 3. In the
  // margin the result can round past either end, hence the clamp.
  return std::clamp(static_cast<int>(std::lround((at.x() - plot.left()) / plot.width() * games)), 0,
                    Count() - 1);
}

void RatingChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.base());
  const QRectF plot = Plot();
  const QFontMetrics m = fontMetrics();
  const QColor grid = pal.color(QPalette::Mid);
  // The rating axis: a line and a label at every step.
  for (long long r = low_; r <= high_; r += ratingStep_) {
    const qreal y = plot.bottom() - plot.height() * static_cast<qreal>(r - low_) / (high_ - low_);
    p.setPen(QPen(grid, 0));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(pal.color(QPalette::Text));
    p.drawText(QRectF(0, y - m.height() / 2.0, plot.left() - 6, m.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(r));
  }
  // The games' axis: every step, and game 1 where the first step leaves it room.
  p.setPen(pal.color(QPalette::Text));
  // With step 2 the labels run 2, 4, 6, since a 1 would crowd the 2; with step 10 they run 1, 10,
  // 20.
  const int first = gameStep_ == 1 || gameStep_ >= 5 ? 1 : gameStep_;
  for (int g = first; g <= Count(); g = (g == 1 && gameStep_ > 1) ? gameStep_ : g + gameStep_) {
    const qreal x = PointOf(g - 1).x();
    p.drawText(QRectF(x - 40, plot.bottom() + 4, 80, m.height()), Qt::AlignCenter,
               QString::number(g));
  }
  p.drawText(QRectF(plot.left(), height() - m.height() - 2, plot.width(), m.height()),
             Qt::AlignCenter, gamesTitle_);
  p.save();
  // After the turn, x runs up the widget and y to the right, so a box centred on x = 0 is centred
  // on the plot's height.
  p.translate(2, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), m.height()), Qt::AlignCenter,
             ratingTitle_);
  p.restore();
  p.setPen(QPen(pal.color(QPalette::Text), 0));
  p.drawRect(plot);

  const QColor ink = pal.color(QPalette::Highlight);
  if (Count() > 0) {
    QPolygonF line;
    line.reserve(Count());
    for (int i = 0; i < Count(); ++i) line << PointOf(i);
    p.setPen(QPen(ink, 2));
    p.drawPolyline(line);
    if (Count() <= kDotsUpTo) {
      p.setBrush(ink);
      for (const QPointF& point : line) p.drawEllipse(point, 3, 3);
    }
  }
  // Drawn after the line and filled with the background, so the ring covers the dot beneath it.
  if (current_ >= 0) {
    p.setPen(QPen(pal.color(QPalette::Text), 2));
    p.setBrush(pal.base());
    p.drawEllipse(PointOf(current_), kMarkRadius + 1, kMarkRadius + 1);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

void RatingChart::keyPressEvent(QKeyEvent* event) {
  // This is -1 without games, and next may then be no valid index; the count check below keeps it
  // from SetCurrent.
  const int last = Count() - 1;
  int next = current_;
  switch (event->key()) {
    case Qt::Key_Left: next = current_ < 0 ? last : std::max(0, current_ - 1); break;
    case Qt::Key_Right: next = current_ < 0 ? last : std::min(last, current_ + 1); break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = last; break;
    default: QWidget::keyPressEvent(event); return;
  }
  if (Count() > 0) SetCurrent(next);
  event->accept();
}

bool RatingChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int game = GameNear(help->pos());
    if (game < 0) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), TextOf(game), this);
    }
    return true;
  }
  // Moves only update a tip already showing; the first one waits for Qt's ToolTip event.
  if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
    // The tip follows the pointer from point to point.
    const auto* move = static_cast<QMouseEvent*>(event);
    const int game = GameNear(move->position());
    if (game >= 0) QToolTip::showText(move->globalPosition().toPoint(), TextOf(game), this);
  }
  return QWidget::event(event);
}

}  // namespace vistra
