// The card table: paints GameState with the pictures by id, and hands left-button presses on.
// It reads the game and decides nothing.
#pragma once

#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>

#include "engine/rules/game_table.h"
#include "engine/table/table_layout.h"
#include "ui/table_hints.h"

class QPainter;

namespace vistra {

// Paints the table as the game stands over dirty (in client pixels): the felt, then every
// picture that reaches into it. sheetVisible is whether the score sheet is on show.
void PaintTable(QPainter& painter, const GameState& g, bool sheetVisible, const QRegion& dirty);

// PaintTable as the table widget runs it: one rectangle of dirty at a time, each under a clip of
// that rectangle alone, and what an opaque picture hides left out. Under a clip of several
// rectangles Qt draws pictures and fills span by span, farmed out to its thread pool; under one
// rectangle it blits them straight in. The pixels are PaintTable's.
void PaintTableByRects(QPainter& painter, const GameState& g, bool sheetVisible,
                       const QRegion& dirty);

// What assistive technology is told about the table: whose turn it is, what a click on the felt
// does now, the pile's top card, the ordered suit and the human's cards.
QString TableDescription(const GameState& g, const ScoreSheet& sheet, bool manualPacing = false);

class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(const GameTable& table, QWidget* parent = nullptr);

  // Left-button presses at client pixel (x, y) go here; other buttons do nothing.
  std::function<void(int x, int y)> onLeftButton;
  // Called once, from the event loop, after the first frame has been painted.
  std::function<void()> onFirstFrame;

  // What to paint while the table moves (the table in motion keeps it), else nullptr.
  std::function<const LaidOutTable*()> movingTable;

  // Whether assistive technology listens; only then is the description built after a move.
  std::function<bool()> assistiveTechnologyActive;
  // Drawn over the table after it (the keyboard's focus mark), within what is being painted.
  std::function<void(QPainter&)> paintOver;
  // The keyboard's focused place, added to the table's accessible name when not empty.
  std::function<QString()> focusedPlace;

  // The description as it stands, built on request (assistive technology asks through the
  // table's accessible interface).
  QString Description() const;
  // Tells assistive technology when the table's description has changed; nothing when none
  // listens.
  void RefreshAccessibleText();
  // How many times assistive technology has been told that the description changed.
  int DescriptionChanges() const { return descriptionChanges_; }

  // The cursor, the tooltips and the hint outlines.
  TableHints& Hints() { return hints_; }

  // A sentence the idle table adds to its felt's tooltip and to its description (an unfinished
  // game waits); empty for none.
  void SetIdleNote(const QString& note) { hints_.SetIdleNote(note); }

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Nothing on the table depends on focus: gaining or losing it repaints nothing.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const GameTable& table_;
  bool painted_ = false;
  QString toldDescription_;
  int descriptionChanges_ = 0;
  TableHints hints_;
};

}  // namespace vistra
