// The words of the moves in the language in use: the move log's lines, the turn caption, and the
// names of cards and suits that the table's tooltips and its spoken description use. The engine
// hands up seats, ranks, suits and counts; the words are chosen here, from the catalog.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/rules/cards.h"

namespace vistra {

class MoveWords {
  Q_DECLARE_TR_FUNCTIONS(MoveWords)

 public:
  // (name, rank, suit) a play; (name, -1, n) takes n cards and misses the turn; (name, -1, -1)
  // misses it. A rank or suit that names nothing is left out.
  static QString LogLine(const QString& name, int rank, int extra);
  // Whose move it is; a negative seat asks for a deal, and the name is then not used.
  static QString TurnCaption(int seat, const QString& name);

  // A card as the table's help and description name it ("дама пик"); "?" for no card.
  static QString CardName(CardCode code);
  // A rank alone ("король") and a suit as a card's name ends ("бубен"); empty for none.
  static QString RankName(RankCode rank);
  static QString SuitGenitive(SuitCode suit);
  // An ordered suit ("пики"); empty for no suit.
  static QString SuitPlural(SuitCode suit);

  // The log's own words: the rank's accusative ending in a blank, the suit's genitive plural.
  static QString LogRankWord(int rank);
  static QString LogSuitWord(int suit);
};

}  // namespace vistra
