/*
 * Launches the game as a child process and plays it from outside, judging everything by window
 * lists and screen pixels. Start comes first, then FindWindow, which records the window and the
 * table's origin that the table shots, clicks and menu steps rely on. Waits compare successive
 * pictures pixel for pixel and hand back the settled one, while menus are read by finding dark
 * bands in a picture and clicking their middles. Steps that must succeed throw Failure, and the
 * pictures collected in shots_ on the way can then be written out by KeepScreenshots.
 */
#include "tests/e2e/game_driver.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

#include <cstdio>

#include "engine/table/table_geometry.h"

namespace vistra::e2e {

namespace {

// The whole-screen picture that KeepScreenshots adds counts too, so at most 11 earlier ones reach
// the disk beside it.
constexpr int kShotsKept = 12;
// The table is looked at this often while the test waits for it to change...
constexpr int kPollMs = 5;

// Starts on first use, so the log's zero is the first logged line and not the launch of the test.
QElapsedTimer& Clock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock;
}

// The integer weights add up to 1000, which keeps the result within 0 to 255: pure red gives 76,
// pure green 149.
int Luma(QRgb p) { return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000; }

}  // namespace

void Log(const QString& line) {
  std::printf("[%7.1f s] %s\n", Clock().elapsed() / 1000.0, line.toUtf8().constData());
  // Flushed line by line, so a piped log is complete up to the moment a test dies.
  std::fflush(stdout);
}

// A band goes on while the next dark line is at most `gap` after the last one. Dark rows 3, 4 and
// 7 make one band (3, 7) with gap 3, but (3, 4) and (7, 7) with gap 1. An image without dark
// pixels, or a null one, gives no bands.
std::vector<std::pair<int, int>> DarkBands(const QImage& image, bool rows, int gap) {
  std::vector<std::pair<int, int>> bands;
  const int outer = rows ? image.height() : image.width();
  const int inner = rows ? image.width() : image.height();
  int start = -1, last = -2;
  for (int i = 0; i < outer; ++i) {
    bool dark = false;
    for (int j = 0; j < inner && !dark; ++j) {
      dark = Luma(rows ? image.pixel(j, i) : image.pixel(i, j)) < 110;
    }
    if (!dark) continue;
    if (start >= 0 && i - last > gap) {
      bands.emplace_back(start, last);
      start = -1;
    }
    if (start < 0) start = i;
    last = i;
  }
  // A band that reaches the last line meets no later dark line to close it, so it is added here.
  if (start >= 0) bands.emplace_back(start, last);
  return bands;
}

GameDriver::GameDriver(XSession& x, QString binary, QString folder, QString home)
    : x_(x), binary_(std::move(binary)), folder_(std::move(folder)), home_(std::move(home)) {}

GameDriver::~GameDriver() { Stop(); }

bool GameDriver::Start(QString& error, const QStringList& arguments) {
  process_.setProgram(binary_);
  process_.setArguments(arguments);
  process_.setWorkingDirectory(folder_);
  QProcessEnvironment env = x_.Environment(home_);
  // A sanitized build reports leaks at exit; the system's D-Bus library never frees a buffer to the
  // end, which is not the game's leak.
  const QString suppressions = home_ + "/lsan.supp";
  QFile file(suppressions);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write("leak:libdbus-1.so\n");
  file.close();
  QString lsan = env.value("LSAN_OPTIONS");
  // Options already in the environment are kept: "a=1" becomes "a=1:suppressions=...", as the
  // sanitizer separates its options with colons.
  if (!lsan.isEmpty()) lsan += ':';
  env.insert("LSAN_OPTIONS", lsan + "suppressions=" + suppressions + ":print_suppressions=0");
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  // Runs in the child before the game is executed, and the setting survives that. The kernel then
  // kills the game even if the test dies without running destructors. Linux ties this to the
  // thread that started the child, so that thread must outlive the play.
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process_.start();
  if (!process_.waitForStarted(kPatientMs)) {
    error = process_.errorString();
    return false;
  }
  return true;
}

