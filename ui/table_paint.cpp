#include "ui/table_paint.h"

#include <QPainter>

#include "ui/pictures.h"
#include "ui/qt_geometry.h"

namespace vistra {

void PaintLaidOutTable(QPainter& painter, const LaidOutTable& table, const QRegion& dirty) {
  auto strip = table.strips.begin();
  auto fillStripsUpTo = [&](std::size_t painted) {
    for (; strip != table.strips.end() && strip->picturesBefore <= painted; ++strip) {
      const QRect r = ToQRect(strip->rect);
      if (dirty.intersects(r)) painter.fillRect(r, kPileEdgeColor);
    }
  };
  for (std::size_t i = 0; i < table.pictures.size(); ++i) {
    fillStripsUpTo(i);
    const PlacedPicture& p = table.pictures[i];
    const QPoint at = ToQPoint(p.at);
    if (dirty.intersects(QRect(at, PictureSize(p.id)))) DrawPicture(painter, p.id, at);
  }
  fillStripsUpTo(table.pictures.size());
}

void PaintTableOnFeltByRects(QPainter& painter, const LaidOutTable& table, const QRegion& dirty) {
  for (const QRect& r : dirty) {
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    painter.fillRect(r, kTableColor);
    PaintLaidOutTable(painter, table, QRegion(r));
    painter.restore();
  }
}

}  // namespace vistra
