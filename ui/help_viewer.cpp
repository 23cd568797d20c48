#include "ui/help_viewer.h"

#include <QApplication>
#include <QDialog>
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

// Beside the window that asked, on the side with room, and never off the screen. Beside a
// dialog, where neither side has room for it as it is, it is narrowed (down to its smallest) to
// the wider side, or put above or below, so that it covers none of the dialog, whose buttons
// stay in reach; only a dialog too large for any of that is overlapped (as the main window is).
void PlaceBeside(QWidget* help, const QWidget* anchor) {
  const QScreen* screen = anchor ? anchor->screen() : help->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The frame's share: what the window manager adds around the window's own size. Before it is
  // first shown the help has none yet; the asker's frame tells what it will be.
  QSize frame = help->frameGeometry().size() - help->size();
  if (anchor != nullptr) frame = frame.expandedTo(anchor->frameGeometry().size() - anchor->size());
  QSize size = help->size() + frame;
  QPoint at = area.topLeft();
  if (anchor != nullptr) {
    const QRect a = anchor->frameGeometry();
    const int right = area.right() - a.right();
    const int left = a.left() - area.left();
    const int below = area.bottom() - a.bottom();
    const int above = a.top() - area.top();
    const bool keepClear = qobject_cast<const QDialog*>(anchor) != nullptr;
    const QSize least = help->minimumSize() + frame;
    if (keepClear && size.width() > std::max(right, left)) {
      if (least.width() <= std::max(right, left)) {
        size.setWidth(std::max(right, left));
      } else if (size.height() > std::max(below, above) &&
                 least.height() <= std::max(below, above)) {
        size.setHeight(std::max(below, above));
      }
      help->resize(size - frame);
    }
    if (size.width() <= right) {
      at = QPoint(a.right() + 1, a.top());
    } else if (size.width() <= left) {
      at = QPoint(a.left() - size.width(), a.top());
    } else if (keepClear && size.height() <= below) {
      at = QPoint(a.left(), a.bottom() + 1);
    } else if (keepClear && size.height() <= above) {
      at = QPoint(a.left(), a.top() - size.height());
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
