#include "ui/pictures.h"

#include "engine/table/table_geometry.h"
#include "ui/icon_render.h"
#include "ui/resources.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vistra {
namespace {

// Nothing in the art uses it, so any pixel that is not this was painted.
const QColor kSentinel(255, 0, 255);
constexpr int kMargin = 3;

struct PictureCase {
  int id;
  QSize size;
};

std::vector<PictureCase> AllPictures() {
  std::vector<PictureCase> cases;
  for (int id = 1; id <= 37; ++id) {
    cases.push_back({id, {71, 96}});
  }
  for (int id = 100; id <= 103; ++id) {
    cases.push_back({id, {29, 29}});
  }
  cases.push_back({500, {32, 32}});
  for (int id = 1000; id <= 1007; ++id) {
    cases.push_back({id, {64, 90}});
  }
  cases.push_back({kLogoPicture, {190, 160}});
  return cases;
}

// A canvas of the picture's size plus a margin, at a device pixel ratio, filled with the sentinel.
QImage Canvas(QSize logical, qreal ratio) {
  QImage image(qRound((logical.width() + 2 * kMargin) * ratio),
               qRound((logical.height() + 2 * kMargin) * ratio), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kSentinel);
  return image;
}

QImage Drawn(int id, qreal ratio) {
  QImage image = Canvas(PictureSize(id), ratio);
  QPainter painter(&image);
  DrawPicture(painter, id, QPoint(kMargin, kMargin));
  return image;
}

QImage PlaceholderDrawn(QSize size, qreal ratio) {
  QImage image = Canvas(size, ratio);
  QPainter painter(&image);
  DrawPlaceholder(painter, QRect(QPoint(kMargin, kMargin), size));
  return image;
}

// Device-pixel rectangle of everything that differs from the sentinel.
QRect PaintedBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != kSentinel) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

class EveryPicture : public testing::TestWithParam<std::tuple<PictureCase, qreal>> {};

TEST_P(EveryPicture, RendersFromItsSourceAtItsLogicalSize) {
  const auto [picture, ratio] = GetParam();
  EXPECT_EQ(PictureSize(picture.id), picture.size);
  EXPECT_TRUE(PictureLoads(picture.id));

  const QPixmap pixmap = PicturePixmap(picture.id, ratio);
  EXPECT_EQ(pixmap.size(), picture.size * ratio);
  EXPECT_EQ(pixmap.devicePixelRatio(), ratio);

  // On the canvas the picture covers exactly its logical box, in device pixels.
  const QImage image = Drawn(picture.id, ratio);
  const QRect expected(QPoint(kMargin, kMargin) * ratio, picture.size * ratio);
  EXPECT_EQ(PaintedBounds(image), expected);
  EXPECT_NE(image, PlaceholderDrawn(picture.size, ratio));
}

// Kept in a form the window's backing store blends straight in: premultiplied when anything
// shows through (a card's rounded corners), plain RGB32 when nothing does. The pixels are those
// the vectors render to, whatever form they are kept in.
TEST_P(EveryPicture, IsKeptInAFormTheScreenBlitsWithoutConversion) {
  const auto [picture, ratio] = GetParam();
  const QImage kept = PicturePixmap(picture.id, ratio).toImage();
  QImage rendered(picture.size * ratio, QImage::Format_ARGB32_Premultiplied);
  rendered.setDevicePixelRatio(ratio);
  rendered.fill(Qt::transparent);
  {
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer source(picture.id == kLogoPicture
                            ? QStringLiteral(":/pictures/LOG.svg")
                            : QStringLiteral(":/pictures/%1.svg").arg(picture.id));
    ASSERT_TRUE(source.isValid());
    source.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size)));
  }
  bool transparent = false;
  for (int y = 0; y < rendered.height() && !transparent; ++y) {
    for (int x = 0; x < rendered.width() && !transparent; ++x) {
      transparent = qAlpha(rendered.pixel(x, y)) != 255;
    }
  }
  EXPECT_EQ(kept.format(),
            transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), rendered);
}

// Every card has transparent corners; the portraits fill their frames.
TEST(Pictures, CardsKeepTheirCornersAndPortraitsAreOpaque) {
  for (int id : {1, 18, 19, 36, kCardBackPicture}) {
    EXPECT_EQ(PicturePixmap(id, 1).toImage().format(), QImage::Format_ARGB32_Premultiplied) << id;
    EXPECT_LT(qAlpha(PicturePixmap(id, 1).toImage().pixel(0, 0)), 255) << id;
  }
  for (int id = kFirstPortrait; id <= kLastPortrait; ++id) {
    EXPECT_EQ(PicturePixmap(id, 2).toImage().format(), QImage::Format_RGB32) << id;
  }
}

