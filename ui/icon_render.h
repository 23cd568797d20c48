// The application icon drawn from its vector source: one rendering for the desktop's PNG icons
// and for the window icon's pixels, both made at build time.
#pragma once

#include <QImage>

class QSvgRenderer;

namespace vistra {

// A square icon of side pixels on a transparent ground, premultiplied ARGB.
QImage RenderIconImage(QSvgRenderer& renderer, int side);

}  // namespace vistra
