// The table in motion on the screen: after each input the pictures travel, as its record says,
// from where the table showed them to where the game now puts them, drawn at the screen's frame
// rate, with only what a frame changes repainted. The game's state is final before the first
// frame; a key, a button press or the next input first takes every movement to its end.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/table/table_motion.h"

namespace vistra {

class TForm1;
class TableView;

class TableMotion : public QObject {
  Q_OBJECT

 public:
  // Moves the table of `game` in `view`, which owns it and paints the frames it is given.
  TableMotion(TableView& view, const GameTable& game);
  ~TableMotion() override;

  // Milliseconds of a steady clock. Tests give their own and show frames with Frame().
  std::function<qint64()> clock;

  // Off, nothing moves and the table paints as it stands; switched off mid-way, what moves
  // arrives at once.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  // The table changed as the record says: what still moves arrives, and the movements from the
  // table as it showed to the table as it stands now begin.
  void Follow(const InputRecord& record);
  // Takes every movement to its end at once.
  void Finish();
  // Shows the movements at the clock's present time; the timer calls it once per screen frame.
  void Frame();

  bool Moving() const { return !movements_.empty(); }
  const std::vector<Movement>& Movements() const { return movements_; }
  const QTimer& Timer() const { return timer_; }
  // What to paint while something moves, else nullptr: the table paints the game as it stands.
  const LaidOutTable* MovingTable() const { return Moving() ? &frame_ : nullptr; }

 protected:
  // A key or a button pressed anywhere ends what moves before it is handled.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowAt(int t);
  void Repaint(const std::vector<Rect>& areas);

  TableView& view_;
  const GameTable& game_;
  bool enabled_ = true;
  LaidOutTable shown_;  // the table as the last input left it, where the next one starts
  LaidOutTable after_;
  LaidOutTable frame_;
  std::vector<Movement> movements_;
  qint64 startedAt_ = 0;
  int shownAt_ = 0;
  int endMs_ = 0;
  QElapsedTimer steady_;
  QTimer timer_;
};

// Gives the window's table its motion, with "Option" > "Animation" (on at every start), moving
// after every input.
void AttachMotion(TForm1& window);

}  // namespace vistra
