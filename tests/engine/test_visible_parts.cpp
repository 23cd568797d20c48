// Painting a stack of layers only where each shows: which pieces a layer is cut into under the
// opaque parts of the layers above it, and, over random stacks, that every pixel a layer shows
// is painted by it.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/visible_parts.h"

namespace vistra {
namespace {

constexpr Rect kArea{0, 0, 100, 100};
constexpr Rect kNone{};

Layer Opaque(Rect r) { return {r, {r, kNone}}; }
Layer Clear(Rect r) { return {r, {kNone, kNone}}; }

std::vector<Rect> PiecesOf(const std::vector<LayerPiece>& pieces, int layer) {
  std::vector<Rect> out;
  for (const LayerPiece& p : pieces) {
    if (p.layer == layer) out.push_back(p.piece);
  }
  return out;
}

TEST(VisibleParts, ALayerUnderAnOpaqueOneIsLeftOutAndTheRestComeBottomFirst) {
  VisibleParts parts;
  const std::vector<Layer> layers = {Opaque(kArea), Opaque({10, 10, 40, 40}),
                                     Clear({50, 50, 60, 60}), Opaque({0, 0, 50, 50})};
  const std::vector<LayerPiece>& pieces = parts.Over(layers, kArea, 0);
  EXPECT_TRUE(PiecesOf(pieces, 1).empty()) << "wholly under the last layer";
  EXPECT_EQ(PiecesOf(pieces, 2), std::vector<Rect>{Rect({50, 50, 60, 60})});
  EXPECT_EQ(PiecesOf(pieces, 3), std::vector<Rect>{Rect({0, 0, 50, 50})});
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_LE(pieces[i - 1].layer, pieces[i].layer) << "painted bottom first";
  }
}

TEST(VisibleParts, AnAreaCoveredWhollyStopsEverythingBeneath) {
  VisibleParts parts;
  const std::vector<Layer> layers = {Opaque(kArea), Clear({5, 5, 20, 20}),
                                     Opaque({0, 0, 200, 200})};
  const std::vector<LayerPiece>& pieces = parts.Over(layers, kArea, 0);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], (LayerPiece{2, kArea}));
}

TEST(VisibleParts, ALayerIsCutOnlyWhereTheCutSavesEnoughPixelsPerPieceItAdds) {
  // A card-sized layer with a 10 x 10 opaque square over its middle: cutting around it gives
  // four pieces for 100 pixels saved.
  const std::vector<Layer> layers = {Clear({0, 0, 60, 60}), Opaque({25, 25, 35, 35})};
  struct Case {
    int savedPerPiece;
    std::size_t pieces;
  } const cases[] = {{33, 4}, {34, 1}, {0, 4}};
  for (const Case& c : cases) {
    VisibleParts parts;
    EXPECT_EQ(PiecesOf(parts.Over(layers, kArea, c.savedPerPiece), 0).size(), c.pieces)
        << c.savedPerPiece;
  }
  // A cover across the whole width leaves one piece, which is always worth it.
  VisibleParts parts;
  const std::vector<Layer> band = {Clear({0, 0, 60, 60}), Opaque({0, 20, 60, 70})};
  EXPECT_EQ(PiecesOf(parts.Over(band, kArea, 1000000), 0), std::vector<Rect>{Rect({0, 0, 60, 20})});
}

TEST(VisibleParts, OnlyTheAreaIsPaintedAndAnOpaquePartOutsideItHidesNothing) {
  VisibleParts parts;
  const Rect area{20, 20, 40, 40};
  const std::vector<Layer> layers = {Clear({0, 0, 100, 100}), Opaque({40, 0, 100, 100})};
  EXPECT_EQ(parts.Over(layers, area, 0), (std::vector<LayerPiece>{{0, area}}));
}

// Random stacks of card-like layers: each pixel of the area that a layer covers, where no opaque
// part above it does, lies in exactly one piece of that layer, and pieces stay inside the layer
// and the area.
TEST(VisibleParts, EveryPixelALayerShowsIsPaintedByItOnceOverRandomStacks) {
  std::mt19937 random(7);
  auto coordinate = [&random](int high) {
    return static_cast<int>(random() % static_cast<unsigned>(high));
  };
  VisibleParts parts;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<Layer> layers = {Opaque({0, 0, 48, 36})};
    const int count = 1 + coordinate(8);
    for (int i = 0; i < count; ++i) {
      const int x = coordinate(44) - 4;
      const int y = coordinate(32) - 4;
      const Rect bounds{x, y, x + 4 + coordinate(30), y + 4 + coordinate(24)};
      const int r = coordinate(3);  // rounded corners
      Layer layer{bounds, {}};
      if (coordinate(4) != 0) {
        layer.opaque = {Rect{bounds.Left, bounds.Top + r, bounds.Right, bounds.Bottom - r},
                        Rect{bounds.Left + r, bounds.Top, bounds.Right - r, bounds.Bottom}};
      }
      layers.push_back(layer);
    }
    const Rect area{coordinate(10), coordinate(10), 30 + coordinate(18), 20 + coordinate(16)};
    const std::vector<LayerPiece>& pieces = parts.Over(layers, area, coordinate(3) * 40);
    auto inside = [](const Rect& r, int x, int y) {
      return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    };
    for (const LayerPiece& p : pieces) {
      ASSERT_EQ(Intersection(p.piece, Intersection(area, layers[p.layer].bounds)), p.piece);
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
      for (int x = area.Left; x < area.Right; ++x) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
          if (!inside(layers[i].bounds, x, y)) continue;
          bool hidden = false;
          for (std::size_t above = i + 1; above < layers.size(); ++above) {
            for (const Rect& o : layers[above].opaque) hidden = hidden || inside(o, x, y);
          }
          int painted = 0;
          for (const LayerPiece& p : pieces) {
            painted += p.layer == static_cast<int>(i) && inside(p.piece, x, y) ? 1 : 0;
          }
          if (hidden) {
            ASSERT_LE(painted, 1) << "trial " << trial << " layer " << i;
          } else {
            ASSERT_EQ(painted, 1) << "trial " << trial << " layer " << i << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vistra
