#include "ui/about_box.h"

namespace vistra {

// Scaffolding: the box's painting and links come with the dialogs' own change.
TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setWindowTitle("About");
}

TForm3::~TForm3() = default;

}  // namespace vistra
