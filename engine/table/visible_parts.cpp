#include "engine/table/visible_parts.h"

#include <algorithm>
#include <cstddef>

namespace vistra {

bool IsEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

Rect Intersection(const Rect& a, const Rect& b) {
  const Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
  return IsEmpty(r) ? Rect{} : r;
}

int PixelCount(const Rect& r) { return IsEmpty(r) ? 0 : (r.Right - r.Left) * (r.Bottom - r.Top); }

namespace {

// Adds to `out` what of `piece` the opaque `cover` leaves showing: the piece itself, nothing, or
// up to four bands around the covered part when they are worth painting apart.
void CutAround(const Rect& piece, const Rect& cover, int savedPerPiece, std::vector<Rect>& out) {
  const Rect hidden = Intersection(piece, cover);
  if (IsEmpty(hidden)) {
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
      std::count_if(std::begin(bands), std::end(bands), [](const Rect& b) { return !IsEmpty(b); }));
  if (shown > 1 && PixelCount(hidden) < savedPerPiece * (shown - 1)) {
    out.push_back(piece);
    return;
  }
  for (const Rect& b : bands) {
    if (!IsEmpty(b)) out.push_back(b);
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
    if (IsEmpty(inArea)) continue;
    shown_.assign(1, inArea);
    for (const Rect& cover : covered_) {
      if (IsEmpty(Intersection(cover, inArea))) continue;
      next_.clear();
      for (const Rect& piece : shown_) CutAround(piece, cover, savedPerPiece, next_);
      shown_.swap(next_);
      if (shown_.empty()) break;
    }
    for (const Rect& piece : shown_) pieces_.push_back({static_cast<int>(i), piece});
    bool areaHidden = false;
    for (const Rect& opaque : layers[i].opaque) {
      const Rect cover = Intersection(opaque, area);
      if (IsEmpty(cover)) continue;
      covered_.push_back(cover);
      areaHidden = areaHidden || cover == area;
    }
    if (areaHidden) break;  // nothing beneath shows
  }
  std::reverse(pieces_.begin(), pieces_.end());
  return pieces_;
}

}  // namespace vistra
