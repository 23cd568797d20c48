/*
 * Lets the table be played by keys while a checkable menu item is on. An event filter on the table
 * turns a key press into a TableKey for OnTableKey, which answers with the next focus and perhaps
 * a move, and the move goes out through makeMove_. focus_ is the place the keys act on and
 * keyMoved_ tells that a key has been used since the mode came on; the mark and the spoken place
 * name need both, and the table holding the focus. TableChanged must follow each change of the
 * game to settle the focus again, which AttachKeyboard arranges.
 */
#include "ui/keyboard_play.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <utility>

#include "engine/table/table_input.h"
#include "ui/assistive_technology.h"
#include "ui/main_window.h"
#include "ui/move_log.h"
#include "ui/qt_geometry.h"
#include "ui/table_view.h"
#include "ui/table_words.h"

namespace vistra {

namespace {

// The commands' keys while the mode is on, by the item's object name.
struct CommandKey {
  const char* item;
  QKeyCombination key;
};
constexpr CommandKey kCommandKeys[] = {{"Game1", QKeyCombination(Qt::Key_F2)},
                                       {"Exit1", QKeyCombination(Qt::CTRL, Qt::Key_Q)}};

std::optional<TableKey> KeyOfEvent(const QKeyEvent& event) {
  // Chords belong to the menus and the shortcuts; the keypad's digits are digits.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  using Kind = TableKey::Kind;
  const int key = event.key();
  switch (key) {
    case Qt::Key_Left: return TableKey::Of(Kind::Left);
    case Qt::Key_Right: return TableKey::Of(Kind::Right);
    case Qt::Key_Home: return TableKey::Of(Kind::Home);
    case Qt::Key_End: return TableKey::Of(Kind::End);
    case Qt::Key_Up: return TableKey::Of(Kind::Up);
    case Qt::Key_Down: return TableKey::Of(Kind::Down);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return TableKey::Of(Kind::Activate);
    // One key for each card from 1 to 10, so 0 stands for 10.
    case Qt::Key_0: return TableKey::Card(10);
    default: break;
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return TableKey::Card(key - Qt::Key_0);
  return std::nullopt;
}

}  // namespace

QString PlainCaption(QString caption) { return caption.remove(QLatin1Char('&')); }

// The first letter not in taken gets the mark, whatever its case: with taken holding g, Game
// becomes G&ame and taken grows to ga. With no letter free the caption comes back unmarked.
QString WithMnemonic(const QString& plain, QString& taken) {
  for (qsizetype i = 0; i < plain.size(); ++i) {
    const QChar c = plain[i].toLower();
    if (!c.isLetter() || taken.contains(c)) continue;
    taken += c;
    QString marked = plain;
    marked.insert(i, QLatin1Char('&'));
    return marked;
  }
  return plain;
}

void PaintFocusMark(QPainter& painter, const QRect& place) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  // Centred a pixel outside the place, the 2-pixel lines cover the two columns and rows around
  // it, whole pixels at any ratio. Yellow under black dashes reads on the felt and on any card.
  const QRectF frame = QRectF(place).adjusted(-1, -1, 1, 1);
  QPen light(QColor(255, 214, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(light);
  painter.drawRect(frame);
  // Drawn second, or the yellow would cover it. Dash lengths count in pen widths, so 2 and 2 at
  // width 2 are 4 pixels of black and 4 of yellow.
  QPen dark(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  dark.setDashPattern({2, 2});
  painter.setPen(dark);
  painter.drawRect(frame);
  painter.restore();
}

// The mark reaches 2 pixels beyond the place: its line is centred 1 out and half its width adds 1.
// The 3 leaves one to spare, so repainting this area wipes all of the old mark.
QRect FocusMarkBounds(const QRect& place) { return place.adjusted(-3, -3, 3, 3); }

KeyboardPlay::KeyboardPlay(QMainWindow& window, const GameTable& game, TableView& table,
                           QWidget& log, QAction& modeItem, std::function<void(Move)> makeMove)
    : QObject(&window),
      window_(window),
      game_(game),
      table_(table),
      log_(log),
      modeItem_(modeItem),
      makeMove_(std::move(makeMove)) {
  modeItem_.setCheckable(true);
  // The item's check is the mode itself: the menu and SetOn both come through here to ModeChanged,
  // and setting the state it already has does nothing.
  connect(&modeItem_, &QAction::toggled, this, &KeyboardPlay::ModeChanged);
  // F10 opens the first menu of the bar, as on most desktops.
  menuBarKey_ = new QAction(&window_);
  menuBarKey_->setObjectName("MenuBarKey");
  menuBarKey_->setShortcutContext(Qt::WindowShortcut);
  connect(menuBarKey_, &QAction::triggered, this, [this] {
    QMenuBar* bar = window_.menuBar();
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  window_.addAction(menuBarKey_);
  table_.installEventFilter(this);
  table_.AddOverlay([this](QPainter& painter, const QRegion& /*dirty*/) { Paint(painter); });
}

bool KeyboardPlay::On() const { return modeItem_.isChecked(); }

void KeyboardPlay::SetOn(bool on) { modeItem_.setChecked(on); }

void KeyboardPlay::ModeChanged(bool on) {
  SetCaptions(on);
  for (const CommandKey& c : kCommandKeys) {
    if (auto* item = window_.findChild<QAction*>(c.item)) {
      item->setShortcut(on ? QKeySequence(c.key) : QKeySequence());
      item->setShortcutContext(Qt::WindowShortcut);
    }
  }
  menuBarKey_->setShortcut(on ? QKeySequence(Qt::Key_F10) : QKeySequence());
  // Turning the mode on again shows no mark until a key is used, though focus_ is kept.
  if (!on) keyMoved_ = false;
  TableChanged();
}

namespace {

// Every item of the menu (a submenu's own items too) gets the first letter its siblings have not
// taken; off, the captions are the plain ones again.
void MarkMenu(QMenu& menu, bool marked) {
  QString taken;
  for (QAction* item : menu.actions()) {
    if (item->isSeparator()) continue;
    // Old marks go first, so marking a marked caption again gives the same result.
    const QString plain = PlainCaption(item->text());
    item->setText(marked ? WithMnemonic(plain, taken) : plain);
    if (item->menu() != nullptr) MarkMenu(*item->menu(), marked);
  }
}

}  // namespace

void KeyboardPlay::SetCaptions(bool marked) {
  QString takenOnBar;
  for (QAction* top : window_.menuBar()->actions()) {
    const QString plain = PlainCaption(top->text());
    top->setText(marked ? WithMnemonic(plain, takenOnBar) : plain);
    if (top->menu() != nullptr) MarkMenu(*top->menu(), marked);
  }
}

void KeyboardPlay::RefreshCaptions() { SetCaptions(On()); }

TableSituation KeyboardPlay::Situation() const { return SituationOf(game_); }

void KeyboardPlay::TableChanged() {
  const GameState& g = game_.state;
  if (focus_ || keyMoved_) focus_ = SettledFocus(g, game_.sheet.Visible, focus_);
  // The table holds the keys unless the log does or a dialog is up.
  if (On() && QApplication::activeModalWidget() == nullptr && window_.focusWidget() != &log_ &&
      !table_.hasFocus() && window_.isActiveWindow()) {
    table_.setFocus(Qt::OtherFocusReason);
  }
  // Needed even if setFocus above already led there through FocusIn: the place or its name may
  // have changed with no change of keyboard focus.
  RefreshMark();
}

void KeyboardPlay::Clicked(int x, int y) {
  if (!On()) return;
  // A click outside any place leaves the focus as it was. Before the first key a click moves
  // focus_ silently, and that key then starts from there.
  if (std::optional<TableFocus> at = FocusAtPoint(game_.state, game_.sheet.Visible, x, y)) {
    const bool moved = at != focus_;
    focus_ = at;
    RefreshMark();
    if (moved && keyMoved_) Announce(QAccessible::NameChanged);
  }
}

bool KeyboardPlay::MarkShown() const {
  // Callers dereference focus_ only after this holds. focusWidget is the window's own record of
  // its focus, so the mark stays while another window is active.
  return On() && keyMoved_ && focus_.has_value() && window_.focusWidget() == &table_;
}

QString KeyboardPlay::FocusedPlaceName() const {
  if (!MarkShown()) return {};
  return TableWords::FocusPlace(Situation(), *focus_);
}

int KeyboardPlay::Announced(QAccessible::Event kind) const {
  const auto found = announced_.find(kind);
  return found == announced_.end() ? 0 : found->second;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &table_) {
    switch (event->type()) {
      case QEvent::KeyPress:
        // A key used on the table stops here; any other goes on to the table.
        if (On() && KeyOnTable(*static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::MouseButtonPress: {
        // A click moves the focus to the place it lands on before the click is made.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
          Clicked(PixelUnder(*press).x(), PixelUnder(*press).y());
        break;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut: RefreshMark(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool KeyboardPlay::KeyOnTable(const QKeyEvent& key) {
  const std::optional<TableKey> k = KeyOfEvent(key);
  if (!k) return false;
  const KeyOutcome out = OnTableKey(Situation(), focus_, *k);
  // The first key counts as a move even on the same place, because it brings the mark up.
  const bool moved = out.focus != focus_ || !keyMoved_;
  // Set before the move is made: makeMove_ can lead back into TableChanged, which reads and
  // settles focus_.
  focus_ = out.focus;
  keyMoved_ = true;
  RefreshMark();
  if (moved) {
    Announce(QAccessible::Focus);
    Announce(QAccessible::NameChanged);
  }
  if (out.move) {
    makeMove_(*out.move);
    // What the place is now (a card laid, a draw made) is said again.
    Announce(QAccessible::NameChanged);
  }
  return true;
}

void KeyboardPlay::Paint(QPainter& painter) const {
  if (MarkShown()) PaintFocusMark(painter, ToQRect(FocusRect(game_.state, *focus_)));
}

void KeyboardPlay::RefreshMark() {
  // Ahead of the early return, as a card laid can change the place's name while its rectangle
  // stays the same.
  table_.SetPlaceName(FocusedPlaceName());
  const QRect now =
      MarkShown() ? FocusMarkBounds(ToQRect(FocusRect(game_.state, *focus_))) : QRect();
  if (now == paintedMark_) return;
  if (!paintedMark_.isNull()) table_.update(paintedMark_);
  if (!now.isNull()) table_.update(now);
  paintedMark_ = now;
}

void KeyboardPlay::Announce(QAccessible::Event kind) {
  if (!AssistiveTechnologyListens()) return;
  // Counts only events sent; nothing is counted while no assistive technology listens.
  ++announced_[kind];
  QAccessibleEvent event(&table_, kind);
  QAccessible::updateAccessibility(&event);
}

KeyboardPlay* AttachKeyboard(TForm1& window) {
  QAction* item = window.AddOption("Keyboard");
  // The window becomes its parent and deletes it, so the pointer returned is not the caller's to
  // delete.
  auto* keyboard = new KeyboardPlay(window, window.Game(), window.Table(), window.Log(), *item,
                                    [&window](Move m) { window.Input(TableInput::Make(m)); });
  window.Changes().Attach([keyboard](const InputRecord& /*record*/) { keyboard->TableChanged(); });
  window.AfterRetranslation([keyboard] { keyboard->RefreshCaptions(); });
  return keyboard;
}

}  // namespace vistra
