// The real program where it starts: without a display it says so in one line and ends with
// status 1, started directly or by its launcher; on a small screen at a large scale its window
// keeps its title bar and menu on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/e2e/x_session.h"
#include "ui/platform_start.h"

namespace vistra::e2e {
namespace {

// The application object these tests need (QProcess, QTemporaryDir) is the one the other tests
// of this program add.

// The game's environment without any way to a display.
QProcessEnvironment Displayless(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"}) {
    env.remove(name);
  }
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.insert("XDG_DATA_HOME", home + "/.local/share");
  env.insert("XDG_RUNTIME_DIR", home);
  env.insert("LC_ALL", "C.UTF-8");
  return env;
}

struct Finished {
  int status = -1;
  bool crashed = false;
  QStringList errorLines;
  QString output;
};

Finished RunToEnd(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& env, const QString& folder) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(folder);
  process.start();
  Finished run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished(5000);
    return run;
  }
  run.crashed = process.exitStatus() == QProcess::CrashExit;
  run.status = process.exitCode();
  run.errorLines =
      QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  run.output = QString::fromUtf8(process.readAllStandardOutput());
  return run;
}

// The desktop launcher as an install writes it, starting the game of this build.
QString Launcher(const QString& folder) {
  QFile source(VISTRA_LAUNCH_TEMPLATE);
  if (!source.open(QIODevice::ReadOnly)) return {};
  QString script = QString::fromUtf8(source.readAll());
  script.replace("@VISTRA_BINARY_SH@", "'" + QString(VISTRA_GAME).replace("'", "'\\''") + "'");
  const QString path = folder + "/vistra-launch";
  QFile launcher(path);
  if (!launcher.open(QIODevice::WriteOnly)) return {};
  launcher.write(script.toUtf8());
  launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

struct DisplaylessCase {
  const char* tag;
  bool launcher;  // started through the desktop launcher
  bool gone;      // DISPLAY names a display no server answers on
};

void PrintTo(const DisplaylessCase& c, std::ostream* out) { *out << c.tag; }

class WithoutADisplay : public ::testing::TestWithParam<DisplaylessCase> {};

TEST_P(WithoutADisplay, TheGameSaysSoInOneLineAndEndsWithStatusOne) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment env = Displayless(folder.path());
  QString display;
  if (GetParam().gone) {
    // A number a server of ours had a moment ago: nothing answers there now.
    XSession x;
    QString error;
    ASSERT_TRUE(x.Start(error)) << error.toStdString();
    display = x.DisplayName();
    x.Stop();
    env.insert("DISPLAY", display);
  }
  const QString program = GetParam().launcher ? Launcher(folder.path()) : VISTRA_GAME;
  const Finished run = RunToEnd(program, {}, env, folder.path());
  EXPECT_FALSE(run.crashed);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
  EXPECT_EQ(run.errorLines.front(), WindowSystemFailedText(display, {}));
  EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
  // Nothing of the table was touched: there was no window to play in.
  EXPECT_FALSE(QDir(folder.path()).exists("Table.Vistra"));
  EXPECT_FALSE(QDir(folder.path() + "/.local/share/vistra").exists("Table.Vistra"));
}

INSTANTIATE_TEST_SUITE_P(Starts, WithoutADisplay,
                         ::testing::Values(DisplaylessCase{"NoneSet", false, false},
                                           DisplaylessCase{"OneThatIsGone", false, true},
                                           DisplaylessCase{"NoneSetByTheLauncher", true, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(WithoutADisplay, TheLineNamesTheDisplayAsATerminalCanShowIt) {
  EXPECT_TRUE(WindowSystemFailedText({}, {}).contains("DISPLAY"));
  EXPECT_TRUE(WindowSystemFailedText(":7", {}).contains(":7"));
  EXPECT_TRUE(WindowSystemFailedText({}, "wayland-3").contains("wayland-3"));
  const QString hostile = WindowSystemFailedText(QString(":7") + QChar(0x1b) + "[2J", {});
  EXPECT_FALSE(hostile.contains(QChar(0x1b)));
  EXPECT_TRUE(hostile.contains(":7?[2J"));
}

struct PlaceCase {
  const char* tag;
  const char* scale;
  QPoint at;  // the window's top left on the 1280 x 1024 screen
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.tag; }

class WindowPlace : public ::testing::TestWithParam<PlaceCase> {};

// No window manager moves it: the place is the game's own.
TEST_P(WindowPlace, IsCentredWhenItFitsAndKeepsItsMenuOnTheScreenWhenNot) {
  XSession x;
  QString error;
  ASSERT_TRUE(x.Start(error)) << error.toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment env = x.Environment(folder.path());
  env.insert("QT_SCALE_FACTOR", GetParam().scale);
  QProcess game;
  game.setProgram(VISTRA_GAME);
  game.setProcessEnvironment(env);
  game.setWorkingDirectory(folder.path());
  game.start();
  ASSERT_TRUE(game.waitForStarted(60000));
  std::optional<XWindowInfo> window;
  QElapsedTimer waited;
  waited.start();
  while (!window && waited.elapsed() < 60000 && game.state() == QProcess::Running) {
    for (const XWindowInfo& w : x.TopLevelWindows()) {
      if (w.pid == game.processId() && w.name == "Vistra" && w.viewable) window = w;
    }
    if (!window) QThread::msleep(50);
  }
  game.terminate();
  if (!game.waitForFinished(10000)) game.kill();
  game.waitForFinished(5000);
  x.Stop();
  ASSERT_TRUE(window.has_value()) << "no window showed";
  EXPECT_EQ(window->rect.topLeft(), GetParam().at)
      << window->rect.x() << "," << window->rect.y() << " " << window->rect.width() << "x"
      << window->rect.height();
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowPlace,
                         ::testing::Values(PlaceCase{"One", "1", {284, 287}},
                                           PlaceCase{"Three", "3", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace vistra::e2e
