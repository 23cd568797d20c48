// Drawing the table's pictures: a full table per paint at 1x and 2x, and the one-off cost of
// rendering the whole set from its vectors.
#include "ui/pictures.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_pictures";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static QGuiApplication app(argc, argv);
}

std::vector<int> WholeSet() {
  std::vector<int> ids;
  for (int id = 1; id <= vistra::kCardBackPicture; ++id) {
    ids.push_back(id);
  }
  for (int id = vistra::kFirstSuitIcon; id < vistra::kFirstSuitIcon + 4; ++id) {
    ids.push_back(id);
  }
  ids.push_back(vistra::kTurnMarkerPicture);
  for (int id = vistra::kFirstPortrait; id <= vistra::kLastPortrait; ++id) {
    ids.push_back(id);
  }
  ids.push_back(vistra::kLogoPicture);
  return ids;
}

// Forty cards in four fans of ten, the stock and the discard pile with their strips, the ordered
// suit, the marker and the portrait: what one repaint of a busy table draws.
void PaintFullTable(QPainter& painter) {
  painter.fillRect(QRect(0, 0, 711, 431), vistra::kTableColor);
  for (int j = 0; j < 10; ++j) {
    vistra::DrawPicture(painter, 1 + j, QPoint(126 + 14 * j, 320));
    vistra::DrawPicture(painter, vistra::kCardBackPicture, QPoint(10, 118 + 12 * j));
    vistra::DrawPicture(painter, vistra::kCardBackPicture, QPoint(126 + 14 * j, 40));
    vistra::DrawPicture(painter, vistra::kCardBackPicture, QPoint(380, 118 + 12 * j));
  }
  painter.fillRect(QRect(130, 180, 20, 96), vistra::kPileEdgeColor);
  vistra::DrawPicture(painter, vistra::kCardBackPicture, QPoint(150, 180));
  painter.fillRect(QRect(255, 180, 10, 96), vistra::kPileEdgeColor);
  vistra::DrawPicture(painter, 30, QPoint(265, 180));
  vistra::DrawPicture(painter, vistra::kFirstSuitIcon + 3, QPoint(228, 149));
  vistra::DrawPicture(painter, vistra::kTurnMarkerPicture, QPoint(209, 286));
  vistra::DrawPicture(painter, 1004, QPoint(560, 273));
}

void BM_FullTable(benchmark::State& state) {
  EnsureApp();
  const qreal ratio = static_cast<qreal>(state.range(0));
  QImage window(QSize(711, 431) * ratio, QImage::Format_ARGB32_Premultiplied);
  window.setDevicePixelRatio(ratio);
  {
    QPainter warm(&window);
    PaintFullTable(warm);  // the first paint renders the pictures; it is timed below
  }
  for (auto _ : state) {
    QPainter painter(&window);
    PaintFullTable(painter);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_FullTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RenderWholeSet(benchmark::State& state) {
  EnsureApp();
  const qreal ratio = static_cast<qreal>(state.range(0));
  const std::vector<int> ids = WholeSet();
  for (auto _ : state) {
    vistra::ClearPictureCache();
    for (int id : ids) {
      benchmark::DoNotOptimize(vistra::PicturePixmap(id, ratio).cacheKey());
    }
  }
  state.counters["pictures"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_RenderWholeSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
