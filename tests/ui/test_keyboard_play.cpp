// Keyboard play on the real window: keys make what clicks on their places make, nothing changes
// while the mode is off, the menus open by their mnemonics and the commands by their keys, the
// focus mark is drawn only after a key, and the focused place is read aloud.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "engine/table/keyboard_focus.h"
#include "tests/support/patient_waits.h"
#include "tests/ui/window_test_support.h"
#include "ui/about_box.h"
#include "ui/keyboard_play.h"
#include "ui/main_window.h"
#include "ui/move_log.h"
#include "ui/qt_geometry.h"
#include "ui/table_description.h"
#include "ui/table_view.h"
#include "ui/table_words.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// One window playing on a table of its own, under click pacing, with a clock that starts where
// the test says (two windows with the same start deal the same game).
struct PlayedWindow {
  explicit PlayedWindow(std::int64_t firstSecond) : clock(firstSecond) {
    form = std::make_unique<TForm1>(file.table, clock, turnPacing, book);
    WireParts(*form, turnPacing, book, selection, pacing);
    selection.players = 3;
    selection.whileShown = [this] { ++selectionsShown; };
  }
  TableView* Table() const { return form->findChild<TableView*>(); }
  QWidget* Control(const char* name) const { return form->findChild<QWidget*>(name); }
  QAction* Item(const char* name) const { return form->findChild<QAction*>(name); }
  const GameState& State() const { return form->Game().state; }
  KeyboardPlay& Keyboard() const { return *form->findChild<KeyboardPlay*>(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Table(), key, mods); }

  // Everything a player sees change: the state, the sheet, the three controls and their words,
  // and whether "Game" is open.
  struct Seen {
    GameState state;
    ScoreSheet sheet;
    bool grid, turn, log, game1;
    QString caption, logText;
    bool operator==(const Seen&) const = default;
  };
  friend void PrintTo(const Seen& s, std::ostream* os) {
    *os << "round " << int{s.state.RoundActive} << " over " << int{s.state.GameOver} << " seat "
        << CurrentSeat(s.state.TurnMarker) << " hand " << s.state.HandCount[1] << " controls "
        << s.grid << s.turn << s.log << s.game1 << " caption " << s.caption.toStdString() << " log "
        << s.logText.toStdString();
  }
  Seen Look() const {
    return Seen{State(),
                form->Game().sheet,
                Control("StringGrid1")->isVisibleTo(form.get()),
                Control("StringTurn")->isVisibleTo(form.get()),
                Control("Info")->isVisibleTo(form.get()),
                Item("Game1")->isEnabled(),
                qobject_cast<QLabel*>(Control("StringTurn"))->text(),
                qobject_cast<MoveLog*>(Control("Info"))->toPlainText()};
  }

  TableInTempDir file;
  ChosenClock clock;
  ScriptedSelection selection;
  FixedPacing pacing;
  WindowPacing turnPacing;
  TablePlayerBook book{file.table};
  std::unique_ptr<TForm1> form;
  int selectionsShown = 0;
};

constexpr std::int64_t kFirstSecond = 1798105250;

QString Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
  return texts.join('|');
}

// The keys that lead from anywhere to a place: the digit or Home and Right for a card, else
// down to the fan (or, with none, the marker) and up again.
std::vector<Qt::Key> KeysTo(const GameState& g, const TableFocus& target) {
  const std::vector<int> reach = ReachableFanCards(g);
  std::vector<Qt::Key> keys;
  if (target.spot == FocusSpot::FanCard) {
    const auto index = std::find(reach.begin(), reach.end(), target.card) - reach.begin();
    keys.push_back(Qt::Key_Home);
    for (auto i = 0; i < index; ++i) keys.push_back(Qt::Key_Right);
    return keys;
  }
  keys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
  const int ups = static_cast<int>(target.spot) - (reach.empty() ? 1 : 0);
  for (int i = 0; i < ups; ++i) keys.push_back(Qt::Key_Up);
  return keys;
}

