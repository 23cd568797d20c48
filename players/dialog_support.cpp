#include "players/dialog_support.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace vistra {

QString WarningCaption() { return QString::fromUtf8("Предупреждение"); }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void CentreOnDesktop(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect place = window->geometry();
  place.moveCenter(screen->availableGeometry().center());
  window->move(place.topLeft());
}

void MakePlainButton(QPushButton* button) {
  button->setAutoDefault(false);
  button->setDefault(false);
}

QMessageBox::StandardButton AskWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButton first,
                                       QMessageBox::StandardButton second) {
  QMessageBox box(QMessageBox::Warning, WarningCaption(), text, first | second, parent);
  box.setDefaultButton(first);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

void ShowTableFailure(QWidget* parent, const QString& what, const std::string& reason) {
  const QString text = what + QString::fromUtf8(":\n") + QString::fromStdString(reason);
  QMessageBox box(QMessageBox::Warning, WarningCaption(), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace vistra
