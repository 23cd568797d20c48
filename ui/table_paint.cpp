#include "ui/table_paint.h"

#include <QPaintDevice>
#include <QPainter>

#include <vector>

#include "engine/table/visible_parts.h"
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
    if (dirty.intersects(ToQRect(PictureRect(p.id, p.at)))) DrawPicture(painter, p.id, at);
  }
  fillStripsUpTo(table.pictures.size());
}

namespace {

// A piece more costs about as much as blending this many device pixels: below that a picture
// is painted whole rather than cut around what covers it.
constexpr int kDevicePixelsPerPiece = 1500;

// The felt, then the strips and the pictures in their painting order.
struct TableLayers {
  std::vector<Layer> layers;
  std::vector<int> picture;  // per layer: the picture's index, or -1 for the felt or a strip
};

Rect Offset(const QRect& part, Point at) {
  return part.isEmpty() ? Rect{} : FromQRect(part.translated(at.x, at.y));
}

// At a ratio that is not a whole number a logical edge falls inside a device pixel, where a fill
// and a clip may round it apart; there every layer is painted whole.
void LayersOf(const LaidOutTable& table, const Rect& area, qreal ratio, TableLayers& out) {
  const bool wholePixels = qFuzzyCompare(ratio, static_cast<qreal>(qRound(ratio)));
  const Rect none{};
  out.layers.clear();
  out.picture.clear();
  out.layers.push_back({area, {area, Rect{}}});
  out.picture.push_back(-1);
  auto strip = table.strips.begin();
  auto addStripsUpTo = [&](std::size_t painted) {
    for (; strip != table.strips.end() && strip->picturesBefore <= painted; ++strip) {
      if (Intersection(strip->rect, area).Empty()) continue;
      out.layers.push_back({strip->rect, {wholePixels ? strip->rect : none, none}});
      out.picture.push_back(-1);
    }
  };
  for (std::size_t i = 0; i < table.pictures.size(); ++i) {
    addStripsUpTo(i);
    const PlacedPicture& p = table.pictures[i];
    const Rect bounds = PictureRect(p.id, p.at);
    if (Intersection(bounds, area).Empty()) continue;
    const std::array<QRect, 2> opaque = PictureOpaqueParts(p.id, ratio);
    out.layers.push_back({bounds, {Offset(opaque[0], p.at), Offset(opaque[1], p.at)}});
    out.picture.push_back(static_cast<int>(i));
  }
  addStripsUpTo(table.pictures.size());
}

// What painting one rectangle needs, kept from one rectangle to the next: the table paints on
// the GUI thread alone.
struct Workspace {
  TableLayers stack;
  VisibleParts parts;
};

// A piece of a picture cut around what covers it: that part of the pixmap copied straight in.
// Only whole ratios cut pictures, so the part's pixels are whole device pixels.
void DrawPicturePart(QPainter& painter, const PlacedPicture& p, const Rect& piece, qreal ratio) {
  const QPixmap pixmap = PicturePixmap(p.id, ratio);
  const QRect part(QPoint(piece.Left - p.at.x, piece.Top - p.at.y) * ratio,
                   QSize(piece.Right - piece.Left, piece.Bottom - piece.Top) * ratio);
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawPixmap(QPoint(piece.Left, piece.Top), pixmap, part);
  painter.setCompositionMode(mode);
}

// The felt and the table over one rectangle, each layer only where it shows.
void PaintVisibleParts(QPainter& painter, const LaidOutTable& table, const QRect& area,
                       Workspace& work) {
  const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
  const Rect whole = FromQRect(area);
  LayersOf(table, whole, ratio, work.stack);
  const int perPiece = static_cast<int>(kDevicePixelsPerPiece / (ratio * ratio));
  const std::vector<LayerPiece>& pieces = work.parts.Over(work.stack.layers, whole, perPiece);
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  for (const LayerPiece& piece : pieces) {
    const auto layer = static_cast<std::size_t>(piece.layer);
    const int index = work.stack.picture[layer];
    if (index < 0) {
      painter.fillRect(ToQRect(piece.piece), layer == 0 ? kTableColor : kPileEdgeColor);
      continue;
    }
    const PlacedPicture& p = table.pictures[static_cast<std::size_t>(index)];
    // A whole picture is drawn under the rectangle's clip, exactly as when every picture is
    // painted; a cut one is its part of the pixmap.
    if (piece.piece == Intersection(work.stack.layers[layer].bounds, whole)) {
      DrawPicture(painter, p.id, ToQPoint(p.at));
    } else {
      DrawPicturePart(painter, p, piece.piece, ratio);
    }
  }
  painter.restore();
}

}  // namespace

void PaintTableOnFeltByRects(QPainter& painter, const LaidOutTable& table, const QRegion& dirty) {
  static Workspace work;
  for (const QRect& r : dirty) PaintVisibleParts(painter, table, r, work);
}

}  // namespace vistra
