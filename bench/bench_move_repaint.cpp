// One computer move as it reaches the screen. First the table alone: the union of the areas the
// move invalidates (its fan, the discard pile, the ordered suit, both marker spots and the
// portrait, each AreaRect(..., false) or (500, true) as the engine asks), painted into an image
// of either backing store's format (ARGB32 premultiplied under X, RGB32 offscreen) at 1x and 2x,
// a rectangle at a time as the table widget paints, and under one clip of all the rectangles for
// comparison. Then the whole window: a click on the felt that makes one computer move, until
// every widget it touched has painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

#include "bench/busy_table.h"
#include "engine/rules/null_seam.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_input.h"
#include "history/core/history_file.h"
#include "history/game_history.h"
#include "tests/support/modal_answerer.h"
#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

// Collects what the engine asks the window to repaint, as the window turns it into rectangles.
class InvalidatedAreas : public NullSeam {
 public:
  const GameState* state = nullptr;
  QRegion region;
  void InvalidateArea(int area, bool forPaint) override {
    const Rect r = AreaRect(*state, area, forPaint);
    region += ToQRect(r);
  }
};

enum class Store { Premultiplied, Rgb32 };

void BM_ComputerMoveAreasRepaint(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_move_repaint");
  const qreal ratio = static_cast<qreal>(state.range(0));
  const QImage::Format format = static_cast<Store>(state.range(1)) == Store::Premultiplied
                                    ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32;
  InvalidatedAreas seam;
  GameTable table(seam);
  table.state = BusyTable();
  table.sheet.Visible = true;
  seam.state = &table.state;
  const int discardBefore = table.state.DiscardCount;
  OnInput(table, TableInput::TimerTick());
  if (table.state.DiscardCount != discardBefore + 1) {
    state.SkipWithError("the computer did not play a card");
    return;
  }
  const QRegion dirty = seam.region;
  QImage image(QSize(kClientWidth, kClientHeight) * ratio, format);
  image.setDevicePixelRatio(ratio);
  {
    QPainter warm(&image);  // the pictures are rendered once, as in play
    PaintTable(warm, table.state, true, QRegion(0, 0, kClientWidth, kClientHeight));
  }
  const bool byRects = state.range(2) != 0;
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setClipRegion(dirty);  // the clip a widget's paint event brings with it
    if (byRects) {
      PaintTableByRects(painter, table.state, true, dirty);  // as the table widget paints
    } else {
      PaintTable(painter, table.state, true, dirty);  // the whole region under one clip
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rects"] = static_cast<double>(dirty.rectCount());
  state.counters["pixels"] = [&dirty] {
    double pixels = 0;
    for (const QRect& r : dirty) pixels += r.width() * r.height();
    return pixels;
  }();
}
BENCHMARK(BM_ComputerMoveAreasRepaint)
    ->ArgNames({"ratio", "rgb32", "byrects"})
    ->ArgsProduct({{1, 2},
                   {static_cast<int>(Store::Premultiplied), static_cast<int>(Store::Rgb32)},
                   {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The real window on the platform's screen (offscreen unless QT_QPA_PLATFORM says otherwise),
// a four-seat game under click pacing, with the history kept as in play. Only the computer's moves
// are timed: the human's own moves and the deals between rounds are made with the clock stopped.
void BM_ComputerMoveInTheWindow(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_move_repaint");
  using namespace vistra::testing;
  TableInTempDir file;
  ScriptedSelection selection;
  selection.players = 4;
  FixedPacing pacing;
  ModalAnswerer closer;
  ChosenClock clock{1798105250};
  WindowPacing turnPacing;
  TablePlayerBook book{file.table};
  auto form = std::make_unique<TForm1>(file.table, clock, turnPacing, book);
  WireParts(*form, turnPacing, book, selection, pacing);
  // The history as start-up wires it: each input's record followed, the writes on its thread.
  GameHistory history(HistoryPathBeside(file.path),
                      [&book](int record) { return book.Rating(record); });
  WireHistory(*form, book, history, file.table);
  form->show();
  TableView* view = form->findChild<TableView*>();
  auto settle = [] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  };
  auto click = [&](QPoint at) {
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    settle();
  };
  const GameState& g = form->Game().state;
  settle();
  for (auto _ : state) {
    state.PauseTiming();
    for (int input = 0; input < 10000 && !(g.RoundActive && CurrentSeat(g.TurnMarker) > 1);
         ++input) {
      if (!form->Game().sheet.Visible && !g.GameOver) {
        form->Game1Click();
        settle();
      } else {
        click(g.RoundActive ? HumanClick(g) : QPoint(600, 300));
      }
    }
    state.ResumeTiming();
    click(QPoint(600, 300));
  }
}
BENCHMARK(BM_ComputerMoveInTheWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vistra
