// TForm3, "About": the logo, the title and version, our credits and two links.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace vistra {

class TLinkPanel;

// Our own addresses, opened by the two link panels.
inline const QUrl kWebPageUrl{"https://vistra-game.example/"};
inline const QUrl kMailUrl{"mailto:author@vistra-game.example"};

// What opens a link; the system's default handler in the program, a recorder in tests.
using LinkOpener = std::function<void(const QUrl&)>;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  void SetLinkOpener(LinkOpener opener);

  // What the box draws: its title, its version and our credits.
  static QString Title();
  static QString Version();
  static QStringList Credits();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Retranslate();
  void Panel1Click();
  void Panel2Click();

  TLinkPanel* Panel1 = nullptr;
  TLinkPanel* Panel2 = nullptr;
  LinkOpener opener_;
};

}  // namespace vistra
