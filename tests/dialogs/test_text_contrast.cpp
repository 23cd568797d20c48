// Every text of the window and the dialogs stands out from its ground by at least 4.5:1, in a
// light palette and in a dark one. Widgets drawn by the style are checked by the palette roles
// they draw their text and ground with (the ground of a widget that fills none is its nearest
// ancestor's); the score sheet, which paints its own colours, is checked on its rendered pixels.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>

#include <map>
#include <memory>
#include <string>

#include "engine/rules/score_sheet.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/chosen_clock.h"
#include "ui/about_box.h"
#include "ui/config_game_dialog.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readable_palette.h"
#include "ui/side_controls.h"
#include "ui/table_player_book.h"
#include "ui/window_pacing.h"

namespace vistra::test {
namespace {

TEST(ContrastRatio, FollowsTheRelativeLuminance) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99)), 1.0, 1e-9);
  // The grey that just reaches 4.5:1 on white, and the one just below it.
  EXPECT_GT(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.5);
  EXPECT_LT(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.5);
}

QPalette LightPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  return fusion->standardPalette();
}

// A dark desktop's colours, with a light highlight and a link of its own.
QPalette DarkPalette() {
  QPalette p;
  const std::map<QPalette::ColorRole, QColor> roles = {
      {QPalette::Window, QColor(0x31, 0x36, 0x3b)},
      {QPalette::WindowText, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::Base, QColor(0x23, 0x26, 0x29)},
      {QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b)},
      {QPalette::Text, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::Button, QColor(0x31, 0x36, 0x3b)},
      {QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
      {QPalette::HighlightedText, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b)},
      {QPalette::ToolTipText, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::Link, QColor(0x29, 0x80, 0xb9)},
      {QPalette::LinkVisited, QColor(0x7f, 0x8c, 0x8d)},
      {QPalette::PlaceholderText, QColor(0x7f, 0x8c, 0x8d)},
      {QPalette::Light, QColor(0x47, 0x50, 0x57)},
      {QPalette::Midlight, QColor(0x3c, 0x43, 0x49)},
      {QPalette::Dark, QColor(0x1b, 0x1e, 0x20)},
      {QPalette::Mid, QColor(0x26, 0x29, 0x2d)},
      {QPalette::Shadow, QColor(0x10, 0x10, 0x10)}};
  for (const auto& [role, colour] : roles) p.setColor(role, colour);
  return p;
}

struct PaletteCase {
  const char* tag;
  QPalette (*make)();
};

// The ground a widget's text lies on: its own when it fills it, else its nearest ancestor's.
QColor GroundOf(const QWidget* widget, QPalette::ColorRole ownGround) {
  QPalette::ColorRole role = ownGround;
  const QWidget* w = widget;
  while (!w->autoFillBackground() && !w->isWindow() && w->parentWidget() != nullptr &&
         role == QPalette::Window) {
    w = w->parentWidget();
    role = w->backgroundRole();
  }
  return w->palette().color(QPalette::Active, role);
}

struct Reading {
  std::string where;
  double contrast;
};

void Read(std::vector<Reading>& out, const QWidget* w, const std::string& what,
          QPalette::ColorRole text, QPalette::ColorRole ground) {
  const QColor t = w->palette().color(QPalette::Active, text);
  const QColor g = ground == QPalette::Window ? GroundOf(w, ground)
                                              : w->palette().color(QPalette::Active, ground);
  out.push_back({(w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                            : w->objectName().toStdString()) +
                     " " + what,
                 ContrastRatio(t, g)});
}

// The pairs each kind of text-bearing widget draws with; disabled ones take no input and are
// not read (the score sheet is checked on its pixels).
std::vector<Reading> TextsOf(QWidget* top) {
  std::vector<Reading> out;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (!w->isEnabled() || w->objectName() == "StringGrid1") continue;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      Read(out, w, "text", label->foregroundRole(), label->backgroundRole());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w);
               button && !button->text().isEmpty()) {
      Read(out, w, "caption", button->foregroundRole(), button->backgroundRole());
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
               qobject_cast<QTextBrowser*>(w) || w->inherits("vistra::MoveLog")) {
      Read(out, w, "text", QPalette::Text, QPalette::Base);
      Read(out, w, "selected text", QPalette::HighlightedText, QPalette::Highlight);
    } else if (qobject_cast<QComboBox*>(w)) {
      Read(out, w, "choice", QPalette::ButtonText, QPalette::Button);
      Read(out, w, "list", QPalette::Text, QPalette::Base);
      Read(out, w, "selected entry", QPalette::HighlightedText, QPalette::Highlight);
    } else if (qobject_cast<QHeaderView*>(w)) {
      Read(out, w, "captions", QPalette::ButtonText, QPalette::Button);
    } else if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<NameScoreGrid*>(w)) {
      Read(out, w, "rows", QPalette::Text, QPalette::Base);
      Read(out, w, "selected row", QPalette::HighlightedText, QPalette::Highlight);
    } else if (qobject_cast<QMenuBar*>(w)) {
      Read(out, w, "items", QPalette::ButtonText, QPalette::Button);
      Read(out, w, "items", QPalette::WindowText, QPalette::Window);
      Read(out, w, "open item", QPalette::HighlightedText, QPalette::Highlight);
    }
    if (!w->toolTip().isEmpty())
      Read(out, w, "tooltip", QPalette::ToolTipText, QPalette::ToolTipBase);
  }
  return out;
}

