// Watches a widget for its first paint: how a helper knows that what it shows is on the screen.
#pragma once

#include <QEvent>
#include <QObject>

namespace vistra::bench {

class FirstPaint : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace vistra::bench
