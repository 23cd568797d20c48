// The card table: paints GameState with the pictures by id, and hands left-button presses on.
// It reads the game and decides nothing.
#pragma once

#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>

#include "engine/game_table.h"

class QPainter;

namespace vistra {

// Paints the table as the game stands over dirty (in client pixels): the felt, then every
// picture that reaches into it. sheetVisible is whether the score sheet is on show.
void PaintTable(QPainter& painter, const GameState& g, bool sheetVisible, const QRegion& dirty);

// What assistive technology is told about the table: whose turn it is, the pile's top card, the
// ordered suit and the human's cards, or what a click does when no round is under way.
QString TableDescription(const GameState& g, const ScoreSheet& sheet);

class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(const GameTable& table, QWidget* parent = nullptr);

  // Left-button presses at client pixel (x, y) go here; other buttons do nothing.
  std::function<void(int x, int y)> onLeftButton;
  // Called once, from the event loop, after the first frame has been painted.
  std::function<void()> onFirstFrame;

  // Tells assistive technology when the table's description has changed.
  void RefreshAccessibleText();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const GameTable& table_;
  bool painted_ = false;
};

}  // namespace vistra
