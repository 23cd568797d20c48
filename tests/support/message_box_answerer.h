// Answers the next message box that a modal call opens, from a polling timer, and records it.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace vistra {

class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++shown;
      title = box->windowTitle();
      text = box->text();
      buttons = box->standardButtons();
      if (QAbstractButton* button = box->button(answer)) {
        button->click();
      } else {
        ADD_FAILURE() << "the message box has no button " << answer;
        box->done(QMessageBox::Cancel);
      }
    });
    timer_.start();
  }

  int shown = 0;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;

 private:
  QTimer timer_;
};

}  // namespace vistra
