// Start-up of the real program against a bare Qt window of the same build, under an X server of
// our own (Xvfb): the time from starting the process to its first frame on screen, and its
// resident memory just after, both as ratios. Each run starts in a fresh folder holding a player
// table of the three computer players, as every start after the first one finds it.
#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "players/core/player_table.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long kFelt = 0x1d4f4b;  // the table's colour, which both programs paint
constexpr int kRuns = 15;

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Runs argv with the environment env in folder dir; output goes nowhere.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& dir) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// An X server on the first free display from :100, gone when this goes.
class OwnXServer {
 public:
  OwnXServer() {
    for (int n = 100; n < 200; ++n) {
      char socket[64], lock[64], display[16];
      std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", n);
      std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
      std::snprintf(display, sizeof display, ":%d", n);
      if (Exists(socket) || Exists(lock)) continue;
      name = display;
      pid_ = Spawn({"/usr/bin/Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                   {}, "");
      for (int wait = 0; wait < 500 && this->display == nullptr; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Exists(socket)) this->display = XOpenDisplay(name.c_str());
      }
      return;
    }
  }
  ~OwnXServer() {
    if (display != nullptr) XCloseDisplay(display);
    if (pid_ > 0) Stop(pid_);
  }
  std::string name;
  Display* display = nullptr;

 private:
  pid_t pid_ = -1;
};

unsigned long WindowPid(Display* d, Window w) {
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) == Success &&
      data != nullptr) {
    if (items == 1 && format == 32) pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return pid;
}

// Whether the process shows a window whose table area holds the felt: its first frame is on
// screen. The probe is a pixel of open felt 120 rows into the table, below the menu bar.
bool FirstFrameShown(Display* d, pid_t pid) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  bool shown = false;
  for (unsigned int i = 0; i < count && !shown; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (WindowPid(d, children[i]) != static_cast<unsigned long>(pid) || a.height < 431) continue;
    XImage* image = XGetImage(d, children[i], 300, a.height - 431 + 120, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) continue;
    shown = (XGetPixel(image, 0, 0) & 0xffffff) == kFelt;
    XDestroyImage(image);
  }
  if (children != nullptr) XFree(children);
  return shown;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

struct Run {
  double ms = -1;
  long rssKiB = -1;
};

Run StartOnce(OwnXServer& x, const std::string& program) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("vistra-bench-" + std::to_string(::getpid()) + "-" + std::to_string(Clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  {
    vistra::TableFile table;
    vistra::OpenPlayerTable(table, (dir / vistra::PlayerTableFileName).string());
    vistra::ClosePlayerTable(table);
  }
  const std::vector<std::string> env = {"DISPLAY=" + x.name, "QT_QPA_PLATFORM=xcb",
                                        "HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + dir.string(),
                                        "PATH=/usr/bin:/bin"};
  Run run;
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn({program}, env, dir.string());
  while (Clock::now() - start < std::chrono::seconds(30)) {
    if (FirstFrameShown(x.display, pid)) {
      run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  // Memory once the first frame has settled.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  run.rssKiB = ResidentKiB(pid);
  Stop(pid);
  std::filesystem::remove_all(dir);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_StartUpAgainstBareWindow(benchmark::State& state) {
  OwnXServer x;
  if (x.display == nullptr) {
    state.SkipWithError("could not start Xvfb");
    return;
  }
  for (auto _ : state) {
    std::vector<double> gameMs, bareMs, gameRss, bareRss;
    // One run of each first, so that both start from warm file caches.
    StartOnce(x, VISTRA_BARE_WINDOW);
    StartOnce(x, VISTRA_GAME);
    for (int i = 0; i < kRuns; ++i) {
      const Run bare = StartOnce(x, VISTRA_BARE_WINDOW);
      const Run game = StartOnce(x, VISTRA_GAME);
      if (bare.ms < 0 || game.ms < 0) {
        state.SkipWithError("a window never showed its first frame");
        return;
      }
      bareMs.push_back(bare.ms);
      gameMs.push_back(game.ms);
      bareRss.push_back(static_cast<double>(bare.rssKiB));
      gameRss.push_back(static_cast<double>(game.rssKiB));
    }
    state.SetIterationTime(Median(gameMs) / 1000.0);
    state.counters["game_ms"] = Median(gameMs);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["start_ratio"] = Median(gameMs) / Median(bareMs);
    state.counters["game_rss_KiB"] = Median(gameRss);
    state.counters["bare_rss_KiB"] = Median(bareRss);
    state.counters["rss_ratio"] = Median(gameRss) / Median(bareRss);
  }
}
BENCHMARK(BM_StartUpAgainstBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
