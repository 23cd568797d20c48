/*
 * Shows a caption as an underlined link and emits the target on a completed left click, leaving
 * the opening of it to whoever is connected.
 */
#include "ui/link_panel.h"

#include <QEvent>
#include <QMouseEvent>

namespace vistra {

// A mail link gives its path alone, so a query such as ?subject=x is left out too.
QString ShownAddress(const QUrl& target) {
  if (target.scheme() == "mailto") return target.path();
  return target.toString();
}

TLinkPanel::TLinkPanel(const QString& caption, const QUrl& target, QWidget* parent)
    : QLabel(caption, parent), target_(target) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  setToolTip(ShownAddress(target));
  setAccessibleName(caption);
  setAccessibleDescription(ShownAddress(target));
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  UseLinkColour();
}

void TLinkPanel::SetCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption);
}

void TLinkPanel::UseLinkColour() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, p.color(QPalette::Link));
  setPalette(p);
}

void TLinkPanel::changeEvent(QEvent* event) {
  // A new system palette brings a new link colour.
  if (event->type() == QEvent::PaletteChange &&
      palette().color(QPalette::WindowText) != palette().color(QPalette::Link)) {
    // Setting the palette raises PaletteChange again; by then the two colours match, so the test
    // above ends the recursion.
    UseLinkColour();
  }
  QLabel::changeEvent(event);
}

void TLinkPanel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag and so cancels the click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a press and a release on the panel, like a button's.
void TLinkPanel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the signal, so a slot running a nested event loop finds no press pending.
  pressed_ = false;
  event->accept();
  if (click) emit Clicked(target_);
}

}  // namespace vistra
