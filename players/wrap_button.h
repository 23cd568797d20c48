// A push button whose caption breaks between words when the button is too narrow for one line,
// as "Новый игрок" beside the player list must. Its text stays the caption as written.
#pragma once

#include <QPushButton>

namespace vistra {

class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  WrapButton(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vistra
