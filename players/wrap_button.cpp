/*
 * Draws the button in two passes: the style paints the bare bevel, then the caption is
 * word-wrapped inside the rectangle the style reserves for contents. One option, filled once from
 * the button's current state, supplies the frame, the text colour and both rectangles.
 */
#include "players/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vistra {

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent* event) {
  (void)event;
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::ButtonText));
  // TextShowMnemonic turns an ampersand in the caption into an underlined letter instead of
  // printing it.
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace vistra
