#include "ui/about_box.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/patient_waits.h"
#include "ui/link_panel.h"
#include "ui/readable_palette.h"

namespace vistra {
namespace {

void Open(TForm3& box) {
  box.show();
  box.activateWindow();
  ASSERT_TRUE(vistra::patient::WaitActive(&box));
}

TEST(AboutBoxTest, WindowAndPanels) {
  TForm3 box;
  Open(box);
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.size(), QSize(482, 163));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  struct PanelCase {
    const char* name;
    const char* caption;
    QRect geometry;
    const char* address;
  };
  for (const PanelCase& k :
       {PanelCase{
            "Panel1", "News on web page", {224, 144, 105, 17}, "https://vistra-game.example/"},
        PanelCase{"Panel2", "Mail to me", {352, 144, 105, 17}, "author@vistra-game.example"}}) {
    auto* panel = box.findChild<TLinkPanel*>(k.name);
    ASSERT_NE(panel, nullptr) << k.name;
    EXPECT_EQ(panel->text(), k.caption);
    EXPECT_EQ(panel->accessibleName(), k.caption);
    EXPECT_EQ(panel->geometry(), k.geometry);
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(panel->toolTip(), k.address);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), box.palette().color(QPalette::Link));
    // The caption fits its panel.
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->width()) << k.name;
  }
}

TEST(AboutBoxTest, OpensCentredOnTheScreen) {
  TForm3 box;
  Open(box);
  const QRect area = box.screen()->availableGeometry();
  const QPoint off = box.geometry().center() - area.center();
  EXPECT_LE(std::abs(off.x()), 2);  // rounding of two centres
  EXPECT_LE(std::abs(off.y()), 2);
}

// Any key closes the box and the modal call returns.
class AboutKeyTest : public testing::TestWithParam<Qt::Key> {};

TEST_P(AboutKeyTest, AnyKeyCloses) {
  TForm3 box;
  bool closedByKey = false;
  QTimer::singleShot(30, &box, [&] {
    QWidget* target = QApplication::activeModalWidget();
    ASSERT_EQ(target, &box);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, GetParam());
    closedByKey = !box.isVisible();
    if (box.isVisible()) box.reject();  // not to hang the test
  });
  box.exec();
  EXPECT_TRUE(closedByKey) << "key " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
                         testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter,
                                         Qt::Key_Space, Qt::Key_A, Qt::Key_Tab, Qt::Key_F1,
                                         Qt::Key_Left, Qt::Key_Shift));

struct Opened {
  std::vector<QUrl> urls;
  LinkOpener Recorder() {
    return [this](const QUrl& url) { urls.push_back(url); };
  }
};

TEST(AboutBoxTest, LinksOpenOurAddresses) {
  TForm3 box;
  Opened opened;
  box.SetLinkOpener(opened.Recorder());
  Open(box);
  QTest::mouseClick(box.findChild<QWidget*>("Panel1"), Qt::LeftButton);
  QTest::mouseClick(box.findChild<QWidget*>("Panel2"), Qt::LeftButton);
  ASSERT_EQ(opened.urls.size(), 2u);
  EXPECT_EQ(opened.urls[0].toString(), "https://vistra-game.example/");
  EXPECT_EQ(opened.urls[1].toString(), "mailto:author@vistra-game.example");
  EXPECT_TRUE(box.isVisible());
}

TEST(AboutBoxTest, ClicksElsewhereDoNothing) {
  TForm3 box;
  Opened opened;
  box.SetLinkOpener(opened.Recorder());
  Open(box);
  for (QPoint at : {QPoint(90, 80), QPoint(300, 60), QPoint(340, 150), QPoint(470, 150)}) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
    EXPECT_TRUE(box.isVisible());
  }
  // Only a left click is a click on a link, and only when it is released on the panel.
  QWidget* panel = box.findChild<QWidget*>("Panel1");
  QTest::mouseClick(panel, Qt::RightButton);
  QTest::mousePress(panel, Qt::LeftButton);
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_TRUE(opened.urls.empty());
  EXPECT_TRUE(box.isVisible());
}

TEST(AboutBoxTest, EveryControlHasAnAccessibleName) {
  TForm3 box;
  EXPECT_EQ(box.accessibleName(), "About");
  // The painted words are no controls; the box says them for a screen reader.
  EXPECT_TRUE(box.accessibleDescription().contains("Vistra Game"));
  EXPECT_TRUE(box.accessibleDescription().contains("Vesion 1.0"));
  for (QWidget* w : box.findChildren<QWidget*>()) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
}

// The box drawn as it shows, in the palette given.
QImage Render(TForm3& box) {
  QImage image(box.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  box.render(&image);
  return image;
}

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x34));
  p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
  p.setColor(QPalette::Shadow, QColor(0x08, 0x08, 0x08));
  p.setColor(QPalette::Light, QColor(0xd8, 0xd8, 0xe0));
  p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  return p;
}

class AboutPaintTest : public testing::TestWithParam<bool> {};

