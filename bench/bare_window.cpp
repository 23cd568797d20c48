// The yardstick of the window benchmarks: a bare Qt window of the same build, a 711 x 431 widget
// under a menu bar, painted in one colour. It does what any Qt program must before its first
// frame, and nothing of the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Felt : public QWidget {
 public:
  Felt() { setFixedSize(711, 431); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1d, 0x4f, 0x4b)); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.menuBar()->setNativeMenuBar(false);
  for (const char* title : {"Menu", "Option", "Help"}) window.menuBar()->addMenu(title);
  window.setCentralWidget(new Felt);
  window.show();
  return app.exec();
}
