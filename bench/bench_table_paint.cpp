// Repainting the table: the whole client area and one area, at 1x and 2x, into the kind of image
// a raster backing store paints into. The pictures are rendered once beforehand, as in play.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/table_geometry.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_table_paint";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// A busy table: four seats of eight, seven, six and five cards, a pile and a stock with strips,
// the marker, a turn frame and an ordered suit.
GameState BusyTable() {
  GameState g;
  g.PlayerCount = 4;
  g.SeatRecord = {0, 3, 0, 1, 2};
  CardCode next = 1;
  const int counts[] = {0, 8, 7, 6, 5};
  for (int seat = 1; seat <= 4; ++seat) {
    for (int j = 1; j <= counts[seat]; ++j) g.Hands[seat][j] = next++;
    g.HandCount[seat] = counts[seat];
  }
  for (int i = 1; i <= 6; ++i) g.Discard[i] = next++;
  g.DiscardCount = 6;
  for (int i = 1; i <= 4; ++i) g.Deck[i] = next++;
  g.DeckCount = 4;
  g.TurnMarker[3] = 1;
  g.OrderedSuit = kHearts;
  g.RoundActive = 1;
  return g;
}

void Repaint(benchmark::State& state, const QRegion& dirty) {
  EnsureApplication();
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
  Repaint(state, QRegion(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}
BENCHMARK(BM_OneAreaRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The smallest request there is: the ordered-suit icon.
void BM_SuitIconRepaint(benchmark::State& state) {
  Repaint(state, QRegion(228, 149, 29, 29));
}
BENCHMARK(BM_SuitIconRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vistra
