// Playing with the keyboard alone, a mode the player turns on ("Option" > "Keyboard", or
// --keyboard, or assistive technology at start-up). While it is off every key does what it always
// did; while it is on the table takes the arrows, Home, End, Space, Enter and the digits, the
// menus get their mnemonics and F2, Ctrl+Q and F10 act, and the focused place is drawn and read
// aloud.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <optional>

#include "engine/rules/game_table.h"
#include "engine/rules/move.h"
#include "engine/table/keyboard_focus.h"

class QAction;
class QKeyEvent;
class QMainWindow;
class QPainter;
class QWidget;

namespace vistra {

class TForm1;
class TableView;

// The menus' captions as the player reads them, without the marks of their mnemonics.
QString PlainCaption(QString caption);
// The caption with a mnemonic on its first letter that none of `taken` (lower case) holds yet;
// the letter is added to taken. Unchanged when every letter is taken.
QString WithMnemonic(const QString& plain, QString& taken);

// The focus mark: a two-tone dashed frame, 2 pixels wide, just outside the place.
void PaintFocusMark(QPainter& painter, const QRect& place);
// What the mark covers, for repainting it.
QRect FocusMarkBounds(const QRect& place);

class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  // makeMove makes a move through the window's one way into the engine.
  KeyboardPlay(QMainWindow& window, const GameTable& game, TableView& table, QWidget& log,
               QAction& modeItem, std::function<void(Move)> makeMove);

  bool On() const;
  void SetOn(bool on);

  // The engine has changed the table: the focus follows its card, the mark its place.
  void TableChanged();
  // A left click at (x, y) is about to be made: the focus goes where it lands.
  void Clicked(int x, int y);
  // The menus' captions have been set anew: their mnemonics again while the mode is on.
  void RefreshCaptions();

  const std::optional<TableFocus>& Focus() const { return focus_; }
  // Whether the mark is drawn now: the mode is on, a key has moved the focus, and the table holds
  // the window's keyboard focus.
  bool MarkShown() const;
  // What the focused place is called for assistive technology; empty while no mark shows.
  QString FocusedPlaceName() const;
  // How many events of the kind assistive technology has been sent about the table.
  int Announced(QAccessible::Event kind) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ModeChanged(bool on);
  void SetCaptions(bool marked);
  bool KeyOnTable(const QKeyEvent& key);
  void Paint(QPainter& painter) const;
  void RefreshMark();
  void Announce(QAccessible::Event kind);
  TableSituation Situation() const;

  QMainWindow& window_;
  const GameTable& game_;
  TableView& table_;
  QWidget& log_;
  QAction& modeItem_;
  QAction* menuBarKey_ = nullptr;
  std::function<void(Move)> makeMove_;
  std::optional<TableFocus> focus_;
  bool keyMoved_ = false;
  QRect paintedMark_;
  std::map<QAccessible::Event, int> announced_;
};

// Gives the window keyboard play with its item "Option" > "Keyboard" (off until it is switched
// on), following every input.
KeyboardPlay* AttachKeyboard(TForm1& window);

}  // namespace vistra