void GameDriver::FindWindow() {
  const QDeadlineTimer deadline(kPatientMs);
  while (!deadline.hasExpired()) {
    // Checked on every pass so that a crash at startup fails at once, with the game's own output,
    // and not after the full wait.
    Check(Running(), QStringLiteral("the game ended before its window showed: %1").arg(Output()));
    // The window as a desktop finds it: by its caption.
    const QString found =
        x_.Xdotool({"search", "--onlyvisible", "--pid", QString::number(Pid()), "--name",
                    "^Vistra$"},
                   5000);
    for (const QString& id : found.split('\n', Qt::SkipEmptyParts)) {
      for (const XWindowInfo& w : x_.TopLevelWindows()) {
        if (w.id == id.toULong() && w.rect.width() == kClientWidth) {
          window_ = w.id;
          windowRect_ = w.rect;
          // QRect::bottom() is the last row inside, hence the + 1. The table fills the window's
          // lower end and what remains above is the menu bar: a window at y 100, 461 high, with a
          // table of 431 puts the origin at 561 - 431 = 130, so the bar is 30 high.
          tableOrigin_ = QPoint(w.rect.x(), w.rect.bottom() + 1 - kClientHeight);
          return;
        }
      }
    }
    QThread::msleep(100);
  }
  throw Failure("the game's window \"Vistra\" did not show within 30 s");
}

std::optional<int> GameDriver::WaitExit(int timeoutMs) {
  // waitForFinished returns false for a process that has already ended, so the state is asked
  // first; otherwise an early exit would look like a timeout.
  if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs)) {
    return std::nullopt;
  }
  // A crash or a killing signal has no exit code of its own and is reported as -1.
  if (process_.exitStatus() != QProcess::NormalExit) return -1;
  return process_.exitCode();
}

void GameDriver::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QString GameDriver::Output() {
  // Reading empties the process's buffer, so the bytes are gathered in output_. They are decoded
  // as a whole each time, since a read may end in the middle of a UTF-8 character.
  output_ += process_.readAll();
  return QString::fromUtf8(output_);
}

QProcessEnvironment GameDriver::StartedEnvironment() const {
  QProcessEnvironment env;
  QFile file(QStringLiteral("/proc/%1/environ").arg(Pid()));
  if (!file.open(QIODevice::ReadOnly)) return env;
  for (const QByteArray& entry : file.readAll().split('\0')) {
    const qsizetype equals = entry.indexOf('=');
    // Entries end with a NUL, so the split leaves an empty last piece, which this drops. Only the
    // first '=' divides: "A=b=c" is A with the value "b=c".
    if (equals > 0) {
      env.insert(QString::fromLocal8Bit(entry.left(equals)),
                 QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
  }
  return env;
}

QRect GameDriver::TableRect() const {
  return QRect(tableOrigin_, QSize(kClientWidth, kClientHeight));
}

QImage GameDriver::TableShot(const QString& label) {
  QElapsedTimer timer;
  timer.start();
  ++spent_.shots;
  QImage shot = x_.Grab(TableRect());
  spent_.shotMs += timer.elapsed();
  Check(shot.size() == QSize(kClientWidth, kClientHeight), "no screenshot of the table");
  if (!label.isEmpty()) Remember(label, shot);
  return shot;
}

QImage GameDriver::SettledTable(const QString& label, int timeoutMs) {
  return Settle(TableRect(), TableShot(), label, timeoutMs);
}

QImage GameDriver::Shot(const QRect& rect) {
  // Table pictures go through TableShot to be counted and timed; other rectangles leave those
  // figures alone.
  if (rect == TableRect()) return TableShot();
  return x_.Grab(rect);
}

// Running out of time is no failure: the latest picture is returned even if it still moves. With
// 50 ms between looks, changes seen at 50 and 100 and agreement at 150 add about 150 to settleMs
// and offer 100 as longestPaintMs.
QImage GameDriver::Settle(const QRect& rect, QImage last, const QString& label, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  qint64 lastChange = 0;
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    // It holds still once two looks this far apart agree.
    QThread::msleep(static_cast<unsigned long>(quietMs_));
    QImage next = Shot(rect);
    if (next == last) break;
    last = std::move(next);
    lastChange = timer.elapsed();
  }
  if (!label.isEmpty()) Remember(label, last);
  spent_.settleMs += timer.elapsed();
  spent_.longestPaintMs = std::max(spent_.longestPaintMs, lastChange);
  return last;
}

std::optional<QImage> GameDriver::WaitTableChange(const QImage& before, int timeoutMs,
                                                  const QString& label) {
  return WaitChange(TableRect(), before, timeoutMs, label);
}

std::optional<QImage> GameDriver::WaitChange(const QRect& rect, const QImage& before,
                                             int timeoutMs, const QString& label) {
  QElapsedTimer timer;
  timer.start();
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    QImage now = Shot(rect);
    if (now != before) {
      // Booked before settling, because Settle adds its own time to settleMs. timeoutMs limits
      // only the wait for the first difference, so the call can last longer by the settling.
      spent_.changeMs += timer.elapsed();
      return Settle(rect, std::move(now), label);
    }
    QThread::msleep(kPollMs);
  }
  spent_.changeMs += timer.elapsed();
  return std::nullopt;
}