// Two windows deal the same game; one is played by keys alone, the other by clicks on the
// middle of the same places, and after every input both show the same.
TEST(KeyboardWindow, EachKeyLeavesWhatAClickOnItsPlaceLeaves) {
  PlayedWindow keys(kFirstSecond);
  PlayedWindow clicks(kFirstSecond);
  keys.Keyboard().SetOn(true);
  keys.form->Game1Click();
  clicks.form->Game1Click();
  ASSERT_EQ(keys.selectionsShown, 1);
  ASSERT_EQ(keys.Look(), clicks.Look());

  std::mt19937 random(11);
  const Qt::Key activators[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
  int made = 0;
  int ignored = 0;
  for (int input = 0; input < 4000 && !(keys.State().GameOver && !keys.form->Game().sheet.Visible);
       ++input) {
    const GameState& g = keys.State();
    const bool sheet = keys.form->Game().sheet.Visible;
    const std::vector<TableFocus> order = FocusOrder(g, sheet);
    // Mostly the sensible move's place, sometimes any place at all.
    std::optional<TableFocus> target;
    if (!order.empty()) target = order[random() % order.size()];
    if (HumanHoldsTurn(g) && random() % 3 != 0) {
      const Move m = SensibleMove(g);
      target = m.kind == MoveKind::PlayCard ? TableFocus::Fan(g, m.j)
               : m.kind == MoveKind::Draw   ? TableFocus::At(FocusSpot::Stock)
                                            : TableFocus::At(FocusSpot::Marker);
    }
    const PlayedWindow::Seen before = keys.Look();
    // The middle of the place as it lies before the key (the felt outside the human's turn).
    const Rect r = target ? FocusRect(g, *target) : Rect{300, 150, 301, 151};
    const std::vector<int> reach = ReachableFanCards(g);
    const auto index = target && target->spot == FocusSpot::FanCard
                           ? std::find(reach.begin(), reach.end(), target->card) - reach.begin()
                           : -1;
    if (index >= 0 && index < 10 && random() % 2 == 0) {
      // A digit: the first ten reachable cards are 1 to 9 and 0.
      keys.Key(
          static_cast<Qt::Key>(index == 9 ? int{Qt::Key_0} : Qt::Key_1 + static_cast<int>(index)));
    } else {
      if (target) {
        for (Qt::Key k : KeysTo(g, *target)) keys.Key(k);
        ASSERT_EQ(keys.Keyboard().Focus(), target) << "input " << input;
        ASSERT_EQ(keys.Look(), before) << "moving the focus changed the table, input " << input;
      }
      keys.Key(activators[random() % 3]);
    }
    QTest::mouseClick(clicks.Table(), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2));
    ASSERT_EQ(keys.Look(), clicks.Look())
        << "input " << input << " target " << (target ? ::testing::PrintToString(*target) : "felt")
        << " before " << ::testing::PrintToString(before);
    (keys.Look() == before ? ignored : made) += 1;
  }
  EXPECT_TRUE(keys.State().GameOver || !keys.form->Game().sheet.Visible) << "the game never ended";
  EXPECT_GT(made, 100);
  EXPECT_GT(ignored, 5);
}

class KeyboardOff : public ::testing::Test {
 protected:
  PlayedWindow w{kFirstSecond};
};

