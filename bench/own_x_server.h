// What the benchmarks that run programs of this build on an X server of their own share:
// starting a program with its own environment and folder, stopping it, and the X server (Xvfb)
// itself on a free display.
#pragma once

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
// when -1) and its errors into errPath (or nowhere when empty). It dies with this process.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& dir, int outFd = -1, const std::string& errPath = "") {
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
    ::dup2(null, 0);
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
