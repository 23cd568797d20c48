// Painting a stack of pictures over an area without painting what the pictures above hide.
// Painted bottom first, each layer only over its pieces, the area shows the same pixels as when
// every layer is painted whole: a layer is left out only where a fully opaque part of a layer
// above covers it. Cutting a layer into more pieces costs a paint call each, so a layer is cut
// only where that saves enough pixels.
#pragma once

#include <array>
#include <vector>

#include "engine/table/table_geometry.h"

namespace vistra {

struct Layer {
  Rect bounds;  // where the layer paints; an empty rectangle paints nothing
  // Parts of bounds whose every pixel is fully opaque (empty rectangles for none): a card's
  // two bands between its rounded corners, or the whole of a plain fill.
  std::array<Rect, 2> opaque{};
};

struct LayerPiece {
  int layer = 0;  // an index into the layers
  Rect piece;
  bool operator==(const LayerPiece&) const = default;
};

// Finds the pieces to paint; keeps its working space from one area to the next.
class VisibleParts {
 public:
  // The pieces to paint over `area`, bottom layer first. A layer is cut around an opaque part
  // above it when each piece the cut adds saves at least `savedPerPiece` pixels.
  const std::vector<LayerPiece>& Over(const std::vector<Layer>& layers, const Rect& area,
                                      int savedPerPiece);

 private:
  std::vector<LayerPiece> pieces_;
  std::vector<Rect> covered_;
  std::vector<Rect> shown_;
  std::vector<Rect> next_;
};

}  // namespace vistra