// With the mode off only Escape and F1 do anything: no key plays, opens a menu, starts a game
// or ends the program, on the table or in the log.
TEST_F(KeyboardOff, EveryKeyButEscapeAndF1ChangesNothing) {
  w.form->show();
  ASSERT_TRUE(vistra::patient::WaitExposed(w.form.get()));
  EXPECT_FALSE(w.Keyboard().On());
  w.form->Game1Click();
  ASSERT_TRUE(w.State().RoundActive);
  // A computer seat on turn and the human's turn both come by.
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  std::vector<Press> presses = {{Qt::Key_Left, {}},
                                {Qt::Key_Right, {}},
                                {Qt::Key_Up, {}},
                                {Qt::Key_Down, {}},
                                {Qt::Key_Home, {}},
                                {Qt::Key_End, {}},
                                {Qt::Key_Space, {}},
                                {Qt::Key_Return, {}},
                                {Qt::Key_Enter, {}},
                                {Qt::Key_F2, {}},
                                {Qt::Key_F10, {}},
                                {Qt::Key_Q, Qt::ControlModifier},
                                {Qt::Key_M, Qt::AltModifier},
                                {Qt::Key_O, Qt::AltModifier},
                                {Qt::Key_H, Qt::AltModifier},
                                {Qt::Key_G, {}},
                                {Qt::Key_A, {}}};
  for (int d = Qt::Key_0; d <= Qt::Key_9; ++d) presses.push_back({static_cast<Qt::Key>(d), {}});
  for (int turn = 0; turn < 6; ++turn) {
    for (QWidget* target : {static_cast<QWidget*>(w.Table()), w.Control("Info")}) {
      for (const Press& p : presses) {
        const PlayedWindow::Seen before = w.Look();
        QTest::keyClick(target, p.key, p.mods);
        EXPECT_EQ(w.Look(), before) << QKeySequence(p.key | p.mods).toString().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
            << QKeySequence(p.key | p.mods).toString().toStdString();
        EXPECT_TRUE(w.form->isVisible());
        EXPECT_FALSE(w.form->isMinimized());
      }
    }
    QTest::mouseClick(w.Table(), Qt::LeftButton, {},
                      w.State().TurnMarker[1] ? HumanClick(w.State()) : QPoint(300, 150));
  }
  EXPECT_EQ(w.selectionsShown, 1);
  EXPECT_FALSE(w.Keyboard().MarkShown());
}

TEST_F(KeyboardOff, CaptionsAreThePlainOnesWithoutShortcutsAndComeBackSo) {
  QMenuBar* bar = w.form->menuBar();
  auto captions = [&] {
    QString all;
    for (QAction* top : bar->actions()) all += top->text() + ":" + Texts(top->menu()) + ";";
    return all;
  };
  const QString plain = captions();
  EXPECT_EQ(plain,
            "Menu:Game|-|Exit|-|Continue|Statistics;Option:Configure Game|Hints|Keyboard|Animation|"
            "Language|Strong opponents;"
            "Help:Help|-|About;");
  EXPECT_TRUE(w.Item("Game1")->shortcut().isEmpty());
  EXPECT_TRUE(w.Item("Exit1")->shortcut().isEmpty());
  EXPECT_TRUE(w.Item("Keyboard")->isCheckable());
  EXPECT_FALSE(w.Item("Keyboard")->isChecked());

  w.Keyboard().SetOn(true);
  const QString marked = captions();
  EXPECT_EQ(PlainCaption(marked), plain);
  // Every caption has one mark, on a letter no sibling has.
  const QList<QAction*> tops = bar->actions();
  std::vector<std::vector<QAction*>> levels = {std::vector<QAction*>(tops.begin(), tops.end())};
  std::vector<QMenu*> menus;
  for (QAction* top : bar->actions()) menus.push_back(top->menu());
  // The language's own submenu too.
  menus.push_back(w.form->findChild<QMenu*>("Language"));
  for (QMenu* menu : menus) {
    std::vector<QAction*> items;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) items.push_back(a);
    }
    levels.push_back(items);
  }
  for (const std::vector<QAction*>& level : levels) {
    QString letters;
    for (const QAction* a : level) {
      ASSERT_EQ(a->text().count('&'), 1) << a->text().toStdString();
      const QChar letter = a->text()[a->text().indexOf('&') + 1].toLower();
      EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
      letters += letter;
    }
  }
  EXPECT_EQ(w.Item("Game1")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(w.Item("Exit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  w.Keyboard().SetOn(false);
  EXPECT_EQ(captions(), plain);
  EXPECT_TRUE(w.Item("Game1")->shortcut().isEmpty());
  EXPECT_TRUE(w.Item("Exit1")->shortcut().isEmpty());
}

class KeyboardOn : public ::testing::Test {
 protected:
  void SetUp() override {
    w.form->AttachDialogs(&config, &about);
    w.Keyboard().SetOn(true);
    w.form->show();
    w.form->activateWindow();
    ASSERT_TRUE(vistra::patient::WaitActive(w.form.get()));
  }
  // Runs `then` on the modal window once it is up (or fails after a while).
  static void WhenModal(std::function<void(QWidget*)> then) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, then] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr && ++*tries < 400) return;
      poll->stop();
      poll->deleteLater();
      if (modal != nullptr) then(modal);
    });
    poll->start(5);
  }

  PlayedWindow w{kFirstSecond};
  QDialog config;
  TForm3 about;
};

