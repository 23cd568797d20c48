// A click's pixels, measured from outside as a player's X server sees them: the benchmark sends
// a real click through the X server (XTEST) and watches the window's pixels change (DAMAGE),
// from the press to the first changed pixels and to the last ones of that click (when the window
// has been still for kQuietMs). The game (vistra-click-game: a four-seat game under click
// pacing, each measured click one computer move) and the bare Qt window of the same build
// (vistra-bare-window --clicks, one card-sized area repainted a click) run side by side on one
// X server of our own and are clicked in alternating pairs; the figures are medians over the
// pairs. Also the resident memory of both once the first game is over, the bare window having
// had as many clicks as the game had inputs, and the slowest click of the first game (pictures
// seen for the first time) against the median of the second. Clicks that score a round write
// every seat's rating to the table file and wait for the disk (fdatasync): they are counted
// apart, as round_end_ms, and left out of the medians and of the first game's slowest click.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/own_x_server.h"

namespace {

using vistra::bench::OwnXServer;
using vistra::bench::ShownWindowsOf;
using vistra::bench::Spawn;
using vistra::bench::Stop;
using Clock = std::chrono::steady_clock;

#ifndef VISTRA_XVFB
#define VISTRA_XVFB "/usr/bin/Xvfb"
#endif
constexpr long long kSecond = 1798105250;  // the deals of the other real-window benchmark
constexpr int kGames = 2;
// A click's pixels are all out once the window has changed nothing for this long (the motion's
// frames come every 16 ms).
constexpr int kQuietMs = 100;
constexpr int kFeltX = 460, kFeltY = 300;  // open felt, in both windows' client pixels

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// A program of this build on the X server, talked to in lines, in a fresh folder of its own.
class Program {
 public:
  Program(const OwnXServer& x, const std::vector<std::string>& argv) {
    char pattern[] = "/tmp/vistra-clicks-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "tmp");
    const std::vector<std::string> env = {"DISPLAY=" + x.name,
                                          "QT_QPA_PLATFORM=xcb",
                                          "HOME=" + dir_.string(),
                                          "TMPDIR=" + (dir_ / "tmp").string(),
                                          "XDG_RUNTIME_DIR=" + dir_.string(),
                                          "LC_ALL=C.UTF-8",
                                          "PATH=/usr/bin:/bin"};
    int out[2], in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) return;
    pid_ = Spawn(argv, env, dir_.string(), out[1], (dir_ / "errors.txt").string(), in[0]);
    ::close(out[1]);
    ::close(in[0]);
    out_ = out[0];
    in_ = in[1];
  }
  ~Program() {
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    Stop(pid_);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Pid() const { return pid_; }

  // The next line it prints, or "" when none comes within the time.
  std::string ReadLine(int timeoutMs = 60000) {
    const Clock::time_point start = Clock::now();
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      const int left = timeoutMs - static_cast<int>(MsSince(start));
      if (left <= 0) return {};
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, left) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) return {};
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }
  void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(in_, text.data(), text.size()) < 0) std::perror("write");
  }
  std::string Errors() const {
    std::ifstream in(dir_ / "errors.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  int out_ = -1;
  int in_ = -1;
  std::string pending_;
};

// Where a program's window shows its felt point on the screen, with its damage watched.
struct Target {
  Window window = 0;
  int rootX = 0, rootY = 0;
  Damage damage = 0;
};

bool FindTarget(Display* d, pid_t pid, Target& t) {
  for (int wait = 0; wait < 1000; ++wait) {
    const std::vector<Window> shown = ShownWindowsOf(d, pid, 431);
    if (!shown.empty()) {
      t.window = shown.front();
      XWindowAttributes a{};
      XGetWindowAttributes(d, t.window, &a);
      Window child = 0;
      XTranslateCoordinates(d, t.window, DefaultRootWindow(d), kFeltX, a.height - 431 + kFeltY,
                            &t.rootX, &t.rootY, &child);
      t.damage = XDamageCreate(d, t.window, XDamageReportRawRectangles);
      XSync(d, False);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

struct Pixels {
  double firstMs = -1;
  double lastMs = -1;
  int rects = 0;
};

// Damage events of target's window until it has been quiet for kQuietMs (or a second passed
// with none at all), timed from start.
Pixels Watch(Display* d, int damageEvent, const Target& target, Clock::time_point start) {
  Pixels p;
  Clock::time_point last = start;
  for (;;) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != damageEvent + XDamageNotify) continue;
      if (reinterpret_cast<XDamageNotifyEvent&>(e).drawable != target.window) continue;
      const double at = MsSince(start);
      if (p.firstMs < 0) p.firstMs = at;
      p.lastMs = at;
      last = Clock::now();
      ++p.rects;
    }
    const double quiet = MsSince(last);
    if (p.firstMs >= 0 ? quiet >= kQuietMs : quiet >= 1000) return p;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    ::poll(&fd, 1, 1);
  }
}

void Drain(Display* d) {
  XSync(d, False);
  while (XPending(d) > 0) {
    XEvent e;
    XNextEvent(d, &e);
  }
}

// One click on the program's felt (once it says it is ready, unless that was read already):
// its pixels, and "next" after.
Pixels ClickOnce(Display* d, int damageEvent, Program& program, const Target& target,
                 bool readyRead = false) {
  if (!readyRead && program.ReadLine() != "ready") return {};
  XTestFakeMotionEvent(d, -1, target.rootX, target.rootY, CurrentTime);
  XSync(d, False);
  // What the pointer's arrival does (the cursor, hover) is over before the press.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Drain(d);
  const Clock::time_point start = Clock::now();
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XFlush(d);
  const Pixels p = Watch(d, damageEvent, target, start);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
  program.Say("next");
  return p;
}

// A word=value out of a line the harness printed.
double Field(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(key + "=");
  return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + key.size() + 1, nullptr);
}

