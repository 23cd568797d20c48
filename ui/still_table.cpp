/*
 * Keeps an image of the table without its moving parts, so that a frame can be drawn by copying it
 * and adding only what moves. Update brings the image in line with a new layout, repainting the
 * changed places. Paint sorts a frame's pictures and strips into still and moving layers, then
 * chooses for each dirty rectangle between the copy and painting from the layout. The image, its
 * ratio and shown_ must agree, and layers_ describes only the frame last split.
 */
#include "ui/still_table.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "engine/table_geometry.h"
#include "engine/visible_parts.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"
#include "ui/table_paint.h"

namespace vistra {

namespace {

bool WholeRatio(qreal ratio) {
  // Logical rectangles map to exact device pixels only at whole ratios: 2.0 passes, while 1.5
  // rounds to 2 and is refused.
  return ratio >= 1 && qFuzzyCompare(ratio, static_cast<qreal>(qRound(ratio)));
}

QRect PictureRect(const PlacedPicture& p) { return QRect(ToQPoint(p.at), PictureSize(p.id)); }

// Two strips are the same strip wherever they come in the order.
bool SameStrip(const EdgeStrip& a, const EdgeStrip& b) {
  return a.rect == b.rect && a.pile == b.pile;
}

// Adds to region the places of what one table has and the other has not.
template <typename Item, typename Same, typename Place>
void AddDifferences(const std::vector<Item>& a, const std::vector<Item>& b, Same same,
                    Place place, QRegion& region) {
  for (const Item& x : a) {
    if (std::none_of(b.begin(), b.end(), [&](const Item& y) { return same(x, y); })) {
      region += place(x);
    }
  }
}

}  // namespace

void StillTable::Update(const LaidOutTable& still, qreal ratio) {
  if (!WholeRatio(ratio)) {
    // Without an image Paint draws straight from the layout, and the next Update at a whole ratio
    // starts afresh with the whole client area.
    image_ = QImage();
    ratio_ = 0;
    return;
  }
  const QRect client(0, 0, kClientWidth, kClientHeight);
  QRegion changed;
  if (image_.isNull() || !qFuzzyCompare(ratio, ratio_)) {
    image_ = QImage(client.size() * qRound(ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    ratio_ = ratio;
    changed = client;
  } else {
    // Pictures are laid out in an order fixed by what they stand for, so what both tables
    // have is stacked alike in both: only what one has alone needs painting again.
    auto same = [](const PlacedPicture& x, const PlacedPicture& y) { return x == y; };
    // Each call finds differences one way only: the first gives the places of what has gone, the
    // second of what is new.
    AddDifferences(shown_.pictures, still.pictures, same, PictureRect, changed);
    AddDifferences(still.pictures, shown_.pictures, same, PictureRect, changed);
    auto strip = [](const EdgeStrip& s) { return ToQRect(s.rect); };
    AddDifferences(shown_.strips, still.strips, SameStrip, strip, changed);
    AddDifferences(still.strips, shown_.strips, SameStrip, strip, changed);
    // A strip's place among the pictures can change while the strip stays.
    for (std::size_t i = 0; i < std::min(shown_.strips.size(), still.strips.size()); ++i) {
      if (!(shown_.strips[i] == still.strips[i])) changed += ToQRect(still.strips[i].rect);
    }
  }
  // Repaint draws from shown_, so the new layout must be stored first.
  shown_ = still;
  Repaint(changed & client);
}

void StillTable::Repaint(const QRegion& region) {
  if (region.isEmpty()) return;
  QPainter painter(&image_);
  PaintTableOnFeltByRects(painter, shown_, region);
  repaintedRects_ += region.rectCount();
}

bool StillTable::SplitFrame(const LaidOutTable& frame) {
  layers_.clear();
  // These count how much of shown_ has been matched, in order. If shown_ holds A, B, C, a frame A,
  // X, B, C gives X as moving and matches all three; a frame A, C matches only A, since C is
  // compared with B.
  std::size_t stillPicture = 0;
  std::size_t stillStrip = 0;
  auto strip = frame.strips.begin();
  auto stripsUpTo = [&](std::size_t painted) {
    // A strip with picturesBefore 2 goes above pictures 0 and 1 and below picture 2. The strips
    // must come sorted by that number.
    for (; strip != frame.strips.end() && strip->picturesBefore <= painted; ++strip) {
      const bool still =
          stillStrip < shown_.strips.size() && SameStrip(*strip, shown_.strips[stillStrip]);
      if (still) ++stillStrip;
      layers_.push_back({strip->rect, still, -1});
    }
  };
  for (std::size_t i = 0; i < frame.pictures.size(); ++i) {
    stripsUpTo(i);
    const PlacedPicture& p = frame.pictures[i];
    const bool still = stillPicture < shown_.pictures.size() && p == shown_.pictures[stillPicture];
    if (still) ++stillPicture;
    layers_.push_back({FromQRect(PictureRect(p)), still, static_cast<int>(i)});
  }
  stripsUpTo(frame.pictures.size());
  // Anything left unmatched is in the image but not in the frame, and a copy would wrongly show
  // it.
  return stillPicture == shown_.pictures.size() && stillStrip == shown_.strips.size();
}

// The copy gives the frame's pixels when no still layer lies over a moving one inside the area:
// then painting every still layer first changes nothing.
bool StillTable::CopyFits(const QRect& area) const {
  const Rect inArea = FromQRect(area);
  for (std::size_t n = 0; n < layers_.size(); ++n) {
    if (layers_[n].still) continue;
    const Rect moving = Intersection(layers_[n].bounds, inArea);
    if (IsEmpty(moving)) continue;
    // Only later layers matter: a still one beneath the moving one is already under it in the
    // copy, but one above it would end up below.
    for (std::size_t s = n + 1; s < layers_.size(); ++s) {
      if (layers_[s].still && !IsEmpty(Intersection(layers_[s].bounds, moving))) return false;
    }
  }
  return true;
}

void StillTable::PaintMoving(QPainter& painter, const LaidOutTable& frame,
                             const QRect& area) const {
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  // The copy replaces the pixels beneath instead of blending with them; the pictures drawn
  // afterwards need blending again.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // The source rectangle counts in the image's device pixels: at ratio 2 an area starting at (10,
  // 20) is read from (20, 40), at twice its width and height.
  const QPoint device = area.topLeft() * qRound(ratio_);
  painter.drawImage(area.topLeft(), image_, QRect(device, area.size() * qRound(ratio_)));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (const FrameLayer& layer : layers_) {
    if (layer.still || !area.intersects(ToQRect(layer.bounds))) continue;
    if (layer.picture < 0) {
      painter.fillRect(ToQRect(layer.bounds), kPileEdgeColor);
    } else {
      const PlacedPicture& p = frame.pictures[static_cast<std::size_t>(layer.picture)];
      DrawPicture(painter, p.id, ToQPoint(p.at));
    }
  }
  painter.restore();
}

void StillTable::Paint(QPainter& painter, const LaidOutTable& frame, const QRegion& dirty) {
  const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
  // SplitFrame runs last and fills layers_; when it is skipped or fails, usable is false and
  // CopyFits never looks at layers from an earlier frame.
  const bool usable = !image_.isNull() && qFuzzyCompare(ratio, ratio_) && SplitFrame(frame);
  for (const QRect& r : dirty) {
    if (usable && CopyFits(r)) {
      PaintMoving(painter, frame, r);
      ++copiedRects_;
    } else {
      PaintTableOnFeltByRects(painter, frame, QRegion(r));
    }
  }
}

}  // namespace vistra
