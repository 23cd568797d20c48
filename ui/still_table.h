// A picture of what stands still on the table while cards move: kept from one input to the
// next and brought up to date where the still part changed, so that a frame of a movement
// copies the table beneath the moving cards instead of painting it again.
#pragma once

#include <QImage>
#include <QRegion>

#include <vector>

#include "engine/table_layout.h"

class QPainter;

namespace vistra {

class StillTable {
 public:
  // Brings the picture up to `still` (the table without what moves) at a device pixel ratio,
  // repainting only where it changed. Only whole ratios keep a picture.
  void Update(const LaidOutTable& still, qreal ratio);

  // Paints `frame` over dirty, one rectangle at a time as the table widget paints. Where the
  // frame is the still part with moving things laid over it, and nothing still lies on a moving
  // thing there, the rectangle is the still picture with the moving things drawn on it; else
  // the whole frame is painted there. The pixels are the same either way.
  void Paint(QPainter& painter, const LaidOutTable& frame, const QRegion& dirty);

  // What the picture has cost and saved (for the tests and the benchmarks): the rectangles
  // repainted into it, and the rectangles of frames copied from it.
  int RepaintedRects() const { return repaintedRects_; }
  int CopiedRects() const { return copiedRects_; }

 private:
  struct FrameLayer {
    Rect bounds;
    bool still = false;
    int picture = -1;  // an index into the frame's pictures, or -1 for a strip
  };
  // The frame's layers in painting order, each marked still or moving; false when the frame
  // is not the still part with things added.
  bool SplitFrame(const LaidOutTable& frame);
  bool CopyFits(const QRect& area) const;
  void PaintMoving(QPainter& painter, const LaidOutTable& frame, const QRect& area) const;
  void Repaint(const QRegion& region);

  QImage image_;
  LaidOutTable shown_;
  qreal ratio_ = 0;
  std::vector<FrameLayer> layers_;
  int repaintedRects_ = 0;
  int copiedRects_ = 0;
};

}  // namespace vistra