void GameDriver::ClickTable(int x, int y) {
  QElapsedTimer timer;
  timer.start();
  // The origin is the one FindWindow recorded; x and y count from the table's top left corner.
  x_.Click(tableOrigin_.x() + x, tableOrigin_.y() + y);
  spent_.clickMs += timer.elapsed();
}

std::optional<XWindowInfo> GameDriver::FindDialog(const QString& name) const {
  for (const XWindowInfo& w : x_.TopLevelWindows()) {
    if (w.pid == Pid() && w.name == name && w.id != window_) return w;
  }
  return std::nullopt;
}

XWindowInfo GameDriver::WaitDialog(const QString& name, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    if (auto w = FindDialog(name)) {
      // Shown, and painted: its pixels no longer change.
      QImage last = x_.Grab(w->rect);
      // Gives up after 20 looks, about a second, so a dialog that keeps changing is still
      // returned.
      for (int i = 0; i < 20; ++i) {
        QThread::msleep(50);
        QImage next = x_.Grab(w->rect);
        if (next == last) break;
        last = std::move(next);
      }
      Remember(name, last);
      return *w;
    }
    Check(Running(), QStringLiteral("the game ended while waiting for \"%1\"").arg(name));
    QThread::msleep(50);
  }
  // Taken before the throw, so the kept screenshots show what was on screen in the dialog's place.
  Remember("screen", x_.Grab(QRect(0, 0, 1280, 1024)));
  throw Failure(QStringLiteral("the window \"%1\" did not show within %2 s")
                    .arg(name)
                    .arg(timeoutMs / 1000)
                    .toStdString());
}

void GameDriver::WaitDialogGone(const QString& name, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    if (!FindDialog(name)) return;
    QThread::msleep(50);
  }
  Remember("screen", x_.Grab(QRect(0, 0, 1280, 1024)));
  throw Failure(QStringLiteral("the window \"%1\" stayed open").arg(name).toStdString());
}

std::vector<XWindowInfo> GameDriver::OtherWindows() const {
  std::vector<XWindowInfo> others;
  for (const XWindowInfo& w : x_.TopLevelWindows()) {
    if (w.pid == Pid() && w.id != window_) others.push_back(w);
  }
  return others;
}

std::pair<XWindowInfo, QImage> GameDriver::OpenMenu(int barItem) {
  const QRect bar(windowRect_.x(), windowRect_.y(), windowRect_.width(), MenuBarHeight());
  // A window that has just closed over the bar may leave it unpainted for a moment.
  QImage barShot;
  std::vector<std::pair<int, int>> words;
  const QDeadlineTimer painted(kPatientMs);
  // Repeats until at least three words can be read; when time runs out, the check below judges
  // what there is. With gap 8 the letters of a word join while the words stay apart.
  do {
    if (!barShot.isNull()) QThread::msleep(50);
    barShot = x_.Grab(bar);
    words = DarkBands(barShot, /*rows=*/false, /*gap=*/8);
  } while (words.size() < 3 && !painted.hasExpired());
  Check(barItem < static_cast<int>(words.size()),
        QStringLiteral("the menu bar shows %1 entries, not %2").arg(words.size()).arg(barItem + 1));
  // Must be noted before the click: the popup is recognised only by an id that is not in this
  // list.
  std::vector<unsigned long> before;
  for (const XWindowInfo& w : OtherWindows()) before.push_back(w.id);
  const int wordX = (words[barItem].first + words[barItem].second) / 2;
  x_.Click(bar.x() + wordX, bar.y() + bar.height() / 2);
  // The popup: a new window of ours just below the bar.
  std::optional<XWindowInfo> popup;
  const QDeadlineTimer deadline(kPatientMs);
  while (!popup && !deadline.hasExpired()) {
    for (const XWindowInfo& w : OtherWindows()) {
      if (std::find(before.begin(), before.end(), w.id) == before.end()) popup = w;
    }
    if (!popup) QThread::msleep(30);
  }
  if (!popup) {
    Remember("menu bar", barShot);
    throw Failure("no menu opened under the menu bar");
  }
  QImage shot = x_.Grab(popup->rect);
  // At most 20 looks 40 ms apart, because the lines are located in this picture and a half-painted
  // one would give wrong positions.
  for (int i = 0; i < 20; ++i) {
    QThread::msleep(40);
    QImage next = x_.Grab(popup->rect);
    if (next == shot) break;
    shot = std::move(next);
  }
  Remember("menu", shot);
  return {*popup, shot};
}

