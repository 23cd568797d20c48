// The table geometry's rectangles and points as Qt takes them, and the pixel a mouse event is on.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QRect>

#include <cmath>

#include "engine/table/table_geometry.h"

namespace vistra {

// Right and Bottom lie one past the rectangle, as QRect's width and height count.
inline QRect ToQRect(const Rect& r) {
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

inline Rect FromQRect(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

inline QPoint ToQPoint(Point p) { return QPoint(p.x, p.y); }

// The client pixel a mouse event falls in (on a scaled screen its position is fractional).
inline QPoint PixelUnder(const QMouseEvent& event) {
  const QPointF at = event.position();
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

}  // namespace vistra
