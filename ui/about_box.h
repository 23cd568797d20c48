// TForm3, "About": the logo, the title and version, our credits and two links.
#pragma once

#include <QDialog>

namespace vistra {

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;
};

}  // namespace vistra
