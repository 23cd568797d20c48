// What the benchmarks that run programs of this build on an X server of their own share:
// starting a program with its own environment and folder, stopping it, and the X server (Xvfb)
// itself on a free display.
#pragma once

#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/spawn.h"

namespace vistra::bench {

// An X server on the first free display from `first` to `last`, connected to, and stopped by
// its pid when this goes.
class OwnXServer {
 public:
  OwnXServer(const std::string& xvfb, int first, int last) {
    for (int n = first; n <= last && display_ == nullptr; ++n) {
      const std::string number = std::to_string(n);
      const std::string socket = std::string("/tmp/.X11-unix/X").append(number);
      if (Exists(socket) || Exists(std::string("/tmp/.X").append(number).append("-lock"))) continue;
      name = std::string(":").append(number);
      pid_ = Spawn({xvfb, name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, "");
      for (int wait = 0; wait < 500 && display_ == nullptr; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = -1;  // lost the number to another server: the next one
          break;
        }
        if (Exists(socket)) display_ = XOpenDisplay(name.c_str());
      }
      if (display_ == nullptr) {
        Stop(pid_);
        pid_ = -1;
      }
    }
  }
  ~OwnXServer() {
    if (display_ != nullptr) XCloseDisplay(display_);
    Stop(pid_);
  }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  bool Up() const { return display_ != nullptr; }
  Display* Connection() const { return display_; }
  pid_t Pid() const { return pid_; }
  std::string name;

 private:
  Display* display_ = nullptr;
  pid_t pid_ = -1;
};

}  // namespace vistra::bench
