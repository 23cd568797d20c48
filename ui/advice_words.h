// The words of the hint that names a move, and of the way the computers play: what to click and
// why, from the facts the strong player hands up.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/rules/advice.h"
#include "engine/rules/game_state.h"
#include "engine/rules/strong_player.h"

namespace vistra {

class AdviceWords {
  Q_DECLARE_TR_FUNCTIONS(AdviceWords)

 public:
  // The named move's tooltip: "Совет: положить туз червей — уходит больше всего очков; дама пик
  // остается, чтобы выйти ею."
  static QString Tooltip(const HumanAdvice& advice, const GameState& g);
  // One reason, without a full stop.
  static QString Reason(AdviceReason reason);
  // Which way the computers play, for the turn caption's tooltip.
  static QString ComputersPlay(ComputerWay way);

 private:
  static QString Action(const HumanAdvice& advice, const GameState& g);
  // "даму пик": the card as the object of "положить".
  static QString CardToLay(CardCode card);
};

}  // namespace vistra