TEST_F(KeyboardOn, MnemonicsAndKeysOpenWhatTheyName) {
  struct Case {
    const char* what;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;  // the last one opens a modal
    QDialog* opens;
  };
  const Case cases[] = {
      {"Alt+O, C: Configure Game", {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_C, {}}}, &config},
      {"F10, Right, C: Configure Game",
       {{Qt::Key_F10, {}}, {Qt::Key_Right, {}}, {Qt::Key_C, {}}},
       &config},
      {"Alt+H, A: About", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A, {}}}, &about},
  };
  for (const Case& c : cases) {
    w.form->activateWindow();
    ASSERT_TRUE(vistra::patient::WaitActive(w.form.get()));
    bool opened = false;
    QDialog* expected = c.opens;
    WhenModal([&opened, expected](QWidget* modal) {
      opened = modal == expected;
      static_cast<QDialog*>(modal)->reject();
    });
    for (const auto& [key, mods] : c.keys) {
      QWidget* to = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                 : w.Table();
      QTest::keyClick(to, key, mods);
    }
    EXPECT_TRUE(vistra::patient::WaitUntil([&] { return opened; })) << c.what;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
  }
  w.form->activateWindow();
  ASSERT_TRUE(vistra::patient::WaitActive(w.form.get()));
  // Alt+O, K: the mode itself, off.
  QTest::keyClick(w.Table(), Qt::Key_O, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
  EXPECT_FALSE(w.Keyboard().On());
  w.Keyboard().SetOn(true);
  // Alt+M, G: a new game; Alt+M, E: the end.
  QTest::keyClick(w.Table(), Qt::Key_M, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_G);
  EXPECT_EQ(w.selectionsShown, 1);
  EXPECT_TRUE(w.State().RoundActive);
  QTest::keyClick(w.Table(), Qt::Key_M, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  EXPECT_FALSE(w.form->isVisible());
}

TEST_F(KeyboardOn, F2IsRefusedWhileAGameRunsAndCtrlQEnds) {
  w.Key(Qt::Key_F2);
  ASSERT_EQ(w.selectionsShown, 1);
  ASSERT_TRUE(w.State().RoundActive);
  const PlayedWindow::Seen running = w.Look();
  w.Key(Qt::Key_F2);
  QTest::keyClick(w.Control("Info"), Qt::Key_F2);
  EXPECT_EQ(w.selectionsShown, 1);
  EXPECT_EQ(w.Look(), running);
  QTest::keyClick(w.Control("Info"), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.form->isVisible());
}

// The About box is a window of its own: F2 and Ctrl+Q close it as any key does, and act not.
TEST_F(KeyboardOn, AnyKeyStillClosesTheAboutBox) {
  for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Q, Qt::Key_F10}) {
    const Qt::KeyboardModifiers mods = key == Qt::Key_Q ? Qt::ControlModifier : Qt::NoModifier;
    WhenModal([key, mods](QWidget* modal) { QTest::keyClick(modal, key, mods); });
    w.form->About1Click();  // returns once the box has closed
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(w.selectionsShown, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(KeyboardOn, TabGoesBetweenTableAndLogWhichKeepsItsKeys) {
  w.Key(Qt::Key_F2);
  ASSERT_TRUE(w.State().RoundActive);
  EXPECT_EQ(w.form->focusWidget(), w.Table());
  QTest::keyClick(w.Table(), Qt::Key_Tab);
  EXPECT_EQ(w.form->focusWidget(), w.Control("Info"));
  const PlayedWindow::Seen before = w.Look();
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_1, Qt::Key_Left, Qt::Key_Up}) {
    QTest::keyClick(w.Control("Info"), key);
  }
  EXPECT_EQ(w.Look(), before);
  QTest::keyClick(w.Control("Info"), Qt::Key_Tab);
  EXPECT_EQ(w.form->focusWidget(), w.Table());
}

