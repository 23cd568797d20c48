// One whole game of four seats in the real window, on the X server that DISPLAY names, under
// automatic pacing: the turn timer steps the computers, the table moves on its own clock and
// timer, and the human clicks at once whenever it has to act. Prints the process CPU (user and
// system, every thread) from the first deal to the end of the game, as bench_real_window_cpu
// reads it:
//
//   vistra-cpu-game --motion on|off [--second N] [--delay-ms 500] [--limit-s 600]
//                   [--modal-poll-ms 1000]
//
// The window is wired as the window tests wire it (tests/ui/wired_window.h): a table of its own
// in a temporary folder (under TMPDIR), the chosen clock, the scripted selection of four seats
// and fixed pacing. Modal boxes are looked for every --modal-poll-ms rather than every 5 ms, so
// that the looking costs next to nothing in either mode; a game should show none, and one that
// does fails the run.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/wired_game.h"
#include "engine/rules/human_moves.h"
#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

constexpr QPoint kFelt(600, 300);  // open felt: a click there deals between rounds

struct Options {
  bool motion = true;
  bool motionGiven = false;
  std::int64_t second = 1798105250;
  int delayMs = 500;
  int limitS = 600;
  int modalPollMs = 1000;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) return false;
    ++i;
    if (a == "--motion") {
      if (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0) return false;
      o.motion = std::strcmp(value, "on") == 0;
      o.motionGiven = true;
    } else if (a == "--second") {
      o.second = std::strtoll(value, nullptr, 10);
    } else if (a == "--delay-ms") {
      o.delayMs = std::atoi(value);
    } else if (a == "--limit-s") {
      o.limitS = std::atoi(value);
    } else if (a == "--modal-poll-ms") {
      o.modalPollMs = std::atoi(value);
    } else {
      return false;
    }
  }
  return o.motionGiven && o.delayMs >= 500 && o.delayMs <= 5000 && o.limitS > 0 &&
         o.modalPollMs > 0;
}

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
  };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

using bench::GameWindow;

// Counts the table's paint events.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Plays the human's part after every input and ends the loop with the game.
class Driver {
 public:
  Driver(GameWindow& w, TableView& view, TableMotion& motion, QEventLoop& loop)
      : w_(w), g_(w.form->Game().state), view_(view), motion_(motion), loop_(loop) {}

  int clicks = 0;
  int ticks = 0;
  int cutShort = 0;  // human inputs that came while the table still moved
  bool failed = false;
  std::string failure;
  double cpuAtEnd = 0;
  qint64 wallAtEnd = 0;
  QElapsedTimer wall;

  bool Ended() const { return g_.GameOver || !w_.form->Game().sheet.Visible; }

  // After any input: the human's click comes at once when it must act, the computer's step
  // with the turn timer's next tick.
  void AfterInput() {
    if (ended_) return;
    if (Ended()) {
      ended_ = true;
      WhenStill();
      return;
    }
    const bool humanActs = g_.RoundActive ? HumanHoldsTurn(g_) : w_.form->Game().sheet.Visible;
    if (humanActs && !clickDue_) {
      clickDue_ = true;
      QTimer::singleShot(0, &view_, [this] { Click(); });
    }
  }

  void Tick() {
    ++ticks;
    AfterInput();
  }

  // Once the game is over and its last movement has arrived: the figures, and the loop ends.
  void WhenStill() {
    if (!ended_ || finished_ || motion_.Moving()) return;
    finished_ = true;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    cpuAtEnd = CpuMs();
    wallAtEnd = wall.elapsed();
    loop_.quit();
  }

  void Fail(const std::string& why) {
    if (failed) return;
    failed = true;
    failure = why;
    loop_.quit();
  }

  // The watchdog: modal boxes, a game that no longer moves on, the time limit.
  void Watch(int limitMs) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      std::string text = modal->windowTitle().toStdString();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) text += ": " + box->text().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      Fail("a modal window came up: " + text);
      return;
    }
    if (!ended_ && ComputerHoldsTurn(g_) && !w_.turnPacing.Timer().isActive()) {
      Fail("the computer holds the turn and the turn timer is stopped");
      return;
    }
    if (!finished_ && wall.elapsed() > limitMs) Fail("the game went past the time limit");
  }

 private:
  void Click() {
    clickDue_ = false;
    if (ended_) return;
    const QPoint at = g_.RoundActive ? testing::HumanClick(g_) : kFelt;
    if (motion_.Moving()) ++cutShort;
    QTest::mouseClick(&view_, Qt::LeftButton, {}, at);
    ++clicks;
    AfterInput();
  }

  GameWindow& w_;
  const GameState& g_;
  TableView& view_;
  TableMotion& motion_;
  QEventLoop& loop_;
  bool clickDue_ = false;
  bool ended_ = false;
  bool finished_ = false;
};

