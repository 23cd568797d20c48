#include "ui/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>

#include <utility>

#include "engine/table/table_geometry.h"
#include "ui/resources.h"

namespace vistra {

namespace {

bool IsKnownPicture(int id) {
  return (id >= 1 && id <= kCardBackPicture) || (id >= kFirstSuitIcon && id < kFirstSuitIcon + 4) ||
         id == kTurnMarkerPicture || (id >= kFirstPortrait && id <= kLastPortrait) ||
         id == kLogoPicture;
}

QString ResourcePath(int id) {
  if (id == kLogoPicture) {
    return QStringLiteral(":/pictures/LOG.svg");
  }
  return QStringLiteral(":/pictures/%1.svg").arg(id);
}

// Ratios differ by hundredths at most in practice; thousandths keep 1.25 and 1.5 apart.
qint64 CacheKey(int id, qreal ratio) {
  return (static_cast<qint64>(id) << 32) | static_cast<quint32>(qRound(ratio * 1000));
}

// What is kept of a picture at one ratio.
struct CachedPicture {
  QPixmap pixmap;
  std::array<QRect, 2> opaque;
};

QHash<qint64, CachedPicture>& Cache() {
  static QHash<qint64, CachedPicture> cache;
  return cache;
}

qreal UsableRatio(qreal ratio) { return ratio > 0 ? ratio : 1; }

// The first picture kept also arranges for the cache to go in time.
QHash<qint64, CachedPicture>& CacheToFill() {
  auto& cache = Cache();
  if (cache.isEmpty()) {
    // Pixmaps must go before the application object does, not with the other statics.
    qRemovePostRoutine(ClearPictureCache);
    qAddPostRoutine(ClearPictureCache);
  }
  return cache;
}

bool HasTransparentPixels(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return true;
    }
  }
  return false;
}

// The longest run of `count` lines (rows or columns) for which `opaque` holds, as [first, end).
template <typename LineOpaque>
std::pair<int, int> LongestRun(int count, LineOpaque opaque) {
  std::pair<int, int> best{0, 0};
  int start = -1;
  for (int i = 0; i <= count; ++i) {
    if (i < count && opaque(i)) {
      if (start < 0) start = i;
    } else if (start >= 0) {
      if (i - start > best.second - best.first) best = {start, i};
      start = -1;
    }
  }
  return best;
}

// The widest bands of fully opaque rows and columns, in logical pixels. Only a whole ratio maps
// logical pixels onto whole device pixels.
std::array<QRect, 2> OpaqueParts(const QImage& image, QSize logical) {
  const qreal ratio = image.devicePixelRatio();
  const int r = qRound(ratio);
  if (r < 1 || !qFuzzyCompare(ratio, static_cast<qreal>(r)) || image.size() != logical * r) {
    return {};
  }
  if (!image.hasAlphaChannel()) return {QRect(QPoint(0, 0), logical), QRect()};
  auto alphaAt = [&image](int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
  };
  const auto rows = LongestRun(image.height(), [&](int y) {
    for (int x = 0; x < image.width(); ++x) {
      if (alphaAt(x, y) != 255) return false;
    }
    return true;
  });
  const auto columns = LongestRun(image.width(), [&](int x) {
    for (int y = 0; y < image.height(); ++y) {
      if (alphaAt(x, y) != 255) return false;
    }
    return true;
  });
  // Whole logical pixels inside the device bands.
  auto inside = [r](std::pair<int, int> run) {
    return std::pair<int, int>{(run.first + r - 1) / r, run.second / r};
  };
  const auto [top, bottom] = inside(rows);
  const auto [left, right] = inside(columns);
  std::array<QRect, 2> parts;
  if (bottom > top) parts[0] = QRect(0, top, logical.width(), bottom - top);
  if (right > left) parts[1] = QRect(left, 0, right - left, logical.height());
  return parts;
}

CachedPicture Kept(int id, QImage image) {
  std::array<QRect, 2> opaque = OpaqueParts(image, PictureSize(id));
  return {QPixmap::fromImage(std::move(image), Qt::NoFormatConversion), opaque};
}

}  // namespace

// Pictures with transparent corners are kept premultiplied, the form in which they are blended;
// wholly opaque ones as plain 32-bit pixels, which are copied.
QImage RenderPictureImage(int id, qreal ratio) {
  ratio = UsableRatio(ratio);
  const QSize logical = PictureSize(id);
  QImage image(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QSvgRenderer renderer;
  if (IsKnownPicture(id) && (InitResources(), renderer.load(ResourcePath(id))) &&
      renderer.isValid()) {
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
  } else {
    DrawPlaceholder(painter, QRect(QPoint(0, 0), logical));
  }
  painter.end();
  // The window's backing store blends either format straight in, so a blit never has to
  // convert.
  if (!HasTransparentPixels(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

void AdoptPictureImage(int id, qreal ratio, QImage image) {
  ratio = UsableRatio(ratio);
  auto& cache = CacheToFill();
  const qint64 key = CacheKey(id, ratio);
  if (!cache.contains(key)) cache.insert(key, Kept(id, std::move(image)));
}

QSize PictureSize(int id) {
  const Size size = PictureExtent(id);
  return QSize(size.width, size.height);
}

void DrawPlaceholder(QPainter& painter, QRect rect) {
  // Kept strictly inside rect at every pixel ratio, like the picture it stands for.
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect, QColor(0x50, 0x50, 0x50));
  painter.fillRect(rect.adjusted(1, 1, -1, -1), QColor(0x9a, 0x9a, 0x9a));
  painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  painter.drawLine(rect.topLeft(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.topRight());
  painter.restore();
}

namespace {

const CachedPicture& Picture(int id, qreal ratio) {
  ratio = UsableRatio(ratio);
  const qint64 key = CacheKey(id, ratio);
  auto found = Cache().constFind(key);
  if (found != Cache().constEnd()) return *found;
  return *CacheToFill().insert(key, Kept(id, RenderPictureImage(id, ratio)));
}

}  // namespace

QPixmap PicturePixmap(int id, qreal ratio) { return Picture(id, ratio).pixmap; }

std::array<QRect, 2> PictureOpaqueParts(int id, qreal ratio) { return Picture(id, ratio).opaque; }

bool PictureLoads(int id) {
  if (!IsKnownPicture(id)) {
    return false;
  }
  InitResources();
  QSvgRenderer renderer;
  return renderer.load(ResourcePath(id)) && renderer.isValid();
}

void DrawPicture(QPainter& painter, int id, QPoint topLeft) {
  const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
  const QPixmap pixmap = PicturePixmap(id, ratio);
  const QSize size = PictureSize(id);
  // Pictures are laid over the table as they are, whatever mode the caller left set.
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (pixmap.deviceIndependentSize() == QSizeF(size)) {
    painter.drawPixmap(topLeft, pixmap);
  } else {
    // A fractional ratio rounds the pixel size; keep the logical box exact.
    painter.drawPixmap(QRectF(topLeft, QSizeF(size)), pixmap, QRectF(pixmap.rect()));
  }
  painter.setCompositionMode(mode);
}

void ClearPictureCache() { Cache().clear(); }

QIcon ApplicationIcon() {
  InitResources();
  QSvgRenderer renderer(QStringLiteral(":/pictures/icon.svg"));
  QIcon icon;
  if (!renderer.isValid()) {
    return icon;
  }
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(RenderIconImage(renderer, side)));
  }
  return icon;
}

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