// What a picture hides of the table beneath: every pixel of its opaque bands is opaque, the bands
// reach to the rounded corners (a card's corner pixel itself lets the felt through), and a ratio
// that is not whole claims nothing.
TEST(Pictures, OpaqueBandsAreOpaqueAndReachTheCorners) {
  for (const qreal ratio : {1.0, 2.0}) {
    for (int id : {1, 19, kCardBackPicture, kFirstPortrait, kTurnMarkerPicture}) {
      const QImage image = PicturePixmap(id, ratio).toImage();
      const std::array<QRect, 2> bands = PictureOpaqueParts(id, ratio);
      for (const QRect& band : bands) {
        const QRect device(band.topLeft() * ratio, band.size() * ratio);
        for (int y = device.top(); y <= device.bottom(); ++y) {
          for (int x = device.left(); x <= device.right(); ++x) {
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << id << " at " << x << "," << y;
          }
        }
      }
      if (id >= kFirstPortrait && id <= kLastPortrait) {
        EXPECT_EQ(bands[0], QRect(QPoint(0, 0), PictureSize(id))) << "a portrait hides it all";
      }
      if (id == 1 || id == kCardBackPicture) {
        // Bands across the whole card and down its whole height, short of the corners only.
        EXPECT_EQ(bands[0].width(), kCardWidth) << id;
        EXPECT_GT(bands[0].height(), kCardHeight - 12) << id;
        EXPECT_EQ(bands[1].height(), kCardHeight) << id;
        EXPECT_GT(bands[1].width(), kCardWidth - 12) << id;
      }
    }
  }
  for (const QRect& band : PictureOpaqueParts(1, 1.5)) EXPECT_TRUE(band.isEmpty());
}

// A card's pixels read as opaque are its own pixmap's, shared rather than copied, and within its
// opaque bands they are the very pixels the pixmap blends; a picture without transparent pixels
// and a ratio that is not whole have none.
TEST(Pictures, OpaquePixelsAreThePixmapsOwnReadAsOpaque) {
  for (const qreal ratio : {1.0, 2.0}) {
    for (int id : {1, 19, kCardBackPicture}) {
      const QImage opaque = PictureOpaquePixels(id, ratio);
      ASSERT_FALSE(opaque.isNull()) << id << " at " << ratio;
      const QImage pixmap = PicturePixmap(id, ratio).toImage();
      EXPECT_EQ(opaque.constBits(), pixmap.constBits()) << "shared, not a copy: " << id;
      EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
      EXPECT_EQ(opaque.devicePixelRatio(), ratio);
      for (const QRect& band : PictureOpaqueParts(id, ratio)) {
        const QRect device(band.topLeft() * ratio, band.size() * ratio);
        // Pixel for pixel: the band blended over a colour, and the band read as opaque.
        QImage blended = pixmap.copy(device);
        blended.setDevicePixelRatio(1);
        QImage over(device.size(), QImage::Format_RGB32);
        over.fill(QColor(0x12, 0x80, 0x34));
        QPainter painter(&over);
        painter.drawImage(QPoint(0, 0), blended);
        painter.end();
        QImage read = opaque.copy(device);
        read.setDevicePixelRatio(1);
        EXPECT_EQ(over, read) << id << " at " << ratio;
      }
    }
    EXPECT_TRUE(PictureOpaquePixels(kFirstPortrait, ratio).isNull()) << "opaque all through";
  }
  EXPECT_TRUE(PictureOpaquePixels(1, 1.5).isNull());
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture,
                         testing::Combine(testing::ValuesIn(AllPictures()),
                                          testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           const int id = std::get<0>(info.param).id;
                           const int ratio = static_cast<int>(std::get<1>(info.param));
                           return "id" + std::to_string(id) + "_at" + std::to_string(ratio) + "x";
                         });

class EveryPictureAt2x : public testing::TestWithParam<PictureCase> {};

