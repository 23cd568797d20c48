#include "engine/table/visible_parts.h"

#include <algorithm>
#include <cstddef>

namespace vistra {

namespace {

// Adds to `out` what of `piece` the opaque `cover` leaves showing: the piece itself, nothing, or
// up to four bands around the covered part when they are worth painting apart.
void CutAround(const Rect& piece, const Rect& cover, int savedPerPiece, std::vector<Rect>& out) {
  const Rect hidden = Intersection(piece, cover);
  if (hidden.Empty()) {
    out.push_back(piece);
    return;
  }
  const Rect bands[] = {
      {piece.Left, piece.Top, piece.Right, hidden.Top},        // above
      {piece.Left, hidden.Bottom, piece.Right, piece.Bottom},  // below
      {piece.Left, hidden.Top, hidden.Left, hidden.Bottom},    // left
      {hidden.Right, hidden.Top, piece.Right, hidden.Bottom},  // right
  };
  const auto shown = static_cast<int>(
      std::count_if(std::begin(bands), std::end(bands), [](const Rect& b) { return !b.Empty(); }));
  if (shown > 1 && PixelCount(hidden) < savedPerPiece * (shown - 1)) {
    out.push_back(piece);
    return;
  }
  for (const Rect& b : bands) {
    if (!b.Empty()) out.push_back(b);
  }
}

}  // namespace

const std::vector<LayerPiece>& VisibleParts::Over(const std::vector<Layer>& layers,
                                                  const Rect& area, int savedPerPiece) {
  pieces_.clear();
  covered_.clear();
  // From the top down: what the layers above hide is known before a layer is cut.
  for (std::size_t i = layers.size(); i-- > 0;) {
    const Rect inArea = Intersection(layers[i].bounds, area);
    if (inArea.Empty()) continue;
    shown_.assign(1, inArea);
    for (const Rect& cover : covered_) {
      if (Intersection(cover, inArea).Empty()) continue;
      next_.clear();
      for (const Rect& piece : shown_) CutAround(piece, cover, savedPerPiece, next_);
      shown_.swap(next_);
      if (shown_.empty()) break;
    }
    for (const Rect& piece : shown_) pieces_.push_back({static_cast<int>(i), piece});
    bool areaHidden = false;
    for (const Rect& opaque : layers[i].opaque) {
      const Rect cover = Intersection(opaque, area);
      if (cover.Empty()) continue;
      covered_.push_back(cover);
      areaHidden = areaHidden || cover == area;
    }
    if (areaHidden) break;  // nothing beneath shows
  }
  std::reverse(pieces_.begin(), pieces_.end());
  return pieces_;
}

}  // namespace vistra
