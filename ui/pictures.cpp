#include "ui/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/table/table_geometry.h"
#include "ui/application_icon_pixels.h"
#include "ui/resources.h"

namespace vistra {

namespace {

bool IsKnownPicture(int id) {
  return (id >= 1 && id <= kCardBackPicture) || (id >= kFirstSuitIcon && id < kFirstSuitIcon + 4) ||
         id == kTurnMarkerPicture || (id >= kFirstPortrait && id <= kLastPortrait) ||
         id == kLogoPicture;
}

// Read by the worker that renders a round's pictures too.
std::atomic<CardMarks>& Marks() {
  static std::atomic<CardMarks> marks{CardMarks::kCyrillic};
  return marks;
}

// The jack, queen and ace of each suit: the faces whose corner letter differs by deck (a king's
// ka is a K in both).
bool HasLatinFace(int id) {
  const int position = (id - 1) % kCardsPerSuit;
  return id >= 1 && id <= kDeckSize && (position == 5 || position == 6 || position == 8);
}

QString ResourcePath(int id) {
  if (id == kLogoPicture) {
    return QStringLiteral(":/pictures/LOG.svg");
  }
  if (HasLatinFace(id) && Marks() == CardMarks::kLatin) {
    return QStringLiteral(":/pictures/en/%1.svg").arg(id);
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
  // The pixmap's own pixels read as RGB32, for a picture with transparent pixels and an opaque
  // part: what the part shows can be copied from it rather than blended. It shares the
  // pixmap's pixels; `pixels` keeps them for it.
  QImage pixels;
  QImage opaqueView;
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

// A picture as rendered on any thread, with its opaque parts found there too.
struct RenderedPicture {
  int id = 0;
  QImage image;
  std::array<QRect, 2> opaque;
};

RenderedPicture Rendered(int id, QImage image) {
  const std::array<QRect, 2> opaque = OpaqueParts(image, PictureSize(id));
  return {id, std::move(image), opaque};
}

CachedPicture Kept(RenderedPicture rendered) {
  CachedPicture kept{QPixmap::fromImage(std::move(rendered.image), Qt::NoFormatConversion),
                     rendered.opaque, QImage(), QImage()};
  const bool someOpaque = !kept.opaque[0].isEmpty() || !kept.opaque[1].isEmpty();
  if (someOpaque && kept.pixmap.hasAlphaChannel()) {
    // A premultiplied pixel of full alpha is the same 32 bits as the RGB32 pixel of its colour,
    // which is what blending it leaves behind.
    kept.pixels = kept.pixmap.toImage();
    if (kept.pixels.format() == QImage::Format_ARGB32_Premultiplied) {
      kept.opaqueView = QImage(kept.pixels.constBits(), kept.pixels.width(), kept.pixels.height(),
                               kept.pixels.bytesPerLine(), QImage::Format_RGB32);
      kept.opaqueView.setDevicePixelRatio(kept.pixels.devicePixelRatio());
    } else {
      kept.pixels = QImage();
    }
  }
  return kept;
}

CachedPicture Kept(int id, QImage image) { return Kept(Rendered(id, std::move(image))); }

// The pictures a round can show, rendered at one ratio on a worker and kept once the GUI thread
// takes them.
struct RoundPictures {
  qreal ratio = 0;
  std::vector<int> ids;
  std::vector<RenderedPicture> rendered;  // the worker's, until taken
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
};

std::shared_ptr<RoundPictures>& PendingRoundPictures() {
  static std::shared_ptr<RoundPictures> pending;
  return pending;
}

int& InlineRenderings() {
  static int count = 0;
  return count;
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

bool SameRatio(qreal a, qreal b) { return CacheKey(0, a) == CacheKey(0, b); }

// Waits for the worker's pictures (when there are any) and keeps them, or drops them.
void TakeRoundPictures(bool wait, bool keep = true) {
  std::shared_ptr<RoundPictures> pending = PendingRoundPictures();
  if (!pending) return;
  std::vector<RenderedPicture> rendered;
  {
    std::unique_lock<std::mutex> hold(pending->lock);
    if (!pending->done && !wait) return;
    pending->finished.wait(hold, [&pending] { return pending->done; });
    rendered = std::move(pending->rendered);
  }
  PendingRoundPictures().reset();
  if (!keep) return;
  auto& cache = CacheToFill();
  for (RenderedPicture& picture : rendered) {
    const qint64 key = CacheKey(picture.id, pending->ratio);
    if (!cache.contains(key)) cache.insert(key, Kept(std::move(picture)));
  }
}

const CachedPicture& Picture(int id, qreal ratio) {
  ratio = UsableRatio(ratio);
  const qint64 key = CacheKey(id, ratio);
  auto found = Cache().constFind(key);
  if (found != Cache().constEnd()) return *found;
  // Being rendered on the worker: waiting for it is shorter than rendering it again here.
  if (const auto& pending = PendingRoundPictures();
      pending && SameRatio(pending->ratio, ratio) &&
      std::find(pending->ids.begin(), pending->ids.end(), id) != pending->ids.end()) {
    TakeRoundPictures(true);
    found = Cache().constFind(key);
    if (found != Cache().constEnd()) return *found;
  }
  ++InlineRenderings();
  return *CacheToFill().insert(key, Kept(id, RenderPictureImage(id, ratio)));
}

}  // namespace

QPixmap PicturePixmap(int id, qreal ratio) { return Picture(id, ratio).pixmap; }

std::array<QRect, 2> PictureOpaqueParts(int id, qreal ratio) { return Picture(id, ratio).opaque; }

QImage PictureOpaquePixels(int id, qreal ratio) { return Picture(id, ratio).opaqueView; }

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

CardMarks CurrentCardMarks() { return Marks(); }

void SetCardMarks(CardMarks marks) {
  if (Marks() == marks) return;
  // What a worker renders from here on uses the new marks; what it made before goes.
  ClearPictureCache();
  Marks() = marks;
  ClearPictureCache();
}

void ClearPictureCache() {
  // A worker still rendering is let finish; what it made goes too.
  TakeRoundPictures(true, false);
  Cache().clear();
}

std::vector<int> RoundPictureIds() {
  std::vector<int> ids;
  for (int id = 1; id <= kCardBackPicture; ++id) ids.push_back(id);
  for (int id = kFirstSuitIcon; id < kFirstSuitIcon + kSuitCount; ++id) ids.push_back(id);
  ids.push_back(kTurnMarkerPicture);
  for (int id = kFirstPortrait; id <= kLastPortrait; ++id) ids.push_back(id);
  return ids;
}

void PrerenderRoundPictures(qreal ratio) {
  ratio = UsableRatio(ratio);
  TakeRoundPictures(true);
  auto pending = std::make_shared<RoundPictures>();
  pending->ratio = ratio;
  for (const int id : RoundPictureIds()) {
    if (!Cache().contains(CacheKey(id, ratio))) pending->ids.push_back(id);
  }
  if (pending->ids.empty()) return;
  PendingRoundPictures() = pending;
  InitResources();
  // On a thread of Qt's own pool: the painter then draws each picture on that one thread
  // instead of farming its large fills out to more of them.
  QThreadPool::globalInstance()->start([pending] {
    std::vector<RenderedPicture> rendered;
    for (const int id : pending->ids) {
      rendered.push_back(Rendered(id, RenderPictureImage(id, pending->ratio)));
    }
    std::lock_guard<std::mutex> hold(pending->lock);
    pending->rendered = std::move(rendered);
    pending->done = true;
    pending->finished.notify_all();
  });
}

void AdoptRenderedRoundPictures() { TakeRoundPictures(false); }

void FinishRoundPictures() { TakeRoundPictures(true); }

int PicturesRenderedInline() { return InlineRenderings(); }

QIcon ApplicationIcon() {
  QIcon icon;
  for (const IconPixels& size : ApplicationIconPixels()) {
    const QImage pixels(reinterpret_cast<const uchar*>(size.argb), size.side, size.side,
                        static_cast<qsizetype>(size.side) * 4, QImage::Format_ARGB32);
    // Kept as straight ARGB: a window hands its icon to X in that form without converting it.
    icon.addPixmap(QPixmap::fromImage(pixels, Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace vistra
