// The table geometry's rectangles and points as Qt takes them.
#pragma once

#include <QPoint>
#include <QRect>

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

}  // namespace vistra
