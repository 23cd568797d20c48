// Whether every caption of a dialog fits the control it stands on at the control's fixed size:
// a label's text inside it, a check box's box and text, a push button's text with room at its
// sides (a wrapping button's every word), and every control inside its parent. What does not fit
// is said with where it is.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vistra::testing {

inline void CaptionsThatDoNotFit(const QWidget* w, QStringList& misfits) {
  const QString at = QString::fromLatin1(w->metaObject()->className()) + " '" + w->objectName() +
                     "'";
  const QFontMetrics metrics(w->font());
  auto misfit = [&](const QString& text, int needed, int has) {
    misfits << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(at, text).arg(needed).arg(has);
  };
  if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->wordWrap()) {
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
      const int needed = metrics.horizontalAdvance(line);
      if (needed > label->contentsRect().width()) misfit(line, needed, label->contentsRect().width());
    }
  } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
    if (box->sizeHint().width() > box->width()) misfit(box->text(), box->sizeHint().width(), box->width());
  } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
    // A button breaks its caption between words when it must; each word still needs its room.
    const QStringList words =
        button->inherits("vistra::WrapButton") ? button->text().split(QLatin1Char(' ')) : QStringList{button->text()};
    for (const QString& word : words) {
      const int needed = metrics.horizontalAdvance(word) + 8;
      if (needed > button->width()) misfit(word, needed, button->width());
    }
  }
  if (!w->isWindow() && w->parentWidget() != nullptr &&
      !w->parentWidget()->rect().contains(w->geometry())) {
    misfit(QStringLiteral("(its place)"), 0, 0);
  }
  for (const QObject* child : w->children()) {
    if (const auto* widget = qobject_cast<const QWidget*>(child);
        widget != nullptr && !widget->isWindow() && !widget->isHidden()) {
      CaptionsThatDoNotFit(widget, misfits);
    }
  }
}

inline QStringList CaptionsThatDoNotFit(const QWidget* dialog) {
  QStringList misfits;
  CaptionsThatDoNotFit(dialog, misfits);
  return misfits;
}

}  // namespace vistra::testing
