#include "ui/table_description.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "engine/table/picture_ids.h"
#include "engine/table/table_help.h"
#include "engine/table/table_layout.h"
#include "ui/assistive_technology.h"
#include "ui/main_window.h"
#include "ui/move_words.h"
#include "ui/table_view.h"
#include "ui/table_words.h"

namespace vistra {

namespace {

// Counts read from the record are kept within what the arrays hold, as the layout keeps them.
int Clamped(int value, int low, int high) { return std::clamp(value, low, high); }

// The words of the description, under the table's name in the catalogs.
class TableViewWords {
  Q_DECLARE_TR_FUNCTIONS(TableViewWords)

 public:
  //: The parts of the table's spoken description, said one after another.
  static QString Turn(const QString& name) { return tr("Ходит %1").arg(name); }
  static QString PileTop(const QString& card) { return tr("Сверху сброса: %1").arg(card); }
  static QString Ordered(const QString& suit) { return tr("Заказаны %1").arg(suit); }
  static QString Stock(int cards) { return tr("В колоде карт: %1").arg(cards); }
  static QString NoCards() { return tr("У вас нет карт"); }
  static QString Cards(const QString& cards) {
    return tr("Ваши карты слева направо: %1").arg(cards);
  }
};

// The table as assistive technology sees it: its description is built when asked for.
class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableView* view) : QAccessibleWidget(view) {}

  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<TableView*>(widget());
    if (t == QAccessible::Description) {
      const auto* describer =
          view->findChild<TableDescriber*>(QString(), Qt::FindDirectChildrenOnly);
      return describer != nullptr ? describer->Description() : QString();
    }
    if (t == QAccessible::Name && !view->PlaceName().isEmpty()) {
      return QAccessibleWidget::text(t) + QStringLiteral(": ") + view->PlaceName();
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* TableAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (auto* view = qobject_cast<TableView*>(object)) return new TableAccessible(view);
  return nullptr;
}

}  // namespace

QString TableDescription(const GameState& g, const ScoreSheet& sheet, bool manualPacing) {
  const QString felt =
      TableWords::Felt(FeltActionNow(TableSituation{g, sheet.Visible, manualPacing}));
  if (!sheet.Visible) return felt.isEmpty() ? felt : felt + QLatin1Char('.');
  QStringList parts;
  const int seat = CurrentSeat(g.TurnMarker);
  if (g.RoundActive && seat >= 1 && seat <= sheet.Columns()) {
    parts << TableViewWords::Turn(QString::fromStdString(sheet.SeatName(seat)));
  }
  if (!felt.isEmpty()) parts << felt;
  // The cards it names are the ones the table shows.
  const LaidOutTable table = TableLayout(g, true);
  if (const PlacedPicture* top = FindPicture(table, {TableThing::kPileTop})) {
    parts << TableViewWords::PileTop(MoveWords::CardName(top->id));
  }
  if (const PlacedPicture* suit = FindPicture(table, {TableThing::kOrderedSuit})) {
    parts << TableViewWords::Ordered(MoveWords::SuitPlural(SuitOfIcon(suit->id)));
  }
  parts << TableViewWords::Stock(Clamped(g.DeckCount, 0, kCardArrayRoom));
  QStringList cards;
  for (const PlacedPicture& p : table.pictures) {
    if (p.place.thing == TableThing::kFanCard && p.place.seat == 1) {
      cards << MoveWords::CardName(p.id);
    }
  }
  parts << (cards.isEmpty() ? TableViewWords::NoCards()
                            : TableViewWords::Cards(cards.join(QStringLiteral(", "))));
  return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

TableDescriber::TableDescriber(TableView& view) : QObject(&view), view_(view) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(TableAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  // An interface Qt made for the table before (a screen reader at start-up asks as soon as the
  // table takes the focus) gives way to this one.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&view);
  if (made != nullptr && dynamic_cast<TableAccessible*>(made) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

QString TableDescriber::Description() const {
  const GameTable& game = view_.Game();
  QString description = TableDescription(game.state, game.sheet, SituationOf(game).manualPacing);
  const QString note = view_.IdleNote();
  if (note.isEmpty()) return description;
  return description.isEmpty() ? note : description + QLatin1Char(' ') + note;
}

void TableDescriber::Refresh() {
  if (!AssistiveTechnologyListens()) return;
  QString description = Description();
  if (description == told_) return;
  told_ = std::move(description);
  ++descriptionChanges_;
  QAccessibleEvent event(&view_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void AttachTableDescription(TForm1& window) {
  auto* describer = new TableDescriber(window.Table());
  window.Changes().Attach([describer](const InputRecord& /*record*/) { describer->Refresh(); });
  window.AfterRetranslation([describer] { describer->Refresh(); });
}

}  // namespace vistra