// How many device pixels of the logical rectangle are exactly the colour.
int CountColour(const QImage& image, const QRect& logical, QRgb colour) {
  const qreal ratio = image.devicePixelRatio();
  const QRect device(logical.topLeft() * ratio, logical.size() * ratio);
  int n = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (image.rect().contains(x, y) && (image.pixel(x, y) | 0xff000000) == colour) ++n;
    }
  }
  return n;
}

// Run at 1x here and at 2x in a child process below: the mark shows only after a key, as a frame
// of yellow and black just around its place, and goes where a click lands.
TEST_F(KeyboardOn, MarkShowsAfterTheFirstKeyAroundItsPlaceAndFollowsAClick) {
  w.Item("Animation")->setChecked(false);  // frames compared with a still table
  w.Key(Qt::Key_F2);
  ASSERT_TRUE(w.State().RoundActive);
  QTest::qWait(50);
  const QImage plain = RenderTable(w.State(), true, w.form->devicePixelRatio());
  EXPECT_EQ(w.Table()->grab().toImage().convertToFormat(plain.format()), plain);
  EXPECT_FALSE(w.Keyboard().MarkShown());

  w.Key(Qt::Key_Up);  // to the marker
  ASSERT_EQ(w.Keyboard().Focus(), TableFocus::At(FocusSpot::Marker));
  const QRect place = ToQRect(TurnMarkerSpot(1));
  const QImage marked = w.Table()->grab().toImage();
  const qreal ratio = marked.devicePixelRatio();
  EXPECT_EQ(ratio, w.form->devicePixelRatio());
  // Two pixels all round: the frame's rows above the place hold both colours, every one of its
  // device pixels being one of them.
  const QRect above(place.left() - 2, place.top() - 2, place.width() + 4, 2);
  const int yellow = CountColour(marked, above, qRgb(255, 214, 0));
  const int black = CountColour(marked, above, qRgb(0, 0, 0));
  EXPECT_GT(yellow, 0);
  EXPECT_GT(black, 0);
  EXPECT_EQ(yellow + black, above.width() * above.height() * ratio * ratio);
  // Inside the place and a pixel further out the table is as it was.
  const QImage table = marked.convertToFormat(plain.format());
  for (const QRect& same :
       {place, QRect(place.left() - 3, place.top() - 3, 1, place.height() + 6)}) {
    EXPECT_EQ(table.copy(QRect(same.topLeft() * ratio, same.size() * ratio)),
              plain.copy(QRect(same.topLeft() * ratio, same.size() * ratio)));
  }
  // A click on the stock takes the mark there, drawn once the table repaints.
  QTest::mouseClick(w.Table(), Qt::LeftButton, {}, QPoint(185, 230));
  EXPECT_EQ(w.Keyboard().Focus(), TableFocus::At(FocusSpot::Stock));
  const QRect stock = ToQRect(kStockCardRect);
  EXPECT_GT(CountColour(w.Table()->grab().toImage(),
                        QRect(stock.left() - 2, stock.top() - 2, stock.width() + 4, 2),
                        qRgb(255, 214, 0)),
            0);
  // In the log the table has no mark.
  QTest::keyClick(w.Table(), Qt::Key_Tab);
  EXPECT_FALSE(w.Keyboard().MarkShown());
}

