// The yardstick of the window benchmarks: a bare Qt window of the same build, a 711 x 431 widget
// under a menu bar, painted in one colour. It does what any Qt program must before its first
// frame, and nothing of the game.
//
// With --animate N it also shows the least any moving picture costs: once the window is up, a
// card-sized box crosses the felt at the screen's frame rate for N frames, each frame repainting
// where the box was and is, and the program prints the process CPU of those frames
// ("cpu_ms=... frames=N") and ends.
//
// With --clicks it is the other side of the click benchmark (bench_click_pixels): placed at the
// screen's top left, it prints "ready" once it is up, and a press on the felt repaints one
// card-sized area in the other of two colours; each "next" on its standard input is answered
// with "ready" once the window is still again.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr QColor kFelt(0x1d, 0x4f, 0x4b);

constexpr QColor kCard(0xf4, 0xf0, 0xe6);

class Felt : public QWidget {
 public:
  Felt() { setFixedSize(711, 431); }
  QRect box;
  QColor boxColor = kCard;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kFelt);
    if (!box.isNull()) painter.fillRect(box, boxColor);
  }
  // The click benchmark's one area: the discard pile's place, in the other colour.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    box = QRect(265, 180, 71, 96);
    boxColor = boxColor == kCard ? QColor(0xc0, 0x30, 0x30) : kCard;
    update(box);
  }
};

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// Answers each "next" on the standard input with "ready" once the window is still again.
void AnswerClicks(QWidget& window) {
  auto* input = new QSocketNotifier(0, QSocketNotifier::Read, &window);
  auto pending = std::make_shared<std::string>();
  QObject::connect(input, &QSocketNotifier::activated, &window, [&window, pending] {
    char buffer[256];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) {
      QCoreApplication::quit();
      return;
    }
    pending->append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending->find('\n')) != std::string::npos;) {
      const std::string command = pending->substr(0, end);
      pending->erase(0, end + 1);
      if (command == "next") QTimer::singleShot(60, &window, [] { Say("ready"); });
      if (command == "quit") QCoreApplication::quit();
    }
  });
}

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
  const bool clicks = argc == 2 && std::strcmp(argv[1], "--clicks") == 0;
  if (clicks) window.move(0, 0);
  window.show();
  if (clicks) {
    AnswerClicks(window);
    QTimer::singleShot(500, felt, [] { Say("ready"); });
  }
  if (argc == 3 && std::strcmp(argv[1], "--animate") == 0) {
    const int frames = std::max(1, std::atoi(argv[2]));
    // As the game's benchmark does: what start-up does after the first frame is behind us.
    QTimer::singleShot(500, felt, [felt, frames] { Animate(*felt, frames); });
  }
  return app.exec();
}