// The most contrasting pixel of each cell against the colour that fills most of it.
std::vector<Reading> SheetCells(ScoreGrid& grid) {
  std::vector<Reading> out;
  const QImage image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColumnCount(); ++c) {
      const QRect cell = grid.CellRect(r, c);
      std::map<QRgb, int> counts;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ++counts[image.pixel(x, y)];
      QRgb ground = counts.begin()->first;
      for (const auto& [rgb, n] : counts)
        if (n > counts[ground]) ground = rgb;
      double best = 1;
      for (const auto& [rgb, n] : counts)
        best = std::max(best, ContrastRatio(QColor(rgb), QColor(ground)));
      out.push_back({"StringGrid1 cell " + std::to_string(r) + "," + std::to_string(c), best});
    }
  }
  return out;
}

class TextContrast : public PlayerDialogsTest, public ::testing::WithParamInterface<PaletteCase> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    // As the game does at start-up with the desktop's palette.
    QApplication::setPalette(ReadablePalette(GetParam().make()));
    PlayerDialogsTest::SetUp();
  }
  void TearDown() override {
    PlayerDialogsTest::TearDown();
    QApplication::setPalette(saved_);
  }
  QPalette saved_;
};

TEST_P(TextContrast, OfEveryWindowReachesTheLeast) {
  AddPlayer("Анна", "");
  testing::ChosenClock clock{1798105250};
  WindowPacing pacing;
  TablePlayerBook book{table};
  TForm1 main(table, clock, pacing, book);
  TConfigGame config;
  TForm3 about;
  THelpWindow help(LoadedHelp(), nullptr);
  QMessageBox box(QMessageBox::Warning, U("Предупреждение"), U("Поле 'Имя' пустое"),
                  QMessageBox::Yes | QMessageBox::No);
  form->FillNameScoreGrid();
  Child<NameScoreGrid>(form.get(), "NameScore")->SelectRow(3);
  std::vector<Reading> readings;
  for (QWidget* top : std::initializer_list<QWidget*>{&main, form.get(), newPlayer.get(),
                                                      passCheck.get(), &config, &help, &box}) {
    const std::vector<Reading> texts = TextsOf(top);
    EXPECT_FALSE(texts.empty()) << top->metaObject()->className();
    readings.insert(readings.end(), texts.begin(), texts.end());
  }
  // The About box's own lines are engraved in its fixed colours; its two links are text.
  for (const char* panel : {"Panel1", "Panel2"}) {
    Read(readings, Child<QWidget>(&about, panel), "link", QPalette::WindowText, QPalette::Window);
  }
  auto* sheet = Child<ScoreGrid>(&main, "StringGrid1");
  ScoreSheet scores;
  scores.Names = {"ШШШШЩЩЩЩ", "Egor", "Vadim", "Nina"};
  scores.Totals = {{12, 0, 7, 100}, {-20, 40, 31, 0}};
  sheet->Mirror(scores);
  const std::vector<Reading> cells = SheetCells(*sheet);
  readings.insert(readings.end(), cells.begin(), cells.end());
  for (const Reading& r : readings) {
    EXPECT_GE(r.contrast, kLeastTextContrast)
        << r.where << " in the " << GetParam().tag << " palette";
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, TextContrast,
                         ::testing::Values(PaletteCase{"light", LightPalette},
                                           PaletteCase{"dark", DarkPalette}),
                         [](const auto& info) { return std::string(info.param.tag); });

// The desktop's own palettes fall short somewhere (the selected row), and the game's does not.
TEST(ReadablePalette, LiftsEveryTextPairThatFallsShortAndLeavesTheOthers) {
  for (const QPalette& desktop : {LightPalette(), DarkPalette()}) {
    const QPalette readable = ReadablePalette(desktop);
    int shortBefore = 0;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      for (const TextRolePair& pair : kTextRolePairs) {
        const double before =
            ContrastRatio(desktop.color(group, pair.text), desktop.color(group, pair.ground));
        EXPECT_GE(
            ContrastRatio(readable.color(group, pair.text), readable.color(group, pair.ground)),
            kLeastTextContrast);
        if (before < kLeastTextContrast) ++shortBefore;
      }
    }
    // What already reads is left as the desktop has it.
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::WindowText),
              desktop.color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::Window),
              desktop.color(QPalette::Active, QPalette::Window));
    EXPECT_GT(shortBefore, 0);
    EXPECT_EQ(readable.color(QPalette::Disabled, QPalette::WindowText),
              desktop.color(QPalette::Disabled, QPalette::WindowText));
  }
}

}  // namespace
}  // namespace vistra::test