TEST_P(AboutPaintTest, RulesAndTextUseThePalette) {
  TForm3 box;
  if (GetParam()) box.setPalette(DarkPalette());
  const QImage image = Render(box);
  const QRgb face = box.palette().color(QPalette::Window).rgb();
  const QRgb shadow = box.palette().color(QPalette::Dark).rgb();
  const QRgb highlight = box.palette().color(QPalette::Light).rgb();

  for (int y = 1; y <= 159; ++y) {
    ASSERT_EQ(image.pixel(191, y), shadow) << "y " << y;
    ASSERT_EQ(image.pixel(192, y), highlight) << "y " << y;
  }
  EXPECT_EQ(image.pixel(191, 160), face);  // the end point is not drawn
  EXPECT_EQ(image.pixel(192, 160), face);
  for (int x = 240; x <= 449; ++x) {
    ASSERT_EQ(image.pixel(x, 85), shadow) << "x " << x;
    ASSERT_EQ(image.pixel(x, 86), highlight) << "x " << x;
  }
  EXPECT_EQ(image.pixel(450, 85), face);
  EXPECT_EQ(image.pixel(450, 86), face);
  EXPECT_EQ(image.pixel(239, 85), face);

  // The title's cell: rows 35..90 from x 220. Nothing of it left of 220 (but an edge pixel's
  // smoothing) or past the right edge, and its strokes are in the highlight colour.
  int titleHighlight = 0;
  for (int y = 35; y <= 84; ++y) {
    for (int x = 193; x < 219; ++x) ASSERT_EQ(image.pixel(x, y), face) << x << "," << y;
    for (int x = 220; x < 476; ++x) titleHighlight += image.pixel(x, y) == highlight;
    for (int x = 476; x < 482; ++x) ASSERT_EQ(image.pixel(x, y), face) << x << "," << y;
  }
  EXPECT_GT(titleHighlight, 1500);
  // The title reaches well to the right: narrowed to fit, not shrunk into a corner.
  int rightmost = 0;
  for (int y = 35; y <= 84; ++y) {
    for (int x = 220; x < 482; ++x) {
      if (image.pixel(x, y) != face) rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_GT(rightmost, 440);

  // The version's cell: rows 95..118 from x 295.
  int versionHighlight = 0;
  for (int y = 95; y <= 118; ++y) {
    for (int x = 193; x < 294; ++x) ASSERT_EQ(image.pixel(x, y), face) << x << "," << y;
    for (int x = 295; x < 482; ++x) versionHighlight += image.pixel(x, y) == highlight;
  }
  EXPECT_GT(versionHighlight, 40);

  // The credits sit above the title at the top right.
  int credits = 0;
  for (int y = 0; y < 34; ++y) {
    for (int x = 193; x < 482; ++x) credits += image.pixel(x, y) != face;
  }
  EXPECT_GT(credits, 100);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, AboutPaintTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Dark" : "Light");
                         });

TEST(AboutBoxTest, ShowingAgainDrawsTheSame) {
  TForm3 box;
  const QImage first = Render(box);
  Open(box);
  QTest::keyClick(&box, Qt::Key_Escape);
  ASSERT_FALSE(box.isVisible());
  Open(box);
  EXPECT_EQ(Render(box), first);
}

}  // namespace
}  // namespace vistra

namespace vistra {
namespace {

// A dark desktop whose light colour is a dim grey, close to its face.
QPalette DimDarkPalette() {
  QPalette p = DarkPalette();
  p.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
  p.setColor(QPalette::Light, QColor(0x47, 0x50, 0x57));
  p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  return p;
}

QPalette FusionLightPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  return fusion->standardPalette();
}

class AboutReadableTest : public testing::TestWithParam<std::tuple<bool, int>> {};

// The letters are the lightest colour of the title and are outlined in the darkest, which stand
// far apart whatever the palette; the title keeps clear of the right edge.
TEST_P(AboutReadableTest, TitleLettersStandOutFromTheirOutlineAndClearOfTheEdge) {
  const auto [dark, ratio] = GetParam();
  TForm3 box;
  box.setPalette(dark ? DimDarkPalette() : FusionLightPalette());
  QImage image(box.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  box.render(&image);
  const QRgb face = box.palette().color(QPalette::Window).rgb();
  QColor lightest(Qt::black), darkest(Qt::white);
  int rightmost = 0;
  int outlined = 0;
  for (int y = 35 * ratio; y < 85 * ratio; ++y) {
    for (int x = 200 * ratio; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      if (image.pixel(x, y) != face) rightmost = std::max(rightmost, x);
      if (RelativeLuminance(c) > RelativeLuminance(lightest)) lightest = c;
      if (RelativeLuminance(c) < RelativeLuminance(darkest)) darkest = c;
      // A pixel of a letter with one of its outline right beside it.
      if (x + 1 < image.width() && ContrastRatio(c, QColor(image.pixel(x + 1, y))) >= 4.5) {
        ++outlined;
      }
    }
  }
  EXPECT_GE(ContrastRatio(lightest, darkest), 7.0);
  EXPECT_GE(ContrastRatio(lightest, box.palette().color(QPalette::Window)), dark ? 4.5 : 1.0);
  EXPECT_GT(outlined, 50 * ratio);
  EXPECT_LE(rightmost, (box.width() - 12) * ratio);
}

INSTANTIATE_TEST_SUITE_P(PalettesAndRatios, AboutReadableTest,
                         testing::Combine(testing::Bool(), testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Dark" : "Light") + "At" +
                                  std::to_string(std::get<1>(info.param)) + "x";
                         });

}  // namespace
}  // namespace vistra
