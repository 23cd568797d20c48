// The card table: paints GameState with the pictures by id (or, while the table moves, the frame
// it is given), then what the views over it draw, and says where the left button went down. It
// reads the game and decides nothing.
#pragma once

#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/table/table_layout.h"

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

class TableView : public QWidget {
  Q_OBJECT

 public:
  // Draws over the painted table, within what is being painted (dirty, in client pixels).
  using Overlay = std::function<void(QPainter& painter, const QRegion& dirty)>;

  TableView(const GameTable& table, QWidget* parent = nullptr);

  // While the table moves, the frame to paint in place of the game as it stands (kept by the one
  // who moves it); nullptr paints the game again. Repainting is the mover's to ask.
  void ShowMoving(const LaidOutTable* frame) { moving_ = frame; }
  const LaidOutTable* Moving() const { return moving_; }
  // Drawn over the table after it, in the order they were added.
  void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
  // The place of the table the keyboard stands on, which its accessible name ends with; empty
  // for none.
  void SetPlaceName(const QString& name) { placeName_ = name; }
  const QString& PlaceName() const { return placeName_; }

  const GameTable& Game() const { return table_; }

  // A sentence the idle table adds to its felt's tooltip and to its description (an unfinished
  // game waits); empty for none.
  void SetIdleNote(const QString& note) { idleNote_ = note; }
  // The note while the table is idle, else empty.
  QString IdleNote() const { return table_.sheet.Visible ? QString() : idleNote_; }
  // Asks for part of the table to be painted, as update() does, and keeps it until it has been:
  // PaintPending() then paints and sends it at once, ahead of whatever else waits.
  void Invalidate(const QRegion& region);
  void PaintPending();

 signals:
  // The left button went down at client pixel (x, y); other buttons do nothing.
  void LeftButtonPressed(int x, int y);
  // Sent once, from the event loop, after the first frame has been painted.
  void FirstFramePainted();

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Nothing on the table depends on focus: gaining or losing it repaints nothing.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const GameTable& table_;
  const LaidOutTable* moving_ = nullptr;
  std::vector<Overlay> overlays_;
  QString placeName_;
  QString idleNote_;
  bool painted_ = false;
  QRegion pending_;
};

}  // namespace vistra
