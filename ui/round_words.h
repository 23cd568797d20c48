// The words of the score: what each round gave every seat and why (the sheet's tooltips), who
// went out (the deal caption's tooltip), and the game's result in the caption's and the log's
// places. Names are the sheet's row 0; the numbers come from the engine's report.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/rules/round_report.h"
#include "engine/rules/score_sheet.h"

namespace vistra {

class RoundWords {
  Q_DECLARE_TR_FUNCTIONS(RoundWords)

 public:
  // A number of points with its noun: "14 очков", "21 очко".
  static QString Points(int n);
  // One seat's part of a round: "Ann: 14 очков — 3 карты на руке".
  static QString SeatRoundText(const QString& name, const SeatRoundScore& score);
  // A sheet row's tooltip: the round and every seat's points with their reason, one per line;
  // empty for a row no report is kept of.
  static QString SheetRowText(const GameReport& report, const ScoreSheet& sheet, int row);
  // The tooltip of the deal caption: who went out, and that a click deals.
  static QString DealNeededText(const GameReport& report, const ScoreSheet& sheet);
  // The winner in the turn caption's place: "Победитель: Ann", and "при равном счете" below
  // when another seat had as few points.
  static QStringList WinnerLines(const GameReport& report, const ScoreSheet& sheet);
  // The same said whole, for the screen reader, the tie rule included.
  static QString WinnerSentence(const GameReport& report, const ScoreSheet& sheet);
  // One line per seat in the move log's place: "Ann: 53 очка, рейтинг +48".
  static QStringList ResultLines(const GameReport& report, const ScoreSheet& sheet);

 private:
  static QString ReasonText(const HandScore& hand);
};

}  // namespace vistra
