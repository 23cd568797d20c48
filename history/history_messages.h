// What the player is told about the history: one message, with its reason, in the language of
// the window's texts.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "history/core/history_problem.h"

namespace vistra {

class HistoryMessages {
  Q_DECLARE_TR_FUNCTIONS(HistoryMessages)

 public:
  // kept: a damaged or foreign file was put aside and a new history goes on; otherwise no
  // history is kept in this run.
  static QString Text(const HistoryProblem& problem, bool kept);
};

}  // namespace vistra
