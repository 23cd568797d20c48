// One game of the history round by round: who led, who went out, each seat's points with why and
// its total, then the settlement and each seat's rating before and after the game.
#pragma once

#include <QDialog>

#include <vector>

#include "history/core/game_record.h"
#include "history/core/statistics.h"

class QTableWidget;

namespace vistra {

class GameRoundsDialog : public QDialog {
  Q_OBJECT

 public:
  GameRoundsDialog(const GameSummary& game, const std::vector<RoundRecord>& rounds,
                   QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // Why a hand scored what it did, in words.
  static QString ReasonText(const RoundSeat& seat);

 private:
  QTableWidget* table_ = nullptr;
};

}  // namespace vistra
