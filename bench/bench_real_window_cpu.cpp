// The CPU of one whole game in the real window, with the motion off and on, as a player's
// machine has it: an X server of our own (Xvfb), the xcb platform, the real event loop, the real
// turn timer stepping the computers every 500 ms and the motion on its real clock and timer.
// vistra-cpu-game (bench/cpu_game.cpp) plays the game, once per mode, in a fresh folder each,
// on the same clock second and so the same deals; it reports its own CPU (user and system) from
// the first deal to the end. The goal is on_over_off at most 1.5. The X server's own CPU over
// each game is given beside it, as xvfb_*_ms.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/own_x_server.h"

namespace {

using vistra::bench::Exists;
using vistra::bench::OwnXServer;
using vistra::bench::Spawn;

using Clock = std::chrono::steady_clock;
// The X server program; another path can be given at build time (a missing one skips).
#ifndef VISTRA_XVFB
#define VISTRA_XVFB "/usr/bin/Xvfb"
#endif
constexpr const char* kXvfb = VISTRA_XVFB;
constexpr long long kSecond = 1798105250;  // the deals of bench_table_motion's first game
constexpr int kGameLimitS = 600;

// User and system CPU of a process so far, in milliseconds, from /proc.
double ProcessCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::strtod(field.c_str(), nullptr);
  }
  return ticks * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// What one game printed, as key=value pairs, with the X server's CPU over it.
struct Game {
  std::map<std::string, std::string> values;
  double xvfbMs = 0;
  std::string error;

  double Number(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? -1 : std::strtod(it->second.c_str(), nullptr);
  }
  std::string Text(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a program of this build on the X server in a fresh folder and reads what it printed.
Game RunOn(const OwnXServer& x, const std::vector<std::string>& argv) {
  Game game;
  char pattern[] = "/tmp/vistra-realcpu-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    game.error = "could not make a temporary folder";
    return game;
  }
  const std::filesystem::path dir = pattern;  // mkdtemp makes it 0700, as XDG_RUNTIME_DIR wants
  const std::filesystem::path tmp = dir / "tmp";
  std::filesystem::create_directories(tmp);
  const std::vector<std::string> env = {"DISPLAY=" + x.name,
                                        "QT_QPA_PLATFORM=xcb",
                                        "HOME=" + dir.string(),
                                        "TMPDIR=" + tmp.string(),
                                        "XDG_RUNTIME_DIR=" + dir.string(),
                                        "LC_ALL=C.UTF-8",
                                        "PATH=/usr/bin:/bin"};
  int out[2];
  if (::pipe(out) != 0) {
    game.error = "no pipe";
    return game;
  }
  const double xvfbBefore = ProcessCpuMs(x.Pid());
  const pid_t pid = Spawn(argv, env, dir.string(), out[1], (dir / "errors.txt").string());
  ::close(out[1]);
  std::string printed;
  const Clock::time_point start = Clock::now();
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (Clock::now() - start > std::chrono::seconds(kGameLimitS + 60)) {
      game.error = "the game never ended";
      break;
    }
    if (::poll(&p, 1, 1000) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  if (!game.error.empty()) ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  game.xvfbMs = ProcessCpuMs(x.Pid()) - xvfbBefore;
  if (game.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    game.error = argv[0] + " failed (status " + std::to_string(status) +
                 "): " + ReadFile(dir / "errors.txt");
  }
  std::istringstream words(printed);
  std::string word;
  while (words >> word) {
    const std::size_t eq = word.find('=');
    if (eq != std::string::npos) game.values[word.substr(0, eq)] = word.substr(eq + 1);
  }
  if (game.error.empty() && game.Number("cpu_ms") < 0) game.error = "no cpu_ms in: " + printed;
  std::fprintf(stderr, "%s", printed.c_str());
  std::filesystem::remove_all(dir);
  return game;
}

Game PlayOnce(const OwnXServer& x, bool motion) {
  return RunOn(
      x, {VISTRA_CPU_GAME, "--motion", motion ? "on" : "off", "--second", std::to_string(kSecond),
          "--delay-ms", "500", "--limit-s", std::to_string(kGameLimitS)});
}

void BM_RealWindowGameCpu(benchmark::State& state) {
  if (!Exists(kXvfb)) {
    state.SkipWithError("Xvfb is not installed (Debian: xvfb)");
    return;
  }
  OwnXServer x(kXvfb, 71, 79);
  if (!x.Up()) {
    state.SkipWithError("could not start Xvfb on a free display from :71 to :79");
    return;
  }
  for (auto _ : state) {
    const Game off = PlayOnce(x, false);
    const Game on = off.error.empty() ? PlayOnce(x, true) : Game{};
    const std::string error = !off.error.empty()  ? "motion off: " + off.error
                              : !on.error.empty() ? "motion on: " + on.error
                                                  : std::string();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    // The same second deals the same cards and the human plays them the same way: one game.
    if (on.Text("inputs") != off.Text("inputs") || on.Text("totals") != off.Text("totals") ||
        on.Text("game_over") != "1") {
      state.SkipWithError("the two modes did not play the same whole game");
      return;
    }
    state.SetIterationTime(off.Number("wall_s") + on.Number("wall_s"));
    state.counters["cpu_off_ms"] = off.Number("cpu_ms");
    state.counters["cpu_on_ms"] = on.Number("cpu_ms");
    state.counters["on_over_off"] = on.Number("cpu_ms") / off.Number("cpu_ms");
    state.counters["wall_off_s"] = off.Number("wall_s");
    state.counters["wall_on_s"] = on.Number("wall_s");
    state.counters["inputs"] = on.Number("inputs");
    state.counters["rounds"] = on.Number("rounds");
    state.counters["frames_on"] = on.Number("frames");
    state.counters["paints_off"] = off.Number("paints");
    state.counters["paints_on"] = on.Number("paints");
    state.counters["cut_short_on"] = on.Number("cut_short");
    state.counters["xvfb_off_ms"] = off.xvfbMs;
    state.counters["xvfb_on_ms"] = on.xvfbMs;
    // The least a frame can cost: a bare Qt window moving a box as many frames.
    const double frames = on.Number("frames");
    const Game bare =
        RunOn(x, {VISTRA_BARE_WINDOW, "--animate", std::to_string(static_cast<int>(frames))});
    if (!bare.error.empty() || bare.Number("frames") != frames || frames <= 0) {
      state.SkipWithError(("the bare animation: " + bare.error).c_str());
      return;
    }
    state.counters["frame_ms"] = (on.Number("cpu_ms") - off.Number("cpu_ms")) / frames;
    state.counters["bare_frame_ms"] = bare.Number("cpu_ms") / frames;
    // A frame of the game against a frame of the bare window, the same number of each.
    state.counters["frame_ratio"] =
        (on.Number("cpu_ms") - off.Number("cpu_ms")) / bare.Number("cpu_ms");
    // What the game with motion would cost if each frame cost what the bare window's does.
    state.counters["bare_on_over_off"] =
        (off.Number("cpu_ms") + bare.Number("cpu_ms")) / off.Number("cpu_ms");
  }
}
BENCHMARK(BM_RealWindowGameCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
