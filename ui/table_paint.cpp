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

// One picture as the painter's ratio draws it, with its opaque parts where it lies on the table.
struct PictureToDraw {
  const PlacedPicture& placed;
  const std::array<Rect, 2>& opaque;
  qreal ratio;
  QPixmap pixmap;
  // Its pixels read as opaque (null for a picture without transparent pixels or opaque parts):
  // within an opaque part copying them leaves what blending the picture does, at less cost.
  QImage opaquePixels;
};

bool Inside(const Rect& piece, const Rect& part) { return Intersection(piece, part) == piece; }

// A piece of a picture cut around what covers it: that part of the pixmap copied straight in.
// Only whole ratios cut pictures, so the part's pixels are whole device pixels.
void DrawPicturePart(QPainter& painter, const PictureToDraw& p, const Rect& piece) {
  const QPoint at(piece.Left, piece.Top);
  const QRect part(QPoint(piece.Left - p.placed.at.x, piece.Top - p.placed.at.y) * p.ratio,
                   QSize(piece.Right - piece.Left, piece.Bottom - piece.Top) * p.ratio);
  if (!p.opaquePixels.isNull() && (Inside(piece, p.opaque[0]) || Inside(piece, p.opaque[1]))) {
    painter.drawImage(at, p.opaquePixels, part);
  } else {
    painter.drawPixmap(at, p.pixmap, part);
  }
}

// A picture that shows whole over `shown` (its part within the rectangle painted): its widest
// opaque band is copied and the rest on either side of it blended, where the band is large
// enough to pay for the pieces; else the picture is drawn whole under the rectangle's clip.
void DrawWholePicture(QPainter& painter, const PictureToDraw& p, const Rect& shown, int perPiece) {
  const bool rows = PixelCount(p.opaque[0]) >= PixelCount(p.opaque[1]);
  const Rect band = Intersection(p.opaque[rows ? 0 : 1], shown);
  if (p.opaquePixels.isNull() || PixelCount(band) < 2 * perPiece) {
    DrawPicture(painter, p.placed.id, ToQPoint(p.placed.at));
    return;
  }
  DrawPicturePart(painter, p, band);
  const Rect before = rows ? Rect{shown.Left, shown.Top, shown.Right, band.Top}
                           : Rect{shown.Left, shown.Top, band.Left, shown.Bottom};
  const Rect after = rows ? Rect{shown.Left, band.Bottom, shown.Right, shown.Bottom}
                          : Rect{band.Right, shown.Top, shown.Right, shown.Bottom};
  for (const Rect& rest : {before, after}) {
    if (!rest.Empty()) DrawPicturePart(painter, p, rest);
  }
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
  // Pictures are laid over the table as they are, whatever mode the caller left set.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (const LayerPiece& piece : pieces) {
    const auto layer = static_cast<std::size_t>(piece.layer);
    const int index = work.stack.picture[layer];
    if (index < 0) {
      painter.fillRect(ToQRect(piece.piece), layer == 0 ? kTableColor : kPileEdgeColor);
      continue;
    }
    const Layer& shown = work.stack.layers[layer];
    const PlacedPicture& placed = table.pictures[static_cast<std::size_t>(index)];
    const PictureToDraw p{placed, shown.opaque, ratio, PicturePixmap(placed.id, ratio),
                          PictureOpaquePixels(placed.id, ratio)};
    // A whole picture is drawn under the rectangle's clip, exactly as when every picture is
    // painted; a cut one is its part of the pixmap.
    if (piece.piece == Intersection(shown.bounds, whole)) {
      DrawWholePicture(painter, p, piece.piece, perPiece);
    } else {
      DrawPicturePart(painter, p, piece.piece);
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
