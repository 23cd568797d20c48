// Renders the application icon's vector source, at build time, into
//   the PNG sizes of the hicolor icon theme: render-icons SVG OUTDIR NAME SIZE...
//     (<OUTDIR>/<N>x<N>/apps/<NAME>.png for every size N), or
//   the window icon's pixels as C++: render-icons SVG --pixels OUT.cpp SIZE...
//     (ui/application_icon_pixels.h's ApplicationIconPixels, the sizes in the order given).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

#include "ui/icon_render.h"

namespace {

// The pixels of each size as straight ARGB words, eight to a line.
QByteArray PixelsSource(const std::vector<QImage>& images) {
  QByteArray out =
      "// Made by vistra-render-icons from assets/pictures/icon.svg when the game was built.\n"
      "#include \"ui/application_icon_pixels.h\"\n\n"
      "namespace vistra {\nnamespace {\n\n";
  QByteArray table;
  for (const QImage& image : images) {
    const QByteArray name = "kSide" + QByteArray::number(image.width());
    out += "constexpr std::uint32_t " + name + "[] = {";
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x, ++n) {
        out += (n % 8 == 0 ? "\n    " : " ") + QByteArray("0x") +
               QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
      }
    }
    out += "\n};\n\n";
    table += "    {" + QByteArray::number(image.width()) + ", " + name + "},\n";
  }
  out += "constexpr IconPixels kSizes[] = {\n" + table + "};\n\n}  // namespace\n\n";
  out += "std::span<const IconPixels> ApplicationIconPixels() { return kSizes; }\n\n";
  out += "}  // namespace vistra\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s SVG OUTDIR NAME SIZE... | SVG --pixels OUT.cpp SIZE...\n",
                 argv[0]);
    return 64;
  }
  // A build step has no display; the raster painter needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const bool pixels = QString::fromLocal8Bit(argv[2]) == QStringLiteral("--pixels");
  const QString outdir = QString::fromLocal8Bit(argv[pixels ? 3 : 2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render-icons: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<QImage> images;
  for (int i = 4; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "render-icons: bad size %s\n", argv[i]);
      return 64;
    }
    const QImage image = vistra::RenderIconImage(renderer, side);
    if (pixels) {
      images.push_back(image.convertToFormat(QImage::Format_ARGB32));
      continue;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(side);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  if (pixels) {
    QFile out(outdir);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(PixelsSource(images)) < 0 || !out.flush()) {
      std::fprintf(stderr, "render-icons: cannot write %s\n", argv[3]);
      return 1;
    }
  }
  return 0;
}
