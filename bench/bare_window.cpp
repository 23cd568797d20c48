// The yardstick of the window benchmarks: a bare Qt window of the same build, a 711 x 431 widget
// under a menu bar, painted in one colour. It does what any Qt program must before its first
// frame, and nothing of the game.
//
// With --animate N it also shows the least any moving picture costs: once the window is up, a
// card-sized box crosses the felt at the screen's frame rate for N frames, each frame repainting
// where the box was and is, and the program prints the process CPU of those frames
// ("cpu_ms=... frames=N") and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr QColor kFelt(0x1d, 0x4f, 0x4b);

class Felt : public QWidget {
 public:
  Felt() { setFixedSize(711, 431); }
  QRect box;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kFelt);
    if (!box.isNull()) painter.fillRect(box, QColor(0xf4, 0xf0, 0xe6));
  }
};

double CpuMs() {
  rusage use{};
  ::getrusage(RUSAGE_SELF, &use);
  return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
         (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
}

// Moves the box one step a frame, there and back, for `frames` frames, then reports.
void Animate(Felt& felt, int frames) {
  auto* timer = new QTimer(&felt);
  timer->setTimerType(Qt::PreciseTimer);
  const qreal hz = felt.screen() != nullptr && felt.screen()->refreshRate() > 1
                       ? felt.screen()->refreshRate()
                       : 60.0;
  auto shown = std::make_shared<int>(0);
  auto start = std::make_shared<double>(CpuMs());
  QObject::connect(timer, &QTimer::timeout, &felt, [&felt, timer, frames, shown, start] {
    const QRect was = felt.box;
    const int step = *shown % 40;
    felt.box = QRect(150 + 12 * (step < 20 ? step : 40 - step), 180, 71, 96);
    felt.update(was.united(felt.box));
    if (++*shown < frames) return;
    timer->stop();
    std::printf("cpu_ms=%.1f frames=%d\n", CpuMs() - *start, *shown);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  timer->start(static_cast<int>(std::lround(1000.0 / hz)));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.menuBar()->setNativeMenuBar(false);
  for (const char* title : {"Menu", "Option", "Help"}) window.menuBar()->addMenu(title);
  auto* felt = new Felt;
  window.setCentralWidget(felt);
  window.show();
  if (argc == 3 && std::strcmp(argv[1], "--animate") == 0) {
    const int frames = std::max(1, std::atoi(argv[2]));
    // As the game's benchmark does: what start-up does after the first frame is behind us.
    QTimer::singleShot(500, felt, [felt, frames] { Animate(*felt, frames); });
  }
  return app.exec();
}