int Run(const Options& o) {
  GameWindow w(o.second);
  w.selection.players = 4;
  w.pacing.settings = {true, o.delayMs, false};
  auto* animation = w.form->findChild<QAction*>("Animation");
  auto* view = w.form->findChild<TableView*>();
  auto* motion = view != nullptr ? view->findChild<TableMotion*>() : nullptr;
  if (animation == nullptr || motion == nullptr) {
    std::fprintf(stderr, "vistra-cpu-game: the window has no Animation item or no table motion\n");
    return 3;
  }
  animation->setChecked(o.motion);
  if (motion->Enabled() != o.motion) {
    std::fprintf(stderr, "vistra-cpu-game: the Animation item did not set the motion\n");
    return 3;
  }
  w.form->show();
  if (!QTest::qWaitForWindowExposed(w.form.get(), 10000)) {
    std::fprintf(stderr, "vistra-cpu-game: the window was never exposed\n");
    return 3;
  }
  // The first frame and what start-up renders after it (the window's icon) are behind us.
  QTest::qWait(500);

  PaintCounter paints;
  view->installEventFilter(&paints);
  int frames = 0;
  QObject::connect(&motion->Timer(), &QTimer::timeout, [&frames] { ++frames; });

  QEventLoop loop;
  Driver driver(w, *view, *motion, loop);
  // After the window's own handlers of the same signals, so the input has been made.
  QObject::connect(&w.turnPacing.Timer(), &QTimer::timeout, [&driver] { driver.Tick(); });
  QObject::connect(&motion->Timer(), &QTimer::timeout, [&driver] { driver.WhenStill(); });
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&driver, &o] { driver.Watch(o.limitS * 1000); });

  const GameState& g = w.form->Game().state;
  const double cpuAtStart = CpuMs();
  driver.wall.start();
  w.form->Game1Click();
  if (!g.RoundActive) {
    std::fprintf(stderr, "vistra-cpu-game: the game did not start\n");
    return 3;
  }
  driver.AfterInput();
  watchdog.start(o.modalPollMs);
  loop.exec();
  watchdog.stop();
  w.turnPacing.StopTurnTimer();
  if (driver.failed) {
    std::fprintf(stderr, "vistra-cpu-game: %s (after %d clicks and %d ticks)\n",
                 driver.failure.c_str(), driver.clicks, driver.ticks);
    return 4;
  }

  const ScoreSheet& sheet = w.form->Game().sheet;
  std::string totals;
  if (!sheet.Totals.empty()) {
    for (const int t : sheet.Totals.back())
      totals += (totals.empty() ? "" : ",") + std::to_string(t);
  }
  const QScreen* screen = view->screen();
  std::printf("motion=%s second=%lld seats=%d delay_ms=%d refresh_hz=%.1f\n",
              o.motion ? "on" : "off", static_cast<long long>(o.second), g.PlayerCount, o.delayMs,
              screen != nullptr ? screen->refreshRate() : 0.0);
  std::printf(
      "cpu_ms=%.1f wall_s=%.3f inputs=%d clicks=%d ticks=%d rounds=%d frames=%d paints=%d "
      "cut_short=%d game_over=%d totals=%s\n",
      driver.cpuAtEnd - cpuAtStart, static_cast<double>(driver.wallAtEnd) / 1000.0,
      driver.clicks + driver.ticks, driver.clicks, driver.ticks,
      static_cast<int>(sheet.Totals.size()), frames, paints.paints, driver.cutShort,
      g.GameOver ? 1 : 0, totals.c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace vistra

int main(int argc, char** argv) {
  vistra::Options options;
  if (!vistra::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: vistra-cpu-game --motion on|off [--second N] [--delay-ms 500..5000] "
                 "[--limit-s S] [--modal-poll-ms MS]\n");
    return 2;
  }
  vistra::VistraApplication app(argc, argv);
  return vistra::Run(options);
}
