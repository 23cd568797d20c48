#include "ui/help_viewer.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>

#include "ui/help_window.h"

namespace vistra {

namespace {

QPointer<THelpWindow>& TheWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

// Beside the window that asked, on the side with room, and never off the screen.
void PlaceBeside(QWidget* help, const QWidget* anchor) {
  const QScreen* screen = anchor ? anchor->screen() : help->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize size = help->frameGeometry().size();
  QPoint at = area.topLeft();
  if (anchor != nullptr) {
    const QRect a = anchor->frameGeometry();
    if (a.right() + 1 + size.width() <= area.right() + 1) {
      at = QPoint(a.right() + 1, a.top());
    } else if (a.left() - size.width() >= area.left()) {
      at = QPoint(a.left() - size.width(), a.top());
    } else {
      at = a.topLeft() + QPoint(40, 40);
    }
  }
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  help->move(at);
}

}  // namespace

THelpWindow* CurrentHelpWindow() { return TheWindow().data(); }

// The help window is a window of its own that belongs to the window that asked for it: an
// application-modal dialog blocks every window except its own, so help over a dialog must be
// one of the dialog's. It moves to each new asker, keeping its size.
void ShowHelp(int context, QWidget* over) {
  if (over == nullptr) over = QApplication::activeModalWidget();
  if (over == nullptr) over = QApplication::activeWindow();
  QWidget* anchor = over ? over->window() : nullptr;

  QPointer<THelpWindow>& window = TheWindow();
  if (window && window == anchor) anchor = window->parentWidget();
  bool place = false;
  if (!window) {
    window = new THelpWindow(LoadedHelp(), anchor);
    place = true;
  } else if (window->parentWidget() != anchor) {
    const QSize size = window->size();
    window->setParent(anchor, window->windowFlags());
    window->resize(size);
    place = true;
  }
  if (anchor == nullptr) {
    // A window of no one's would outlive the application object.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater,
                     Qt::UniqueConnection);
  }
  if (!window->isVisible()) place = true;

  window->ShowTopic(context);
  if (place) PlaceBeside(window, anchor);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vistra
