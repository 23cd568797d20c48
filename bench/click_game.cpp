// One whole game of four seats in the real window, on the X server that DISPLAY names, under
// click pacing, for a benchmark that clicks from outside: every computer move is made by a real
// click the benchmark sends through the X server, which then watches the window's pixels change.
// The human's own moves and the deals are made here, in-process, between those clicks.
//
//   vistra-click-game --motion on|off [--second N]
//
// It talks to the benchmark in lines: it prints "ready" when the table is still and a click on
// the felt makes the next computer move, and waits for "next" on its standard input once the
// benchmark has seen that click's pixels, and answers it with "did round_end=0|1" (whether that
// click scored a round, which writes the ratings to the table file and waits for the disk). At
// the end of each game it prints
// "game_over inputs=N computer_moves=M" (that game's inputs, the computer moves among them) and
// waits for "next" before it clears the table and starts the next game; "quit" ends it.
#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/wired_game.h"
#include "engine/rules/human_moves.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/table_motion.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

constexpr QPoint kFelt(460, 300);  // open felt in every state: a click there deals or steps
// How long the table stays still before it says it is ready, so the X server has drawn all.
constexpr int kSettleMs = 60;

struct Options {
  bool motion = false;
  bool motionGiven = false;
  std::int64_t second = 1798105250;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    const char* value = argv[i + 1];
    if (a == "--motion" && (std::strcmp(value, "on") == 0 || std::strcmp(value, "off") == 0)) {
      o.motion = std::strcmp(value, "on") == 0;
      o.motionGiven = true;
    } else if (a == "--second") {
      o.second = std::strtoll(value, nullptr, 10);
    } else {
      return false;
    }
  }
  return o.motionGiven && argc % 2 == 1;
}

class Harness {
 public:
  Harness(bench::GameWindow& w, TableView& view, TableMotion& motion)
      : w_(w),
        g_(w.form->Game().state),
        view_(view),
        motion_(motion),
        input_(0, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, &view_, [this] { ReadCommand(); });
  }

  // Plays on to the next computer move (or the end) and says so once the table is still.
  void Prepare() {
    if (motion_.Moving()) {
      QTimer::singleShot(5, &view_, [this] { Prepare(); });
      return;
    }
    if (g_.GameOver != 0 && !overTold_) {
      overTold_ = true;
      QTimer::singleShot(kSettleMs, &view_, [this] {
        waiting_ = true;
        readyTold_ = false;
        std::printf("game_over inputs=%d computer_moves=%d\n", inputs_, computerMoves_);
        std::fflush(stdout);
      });
      return;
    }
    if (g_.RoundActive && ComputerHoldsTurn(g_)) {
      QTimer::singleShot(kSettleMs, &view_, [this] {
        waiting_ = true;
        readyTold_ = true;
        std::printf("ready\n");
        std::fflush(stdout);
      });
      return;
    }
    if (!w_.form->Game().sheet.Visible) {
      w_.form->Game1Click();
      overTold_ = false;
      inputs_ = 0;
      computerMoves_ = 0;
    } else {
      QTest::mouseClick(&view_, Qt::LeftButton, {},
                        g_.RoundActive ? testing::HumanClick(g_) : kFelt);
    }
    ++inputs_;
    QTimer::singleShot(0, &view_, [this] { Prepare(); });
  }

 private:
  void ReadCommand() {
    char buffer[256];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) {
      QCoreApplication::quit();
      return;
    }
    line_.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = line_.find('\n')) != std::string::npos;) {
      const std::string command = line_.substr(0, end);
      line_.erase(0, end + 1);
      if (command == "next" && waiting_) {
        waiting_ = false;
        // The benchmark's click has made the move by now (after a game's end it clicked none).
        if (readyTold_) {
          ++inputs_;
          ++computerMoves_;
          std::printf("did round_end=%d\n", g_.RoundActive == 0 ? 1 : 0);
          std::fflush(stdout);
        }
        Prepare();
      } else if (command == "quit") {
        QCoreApplication::quit();
      }
    }
  }

  bench::GameWindow& w_;
  const GameState& g_;
  TableView& view_;
  TableMotion& motion_;
  QSocketNotifier input_;
  std::string line_;
  bool waiting_ = false;
  bool readyTold_ = false;  // what it waits for "next" after: a click, or the end of a game
  bool overTold_ = false;
  int inputs_ = 0;
  int computerMoves_ = 0;
};

int Run(const Options& o) {
  bench::GameWindow w(o.second);
  w.selection.players = 4;
  w.pacing.settings = {false, 500, true};
  auto* animation = w.form->findChild<QAction*>("Animation");
  auto* view = w.form->findChild<TableView*>();
  auto* motion = view != nullptr ? view->findChild<TableMotion*>() : nullptr;
  if (animation == nullptr || motion == nullptr) {
    std::fprintf(stderr, "vistra-click-game: the window has no Animation item or no motion\n");
    return 3;
  }
  animation->setChecked(o.motion);
  w.form->show();
  if (!QTest::qWaitForWindowExposed(w.form.get(), 10000)) {
    std::fprintf(stderr, "vistra-click-game: the window was never exposed\n");
    return 3;
  }
  // What start-up does after the first frame is behind us, as for the bare window.
  QTest::qWait(500);
  Harness harness(w, *view, *motion);
  harness.Prepare();
  return QApplication::exec();
}

}  // namespace
}  // namespace vistra

int main(int argc, char** argv) {
  vistra::Options options;
  if (!vistra::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: vistra-click-game --motion on|off [--second N]\n");
    return 2;
  }
  vistra::VistraApplication app(argc, argv);
  return vistra::Run(options);
}