void BM_ClickPixelsAgainstBareWindow(benchmark::State& state) {
  const bool motion = state.range(0) != 0;
  if (!vistra::bench::Exists(VISTRA_XVFB)) {
    state.SkipWithError("Xvfb is not installed (Debian: xvfb)");
    return;
  }
  // Wide enough for both windows side by side, the game centred and the bare one at the left.
  OwnXServer x(VISTRA_XVFB, 81, 99, "2560x1024x24");
  if (!x.Up()) {
    state.SkipWithError("could not start Xvfb on a free display from :81 to :99");
    return;
  }
  Display* d = x.Connection();
  int damageEvent = 0, damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError) ||
      !XTestQueryExtension(d, &xtestEvent, &xtestError, &major, &minor)) {
    state.SkipWithError("the X server has no DAMAGE or XTEST");
    return;
  }
  for (auto _ : state) {
    Program game(x, {VISTRA_CLICK_GAME, "--motion", motion ? "on" : "off", "--second",
                     std::to_string(kSecond)});
    Program bare(x, {VISTRA_BARE_WINDOW, "--clicks"});
    Target gameAt, bareAt;
    if (!FindTarget(d, game.Pid(), gameAt) || !FindTarget(d, bare.Pid(), bareAt)) {
      state.SkipWithError(("a window never showed: " + game.Errors() + bare.Errors()).c_str());
      return;
    }
    std::vector<double> gameFirst, gameLast, bareFirst, bareLast, firstRatio, lastRatio;
    std::vector<double> coldLast, warmLast, roundEndLast;
    double gameRss = -1, bareRss = -1;
    int bareClicks = 0;
    for (int pair = 0, gamesOver = 0; gamesOver < kGames; ++pair) {
      const std::string said = game.ReadLine();
      if (said.rfind("game_over", 0) == 0) {
        if (++gamesOver == 1) {
          // The bare window gets as many clicks as the game had inputs, then both are measured.
          for (; bareClicks < static_cast<int>(Field(said, "inputs")); ++bareClicks) {
            ClickOnce(d, damageEvent, bare, bareAt);
          }
          gameRss = static_cast<double>(ResidentKiB(game.Pid()));
          bareRss = static_cast<double>(ResidentKiB(bare.Pid()));
        }
        game.Say("next");
        continue;
      }
      if (said != "ready") {
        state.SkipWithError(("the game said \"" + said + "\": " + game.Errors()).c_str());
        return;
      }
      // Which of the two goes first alternates from pair to pair.
      Pixels g, b;
      if (pair % 2 == 1) b = ClickOnce(d, damageEvent, bare, bareAt);
      g = ClickOnce(d, damageEvent, game, gameAt, true);
      const bool roundEnd = Field(game.ReadLine(), "round_end") == 1;
      if (pair % 2 == 0) b = ClickOnce(d, damageEvent, bare, bareAt);
      ++bareClicks;
      if (g.firstMs < 0 || b.firstMs < 0) {
        state.SkipWithError(("a click changed no pixel: " + game.Errors() + bare.Errors()).c_str());
        return;
      }
      // Every click, for a closer look: VISTRA_CLICK_LOG=1.
      if (std::getenv("VISTRA_CLICK_LOG") != nullptr) {
        std::fprintf(stderr, "click game=%d round_end=%d first=%.3f last=%.3f rects=%d bare=%.3f\n",
                     gamesOver + 1, roundEnd ? 1 : 0, g.firstMs, g.lastMs, g.rects, b.lastMs);
      }
      if (roundEnd) {
        roundEndLast.push_back(g.lastMs);
        continue;
      }
      gameFirst.push_back(g.firstMs);
      gameLast.push_back(g.lastMs);
      bareFirst.push_back(b.firstMs);
      bareLast.push_back(b.lastMs);
      firstRatio.push_back(g.firstMs / b.lastMs);
      lastRatio.push_back(g.lastMs / b.lastMs);
      (gamesOver == 0 ? coldLast : warmLast).push_back(g.lastMs);
    }
    game.Say("quit");
    bare.Say("quit");
    state.SetIterationTime(Median(gameLast) / 1000.0);
    state.counters["pairs"] = static_cast<double>(gameFirst.size());
    state.counters["game_first_ms"] = Median(gameFirst);
    state.counters["game_last_ms"] = Median(gameLast);
    state.counters["bare_ms"] = Median(bareLast);
    state.counters["first_ratio"] = Median(firstRatio);
    state.counters["last_ratio"] = Median(lastRatio);
    state.counters["cold_max_ms"] =
        coldLast.empty() ? -1 : *std::max_element(coldLast.begin(), coldLast.end());
    state.counters["warm_median_ms"] = Median(warmLast);
    state.counters["cold_max_over_warm"] = state.counters["cold_max_ms"] / Median(warmLast);
    state.counters["round_end_ms"] = Median(roundEndLast);
    state.counters["game_rss_KiB"] = gameRss;
    state.counters["bare_rss_KiB"] = bareRss;
    state.counters["rss_ratio"] = gameRss / bareRss;
  }
}
BENCHMARK(BM_ClickPixelsAgainstBareWindow)
    ->ArgName("motion")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
