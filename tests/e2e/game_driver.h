// One running copy of the game under the test's X server: started in a folder of its own, its
// window found, its table area photographed and clicked, its dialogs looked up by caption, and
// stopped by its pid whatever happens.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include "tests/e2e/x_session.h"

namespace vistra::e2e {

// How long the test waits for something that must happen (a window, a change of the table, the
// end of the game): room for a machine kept busy, where the game may be starved for seconds. A
// wait ends as soon as the thing happens, so only a failing run takes it.
inline constexpr int kPatientMs = 60000;

// A failed check: the scenario stops, keeps its last screenshots and says why.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
inline void Check(bool ok, const QString& what) {
  if (!ok) throw Failure(what.toStdString());
}

// The test's log: seconds since the start, then the line.
void Log(const QString& line);

class GameDriver {
 public:
  GameDriver(XSession& x, QString binary, QString folder, QString home);
  ~GameDriver();

  // Starts the game with these arguments; false with the reason when it does not start at all.
  bool Start(QString& error, const QStringList& arguments = {});
  // Finds the main window "Vistra" of this copy and the table area below its menu bar.
  void FindWindow();
  qint64 Pid() const { return process_.processId(); }
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // Waits for the program to end: its exit status, or nullopt when it did not end in time.
  std::optional<int> WaitExit(int timeoutMs);
  void Stop();  // by its pid: terminate, then kill
  QString Output();  // what it wrote to stdout and stderr so far
  // The environment the running program was started with, as the system keeps it.
  QProcessEnvironment StartedEnvironment() const;

  unsigned long Window() const { return window_; }
  QRect WindowRect() const { return windowRect_; }
  QPoint TableOrigin() const { return tableOrigin_; }
  int MenuBarHeight() const { return tableOrigin_.y() - windowRect_.y(); }
  QRect TableRect() const;  // root coordinates

  // The table area now (711 x 431), kept among the last screenshots.
  QImage TableShot(const QString& label = {});
  // The table once it has held still for a moment (at most timeoutMs).
  QImage SettledTable(const QString& label = {}, int timeoutMs = 3000);
  // The first table that differs from before, settled; nullopt after timeoutMs.
  std::optional<QImage> WaitTableChange(const QImage& before, int timeoutMs,
                                        const QString& label = {});
  // The same for any part of the screen (root coordinates).
  std::optional<QImage> WaitChange(const QRect& rect, const QImage& before, int timeoutMs,
                                   const QString& label = {});
  void ClickTable(int x, int y);

  // A mapped top-level window of this copy whose caption is name.
  std::optional<XWindowInfo> FindDialog(const QString& name) const;
  XWindowInfo WaitDialog(const QString& name, int timeoutMs = kPatientMs);
  void WaitDialogGone(const QString& name, int timeoutMs = kPatientMs);
  // Every mapped window of this copy but the main one.
  std::vector<XWindowInfo> OtherWindows() const;

  // Clicks the menu bar's entry whose word is the index-th from the left, then the popup's
  // index-th line, counted from its top (a negative index counts from the bottom).
  void ChooseMenu(int barItem, int line);
  // The popup of the bar's index-th entry as it shows, closed again with Escape.
  QImage LookAtMenu(int barItem);
  // Waits until the popup window has gone; fails with `failure` when it stays.
  void WaitMenuClosed(unsigned long popup, const char* failure) const;

  // How long the screen must stay unchanged to count as still: a moving table paints a frame
  // every screen refresh, and a busy machine may leave a gap of more than one between them.
  static constexpr int kMovingQuietMs = 50;
  static constexpr int kStillQuietMs = 25;  // a table without motion paints its answer at once
  void SetQuietMs(int ms) { quietMs_ = ms; }

  // Writes the last screenshots (and a shot of the whole screen) to folder.
  void KeepScreenshots(const QString& folder);
  void Remember(const QString& label, const QImage& image);

  // Where the time of play went: the clicks, the waits for a change, the waits for the table
  // to hold still, and how many pictures of the table were taken.
  struct Timings {
    qint64 clickMs = 0;
    qint64 changeMs = 0;
    qint64 settleMs = 0;
    int shots = 0;
    qint64 shotMs = 0;  // of the time above, taking the pictures
    qint64 longestPaintMs = 0;  // the longest a table kept changing, to the nearest look
  };
  // The timings since the last call, which starts them again from zero.
  Timings TakeSpent() { return std::exchange(spent_, Timings{}); }

 private:
  QImage Shot(const QRect& rect);  // of the table, counted, or of anything else
  // Opens the bar's index-th entry: the popup and its picture once it is painted.
  std::pair<XWindowInfo, QImage> OpenMenu(int barItem);
  // The screen's rect from `last` on, once it has held still.
  QImage Settle(const QRect& rect, QImage last, const QString& label, int timeoutMs = 3000);

  XSession& x_;
  QString binary_;
  QString folder_;
  QString home_;
  QProcess process_;
  QByteArray output_;
  unsigned long window_ = 0;
  QRect windowRect_;
  QPoint tableOrigin_;
  std::deque<std::pair<QString, QImage>> shots_;
  int shotCount_ = 0;
  Timings spent_;
  int quietMs_ = kMovingQuietMs;  // every copy starts with its motion on
};

// Text lines of a picture (a popup menu, a menu bar): the bands of rows (or columns) in which
// some pixel is darker than the ground. Pairs of first and last row.
std::vector<std::pair<int, int>> DarkBands(const QImage& image, bool rows, int gap = 1);

}  // namespace vistra::e2e
