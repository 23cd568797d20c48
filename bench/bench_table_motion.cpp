// The table in motion. First one frame of a single moving card: the areas it crossed since the
// frame before (16 ms earlier), painted into an image of the screen's format at 1x and 2x as the
// table widget paints them, the frame's layout included. Then the CPU of a whole scripted game
// under automatic pacing in the window, with the motion off and on: every movement is shown
// frame by frame at 60 Hz until the next tick, 500 ms after the input, as the real timer would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>

#include "bench/busy_table.h"
#include "engine/computer.h"
#include "engine/null_seam.h"
#include "engine/table_geometry.h"
#include "engine/table_layout.h"
#include "engine/table_motion.h"
#include "tests/support/modal_answerer.h"
#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/table_motion.h"
#include "ui/table_paint.h"
#include "ui/table_view.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

constexpr int kFrameMs = 16;
constexpr int kTickMs = 500;

void BM_MovingCardFrame(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_table_motion");
  const qreal ratio = static_cast<qreal>(state.range(0));
  NullSeam seam;
  GameTable table(seam);
  table.state = BusyTable();
  const LaidOutTable before = TableLayout(table.state, true);
  ComputerTurn(table);
  const LaidOutTable after = TableLayout(table.state, true);
  // The played card alone, in the middle of its flight.
  std::vector<Movement> one;
  for (const Movement& m : TableMovements(before, after)) {
    if (m.place.thing == TableThing::kPileTop && m.target >= 0) one.push_back(m);
  }
  if (one.size() != 1) {
    state.SkipWithError("the computer did not play a card");
    return;
  }
  const int t = one[0].startMs + one[0].durationMs / 2;
  QRegion dirty;
  for (const Rect& r : MotionFrameAreas(one, t - kFrameMs, t)) {
    dirty += QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  QImage image(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  {
    QPainter warm(&image);  // the pictures are rendered once, as in play
    PaintTableOnFeltByRects(warm, MotionFrame(after, one, t),
                            QRegion(0, 0, kClientWidth, kClientHeight));
  }
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setClipRegion(dirty);  // the clip a widget's paint event brings with it
    PaintTableOnFeltByRects(painter, MotionFrame(after, one, t), dirty);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pixels"] = [&dirty] {
    double pixels = 0;
    for (const QRect& r : dirty) pixels += r.width() * r.height();
    return pixels;
  }();
}
BENCHMARK(BM_MovingCardFrame)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One frame in the real window on the platform's screen: the motion's step, the repaint it asks
// for and the paint event, for the first card a four-seat game moves.
void BM_FrameInTheWindow(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_table_motion");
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
  form->show();
  TableView* view = form->findChild<TableView*>();
  TableMotion* moving = view->findChild<TableMotion*>();
  qint64 now = 0;
  moving->clock = [&now] { return now; };
  const auto settle = [] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  };
  form->Game1Click();
  settle();
  const GameState& g = form->Game().state;
  // The next input that moves a card to the pile.
  for (int input = 0; input < 1000; ++input) {
    moving->Finish();
    settle();
    QTest::mouseClick(view, Qt::LeftButton, {}, HumanHoldsTurn(g) ? HumanClick(g) : QPoint(600, 300));
    const auto& m = moving->Movements();
    if (std::any_of(m.begin(), m.end(), [](const Movement& x) {
          return x.place.thing == TableThing::kPileTop && x.target >= 0;
        })) {
      break;
    }
  }
  settle();
  qint64 step = 0;
  for (auto _ : state) {
    // Back and forth across the card's flight, a frame's time apart.
    now = 40 + kFrameMs * (step++ % 4);
    moving->Frame();
    settle();
  }
  turnPacing.StopTurnTimer();
}
BENCHMARK(BM_FrameInTheWindow)->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One whole game of four seats under automatic pacing, the same every time; the CPU seconds it
// took and the frames shown.
struct GameCost {
  double cpu = 0;
  int frames = 0;
  int inputs = 0;
};

GameCost PlayGame(bool motion) {
  using namespace vistra::testing;
  TableInTempDir file;
  ScriptedSelection selection;
  selection.players = 4;
  FixedPacing pacing;
  pacing.settings = {true, kTickMs, false};
  ModalAnswerer closer;
  ChosenClock clock{1798105250};
  WindowPacing turnPacing;
  TablePlayerBook book{file.table};
  auto form = std::make_unique<TForm1>(file.table, clock, turnPacing, book);
  WireParts(*form, turnPacing, book, selection, pacing);
  form->findChild<QAction*>("Animation")->setChecked(motion);
  form->show();
  TableView* view = form->findChild<TableView*>();
  TableMotion* moving = view->findChild<TableMotion*>();
  qint64 now = 0;
  moving->clock = [&now] { return now; };
  const auto settle = [] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  };
  settle();
  const GameState& g = form->Game().state;
  GameCost cost;
  const double start = CpuSeconds();
  form->Game1Click();
  for (; cost.inputs < 20000 && !g.GameOver && form->Game().sheet.Visible; ++cost.inputs) {
    // The frames until the next input, which comes with the next tick.
    const qint64 input = now;
    settle();
    while (moving->Moving() && now - input < kTickMs) {
      now += kFrameMs;
      moving->Frame();
      settle();
      ++cost.frames;
    }
    now = input + kTickMs;
    if (g.RoundActive && ComputerHoldsTurn(g)) {
      form->TurnTimerTick();
    } else {
      QTest::mouseClick(view, Qt::LeftButton, {}, g.RoundActive ? HumanClick(g) : QPoint(600, 300));
    }
  }
  settle();
  cost.cpu = CpuSeconds() - start;
  std::fprintf(stderr, "over %d visible %d round %d boxes %zu\n", g.GameOver, form->Game().sheet.Visible, g.RoundActive, closer.boxes.size());
  turnPacing.StopTurnTimer();
  return cost;
}

void BM_GameCpuWithMotionOnAndOff(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_table_motion");
  PlayGame(false);  // the pictures are rendered once, as in play
  GameCost off;
  GameCost on;
  for (auto _ : state) {
    off = PlayGame(false);
    on = PlayGame(true);
  }
  state.counters["cpu_off_ms"] = off.cpu * 1000;
  state.counters["cpu_on_ms"] = on.cpu * 1000;
  state.counters["on_over_off"] = on.cpu / off.cpu;
  state.counters["inputs"] = on.inputs;
  state.counters["frames"] = on.frames;
}
BENCHMARK(BM_GameCpuWithMotionOnAndOff)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vistra