TEST(KeyboardAt2x, MarkIsDrawnAtTwiceThePixels) {
  ExpectPassedAt2x("KeyboardOn.MarkShowsAfterTheFirstKeyAroundItsPlaceAndFollowsAClick", 1);
}

QString AccessibleName(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST_F(KeyboardOn, FocusedPlaceIsReadAloudAndEveryMoveAnnounced) {
  bool listening = true;
  const ListeningWhile pretend(listening);
  w.Key(Qt::Key_F2);
  ASSERT_TRUE(w.State().RoundActive);
  EXPECT_EQ(AccessibleName(w.Table()), QString::fromUtf8("Игровой стол"));
  // The human's turn, by clicks on the felt.
  for (int i = 0; i < 20 && !w.State().TurnMarker[1]; ++i) w.Key(Qt::Key_Space);
  ASSERT_TRUE(w.State().TurnMarker[1]);

  struct Step {
    Qt::Key key;
    const char* place;  // the start of what the table's name then ends with
  };
  const Step steps[] = {
      {Qt::Key_Up, "ваша метка"}, {Qt::Key_Up, "колода"}, {Qt::Key_Down, "ваша метка"}};
  for (const Step& s : steps) {
    const int focus = w.Keyboard().Announced(QAccessible::Focus);
    const int names = w.Keyboard().Announced(QAccessible::NameChanged);
    w.Key(s.key);
    EXPECT_TRUE(AccessibleName(w.Table()).startsWith(QString::fromUtf8("Игровой стол: ") +
                                                     QString::fromUtf8(s.place)))
        << AccessibleName(w.Table()).toStdString();
    EXPECT_EQ(w.Keyboard().Announced(QAccessible::Focus), focus + 1);
    EXPECT_EQ(w.Keyboard().Announced(QAccessible::NameChanged), names + 1);
  }
  // A card: its name, and whether a click on it acts.
  w.Key(Qt::Key_Home);
  const GameState& g = w.State();
  const QString card = TableWords::FocusPlace(SituationOf(w.form->Game()), TableFocus::Fan(g, 1));
  EXPECT_EQ(AccessibleName(w.Table()), QString::fromUtf8("Игровой стол: ") + card);
  EXPECT_TRUE(card.endsWith(QString::fromUtf8(", доступно")) ||
              card.endsWith(QString::fromUtf8(", недоступно")));
  // A move made by key is announced, on top of the description's change.
  const int names = w.Keyboard().Announced(QAccessible::NameChanged);
  const TableDescriber& describer = *w.Table()->findChild<TableDescriber*>();
  const int descriptions = describer.DescriptionChanges();
  const GameState before = g;
  for (Qt::Key k : KeysTo(g, TableFocus::At(FocusSpot::Stock))) w.Key(k);
  w.Key(Qt::Key_Return);  // a draw: the turn's first, always allowed
  ASSERT_FALSE(w.State() == before);
  EXPECT_GT(w.Keyboard().Announced(QAccessible::NameChanged), names);
  EXPECT_GT(describer.DescriptionChanges(), descriptions);

  // Nothing is sent while nobody listens.
  listening = false;
  const int focusBefore = w.Keyboard().Announced(QAccessible::Focus);
  w.Key(Qt::Key_Home);
  w.Key(Qt::Key_Up);
  EXPECT_EQ(w.Keyboard().Announced(QAccessible::Focus), focusBefore);
}

}  // namespace
}  // namespace vistra
