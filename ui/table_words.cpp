#include "ui/table_words.h"

#include "ui/move_words.h"

namespace vistra {

QString TableWords::WhyNot(const WhyNotReason& reason) {
  switch (reason.why) {
    case WhyNot::None: return {};
    case WhyNot::Unmatched:
      //: A card of the human's that does not match the pile: %1 the suit it would need, %2 the
      //: rank.
      return tr("Карта не подходит: нужна масть %1 или ранг «%2», либо дама")
          .arg(MoveWords::SuitGenitive(reason.need.suit), MoveWords::RankName(reason.need.rank));
    case WhyNot::UnmatchedOrdered:
      //: A card of the human's that is not of the ordered suit: %1 the suit as ordered, %2 the
      //: suit a card must have.
      return tr("Карта не подходит: заказаны %1, нужна масть %2, либо дама")
          .arg(MoveWords::SuitPlural(reason.need.suit), MoveWords::SuitGenitive(reason.need.suit));
    case WhyNot::AfterOwnQueen:
      //: The star is the human's turn marker.
      return tr("Ваша дама уже лежит: выберите масть щелчком по значку масти и передайте ход "
                "звездой");
    case WhyNot::AlreadyDrawn:
      return tr("Карта в этот ход уже взята: положите подходящую карту или передайте ход звездой");
    case WhyNot::CoverSixFirst:
      return tr("Сначала покройте шестерку: положите карту или возьмите из колоды");
    case WhyNot::PassNeedsDraw:
      return tr("Передать ход можно только после того, как взята карта из колоды");
  }
  return {};
}

QString TableWords::Felt(FeltAction action) {
  switch (action) {
    case FeltAction::None: return {};
    //: What a click on the table's felt does now.
    case FeltAction::ComputerStep: return tr("Щелчок по столу делает следующий ход компьютера");
    case FeltAction::Deal: return tr("Нужна раздача карт, щелчок по столу сдает");
    case FeltAction::ClearTable: return tr("Игра окончена, щелчок по столу убирает счет");
    case FeltAction::StartGame: return tr("Игра не начата; новая игра: меню Menu, пункт Game");
  }
  return {};
}

QString TableWords::OrderedSuit(SuitCode suit, const QString& orderedBy) {
  const QString plural = MoveWords::SuitPlural(suit);
  //: The ordered suit's icon: %1 the suit, %2 the player whose queen ordered it.
  if (!orderedBy.isEmpty()) return tr("Заказаны %1: дама игрока %2").arg(plural, orderedBy);
  return tr("Заказаны %1").arg(plural);
}

QString TableWords::Tooltip(const TableTip& tip, const QString& orderedBy) {
  QString text;
  if (tip.whyNot.why != WhyNot::None) {
    text = WhyNot(tip.whyNot);
  } else if (tip.orderedSuit != 0) {
    text = OrderedSuit(tip.orderedSuit, orderedBy);
  } else {
    text = Felt(tip.felt);
  }
  return text.isEmpty() ? text : text + QLatin1Char('.');
}

QString TableWords::FocusPlace(const TableSituation& s, const TableFocus& focus) {
  QString name;
  switch (focus.spot) {
    case FocusSpot::FanCard: name = MoveWords::CardName(focus.code); break;
    //: The places of the table the keyboard's focus can stand on, as a screen reader says them.
    case FocusSpot::Marker: name = tr("ваша метка"); break;
    case FocusSpot::Stock: name = tr("колода"); break;
    //: %1 the ordered suit.
    case FocusSpot::SuitIcon: name = tr("масть: %1").arg(MoveWords::SuitPlural(s.state.OrderedSuit)); break;
  }
  //: A place of the table and whether a click on it acts now: %1 the place.
  return FocusActs(s, focus) ? tr("%1, доступно").arg(name) : tr("%1, недоступно").arg(name);
}

}  // namespace vistra
