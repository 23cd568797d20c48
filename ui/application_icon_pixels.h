// The window icon's pixels, rendered from its vector source when the game is built (by
// vistra-render-icons), so that start-up draws no vector art for it.
#pragma once

#include <cstdint>
#include <span>

namespace vistra {

// One size: side x side pixels, row by row, as straight (not premultiplied) ARGB, the form in
// which X takes a window's icon.
struct IconPixels {
  int side = 0;
  const std::uint32_t* argb = nullptr;
};

// The sizes a desktop asks a window for, from 16 to 64 pixels, smallest first.
std::span<const IconPixels> ApplicationIconPixels();

}  // namespace vistra
