#include "ui/move_words.h"

namespace vistra {

QString MoveWords::LogRankWord(int rank) {
  switch (rank) {
    //: The log's rank of a card played ("Egor бросает даму пик"): the rank's accusative, ending
    //: in a blank; the suit's word follows.
    case kRankSix: return tr("шестерку ", "log: rank");
    case kRankSeven: return tr("семерку ", "log: rank");
    case kRankEight: return tr("восьмерку ", "log: rank");
    case kRankNine: return tr("девятку ", "log: rank");
    case kRankTen: return tr("десятку ", "log: rank");
    case kRankJack: return tr("вальта ", "log: rank");
    case kRankQueen: return tr("даму ", "log: rank");
    case kRankKing: return tr("короля ", "log: rank");
    case kRankAce: return tr("туза ", "log: rank");
    default: return {};
  }
}

QString MoveWords::LogSuitWord(int suit) {
  switch (suit) {
    //: The log's suit of a card played, after its rank ("даму пик").
    case kSpades: return tr("пик", "log: suit");
    case kClubs: return tr("треф", "log: suit");
    case kDiamonds: return tr("бубн", "log: suit");
    case kHearts: return tr("червей", "log: suit");
    default: return {};
  }
}

QString MoveWords::LogLine(const QString& name, int rank, int extra) {
  if (rank != -1) {
    const QString rankWord = LogRankWord(rank);
    const QString suitWord = LogSuitWord(extra);
    // A word that names nothing is left out, with the rest as it is.
    const QString card = rankWord.isEmpty() || suitWord.isEmpty()
                             ? rankWord + suitWord
                             //: The card played in the log: %1 the rank's word (ending in a
                             //: blank), %2 the suit's.
                             : tr("%1%2", "log: rank and suit").arg(rankWord, suitWord);
    //: A log line: %1 the player's name, %2 the card played.
    return tr("%1 бросает %2").arg(name, card);
  }
  // The count is not inflected: "карты" whatever the number (a seven makes it 2 or 4).
  //: A log line: %1 the player's name, %2 the number of cards taken (2 or 4).
  if (extra != -1)
    return tr("%1 берет %2 карты и пропускает ход").arg(name, QString::number(extra));
  //: A log line: %1 the player's name.
  return tr("%1 пропускает ход").arg(name);
}

QString MoveWords::TurnCaption(int seat, const QString& name) {
  //: The turn caption between rounds.
  if (seat < 0) return tr("Нужна раздача карт");
  //: The turn caption: %1 the name of the player to move.
  return tr("Ходит %1").arg(name);
}

QString MoveWords::RankName(RankCode rank) {
  switch (rank) {
    //: A rank as a card's name begins ("дама пик"), and alone.
    case kRankSix: return tr("шестерка", "card: rank");
    case kRankSeven: return tr("семерка", "card: rank");
    case kRankEight: return tr("восьмерка", "card: rank");
    case kRankNine: return tr("девятка", "card: rank");
    case kRankTen: return tr("десятка", "card: rank");
    case kRankJack: return tr("валет", "card: rank");
    case kRankQueen: return tr("дама", "card: rank");
    case kRankKing: return tr("король", "card: rank");
    case kRankAce: return tr("туз", "card: rank");
    default: return {};
  }
}

QString MoveWords::SuitGenitive(SuitCode suit) {
  switch (suit) {
    //: A suit as a card's name ends ("дама пик"), and as the suit a card must have.
    case kSpades: return tr("пик", "card: suit");
    case kClubs: return tr("треф", "card: suit");
    case kDiamonds: return tr("бубен", "card: suit");
    case kHearts: return tr("червей", "card: suit");
    default: return {};
  }
}

QString MoveWords::SuitPlural(SuitCode suit) {
  switch (suit) {
    //: The suit a queen orders ("заказаны пики").
    case kSpades: return tr("пики", "ordered suit");
    case kClubs: return tr("трефы", "ordered suit");
    case kDiamonds: return tr("бубны", "ordered suit");
    case kHearts: return tr("червы", "ordered suit");
    default: return {};
  }
}

QString MoveWords::CardName(CardCode code) {
  if (!IsCardCode(code)) return QStringLiteral("?");
  const DecodedCard card = DecodeCard(code);
  //: A card's name: %1 its rank, %2 its suit ("дама пик").
  return tr("%1 %2", "card: rank and suit").arg(RankName(card.rank), SuitGenitive(card.suit));
}

}  // namespace vistra
