/*
 * Puts the engine's advice to the human into words for the screen. Tooltip makes the whole
 * sentence: Action words the move, calling CardToLay for a card, and Reason supplies a fragment
 * for each reason. ComputersPlay stands apart and describes how the computer seats choose. The
 * Russian texts are the keys for translation, so rewording one here detaches its existing
 * translations.
 */
#include "ui/advice_words.h"

#include <QStringList>

#include "ui/move_words.h"

namespace vistra {

QString AdviceWords::CardToLay(CardCode card) {
  const DecodedCard d = DecodeCard(card);
  QString rank;
  switch (d.rank) {
    //: The card the hint names, after "положить": the rank's accusative.
    case kRankSix: rank = tr("шестерку", "advice: rank"); break;
    case kRankSeven: rank = tr("семерку", "advice: rank"); break;
    case kRankEight: rank = tr("восьмерку", "advice: rank"); break;
    case kRankNine: rank = tr("девятку", "advice: rank"); break;
    case kRankTen: rank = tr("десятку", "advice: rank"); break;
    case kRankJack: rank = tr("вальта", "advice: rank"); break;
    case kRankQueen: rank = tr("даму", "advice: rank"); break;
    case kRankKing: rank = tr("короля", "advice: rank"); break;
    case kRankAce: rank = tr("туза", "advice: rank"); break;
    // A code with no known rank gives an empty text rather than a suit without its card.
    default: return QString();
  }
  //: The card the hint names: %1 the rank's accusative, %2 the suit as a card's name ends.
  return tr("%1 %2", "advice: card").arg(rank, MoveWords::SuitGenitive(d.suit));
}

QString AdviceWords::Action(const HumanAdvice& advice, const GameState& g) {
  // The kind of move comes from advice.move, but the card or suit to name comes from advice.step.
  switch (advice.move.kind) {
    case MoveKind::PlayCard: return tr("положить %1").arg(CardToLay(advice.step.card));
    case MoveKind::Draw: return tr("взять карту из колоды");
    // One such move only turns to the next suit, so the text names the suit to end on and tells
    // the player to go on clicking until it shows.
    case MoveKind::NextSuit:
      return tr("заказать %1: щелкайте по значку масти, пока они не покажутся")
          .arg(MoveWords::SuitPlural(advice.step.suit));
    case MoveKind::Pass:
      // The suit is named only if it is the one ordered at this moment. The test for 0 is needed
      // because OrderedSuit may be 0 as well, and the two would then match with no suit to name.
      if (advice.step.suit != 0 && advice.step.suit == g.OrderedSuit) {
        return tr("передать ход, заказаны %1").arg(MoveWords::SuitPlural(advice.step.suit));
      }
      return tr("передать ход");
    // Moves such as dealing or clearing the table have no wording and give an empty text.
    default: return QString();
  }
}

QString AdviceWords::Reason(AdviceReason reason) {
  // The texts are fragments without a capital or full stop, because Tooltip sets them inside its
  // own sentence. Points and card counts, such as minus 40 for the queen of spades, are written
  // out in them and must be changed along with the rules.
  switch (reason) {
    case AdviceReason::OnlyMove: return tr("другого хода нет");
    case AdviceReason::OnlyCardFits: return tr("подходит только эта карта");
    case AdviceReason::GoesOut: return tr("это последняя карта, раунд кончается");
    case AdviceReason::GoesOutOnQueen: return tr("выход на даме: минус 20 очков");
    case AdviceReason::GoesOutOnQueenOfSpades: return tr("выход на даме пик: минус 40 очков");
    case AdviceReason::KeepsQueen: return tr("дама остается, чтобы выйти ею");
    case AdviceReason::KeepsQueenOfSpades:
      return tr("дама пик остается, чтобы выйти ею за минус 40");
    case AdviceReason::SevenPenalty: return tr("следующий возьмет две карты и пропустит ход");
    case AdviceReason::SevenOfSpadesPenalty:
      return tr("следующий возьмет четыре карты и пропустит ход");
    case AdviceReason::AceSkipsNext: return tr("следующий пропустит ход");
    case AdviceReason::SixKeepsTurn: return tr("шестерка оставляет ход за вами");
    case AdviceReason::ShedsPoints: return tr("с руки уходит больше всего очков");
    case AdviceReason::OrdersStrongSuit: return tr("эта масть выгоднее всего для вашей руки");
    case AdviceReason::NothingFits: return tr("ни одна карта не подходит");
    case AdviceReason::DrawForChoice:
      return tr("взятая карта может пригодиться больше тех, что подходят сейчас");
    case AdviceReason::PassKeepsHand: return tr("выгоднее передать ход, чем класть подходящую карту");
    case AdviceReason::StockNearlyOut: return tr("в колоде почти не осталось карт");
    case AdviceReason::NextNearlyOut: return tr("у следующего игрока одна карта");
  }
  return QString();
}

QString AdviceWords::Tooltip(const HumanAdvice& advice, const GameState& g) {
  QStringList reasons;
  // The reasons keep the order the advice lists them in.
  for (const AdviceReason r : advice.reasons) reasons << Reason(r);
  const QString action = Action(advice, g);
  // Without reasons a shorter sentence is used, so that no dash is left with nothing after it.
  // Draw with NothingFits takes the longer one: "Совет: взять карту из колоды — ни одна карта не
  // подходит."
  if (reasons.isEmpty()) return tr("Совет: %1.").arg(action);
  //: The advised move, then its reasons joined by "; ".
  return tr("Совет: %1 — %2.").arg(action, reasons.join(tr("; ")));
}

QString AdviceWords::ComputersPlay(ComputerWay way) {
  // Only Strong is tested for; any other way gets the ordinary description, so a new way needs a
  // branch of its own.
  if (way == ComputerWay::Strong) {
    return tr("Компьютеры играют сильно: каждый ход взвешивают, разыгрывая раунд до конца много "
              "раз.");
  }
  return tr("Компьютеры играют как обычно: кладут старшую подходящую карту, даму — последней.");
}

}  // namespace vistra
