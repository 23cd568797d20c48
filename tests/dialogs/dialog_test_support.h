// Helpers of the dialog tests: the three player dialogs over a fresh table in a private folder,
// typing any character into a box, and a script that answers modal dialogs one after another.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "players/core/cp1251.h"
#include "players/core/player_table.h"
#include "players/name_score_grid.h"
#include "players/new_player_dialog.h"
#include "players/password_check_dialog.h"
#include "players/selection_dialog.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/patient_waits.h"

namespace vistra::test {

template <class W>
W* Child(QWidget* parent, const char* name) {
  W* found = parent->findChild<W*>(QString::fromUtf8(name));
  EXPECT_NE(found, nullptr) << "no child " << name;
  return found;
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// System calls for a table's TableIo that fail as a broken disk (reads) or a full one (writes).
inline ssize_t FailingRead(int, void*, size_t, off_t) {
  errno = EIO;
  return -1;
}

inline ssize_t FailingWrite(int, const void*, size_t, off_t) {
  errno = ENOSPC;
  return -1;
}

// Types text into a widget one character (code point) at a time, as a keyboard would.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const char32_t ch : text.toUcs4()) {
    const QString one = QString::fromUcs4(&ch, 1);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

inline void Press(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

// Steps run in turn, each once the active modal widget is the one it waits for; a step arms the
// next before it acts, so an action that opens a nested modal loop is answered from inside it.
class ModalScript {
 public:
  using Find = std::function<QWidget*(QWidget*)>;

  template <class W>
  ModalScript& On(std::function<void(W*)> act) {
    steps_->push_back(Step{[](QWidget* w) -> QWidget* { return qobject_cast<W*>(w); },
                           [act](QWidget* w) { act(qobject_cast<W*>(w)); }});
    return *this;
  }
  // Answers the next message box, after checking its caption and text.
  ModalScript& Answer(const QString& text, QMessageBox::StandardButton button) {
    return On<QMessageBox>([text, button](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), U("Предупреждение"));
      EXPECT_EQ(box->text(), text);
      AnswerMessageBox(box, button);
    });
  }
  void Start() { Arm(steps_); }
  bool Done() const { return steps_->empty(); }
  std::size_t Left() const { return steps_->size(); }

 private:
  struct Step {
    Find find;
    std::function<void(QWidget*)> act;
  };
  using Steps = std::shared_ptr<std::deque<Step>>;

  // Polls for the next step's dialog; one that has not come up in a patient while fails the
  // test.
  static void Arm(Steps steps) {
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    Poll(std::move(steps), std::move(waited));
  }
  static void Poll(Steps steps, std::shared_ptr<QElapsedTimer> waited) {
    if (steps->empty()) return;
    QTimer::singleShot(5, [steps, waited] {
      QWidget* modal = QApplication::activeModalWidget();
      QWidget* target = modal ? steps->front().find(modal) : nullptr;
      if (!target) {
        if (waited->elapsed() < vistra::patient::kPatientMs) {
          Poll(steps, waited);
          return;
        }
        ADD_FAILURE() << "a scripted dialog never came up (" << steps->size() << " steps left)";
        steps->clear();
        // Unwind whatever is open so the test ends instead of waiting for ever.
        if (modal) modal->close();
        return;
      }
      Step step = std::move(steps->front());
      steps->pop_front();
      Arm(steps);
      step.act(target);
    });
  }

  Steps steps_ = std::make_shared<std::deque<Step>>();
};

// Fails the test and closes every modal window once a test has run too long, so a dialog that
// nobody answers ends the test instead of hanging it.
class ModalWatchdog {
 public:
  explicit ModalWatchdog(int seconds) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this, left = seconds * 20]() mutable {
      if (--left > 0) return;
      if (!fired_) ADD_FAILURE() << "a modal dialog was left open; closing it";
      fired_ = true;
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
  bool fired_ = false;
};

// The three dialogs over a new table in a folder of their own.
class PlayerDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    watchdog_ = std::make_unique<ModalWatchdog>(120);
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    form = std::make_unique<TForm2>(table);
    newPlayer = std::make_unique<TNewPlayerForm>(table);
    passCheck = std::make_unique<TPassCheck>(table);
    form->AttachDialogs(newPlayer.get(), passCheck.get());
    ASSERT_TRUE(form->OpenResult().usable());
  }
  void TearDown() override {
    passCheck.reset();
    newPlayer.reset();
    form.reset();
    ClosePlayerTable(table);
    QDir::setCurrent(previous_);
    watchdog_.reset();
  }

  // Shows the selection dialog and runs the script against it and what it opens.
  void RunSelection(ModalScript& script) {
    script.Start();
    state = form->ChoosePlayers(state);
    EXPECT_TRUE(script.Done()) << script.Left() << " scripted steps did not run";
  }

  std::vector<PlayerListing> Listing() const {
    std::vector<PlayerListing> players;
    EXPECT_TRUE(ReadPlayerListing(table, players).ok);
    return players;
  }
  void AddPlayer(const char* utf8Name, const char* utf8Password) {
    const std::string name = *Utf8ToCp1251(utf8Name);
    const std::string password = *Utf8ToCp1251(utf8Password);
    PasswordBytes bytes{};
    for (std::size_t i = 0; i < password.size() && i < 4; ++i) {
      bytes[i] = static_cast<std::uint8_t>(password[i]);
    }
    ASSERT_TRUE(AppendPlayerRecord(table, name, bytes).ok);
  }

  TableFile table;
  PlayerChoice state;  // the shared values, as the last showing handed them back
  std::unique_ptr<TForm2> form;
  std::unique_ptr<TNewPlayerForm> newPlayer;
  std::unique_ptr<TPassCheck> passCheck;

 private:
  std::unique_ptr<ModalWatchdog> watchdog_;
  QTemporaryDir folder_;
  QString previous_;
};

}  // namespace vistra::test
