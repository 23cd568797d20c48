#include "players/dialog_support.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <utility>

namespace vistra {
namespace {

class DialogWords {
  Q_DECLARE_TR_FUNCTIONS(DialogWords)

 public:
  //: The caption of every warning and question of the game.
  static QString Warning() { return tr("Предупреждение"); }
  static QString ReadFailed() { return tr("Не удалось прочитать таблицу игроков"); }
  //: A failure with the table file: %1 what failed, %2 the reason.
  static QString Failure(const QString& what, const QString& reason) {
    return tr("%1:\n%2").arg(what, reason);
  }
};

// The window's frame in the middle of the desktop it opens on, or where it keeps its title bar
// and menu on the desktop when it does not fit.
void CentreOnDesktop(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window->move(PlaceOnDesktop(window->frameGeometry(), screen->availableGeometry()));
}

class WindowPlacer : public QObject {
 public:
  WindowPlacer(QWidget* window, std::optional<QPoint> at)
      : QObject(window), window_(window), at_(at) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A spontaneous Show comes from the window system, as when a minimised window is restored;
    // skipping it leaves the window where the user put it.
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
      if (at_) {
        window_->move(*at_);
      } else {
        CentreOnDesktop(window_);
      }
    }
    return false;
  }

 private:
  QWidget* window_;
  std::optional<QPoint> at_;
};

// Watches the keys that reach the dialog itself.
class FixedDialogKeys : public QObject {
 public:
  FixedDialogKeys(QDialog* dialog, FixedDialogRules rules)
      : QObject(dialog), dialog_(dialog), rules_(std::move(rules)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A focused child gets a key first; it reaches the dialog, and this filter, only when the
    // child ignores it.
    if (watched != dialog_ || event->type() != QEvent::KeyPress) return false;
    return TakesKey(*static_cast<QKeyEvent*>(event));
  }

 private:
  // True stops the key here, before QDialog can press its default button on Enter or close on
  // Escape; false lets QDialog act as usual.
  bool TakesKey(const QKeyEvent& key) const {
    if (key.modifiers() == Qt::NoModifier && key.key() == Qt::Key_F1 && rules_.help) {
      rules_.help();
      return true;
    }
    if (IsEnter(key.key())) return rules_.enter == DialogKey::Nothing;
    if (key.key() == Qt::Key_Escape || key.matches(QKeySequence::Cancel)) {
      return rules_.escape == DialogKey::Nothing;
    }
    return false;
  }

  QDialog* dialog_;
  FixedDialogRules rules_;
};

}  // namespace

// Call it once the buttons exist, since only those present are stripped of Enter, and before
// showing the dialog, since setWindowFlags hides a visible window.
void MakeFixedDialog(QDialog* dialog, FixedDialogRules rules) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (rules.closeBox) flags |= Qt::WindowCloseButtonHint;
  dialog->setWindowFlags(flags);
  dialog->setFixedSize(rules.client);
  if (rules.opensAt) dialog->move(*rules.opensAt);
  PlaceAtShowing(dialog, rules.opensAt);
  if (rules.enter == DialogKey::Nothing) {
    // Not even a button that has the focus takes Enter then (Space still presses it).
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      // Both flags have to go: in a QDialog a push button is auto-default from the start, and
      // would become the default again on getting the focus.
      button->setAutoDefault(false);
      button->setDefault(false);
    }
  }
  // The rules are moved away here, so nothing after this line may read them.
  dialog->installEventFilter(new FixedDialogKeys(dialog, std::move(rules)));
}

QPoint PlaceOnDesktop(const QRect& frame, const QRect& available) {
  QRect placed = frame;
  placed.moveCenter(available.center());
  // Centred, a frame larger than the desktop would begin above and left of it, its title bar
  // and menu out of reach: in that direction it starts where the desktop does.
  if (frame.width() > available.width()) placed.moveLeft(available.left());
  if (frame.height() > available.height()) placed.moveTop(available.top());
  return placed.topLeft();
}

void PlaceAtShowing(QWidget* window, std::optional<QPoint> at) {
  window->installEventFilter(new WindowPlacer(window, at));
}

QString WarningCaption() { return DialogWords::Warning(); }

QString ReadFailedText() { return DialogWords::ReadFailed(); }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QMessageBox::StandardButton AskWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButton first,
                                       QMessageBox::StandardButton second) {
  QMessageBox box(QMessageBox::Warning, WarningCaption(), text, first | second, parent);
  box.setDefaultButton(first);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // NoButton means the box closed without a button being chosen, so callers must be ready for an
  // answer that is neither first nor second.
  return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

void ShowTableFailure(QWidget* parent, const QString& what, const QString& reason) {
  const QString text = DialogWords::Failure(what, reason);
  QMessageBox box(QMessageBox::Warning, WarningCaption(), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace vistra
