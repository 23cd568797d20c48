#include "ui/platform_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/start_up.h"

namespace vistra {
namespace {

class StartWords {
  Q_DECLARE_TR_FUNCTIONS(StartWords)

 public:
  //: The one line on the terminal when the game starts without a display.
  static QString NoDisplay() {
    return tr(
        "vistra: окно игры открыть негде: дисплей не задан (переменные DISPLAY и "
        "WAYLAND_DISPLAY пусты). Запустите игру в графическом сеансе.");
  }
  //: The one line on the terminal when the display the game is given does not answer: %1 it.
  static QString DisplayGone(const QString& display) {
    return tr("vistra: окно игры открыть негде: нет связи с дисплеем %1. Запустите игру в "
              "графическом сеансе.")
        .arg(display);
  }
};

struct Kept {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<Kept>* kept = nullptr;

// A name from the environment, as a terminal can show it.
QString Printable(QString text) {
  for (QChar& c : text) {
    if (!c.isPrint()) c = QLatin1Char('?');
  }
  return text;
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt's platform plugins fail with a fatal message, after which it aborts.
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    const QString line = WindowSystemFailedText(qEnvironmentVariable("DISPLAY"),
                                                qEnvironmentVariable("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kStartUpFailedStatus);
  }
  if (type == QtFatalMsg) {
    if (previous != nullptr) previous(type, context, text);
    return;
  }
  kept->push_back({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

}  // namespace

QString WindowSystemFailedText(const QString& display, const QString& waylandDisplay) {
  if (display.isEmpty() && waylandDisplay.isEmpty()) return StartWords::NoDisplay();
  return StartWords::DisplayGone(Printable(display.isEmpty() ? waylandDisplay : display));
}

PlatformStartGuard::PlatformStartGuard() {
  kept = new std::vector<Kept>;
  previous = qInstallMessageHandler(HoldBack);
}

PlatformStartGuard::~PlatformStartGuard() { Started(); }

void PlatformStartGuard::Started() {
  if (kept == nullptr) return;
  qInstallMessageHandler(previous);
  std::vector<Kept>* messages = kept;
  kept = nullptr;
  for (const Kept& message : *messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previous != nullptr) {
      previous(message.type, context, message.text);
    } else {
      qt_message_output(message.type, context, message.text);
    }
  }
  delete messages;
}

}  // namespace vistra
