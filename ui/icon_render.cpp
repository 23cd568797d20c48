/*
 * Draws an SVG over the whole of a square image, cleared to transparent first because a new
 * QImage's pixels start uninitialised.
 */
#include "ui/icon_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vistra {

QImage RenderIconImage(QSvgRenderer& renderer, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, side, side));
  painter.end();
  return image;
}

}  // namespace vistra
