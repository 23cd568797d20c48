// vistra-contact-sheet OUTDIR: every picture at 1x and 2x and a sample table, as PNG files.
#include "ui/pictures.h"

#include "engine/table/table_geometry.h"
#include "engine/table/table_layout.h"
#include "ui/table_paint.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace vistra {
namespace {

constexpr int kCellGap = 10;
constexpr int kLabelHeight = 14;

struct Placed {
  int id;
  QPoint at;
};

QImage Canvas(QSize logical, qreal ratio, QColor fill) {
  QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

// One labelled cell per picture, in rows: the four suits (the back after the spades), the icons
// and the marker, the portraits, the logo.
std::vector<Placed> SheetLayout(QSize& sheet) {
  std::vector<Placed> placed;
  int y = kCellGap;
  auto row = [&](std::vector<int> ids) {
    int x = kCellGap;
    int tallest = 0;
    for (int id : ids) {
      placed.push_back({id, QPoint(x, y + kLabelHeight)});
      x += PictureSize(id).width() + kCellGap;
      tallest = std::max(tallest, PictureSize(id).height());
    }
    sheet.setWidth(std::max(sheet.width(), x));
    y += kLabelHeight + tallest + kCellGap;
  };
  for (int suit = 0; suit < 4; ++suit) {
    std::vector<int> ids;
    for (int position = 1; position <= 9; ++position) {
      ids.push_back(9 * suit + position);
    }
    if (suit == 0) {
      ids.push_back(kCardBackPicture);
    }
    row(ids);
  }
  row({100, 101, 102, 103, kTurnMarkerPicture});
  row({1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007});
  row({kLogoPicture});
  sheet.setHeight(y);
  return placed;
}

QImage Sheet(qreal ratio) {
  QSize size;
  const std::vector<Placed> layout = SheetLayout(size);
  size.setWidth(size.width() + 80);  // room for the window icon beside the logo
  QImage image = Canvas(size, ratio, kTableColor);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  painter.setPen(kPileEdgeColor);
  for (const Placed& p : layout) {
    const QString label = p.id == kLogoPicture ? QStringLiteral("LOG") : QString::number(p.id);
    painter.drawText(p.at + QPoint(0, -3), label);
    if (p.id == kLogoPicture) {
      // The logo lives on the About box, not on the felt.
      painter.fillRect(QRect(p.at, PictureSize(p.id)).adjusted(-4, -4, 4, 4),
                       QColor(0xef, 0xef, 0xef));
    }
    DrawPicture(painter, p.id, p.at);
  }
  const Placed& logo = layout.back();
  int x = logo.at.x() + PictureSize(kLogoPicture).width() + 2 * kCellGap;
  const QIcon icon = ApplicationIcon();
  for (int side : {64, 32, 16}) {
    painter.drawPixmap(QPoint(x, logo.at.y()), icon.pixmap(QSize(side, side), ratio));
    x += side + kCellGap;
  }
  return image;
}

// A sample table: the human's fan, seat 2's fan (face up or, with four seats, the opponents'
// backs), the piles with their strips, the ordered suit, the marker and a portrait, all where
// the table's layout puts them. It shows more than one moment of play could: the marker beside
// revealed fans, and a frame other than the mover's in the portrait spot.
QImage Table(qreal ratio, bool withBacks) {
  QImage image = Canvas(QSize(kClientWidth, kClientHeight), ratio, kTableColor);
  QPainter painter(&image);
  GameState g;
  g.PlayerCount = withBacks ? 4 : 2;
  const std::vector<std::vector<CardCode>> hands = {{1, 14, 25, 34, 9, 33},
                                                    {2, 6, 11, 16, 20, 23, 28, 36},
                                                    {3, 4, 5, 7, 8},
                                                    {10, 12, 13, 15, 17, 18, 19}};
  for (int seat = 1; seat <= g.PlayerCount; ++seat) {
    for (CardCode c : hands[static_cast<std::size_t>(seat - 1)])
      g.Hands[seat][++g.HandCount[seat]] = c;
  }
  g.DeckCount = 14;
  g.DiscardCount = 8;
  g.Discard[g.DiscardCount] = 22;
  g.OrderedSuit = kDiamonds;
  g.RoundActive = 1;
  g.TurnMarker[1] = 1;
  LaidOutTable table = TableLayout(g, true);
  for (PlacedPicture& p : table.pictures) {
    if (p.place.thing == TableThing::kFanCard && !withBacks) {
      p.id = g.Hands[p.place.seat][p.place.card];
    } else if (p.place.thing == TableThing::kPortrait) {
      p.id = withBacks ? TurnFramePicture(2) : OutFramePicture(1);
    }
  }
  PaintLaidOutTable(painter, table, QRegion(0, 0, kClientWidth, kClientHeight));
  return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
  const QString file = dir.filePath(name);
  const bool ok = image.save(file, "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
  return ok;
}

}  // namespace
}  // namespace vistra

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (int ratio : {1, 2}) {
    const QString suffix = QStringLiteral("_%1x.png").arg(ratio);
    ok = vistra::Save(vistra::Sheet(ratio), dir, QStringLiteral("sheet") + suffix) && ok;
    ok = vistra::Save(vistra::Table(ratio, false), dir, QStringLiteral("table") + suffix) && ok;
    ok =
        vistra::Save(vistra::Table(ratio, true), dir, QStringLiteral("table_backs") + suffix) && ok;
  }
  // The deck as the game shows it in English: J, Q and A in the corners.
  vistra::SetCardMarks(vistra::CardMarks::kLatin);
  for (int ratio : {1, 2}) {
    ok = vistra::Save(vistra::Sheet(ratio), dir, QStringLiteral("sheet_en_%1x.png").arg(ratio)) &&
         ok;
  }
  return ok ? 0 : 1;
}
