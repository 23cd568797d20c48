// What the three player dialogs share: their place on the desktop, their buttons that no key
// presses by default, and the warning that a table read or write failed.
#pragma once

#include <QMessageBox>
#include <QString>

#include <string>

class QPushButton;
class QWidget;

namespace vistra {

// The caption of every warning and question these dialogs ask.
QString WarningCaption();

// Puts a window's client area in the middle of the desktop it opens on.
void CentreOnDesktop(QWidget* window);
// A button that Enter never presses, not even while it has the focus (Space still does).
void MakePlainButton(QPushButton* button);
// A message box with the warning caption and these buttons, the first of them the default;
// returns the button that closed it (the escape button when it was closed otherwise).
QMessageBox::StandardButton AskWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButton first,
                                       QMessageBox::StandardButton second);
// Either of the keyboard's two Enter keys.
bool IsEnter(int key);
// The player table could not be read or written: says what failed, with the system's reason.
void ShowTableFailure(QWidget* parent, const QString& what, const std::string& reason);

}  // namespace vistra
