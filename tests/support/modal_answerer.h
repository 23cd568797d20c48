// Answering the modal windows that a call under test opens: one message box by its button, or
// every modal window that comes up while an answerer lives.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>

#include "tests/support/patient_waits.h"

namespace vistra {

// Presses the box's button; a box without that button fails the test and is closed as cancelled.
inline void AnswerMessageBox(QMessageBox* box, QMessageBox::StandardButton button) {
  if (QAbstractButton* b = box->button(button)) {
    b->click();
    return;
  }
  ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has no button "
                << button;
  box->done(QMessageBox::Cancel);
}

// From a polling timer, answers modal windows as soon as they are the active one, and keeps what
// each message box said. With an answer, message boxes get it and other dialogs are left to the
// test; with none (NoButton), every modal window is closed as cancelled.
class ModalAnswerer {
 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
  };

  explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::NoButton) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box) boxes.push_back({box->windowTitle(), box->text(), box->standardButtons()});
      if (answer == QMessageBox::NoButton) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      } else if (box) {
        AnswerMessageBox(box, answer);
      }
    });
    timer_.start();
  }

  // Waits until count message boxes have been answered and no modal window is open, then a
  // moment more, in which one more box would show; whether count came.
  bool Answered(std::size_t count) {
    const bool came = vistra::patient::WaitUntil(
        [&] { return boxes.size() >= count && QApplication::activeModalWidget() == nullptr; });
    QTest::qWait(100);
    return came;
  }

  std::vector<Box> boxes;

 private:
  QTimer timer_;
};

}  // namespace vistra
