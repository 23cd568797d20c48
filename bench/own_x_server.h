// What the benchmarks that run programs of this build on an X server of their own share: the X
// server (Xvfb) itself on a free display; starting and stopping the programs is bench/spawn.h.
#pragma once

#include <X11/Xatom.h>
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
// its pid when this goes; its screen is `screen` (width x height x depth).
class OwnXServer {
 public:
  OwnXServer(const std::string& xvfb, int first, int last,
             const std::string& screen = "1280x1024x24") {
    for (int n = first; n <= last && display_ == nullptr; ++n) {
      const std::string number = std::to_string(n);
      const std::string socket = std::string("/tmp/.X11-unix/X").append(number);
      if (Exists(socket) || Exists(std::string("/tmp/.X").append(number).append("-lock"))) continue;
      name = std::string(":").append(number);
      pid_ = Spawn({xvfb, name, "-screen", "0", screen, "-nolisten", "tcp"}, {}, "");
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

// The process that made window w, as the window says (_NET_WM_PID, which Qt sets), or 0.
inline unsigned long WindowPid(Display* d, Window w) {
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

// The viewable top-level windows of process pid at least minHeight tall (the main window, not
// its menus), in stacking order.
inline std::vector<Window> ShownWindowsOf(Display* d, pid_t pid, int minHeight) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> found;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (WindowPid(d, children[i]) != static_cast<unsigned long>(pid) || a.height < minHeight) {
      continue;
    }
    found.push_back(children[i]);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace vistra::bench
