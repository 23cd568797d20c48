// What the benchmarks that run programs of this build on an X server of their own share:
// starting a program with its own environment and folder, stopping it, and the X server (Xvfb)
// itself on a free display.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace vistra::bench {

inline bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Runs argv with the environment env in folder dir, its standard output into outFd (or nowhere
// when -1), its errors into errPath (or nowhere when empty) and its standard input from inFd (or
// nothing when -1). It dies with this process.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& dir, int outFd = -1, const std::string& errPath = "",
                   int inFd = -1) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(125);
    const int null = ::open("/dev/null", O_RDWR);
    const int err =
        errPath.empty() ? null : ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(inFd >= 0 ? inFd : null, 0);
    ::dup2(outFd >= 0 ? outFd : null, 1);
    ::dup2(err >= 0 ? err : null, 2);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

inline void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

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
