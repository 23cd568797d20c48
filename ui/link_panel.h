// A panel that works as a link: its caption in the link colour, a hand cursor, the address as
// its tooltip, and a left click that reports itself.
#pragma once

#include <QLabel>
#include <QUrl>

namespace vistra {

class TLinkPanel : public QLabel {
  Q_OBJECT

 public:
  TLinkPanel(const QString& caption, const QUrl& target, QWidget* parent = nullptr);

  // The caption, which is also its accessible name.
  void SetCaption(const QString& caption);

 signals:
  void Clicked(const QUrl& target);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UseLinkColour();

  QUrl target_;
  bool pressed_ = false;
};

// The address as a player reads it: a mail link without its "mailto:".
QString ShownAddress(const QUrl& target);

}  // namespace vistra
