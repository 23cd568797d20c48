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
#include "engine/rules/null_seam.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_input.h"
#include "engine/table/table_layout.h"
#include "engine/table/table_motion.h"
#include "tests/ui/window_test_support.h"
#include "tests/ui/wired_window.h"
#include "ui/main_window.h"
#include "ui/qt_geometry.h"
#include "ui/table_motion.h"
#include "ui/table_paint.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

constexpr int kFrameMs = 16;
constexpr int kTickMs = 500;

// A shown window of four seats whose motion runs on the benchmark's clock.
struct MovingWindow : testing::WiredWindow {
  explicit MovingWindow(std::int64_t firstSecond) : WiredWindow(firstSecond) {
    selection.players = 4;
    form->show();
    view = form->findChild<TableView*>();
    motion = view->findChild<TableMotion*>();
    motion->clock = [this] { return now; };
  }
  ~MovingWindow() { turnPacing.StopTurnTimer(); }
  const GameState& State() const { return form->Game().state; }

  TableView* view = nullptr;
  TableMotion* motion = nullptr;
  qint64 now = 0;
};

// Lets every repaint that is due happen.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void BM_MovingCardFrame(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_table_motion");
  const qreal ratio = static_cast<qreal>(state.range(0));
  NullSeam seam;
  GameTable table(seam);
  table.state = BusyTable();
  const LaidOutTable before = TableLayout(table.state, true);
  const InputRecord record = OnInput(table, TableInput::TimerTick());
  const LaidOutTable after = TableLayout(table.state, true);
  // The played card alone, in the middle of its flight.
  std::vector<Movement> one;
  for (const Movement& m : TableMovements(record, before, after)) {
    if (m.place.thing == TableThing::kPileTop && m.target >= 0) one.push_back(m);
  }
  if (one.size() != 1) {
    state.SkipWithError("the computer did not play a card");
    return;
  }
  const int t = one[0].startMs + one[0].durationMs / 2;
  QRegion dirty;
  for (const Rect& r : MotionFrameAreas(one, t - kFrameMs, t)) {
    dirty += ToQRect(r);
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
  using testing::HumanClick;
  MovingWindow w(1798105250);
  w.form->Game1Click();
  Settle();
  const GameState& g = w.State();
  // The next input that moves a card to the pile.
  for (int input = 0; input < 1000; ++input) {
    w.motion->Finish();
    Settle();
    QTest::mouseClick(w.view, Qt::LeftButton, {},
                      HumanHoldsTurn(g) ? HumanClick(g) : QPoint(600, 300));
    const auto& m = w.motion->Movements();
    if (std::any_of(m.begin(), m.end(), [](const Movement& x) {
          return x.place.thing == TableThing::kPileTop && x.target >= 0;
        })) {
      break;
    }
  }
  Settle();
  qint64 step = 0;
  for (auto _ : state) {
    // Back and forth across the card's flight, a frame's time apart.
    w.now = 40 + kFrameMs * (step++ % 4);
    w.motion->Frame();
    Settle();
  }
}
BENCHMARK(BM_FrameInTheWindow)->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One whole game of four seats under automatic pacing, the same for the same second; the CPU
// seconds it took, the inputs and the frames shown.
struct GameCost {
  double cpu = 0;
  double frameCpu = 0;  // of which showing the frames between the inputs
  int frames = 0;
  int inputs = 0;
};

GameCost PlayGame(std::int64_t second, bool motion) {
  using testing::HumanClick;
  MovingWindow w(second);
  w.pacing.settings = {true, kTickMs, false};
  w.form->findChild<QAction*>("Animation")->setChecked(motion);
  Settle();
  const GameState& g = w.State();
  GameCost cost;
  const double start = CpuSeconds();
  w.form->Game1Click();
  for (; cost.inputs < 20000 && !g.GameOver && w.form->Game().sheet.Visible; ++cost.inputs) {
    // The frames until the next input, which comes with the next tick.
    const qint64 input = w.now;
    Settle();
    const double framesStart = CpuSeconds();
    while (w.motion->Moving() && w.now - input < kTickMs) {
      w.now += kFrameMs;
      w.motion->Frame();
      Settle();
      ++cost.frames;
    }
    cost.frameCpu += CpuSeconds() - framesStart;
    w.now = input + kTickMs;
    if (g.RoundActive && ComputerHoldsTurn(g)) {
      w.form->TurnTimerTick();
    } else {
      QTest::mouseClick(w.view, Qt::LeftButton, {},
                        g.RoundActive ? HumanClick(g) : QPoint(600, 300));
    }
  }
  Settle();
  cost.cpu = CpuSeconds() - start;
  return cost;
}

// Three games, of three clock seconds.
GameCost PlayGames(bool motion) {
  GameCost all;
  for (const std::int64_t second : {1798105250, 1798105350, 1798105450}) {
    const GameCost one = PlayGame(second, motion);
    all.cpu += one.cpu;
    all.frameCpu += one.frameCpu;
    all.frames += one.frames;
    all.inputs += one.inputs;
  }
  return all;
}

void BM_GameCpuWithMotionOnAndOff(benchmark::State& state) {
  EnsureApplication<QApplication>("bench_table_motion");
  PlayGame(1798105250, false);  // the pictures are rendered once, as in play
  GameCost off;
  GameCost on;
  for (auto _ : state) {
    off = PlayGames(false);
    on = PlayGames(true);
  }
  state.counters["cpu_off_ms"] = off.cpu * 1000;
  state.counters["cpu_on_ms"] = on.cpu * 1000;
  state.counters["on_over_off"] = on.cpu / off.cpu;
  state.counters["inputs"] = on.inputs;
  state.counters["frames"] = on.frames;
  // What one frame costs, and what the inputs themselves cost beyond the frames.
  state.counters["frame_us"] = on.frameCpu * 1e6 / std::max(1, on.frames);
  state.counters["inputs_on_ms"] = (on.cpu - on.frameCpu) * 1000;
  state.counters["inputs_off_ms"] = (off.cpu - off.frameCpu) * 1000;
}
BENCHMARK(BM_GameCpuWithMotionOnAndOff)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vistra
