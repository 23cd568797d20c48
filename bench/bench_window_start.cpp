// Start-up of the real program against a bare Qt window of the same build, under an X server of
// our own (Xvfb): the time from starting the process to its first frame on screen, and its
// resident memory just after, both as ratios. Each run starts in a fresh folder: holding a player
// table of the three computer players, with or without the history beside it (a start after the
// first game finds both), or empty, as the very first start finds it (the game then makes its
// table).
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

#include "bench/own_x_server.h"
#include "history/core/history_file.h"
#include "history/history_store.h"
#include "players/core/player_table.h"

namespace {

using vistra::bench::OwnXServer;
using vistra::bench::Spawn;
using vistra::bench::Stop;
using Clock = std::chrono::steady_clock;
constexpr unsigned long kFelt = 0x1d4f4b;  // the table's colour, which both programs paint
constexpr int kRuns = 15;

// Whether the process shows a window whose table area holds the felt: its first frame is on
// screen. The probe is a pixel of open felt 120 rows into the table, below the menu bar.
bool FirstFrameShown(Display* d, pid_t pid) {
  for (const Window w : vistra::bench::ShownWindowsOf(d, pid, 431)) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) continue;
    XImage* image = XGetImage(d, w, 300, a.height - 431 + 120, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) continue;
    const bool shown = (XGetPixel(image, 0, 0) & 0xffffff) == kFelt;
    XDestroyImage(image);
    if (shown) return true;
  }
  return false;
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

enum class Folder { Table, Empty, TableAndHistory };

// A history of one finished game, made once and copied into each run's folder.
struct KeptHistory {
  KeptHistory()
      : path(std::filesystem::temp_directory_path() /
             ("vistra-bench-history-" + std::to_string(::getpid()))) {
    vistra::HistoryStore store(path.string());
    store.Open();
    store.BeginGame({1767225600, {{1, 3, "Ann", 0}, {2, 0, "Egor", 0}}});
    store.EndGame({1767229200, false, 1, {{10, true}, {-10, true}}, {10, -10}});
  }
  ~KeptHistory() { std::filesystem::remove(path); }
  KeptHistory(const KeptHistory&) = delete;
  KeptHistory& operator=(const KeptHistory&) = delete;
  std::filesystem::path path;
};

const std::filesystem::path& KeptHistoryFile() {
  static const KeptHistory kept;
  return kept.path;
}

Run StartOnce(OwnXServer& x, const std::string& program, Folder folder) {
  const bool withTable = folder != Folder::Empty;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("vistra-bench-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(Clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  if (withTable) {
    vistra::TableFile table;
    vistra::OpenPlayerTable(table, (dir / vistra::PlayerTableFileName).string());
    vistra::ClosePlayerTable(table);
  }
  if (folder == Folder::TableAndHistory) {
    std::filesystem::copy_file(KeptHistoryFile(), dir / vistra::HistoryFileName);
  }
  const std::vector<std::string> env = {"DISPLAY=" + x.name, "QT_QPA_PLATFORM=xcb",
                                        "HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + dir.string(),
                                        "PATH=/usr/bin:/bin"};
  Run run;
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn({program}, env, dir.string());
  while (Clock::now() - start < std::chrono::seconds(30)) {
    if (FirstFrameShown(x.Connection(), pid)) {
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
  const auto folder = static_cast<Folder>(state.range(0));
  OwnXServer x("/usr/bin/Xvfb", 100, 199);
  if (!x.Up()) {
    state.SkipWithError("could not start Xvfb");
    return;
  }
  for (auto _ : state) {
    std::vector<double> gameMs, bareMs, gameRss, bareRss;
    // One run of each first, so that both start from warm file caches.
    StartOnce(x, VISTRA_BARE_WINDOW, folder);
    StartOnce(x, VISTRA_GAME, folder);
    for (int i = 0; i < kRuns; ++i) {
      const Run bare = StartOnce(x, VISTRA_BARE_WINDOW, folder);
      const Run game = StartOnce(x, VISTRA_GAME, folder);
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
// folder: 0 the player table, 1 empty, 2 the table and its history.
BENCHMARK(BM_StartUpAgainstBareWindow)
    ->ArgName("folder")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
