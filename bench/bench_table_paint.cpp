// Repainting the table: the whole client area and one area, at 1x and 2x, into the kind of image
// a raster backing store paints into. The pictures are rendered once beforehand, as in play.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/busy_table.h"
#include "engine/table/table_geometry.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

void Repaint(benchmark::State& state, const QRegion& dirty) {
  EnsureApplication<QGuiApplication>("bench_table_paint");
  const qreal ratio = static_cast<qreal>(state.range(0));
  const GameState g = BusyTable();
  QImage image(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  {
    QPainter warm(&image);
    PaintTable(warm, g, true, QRegion(0, 0, kClientWidth, kClientHeight));
  }
  for (auto _ : state) {
    QPainter painter(&image);
    // The clip a widget's paint event brings with it.
    painter.setClipRegion(dirty);
    PaintTable(painter, g, true, dirty);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_FullTableRepaint(benchmark::State& state) {
  Repaint(state, QRegion(0, 0, kClientWidth, kClientHeight));
}
BENCHMARK(BM_FullTableRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What a card played from the human's fan invalidates.
void BM_OneAreaRepaint(benchmark::State& state) {
  const Rect r = AreaRect(BusyTable(), 1, false);
  Repaint(state, QRegion(ToQRect(r)));
}
BENCHMARK(BM_OneAreaRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The smallest request there is: the ordered-suit icon.
void BM_SuitIconRepaint(benchmark::State& state) { Repaint(state, QRegion(228, 149, 29, 29)); }
BENCHMARK(BM_SuitIconRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vistra
