// What the game's dialogs share: a fixed size and place on the desktop, the rules of Enter and
// Escape each of them declares, and the warnings of the three player dialogs.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QDialog;
class QPushButton;
class QWidget;

namespace vistra {

// What Enter or Escape does once it reaches the dialog itself, i.e. no control took it.
enum class DialogKey {
  Nothing,  // the key does nothing: Enter presses no button, Escape does not close
  Dialog,   // the dialog's own handling (Escape closes it as a cancel)
};

struct FixedDialogRules {
  QSize client;                   // the client area, which the player cannot resize
  bool closeBox = true;           // the title bar's only button; false leaves it none
  std::optional<QPoint> opensAt;  // the frame's place on the screen; centred on the desktop if none
  DialogKey enter = DialogKey::Nothing;
  DialogKey escape = DialogKey::Nothing;
  std::function<void()> help;  // F1 anywhere in the dialog, when it has a help topic
};

// Gives the dialog its frame, size and keys; it opens at its place at every showing. Call it
// once its buttons exist: with Enter doing nothing, none of them is a default button.
void MakeFixedDialog(QDialog* dialog, FixedDialogRules rules);

// Where a window's frame goes on a desktop of this available area: centred when it fits, and in
// a direction where it does not, at the desktop's edge, so that its title bar and menu show.
QPoint PlaceOnDesktop(const QRect& frame, const QRect& available);

// Puts the window at its place each time it is shown (not when it comes back from being
// minimised), once its frame is known: at the screen point, or centred on the desktop.
void PlaceAtShowing(QWidget* window, std::optional<QPoint> at = std::nullopt);

// The caption of every warning and question the player dialogs ask.
QString WarningCaption();
// What failed when the player list could not be read.
QString ReadFailedText();
// A message box with the warning caption and these buttons, the first of them the default;
// returns the button that closed it (the escape button when it was closed otherwise).
QMessageBox::StandardButton AskWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButton first,
                                       QMessageBox::StandardButton second);
// Either of the keyboard's two Enter keys.
bool IsEnter(int key);
// The player table could not be read or written: says what failed, with the system's reason.
void ShowTableFailure(QWidget* parent, const QString& what, const QString& reason);

}  // namespace vistra