// A 2x picture is rendered from the vectors, not the 1x one blown up: many edge pixels differ.
TEST_P(EveryPictureAt2x, IsSharperThanThe1xPictureScaledUp) {
  const int id = GetParam().id;
  const QImage sharp = PicturePixmap(id, 2).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage blown = PicturePixmap(id, 1)
                           .toImage()
                           .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  for (int y = 0; y < sharp.height(); ++y) {
    for (int x = 0; x < sharp.width(); ++x) {
      differing += sharp.pixel(x, y) != blown.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(differing, sharp.width() * sharp.height() / 50) << "id " << id;
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPictureAt2x, testing::ValuesIn(AllPictures()),
                         [](const auto& info) { return "id" + std::to_string(info.param.id); });

class UnknownPicture : public testing::TestWithParam<int> {};

// Ids just outside every range, and far from any.
TEST_P(UnknownPicture, DrawsTheCardSizedPlaceholder) {
  const int id = GetParam();
  EXPECT_EQ(PictureSize(id), QSize(71, 96));
  EXPECT_FALSE(PictureLoads(id));
  for (qreal ratio : {1.0, 2.0}) {
    const QImage image = Drawn(id, ratio);
    EXPECT_EQ(image, PlaceholderDrawn(QSize(71, 96), ratio)) << "at " << ratio << "x";
    EXPECT_EQ(PaintedBounds(image), QRect(QPoint(kMargin, kMargin) * ratio, QSize(71, 96) * ratio));
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnknownPicture,
                         testing::Values(0, -1, 38, 99, 104, 499, 501, 999, 1008, 1999, 2001,
                                         123456));

TEST(Pictures, DrawOverWhatLiesBelowWhateverTheCompositionMode) {
  QImage image = Canvas(QSize(71, 96), 1);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  DrawPicture(painter, 1, QPoint(kMargin, kMargin));
  EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_Source);
  painter.end();
  // The rounded corner leaves the canvas showing, not a transparent hole.
  EXPECT_EQ(image.pixelColor(kMargin, kMargin), kSentinel);
  EXPECT_NE(image.pixelColor(kMargin + 35, kMargin + 48), kSentinel);
}

TEST(Pictures, AreRenderedOncePerRatioAndKept) {
  ClearPictureCache();
  const qint64 first = PicturePixmap(5, 2).cacheKey();
  EXPECT_EQ(PicturePixmap(5, 2).cacheKey(), first);
  EXPECT_NE(PicturePixmap(5, 1).cacheKey(), first);
  ClearPictureCache();
  EXPECT_NE(PicturePixmap(5, 2).cacheKey(), first);
}

// Rendered on another thread, as at start-up, a picture is the one the cache would make itself;
// handed over, it is what the cache keeps from then on, and a later hand-over changes nothing.
TEST(Pictures, ImagesRenderedOnAWorkerAreAdoptedByTheCache) {
  struct Case {
    int id;
    qreal ratio;
  };
  const std::vector<Case> cases = {{1000, 1}, {1002, 2}, {1006, 1.5}, {37, 1}, {4242, 1}};
  for (const Case& k : cases) {
    QImage fromWorker;
    std::thread worker([&] { fromWorker = RenderPictureImage(k.id, k.ratio); });
    worker.join();
    ClearPictureCache();
    const QImage own = PicturePixmap(k.id, k.ratio).toImage().convertToFormat(fromWorker.format());
    EXPECT_EQ(fromWorker, own) << k.id << " at " << k.ratio;
    EXPECT_EQ(fromWorker.devicePixelRatio(), k.ratio) << k.id;

    // A plain red image of the right size tells the adopted picture from a rendered one.
    ClearPictureCache();
    QImage red(fromWorker.size(), QImage::Format_ARGB32_Premultiplied);
    red.setDevicePixelRatio(k.ratio);
    red.fill(Qt::red);
    AdoptPictureImage(k.id, k.ratio, red);
    EXPECT_EQ(PicturePixmap(k.id, k.ratio).toImage().pixelColor(0, 0), QColor(Qt::red)) << k.id;
    QImage blue = red;
    blue.fill(Qt::blue);
    AdoptPictureImage(k.id, k.ratio, blue);
    EXPECT_EQ(PicturePixmap(k.id, k.ratio).toImage().pixelColor(0, 0), QColor(Qt::red)) << k.id;
  }
  ClearPictureCache();
}

// Rendered ahead on the worker, every picture a round can show is then drawn without the GUI
// thread rendering any, and each is the very picture the cache would have rendered itself, with
// the same opaque parts; what was kept already is not rendered again.
TEST(Pictures, RoundPicturesRenderedAheadAreDrawnWithoutRenderingInThePaint) {
  for (const qreal ratio : {1.0, 2.0}) {
    ClearPictureCache();
    const QPixmap keptBefore = PicturePixmap(1000, ratio);
    const int before = PicturesRenderedInline();
    PrerenderRoundPictures(ratio);
    QImage table(QSize(400, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    table.setDevicePixelRatio(ratio);
    QPainter painter(&table);
    for (const int id : RoundPictureIds()) DrawPicture(painter, id, QPoint(id % 300, 10));
    painter.end();
    EXPECT_EQ(PicturesRenderedInline(), before) << ratio;
    EXPECT_EQ(PicturePixmap(1000, ratio).cacheKey(), keptBefore.cacheKey()) << ratio;
    std::vector<std::pair<QImage, std::array<QRect, 2>>> ahead;
    for (const int id : RoundPictureIds()) {
      ahead.emplace_back(PicturePixmap(id, ratio).toImage(), PictureOpaqueParts(id, ratio));
    }
    ClearPictureCache();
    for (std::size_t i = 0; i < ahead.size(); ++i) {
      const int id = RoundPictureIds()[i];
      EXPECT_EQ(ahead[i].first, PicturePixmap(id, ratio).toImage()) << id << " at " << ratio;
      EXPECT_EQ(ahead[i].second, PictureOpaqueParts(id, ratio)) << id << " at " << ratio;
    }
    // A picture no round shows, or one at another ratio, is still rendered when first drawn.
    const int beforeOthers = PicturesRenderedInline();
    PicturePixmap(kLogoPicture, ratio);
    PicturePixmap(1, ratio * 1.5);
    EXPECT_EQ(PicturesRenderedInline(), beforeOthers + 2) << ratio;
  }
  // The cache can be emptied while the worker renders: it waits for it and drops what it made.
  PrerenderRoundPictures(1);
  ClearPictureCache();
  const int before = PicturesRenderedInline();
  PicturePixmap(1, 1);
  EXPECT_EQ(PicturesRenderedInline(), before + 1);
  ClearPictureCache();
}

TEST(Pictures, RoundPicturesAreEveryPictureOfTheTable) {
  const std::vector<int> ids = RoundPictureIds();
  const std::set<int> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  EXPECT_EQ(ids.size(), 37u + 4u + 1u + 8u);
  for (const int id : {1, 36, kCardBackPicture, 100, 103, kTurnMarkerPicture, 1000, 1007}) {
    EXPECT_TRUE(unique.count(id)) << id;
  }
  EXPECT_FALSE(unique.count(kLogoPicture));
}

// At 1.5x the pixel size rounds, and the picture still fills its logical box and no more.
TEST(Pictures, FractionalRatioKeepsTheLogicalBox) {
  const QImage image = Drawn(17, 1.5);
  const QRect bounds = PaintedBounds(image);
  const QRectF box(QPointF(kMargin, kMargin) * 1.5, QSizeF(71, 96) * 1.5);
  EXPECT_TRUE(box.toAlignedRect().contains(bounds));
  EXPECT_TRUE(bounds.contains(box.adjusted(1, 1, -1, -1).toRect()));
}

// What a fan leaves showing: the left 14 columns across, the top 12 rows down.
QImage Sliver(int card, QRect part) { return PicturePixmap(card, 1).toImage().copy(part); }

TEST(Pictures, EveryFaceShowsDistinctSliversInBothFans) {
  for (const CardMarks marks : {CardMarks::kCyrillic, CardMarks::kLatin}) {
    SetCardMarks(marks);
    for (const QRect part : {QRect(0, 0, 14, 96), QRect(0, 0, 71, 12)}) {
      std::set<QByteArray> seen;
      for (int card = 1; card <= 36; ++card) {
        const QImage sliver = Sliver(card, part).convertToFormat(QImage::Format_ARGB32);
        const QByteArray bytes(reinterpret_cast<const char*>(sliver.constBits()),
                               static_cast<int>(sliver.sizeInBytes()));
        EXPECT_TRUE(seen.insert(bytes).second)
            << "card " << card << " repeats a sliver" << (marks == CardMarks::kLatin ? " (J Q K A)" : "");
      }
    }
  }
  SetCardMarks(CardMarks::kCyrillic);
}

// The deck shown in English differs from the Russian one in the letters of the jacks, queens and
// aces alone, at both corners (a king's ka is a K in either); the cards drawn before the change
// are not drawn again from what was kept.
TEST(Pictures, LatinMarksChangeOnlyTheCornersOfTheCourtCardsAndAces) {
  constexpr int kCardWidth = 71;
  constexpr int kCardHeight = 96;
  for (const qreal ratio : {1.0, 2.0}) {
    // The corner cell and a pixel round it for the edge of the strokes, in device pixels.
    const QRect top(0, 0, qRound(16 * ratio), qRound(17 * ratio));
    const QRect bottom(qRound(kCardWidth * ratio) - top.width(),
                       qRound(kCardHeight * ratio) - top.height(), top.width(), top.height());
    for (int card = 1; card <= 36; ++card) {
      SetCardMarks(CardMarks::kCyrillic);
      const QImage cyrillic = PicturePixmap(card, ratio).toImage();
      const qint64 keptKey = PicturePixmap(card, ratio).cacheKey();
      SetCardMarks(CardMarks::kLatin);
      EXPECT_EQ(CurrentCardMarks(), CardMarks::kLatin);
      EXPECT_TRUE(PictureLoads(card)) << card;
      EXPECT_NE(PicturePixmap(card, ratio).cacheKey(), keptKey) << card;
      const QImage latin = PicturePixmap(card, ratio).toImage();
      ASSERT_EQ(latin.size(), cyrillic.size());
      const int position = (card - 1) % 9 + 1;
      const bool lettered = position == 6 || position == 7 || position == 9;
      int atTop = 0;
      int atBottom = 0;
      int elsewhere = 0;
      for (int y = 0; y < latin.height(); ++y) {
        for (int x = 0; x < latin.width(); ++x) {
          if (latin.pixel(x, y) == cyrillic.pixel(x, y)) continue;
          int& count = top.contains(x, y) ? atTop : bottom.contains(x, y) ? atBottom : elsewhere;
          ++count;
        }
      }
      const auto where = [&] {
        return "card " + std::to_string(card) + " at " + std::to_string(qRound(ratio)) + "x";
      };
      EXPECT_EQ(elsewhere, 0) << where();
      if (lettered) {
        EXPECT_GT(atTop, 0) << where();
        EXPECT_GT(atBottom, 0) << where();
      } else {
        EXPECT_EQ(atTop + atBottom, 0) << where();
      }
    }
  }
  SetCardMarks(CardMarks::kCyrillic);
}

// Red cards carry their rank on a solid corner cell, black ones on the light face: the ground
// of the cell differs in lightness alone, so the two stay apart for a reader who does not see red.
// Its bottom row is clear of the rank on every card.
TEST(Pictures, RedAndBlackCornerCellsDifferInLightness) {
  for (int card = 1; card <= 36; ++card) {
    const QImage ground = Sliver(card, QRect(1, 11, 13, 1));
    int luma = 0;
    for (int x = 0; x < ground.width(); ++x) {
      luma += qGray(ground.pixel(x, 0));
    }
    luma /= ground.width();
    const bool red = card > 18;
    if (red) {
      EXPECT_LT(luma, 110) << "card " << card;
    } else {
      EXPECT_GT(luma, 230) << "card " << card;
    }
  }
}

TEST(Pictures, ApplicationIconComesInTheSizesADesktopAsksAWindowFor) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

// The pixels made at build time are the vector source's, size for size, and stay in the straight
// ARGB a window hands to X, so that no window converts a copy of its own.
TEST(Pictures, ApplicationIconIsItsVectorSourceRenderedAtBuildTime) {
  InitResources();
  QSvgRenderer renderer(QStringLiteral(":/pictures/icon.svg"));
  ASSERT_TRUE(renderer.isValid());
  const QIcon icon = ApplicationIcon();
  for (const QSize& size : icon.availableSizes()) {
    const QImage shown = icon.pixmap(size, 1.0).toImage();
    EXPECT_EQ(shown.format(), QImage::Format_ARGB32) << size.width();
    const QImage source =
        RenderIconImage(renderer, size.width()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, source) << size.width();
  }
  // Not a blank: the icon has opaque and transparent pixels.
  const QImage large = icon.pixmap(QSize(64, 64), 1.0).toImage();
  EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(large.pixel(32, 32)), 255);
}

}  // namespace
}  // namespace vistra
