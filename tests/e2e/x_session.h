// A private X server for the end-to-end test: Xvfb on a free display number, a connection to it
// for screenshots, window lookups and the mouse's clicks, and the xdotool calls that play the
// keyboard.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

typedef struct _XDisplay Display;

namespace vistra::e2e {

struct XWindowInfo {
  unsigned long id = 0;
  QString name;    // _NET_WM_NAME, or WM_NAME
  QRect rect;      // in root coordinates
  long pid = 0;    // _NET_WM_PID, 0 when unset
  bool viewable = false;
};

class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts Xvfb on the first free display from a number of our own, and connects to it.
  // False with a reason in error when none could be started.
  bool Start(QString& error);
  // Closes the connection and stops the server by its pid.
  void Stop();

  QString DisplayName() const { return display_; }
  qint64 ServerPid() const;
  // An environment for a program that should talk to this server only.
  QProcessEnvironment Environment(const QString& home) const;

  // The screen's pixels in rect (root coordinates), as RGB32; through shared memory when the
  // server offers it, as the test looks at the table every few milliseconds.
  QImage Grab(const QRect& rect) const;
  // Every top-level window mapped now, children of the root in stacking order (bottom first).
  std::vector<XWindowInfo> TopLevelWindows() const;
  // Asks a window to close, as its title bar's close button would (WM_DELETE_WINDOW).
  void RequestClose(unsigned long window) const;

  // Runs xdotool with args on this display; its standard output, or a null string on failure.
  QString Xdotool(const QStringList& args, int timeoutMs = 10000) const;
  void Click(int x, int y) const;  // left button, root coordinates, through XTEST
  void Key(const QString& keys) const;  // xdotool key names, e.g. "Tab", "ctrl+a"
  void Type(const QString& text) const;
  void Focus(unsigned long window) const;

 private:
  struct SharedImage;
  std::unique_ptr<SharedImage> AttachSharedImage(QSize size) const;
  void ReleaseSharedImage() const;

  QString display_;
  QProcess server_;
  Display* x_ = nullptr;
  QString home_;
  mutable std::unique_ptr<SharedImage> shared_;  // the last size grabbed, reused
  mutable bool shm_ = false;
};

// A fresh temporary folder for one run of a test (removed with this object), with a home folder
// in it for the programs the test starts, and the home's runtime folder only its owner may enter,
// as a desktop session gives one.
class TestFolder {
 public:
  // prefix: the temporary folder's name before its random part, e.g. "vistra-e2e".
  explicit TestFolder(const QString& prefix);
  bool ok() const { return ok_; }
  QString Root() const { return root_.path(); }
  QString Home() const { return root_.path() + "/home"; }

 private:
  QTemporaryDir root_;
  bool ok_ = false;
};

// Makes this process's environment exactly env, so that what it starts and what it draws itself
// see the same. Only while no other thread runs.
void UseEnvironment(const QProcessEnvironment& env);

}  // namespace vistra::e2e
