// The help the table gives a player who hovers over it or asks for hints: the cursor that says
// whether a click acts, the tooltip that says why not or what a click on the felt does, and the
// outlines of the places a click acts on. What it says comes from engine/table_help.h; here it
// is only shown.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRegion>

#include <optional>
#include <vector>

#include "engine/rules/advice.h"
#include "engine/rules/game_table.h"
#include "engine/rules/input_record.h"
#include "engine/table/table_help.h"

class QHelpEvent;
class QPainter;

namespace vistra {

class TForm1;
class TableView;

// A saturated orange that stands out from the felt, the cream faces and the blue backs alike.
inline constexpr QColor kHintColor{0xff, 0x6a, 0x00};
// Logical pixels of the outline, drawn inside the place so that no pixel beyond it changes.
inline constexpr int kHintWidth = 2;

// The second outline, round the place of the move the hint names: a magenta that tells apart
// from the orange and stands out from the faces, the backs and the felt. It takes the orange
// ring's place there, so that a fan card's index stays as readable as under the orange.
inline constexpr QColor kAdviceColor{0xe0, 0x00, 0x7a};

// Draws every outline that meets dirty, inside its rectangle, over the painted table; the named
// move's in its own colour.
void PaintHintOutlines(QPainter& painter, const std::vector<HintOutline>& outlines,
                       const std::optional<HintOutline>& named, const QRegion& dirty);
// The client pixels the outlines cover: their rectangles' rings.
QRegion HintOutlineRegion(const std::vector<HintOutline>& outlines);
// The named move's ring alone.
QRegion AdviceOutlineRegion(const std::optional<HintOutline>& named);

Qt::CursorShape CursorShape(TableCursor cursor);

// The help the table gives: it follows the mouse over the table, sets the cursor, answers the
// table's tooltip events and draws the outlines over it while hints are on.
class TableHints : public QObject {
  Q_OBJECT

 public:
  TableHints(TableView& table, const GameTable& game);

  bool On() const { return on_; }
  // Hints on or off: repaints only the outlines that come or go.
  void SetOn(bool on);
  // The outlines as the game stands, over what dirty repaints; nothing while hints are off.
  void Paint(QPainter& painter, const QRegion& dirty) const;

  // The mouse is at a client pixel of the table, or has left it.
  void MouseAt(QPoint at);
  void MouseLeft();
  // The game has changed under a still mouse: the outlines, the cursor and a showing tooltip
  // follow it.
  void Refresh();
  // A tooltip event: shows what the table says there, or hides the tooltip.
  void ShowTooltip(const QHelpEvent& event);
  // An input's record: who laid the pile's top card, whose queen an ordered suit is.
  void Follow(const InputRecord& record);
  // What the table's tooltip says at a client pixel now, the idle table's note included; on the
  // named move's place, why.
  QString TooltipAt(QPoint at) const;

  // The outlines painted now (empty while hints are off).
  const std::vector<HintOutline>& Shown() const { return shown_; }
  // The named move's outline painted now, and the move the strong player would make in the
  // human's place (weighed once for each table, and only in the human's turn with hints on).
  const std::optional<HintOutline>& ShownAdvice() const { return shownAdvice_; }
  const std::optional<HumanAdvice>& Advice() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableSituation Situation() const { return SituationOf(game_); }
  std::vector<HintOutline> Wanted() const;
  std::optional<HintOutline> WantedAdvice() const;
  void FollowMouse();

  TableView& table_;
  const GameTable& game_;
  bool on_ = false;
  std::vector<HintOutline> shown_;
  std::optional<HintOutline> shownAdvice_;
  std::optional<QPoint> mouse_;
  int topLaidBy_ = 0;  // the seat whose card lies on top of the pile, 0 when none is known
  // The advice and the table it was weighed for: the state, the totals and the memory.
  struct Weighed {
    GameState state;
    std::vector<int> totals;
    TableMemory memory;
    std::optional<HumanAdvice> advice;
  };
  mutable std::optional<Weighed> weighed_;
};

// Gives the window's table its help, with "Option" > "Hints" (off at every start) for the
// outlines, following every input.
void AttachHints(TForm1& window);

}  // namespace vistra