QImage GameDriver::LookAtMenu(int barItem) {
  const auto [popup, shot] = OpenMenu(barItem);
  x_.Key("Escape");  // the open popup takes the key: the window stays as it is
  WaitMenuClosed(popup.id, "the menu did not close on Escape");
  return shot;
}

// Qt shows a menu again in the same window: until the last one has gone, a new one could not be
// told from it.
void GameDriver::WaitMenuClosed(unsigned long popup, const char* failure) const {
  const QDeadlineTimer deadline(kPatientMs);
  const auto open = [&] {
    const std::vector<XWindowInfo> others = OtherWindows();
    return std::any_of(others.begin(), others.end(),
                       [popup](const XWindowInfo& w) { return w.id == popup; });
  };
  while (open() && !deadline.hasExpired()) QThread::msleep(30);
  // Asks once more instead of trusting the deadline, so a popup that vanished during the last
  // sleep still passes.
  Check(!open(), failure);
}

void GameDriver::ChooseMenu(int barItem, int line) {
  const auto [popup, shot] = OpenMenu(barItem);
  // Gap 3 bridges up to two blank rows, which keeps the dot of an i with its letter. Anything dark
  // enough counts as a line, not just text.
  const auto lines = DarkBands(shot, /*rows=*/true, /*gap=*/3);
  // With five lines, -1 becomes 4, the last one; -6 becomes -1 and fails the check.
  const int index = line >= 0 ? line : static_cast<int>(lines.size()) + line;
  Check(index >= 0 && index < static_cast<int>(lines.size()),
        QStringLiteral("the menu shows %1 lines, not line %2").arg(lines.size()).arg(line));
  const int y = (lines[index].first + lines[index].second) / 2;
  const QImage band = shot.copy(0, lines[index].first, shot.width(),
                                lines[index].second - lines[index].first + 1);
  // Only the chosen line's rows are searched, and the click goes to the middle of its leftmost
  // word, so it lands on the item's own text whatever the popup's width.
  const auto columns = DarkBands(band, /*rows=*/false, /*gap=*/8);
  const int x = columns.empty() ? shot.width() / 3 : (columns[0].first + columns[0].second) / 2;
  x_.Click(popup.rect.x() + x, popup.rect.y() + y);
  WaitMenuClosed(popup.id, "the menu did not close when its item was chosen");
}

void GameDriver::Remember(const QString& label, const QImage& image) {
  // The number keeps rising when old pictures are dropped, so names like "0007-menu" stay unique
  // and sort in the order taken.
  shots_.emplace_back(QStringLiteral("%1-%2").arg(++shotCount_, 4, 10, QChar('0')).arg(label),
                      image);
  while (shots_.size() > kShotsKept) shots_.pop_front();
}

void GameDriver::KeepScreenshots(const QString& folder) {
  QDir().mkpath(folder);
  Remember("screen", x_.Grab(QRect(0, 0, 1280, 1024)));
  for (const auto& [label, image] : shots_) {
    QString name = label;
    // Labels may be window captions, so characters unfit for a file name become underscores:
    // "0012-Best scores" is saved as "0012-Best_scores.png".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    image.save(QStringLiteral("%1/%2.png").arg(folder, name));
  }
}

}  // namespace vistra::e2e
