// Waits that hold on a machine kept busy. A window test that waits for something that must
// happen (a window shown, a paint, a box answered) gives a starved process this long: the wait
// ends as soon as the thing happens, so only a failing test ever takes it.
#pragma once

#include <QTest>
#include <QWindow>

namespace vistra::patient {

inline constexpr int kPatientMs = 60000;

template <class Done>
bool WaitUntil(Done done) {
  return QTest::qWaitFor(done, kPatientMs);
}

inline bool WaitExposed(QWidget* widget) {
  return QTest::qWaitForWindowExposed(widget, kPatientMs);
}
inline bool WaitActive(QWidget* widget) { return QTest::qWaitForWindowActive(widget, kPatientMs); }

}  // namespace vistra::patient
