// Renders the application icon's vector source into the PNG sizes of the hicolor icon theme:
// <outdir>/<N>x<N>/apps/<name>.png for every size N given.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

#include "ui/pictures.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s SVG OUTDIR NAME SIZE...\n", argv[0]);
    return 64;
  }
  // A build step has no display; the raster painter needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const QString outdir = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render-icons: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "render-icons: bad size %s\n", argv[i]);
      return 64;
    }
    const QImage image = vistra::RenderIconImage(renderer, side);
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(side);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
