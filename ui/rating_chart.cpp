#include "ui/rating_chart.h"

#include <QChart>
#include <QCursor>
#include <QKeyEvent>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vistra {

namespace {

constexpr qreal kMarkSize = 9;

}  // namespace

RatingChart::RatingChart(QWidget* parent) : QChartView(parent) {
  setObjectName("RatingChart");
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
  // The view's own chart: one set in its place would leave this one without an owner.
  QChart* chart = this->chart();
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  line_ = new QLineSeries(chart);
  mark_ = new QScatterSeries(chart);
  mark_->setMarkerSize(kMarkSize);
  chart->addSeries(line_);
  chart->addSeries(mark_);
  x_ = new QValueAxis(chart);
  y_ = new QValueAxis(chart);
  x_->setLabelFormat("%d");
  y_->setLabelFormat("%d");
  chart->addAxis(x_, Qt::AlignBottom);
  chart->addAxis(y_, Qt::AlignLeft);
  for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(line_), static_cast<QAbstractSeries*>(mark_)}) {
    s->attachAxis(x_);
    s->attachAxis(y_);
  }
  connect(line_, &QLineSeries::hovered, this, &RatingChart::Hovered);
  connect(mark_, &QScatterSeries::hovered, this, &RatingChart::Hovered);
}

void RatingChart::SetAxisTitles(const QString& games, const QString& rating) {
  x_->setTitleText(games);
  y_->setTitleText(rating);
}

void RatingChart::SetGames(const std::vector<int>& ratings, std::function<QString(int)> text) {
  ratings_ = ratings;
  text_ = std::move(text);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(ratings.size()));
  for (std::size_t i = 0; i < ratings.size(); ++i) {
    points.append(QPointF(static_cast<qreal>(i + 1), ratings[i]));
  }
  line_->replace(points);
  // A lone game still shows as a point.
  line_->setPointsVisible(ratings.size() <= 60);
  const int low = ratings.empty() ? 0 : *std::min_element(ratings.begin(), ratings.end());
  const int high = ratings.empty() ? 0 : *std::max_element(ratings.begin(), ratings.end());
  const int pad = std::max(1, (high - low) / 10);
  x_->setRange(ratings.size() > 1 ? 1 : 0, std::max<qreal>(2, static_cast<qreal>(ratings.size())));
  // Ticks on whole games: 1, 2, 5, 10, 20, 50, ... apart, at most about eight of them.
  qreal step = 1;
  while (static_cast<qreal>(ratings.size()) / step > 8) {
    const qreal next = step * 2;
    step = QString::number(step).startsWith('2') ? step * 2.5 : next;
  }
  x_->setTickType(QValueAxis::TicksDynamic);
  x_->setTickAnchor(0);
  x_->setTickInterval(step);
  y_->setRange(low - pad, high + pad);
  y_->applyNiceNumbers();
  current_ = -1;
  mark_->clear();
}

QString RatingChart::TextOf(int index) const {
  return index >= 0 && index < Count() && text_ ? text_(index) : QString();
}

void RatingChart::SetCurrent(int index) {
  if (index < 0 || index >= Count()) {
    current_ = -1;
    mark_->clear();
    return;
  }
  current_ = index;
  mark_->replace(QList<QPointF>{QPointF(index + 1, ratings_[static_cast<std::size_t>(index)])});
  emit CurrentChanged(index);
}

void RatingChart::keyPressEvent(QKeyEvent* event) {
  const int last = Count() - 1;
  int next = current_;
  switch (event->key()) {
    case Qt::Key_Left: next = current_ < 0 ? last : std::max(0, current_ - 1); break;
    case Qt::Key_Right: next = current_ < 0 ? last : std::min(last, current_ + 1); break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = last; break;
    default: QChartView::keyPressEvent(event); return;
  }
  if (Count() > 0) SetCurrent(next);
  event->accept();
}

void RatingChart::Hovered(const QPointF& point, bool state) {
  if (!state || Count() == 0) {
    QToolTip::hideText();
    return;
  }
  const int index = std::clamp(static_cast<int>(std::lround(point.x())) - 1, 0, Count() - 1);
  QToolTip::showText(QCursor::pos(), TextOf(index), this);
}

}  // namespace vistra
