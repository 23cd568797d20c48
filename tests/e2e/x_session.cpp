/*
 * Runs a private virtual X server for a test, reads its screen and windows, and sends it mouse and
 * keyboard input. Start launches Xvfb and opens the connection that grabbing, window listing,
 * clicks and close requests use, so those calls belong between a successful Start and Stop. Grab
 * keeps a shared memory image from one call to the next and falls back to a plain XGetImage.
 * Clicks go over the connection itself, while keys, text and focus each run xdotool with the
 * variables Environment builds. TestFolder and UseEnvironment prepare a private home folder and
 * the test process's own variables.
 */
#include "tests/e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace vistra::e2e {

// The segment and the image describe the same memory: image->data points at the attached address.
// The size is what Grab compares to decide whether the image can be used again.
struct XSession::SharedImage {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  QSize size;
};

namespace {

// Windows come and go while the test looks at them; an error about one that has just gone is
// no failure of the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A child of the test dies with it, even when the test itself is killed.
void DieWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

// This is a first filter, not a reservation: another server may take the number right after the
// check. Start settles that later by comparing process ids.
bool DisplayLooksFree(int n) {
  return !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
         !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
}

QString WindowName(Display* x, Window w) {
  const Atom netName = XInternAtom(x, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  QString name;
  // A missing property still returns Success, with type None, so the type test is what detects it.
  // The length of 1024 counts 32-bit units, which allows names up to 4096 bytes.
  if (XGetWindowProperty(x, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && type == utf8) {
    name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
  }
  if (data != nullptr) XFree(data);
  // The test is for null, not empty: a window that sets an empty UTF-8 name keeps it, and just a
  // missing one falls back to the older WM_NAME.
  if (!name.isNull()) return name;
  char* plain = nullptr;
  if (XFetchName(x, w, &plain) && plain != nullptr) {
    name = QString::fromLocal8Bit(plain);
    XFree(plain);
  }
  return name;
}

long WindowPid(Display* x, Window w) {
  const Atom netPid = XInternAtom(x, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(x, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    // Xlib hands out format 32 items as C longs, even where a long has 64 bits, hence the cast to
    // long. A window without the property yields 0.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

}  // namespace

XSession::XSession() = default;
XSession::~XSession() { Stop(); }

// The error handler applies to the whole process and replaces Xlib's default one, which would end
// the test program on an error about a vanished window.
bool XSession::Start(QString& error) {
  XSetErrorHandler(IgnoreXError);
  // A number of our own, away from the low ones that desktops and people pick by hand.
  const int base = 200 + static_cast<int>(::getpid() % 500);
  // The base lies between 200 and 699. Process id 12345, for example, gives 200 + 345 = 545, so
  // displays 545 to 584 are tried.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const int n = base + attempt;
    if (!DisplayLooksFree(n)) continue;
    const QString name = QStringLiteral(":%1").arg(n);
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setChildProcessModifier(DieWithParent);
    server_.start();
    // A program that cannot be launched will not launch under another number either, so this gives
    // up at once instead of going on to the next attempt.
    if (!server_.waitForStarted(5000)) {
      error = QStringLiteral("Xvfb does not start: %1").arg(server_.errorString());
      return false;
    }
    // A started process is not yet a listening server, so the connection is retried every 50 ms
    // for up to 10 seconds. The wait ends early if the server exits, as it does when its number is
    // already taken.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
      x_ = XOpenDisplay(name.toLocal8Bit().constData());
      if (x_ != nullptr) break;
      QThread::msleep(50);
    }
    if (x_ == nullptr) {
      // Somebody else took the number first: try the next one.
      server_.kill();
      server_.waitForFinished(5000);
      continue;
    }
    // The server we talk to must be ours, not one that appeared there at the same moment.
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
    // The lock file holds the owner's process id as padded text, hence the trimming. Text that is
    // no number converts to 0, which cannot equal the id of a running server, so it counts as
    // somebody else's display.
    if (lock.open(QIODevice::ReadOnly) &&
        lock.readAll().trimmed().toLongLong() == server_.processId()) {
      int event = 0, xerror = 0, major = 0, minor = 0;
      if (!XTestQueryExtension(x_, &event, &xerror, &major, &minor)) {
        error = QStringLiteral("the X server on %1 has no XTEST extension for the mouse").arg(name);
        Stop();
        return false;
      }
      // This just says the extension exists. Grab clears the flag if a segment cannot be set up.
      shm_ = XShmQueryExtension(x_) == True;
      display_ = name;
      return true;
    }
    XCloseDisplay(x_);
    x_ = nullptr;
    server_.kill();
    server_.waitForFinished(5000);
  }
  error = QStringLiteral("no free display number from :%1 on").arg(base);
  return false;
}

// The server is told to detach first, and XSync waits until it has done so before this side lets
// go. The data pointer is cleared because it would otherwise refer to memory that is no longer
// mapped when the image is destroyed. Needs the open connection, so Stop calls it before closing.
void XSession::ReleaseSharedImage() const {
  if (!shared_) return;
  XShmDetach(x_, &shared_->segment);
  XSync(x_, False);
  shmdt(shared_->segment.shmaddr);
  shared_->image->data = nullptr;
  XDestroyImage(shared_->image);
  shared_.reset();
}

// The connection closes before the server ends, because Xlib's default reaction to a lost
// connection is to exit the process. A second call finds no connection and no running server and
// does nothing, so the destructor may follow an explicit Stop.
void XSession::Stop() {
  if (x_ != nullptr) {
    ReleaseSharedImage();
    XCloseDisplay(x_);
    x_ = nullptr;
  }
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }
}

qint64 XSession::ServerPid() const { return server_.processId(); }

// Builds on the test's own variables and takes the display name that Start stored. With an empty
// home, as Xdotool passes, HOME and the XDG folders keep their inherited values. The runtime
// folder is merely named here; TestFolder creates it.
QProcessEnvironment XSession::Environment(const QString& home) const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("LC_ALL", "C.UTF-8");
  if (!home.isEmpty()) {
    // Whatever a toolkit keeps for the user stays in the test's own folder.
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
  }
  env.remove("WAYLAND_DISPLAY");
  env.remove("SESSION_MANAGER");
  // No desktop session's bus: the game under test talks to nothing outside the test.
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  return env;
}

// The XDG rules want the runtime folder open to its owner alone, hence the explicit permissions.
// If any step fails, ok_ ends up false.
TestFolder::TestFolder(const QString& prefix)
    : root_(QDir::tempPath() + "/" + prefix + "-XXXXXX") {
  const QString runtime = Home() + "/runtime";
  ok_ = root_.isValid() && QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Makes this process's variables equal to env: names missing from it are removed first, then the
// rest are set. The loop walks a copy of the environment, so removing entries on the way is
// harmless to it.
void UseEnvironment(const QProcessEnvironment& env) {
  for (const QString& key : QProcessEnvironment::systemEnvironment().keys()) {
    if (!env.contains(key)) qunsetenv(key.toLocal8Bit().constData());
  }
  for (const QString& key : env.keys()) {
    qputenv(key.toLocal8Bit().constData(), env.value(key).toLocal8Bit());
  }
}

namespace {

QImage ToImage(const XImage* shot, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // When the pixel layout matches QRgb on a little-endian machine, whole words can be copied;
  // otherwise each pixel goes through the slower XGetPixel.
  const bool direct = shot->bits_per_pixel == 32 && shot->red_mask == 0xff0000 &&
                      shot->green_mask == 0xff00 && shot->blue_mask == 0xff &&
                      shot->byte_order == LSBFirst;
  for (int y = 0; y < size.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (direct) {
      const auto* in = reinterpret_cast<const quint32*>(shot->data + y * shot->bytes_per_line);
      // The top byte of a 24-bit X pixel carries no meaning, so it is set to opaque.
      for (int x = 0; x < size.width(); ++x) out[x] = 0xff000000u | in[x];
    } else {
      for (int x = 0; x < size.width(); ++x) {
        const unsigned long p = XGetPixel(const_cast<XImage*>(shot), x, y);
        out[x] = qRgb(static_cast<int>((p & shot->red_mask) >> 16),
                      static_cast<int>((p & shot->green_mask) >> 8),
                      static_cast<int>(p & shot->blue_mask));
      }
    }
  }
  return image;
}

}  // namespace

std::unique_ptr<XSession::SharedImage> XSession::AttachSharedImage(QSize size) const {
  const int screen = DefaultScreen(x_);
  auto shared = std::make_unique<SharedImage>();
  shared->image = XShmCreateImage(x_, DefaultVisual(x_, screen), DefaultDepth(x_, screen), ZPixmap,
                                  nullptr, &shared->segment, size.width(), size.height());
  if (shared->image == nullptr) return nullptr;
  const size_t bytes = static_cast<size_t>(shared->image->bytes_per_line) *
                       static_cast<size_t>(shared->image->height);
  shared->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  void* memory =
      shared->segment.shmid < 0 ? nullptr : shmat(shared->segment.shmid, nullptr, 0);
  // shmat reports failure as -1, not null; both kinds of failure become null here so that one test
  // below covers them.
  if (memory == reinterpret_cast<void*>(-1)) memory = nullptr;
  if (memory != nullptr) {
    shared->segment.shmaddr = shared->image->data = static_cast<char*>(memory);
    shared->segment.readOnly = False;
    XShmAttach(x_, &shared->segment);
    // The round trip makes sure the server has handled the attach request before the segment is
    // marked for removal.
    XSync(x_, False);
  }
  // The segment goes with its last detach, even when the test is killed.
  if (shared->segment.shmid >= 0) shmctl(shared->segment.shmid, IPC_RMID, nullptr);
  if (memory == nullptr) {
    XDestroyImage(shared->image);
    return nullptr;
  }
  shared->size = size;
  return shared;
}

QImage XSession::Grab(const QRect& wanted) const {
  const int screen = DefaultScreen(x_);
  // Asking X for pixels outside the screen is an error, so the request is clipped first. The
  // result can be smaller than wanted: 200 x 100 at (1200, 1000) on the 1280 x 1024 screen gives
  // 80 x 24. Nothing left gives a null image.
  const QRect rect =
      wanted.intersected(QRect(0, 0, DisplayWidth(x_, screen), DisplayHeight(x_, screen)));
  if (rect.isEmpty()) return {};
  // Grabs of one size reuse the segment, and another size replaces it. If a new one cannot be
  // made, shm_ turns false and later grabs go straight to XGetImage.
  if (shm_ && (!shared_ || shared_->size != rect.size())) {
    ReleaseSharedImage();
    shared_ = AttachSharedImage(rect.size());
    shm_ = shared_ != nullptr;
  }
  if (shared_ && XShmGetImage(x_, RootWindow(x_, screen), shared_->image, rect.x(), rect.y(),
                              AllPlanes)) {
    // ToImage copies the pixels, so the next grab may overwrite the segment without changing
    // images already returned.
    return ToImage(shared_->image, rect.size());
  }
  XImage* shot = XGetImage(x_, RootWindow(x_, screen), rect.x(), rect.y(), rect.width(),
                           rect.height(), AllPlanes, ZPixmap);
  if (shot == nullptr) return {};
  QImage image = ToImage(shot, rect.size());
  XDestroyImage(shot);
  return image;
}

std::vector<XWindowInfo> XSession::TopLevelWindows() const {
  std::vector<XWindowInfo> windows;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count)) return windows;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    // A window may be gone by now although the tree listed it; it is skipped.
    if (!XGetWindowAttributes(x_, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    XWindowInfo info;
    info.id = children[i];
    info.viewable = true;
    // These are coordinates relative to the parent, which is the root window, so they are also
    // screen coordinates.
    info.rect = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    info.name = WindowName(x_, children[i]);
    info.pid = WindowPid(x_, children[i]);
    windows.push_back(info);
  }
  if (children != nullptr) XFree(children);
  return windows;
}

// Sends the message a window manager sends for its close button: the program is asked to close and
// decides itself. With no event mask, the event goes to the client that created the window.
// Nothing is read back, so XFlush is needed to push the request out.
void XSession::RequestClose(unsigned long window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x_, window, False, NoEventMask, &event);
  XFlush(x_);
}

// A tool that does not start, runs past the timeout or exits with an error gives an empty string,
// and so does a successful command that prints nothing.
QString XSession::Xdotool(const QStringList& args, int timeoutMs) const {
  QProcess tool;
  tool.setProcessEnvironment(Environment({}));
  tool.setChildProcessModifier(DieWithParent);
  tool.start(QStringLiteral("xdotool"), args);
  if (!tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished(2000);
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

void XSession::Click(int x, int y) const {
  // The same XTEST events a command-line tool would send, without starting one for every click;
  // the round trip returns once the server has taken the move, the press and the release.
  XTestFakeMotionEvent(x_, DefaultScreen(x_), x, y, CurrentTime);
  XTestFakeButtonEvent(x_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(x_, Button1, False, CurrentTime);
  XSync(x_, False);
}

// Spaces separate keystrokes that are sent in order: "ctrl+a Delete" becomes two arguments, and a
// chord stays together.
void XSession::Key(const QString& keys) const {
  QStringList args{"key", "--delay", "40"};
  args += keys.split(' ', Qt::SkipEmptyParts);
  Xdotool(args);
}

void XSession::Type(const QString& text) const {
  // The "--" ends the options, so text that begins with a dash is typed and not parsed.
  Xdotool({"type", "--delay", "40", "--", text});
}

void XSession::Focus(unsigned long window) const {
  // With --sync the tool returns once the window has the focus, so keys sent next reach it; the
  // limit keeps a window that does not take it from blocking the test beyond 5 seconds.
  Xdotool({"windowfocus", "--sync", QString::number(window)}, 5000);
}

}  // namespace vistra::e2e
