/*
 * Lays a finished record of one game out as a read-only table, built whole in the constructor from
 * the summary and the rounds. Each round takes a row, with three leading columns and then one
 * column for each seat; two rows below them hold the settlement and the ratings. Cell pairs the
 * short text on show with a fuller one for assistive technology, and ReasonText words a seat's
 * result for both the tooltip and that spoken text.
 */
#include "ui/game_rounds_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vistra {

namespace {

constexpr int kLeadColumns = 3;  // round, led, went out

// The item has no owner until the caller passes it to setItem, which gives it to the table. number
// aligns it to the right, as figures are.
QTableWidgetItem* Cell(const QString& text, const QString& spoken, bool number = false) {
  auto* item = new QTableWidgetItem(text);
  item->setData(Qt::AccessibleTextRole, spoken);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The hand's reason comes first and the notes are appended to it, so five cards that bring the
// total to exactly 100 read "карт на руке: 5; ровно 100, счет снова 0".
QString GameRoundsDialog::ReasonText(const RoundSeat& seat) {
  QString text;
  switch (seat.hand.reason) {
    case HandReason::CardsInHand: text = tr("карт на руке: %1").arg(seat.hand.cards); break;
    case HandReason::LoneQueen: text = tr("одна дама на руке"); break;
    case HandReason::LoneQueenOfSpades: text = tr("одна дама пик на руке"); break;
    case HandReason::WentOut: text = tr("вышел"); break;
    case HandReason::OutOnQueen: text = tr("вышел на даме"); break;
    case HandReason::OutOnQueenOfSpades: text = tr("вышел на даме пик"); break;
  }
  if (seat.backToZero) text += tr("; ровно 100, счет снова 0");
  if (!seat.written) text += tr("; в рейтинг не записано");
  return text;
}

GameRoundsDialog::GameRoundsDialog(const GameSummary& game, const std::vector<RoundRecord>& rounds,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName("GameRounds");
  setWindowTitle(tr("Партия %1")
                     .arg(QDateTime::fromSecsSinceEpoch(game.started)
                              .toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
  const int seats = static_cast<int>(game.seats.size());
  // Seats count from 1; a number outside the game's seats gives an empty name, so its cell stays
  // blank.
  const auto seatName = [&](int seat) {
    return seat >= 1 && seat <= seats
               ? QString::fromStdString(game.seats[static_cast<std::size_t>(seat - 1)].name)
               : QString();
  };
  // Two rows more than there are rounds: 12 rounds and 4 seats make 14 rows and 7 columns, with
  // the settlement in row 12 and the ratings in row 13, counted from 0.
  table_ = new QTableWidget(static_cast<int>(rounds.size()) + 2, kLeadColumns + seats, this);
  table_->setObjectName("GameRoundsTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the Close button instead of stepping from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->setAccessibleName(windowTitle());
  QStringList headers = {tr("Раунд"), tr("Начинал"), tr("Вышел")};
  for (int s = 1; s <= seats; ++s) headers << seatName(s);
  table_->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < static_cast<int>(rounds.size()); ++r) {
    const RoundRecord& round = rounds[static_cast<std::size_t>(r)];
    const QString number = QString::number(round.round);
    table_->setItem(r, 0, Cell(number, tr("Раунд %1").arg(number)));
    table_->setItem(r, 1, Cell(seatName(round.led), tr("Начинал: %1").arg(seatName(round.led))));
    table_->setItem(r, 2,
                    Cell(seatName(round.wentOut), tr("Вышел: %1").arg(seatName(round.wentOut))));
    // Bounded by both lists: a round that recorded fewer seats than the game has leaves its last
    // cells empty.
    for (int s = 0; s < seats && s < static_cast<int>(round.seats.size()); ++s) {
      const RoundSeat& seat = round.seats[static_cast<std::size_t>(s)];
      const QString text = tr("%1 → %2").arg(seat.hand.points).arg(seat.total);
      const QString why = ReasonText(seat);
      QTableWidgetItem* item = Cell(text, tr("%1: %2 очков, %3, всего %4")
                                              .arg(seatName(s + 1))
                                              .arg(seat.hand.points)
                                              .arg(why)
                                              .arg(seat.total));
      item->setToolTip(why);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(r, kLeadColumns + s, item);
    }
  }
  const int settlementRow = static_cast<int>(rounds.size());
  const int ratingRow = settlementRow + 1;
  table_->setItem(settlementRow, 0, Cell(tr("Расчет"), tr("Расчет")));
  table_->setItem(ratingRow, 0, Cell(tr("Рейтинг"), tr("Рейтинг до и после партии")));
  for (int s = 0; s < seats; ++s) {
    const SeatSummary& seat = game.seats[static_cast<std::size_t>(s)];
    // A dash marks an amount that was not recorded, which keeps it apart from a settlement of 0.
    const QString amount =
        seat.settlement ? QString::number(*seat.settlement) : QStringLiteral("—");
    table_->setItem(settlementRow, kLeadColumns + s,
                    Cell(amount, tr("%1, расчет: %2").arg(seatName(s + 1), amount), true));
    const QString before =
        seat.ratingBefore ? QString::number(*seat.ratingBefore) : QStringLiteral("—");
    const QString after =
        seat.ratingAfter ? QString::number(*seat.ratingAfter) : QStringLiteral("—");
    table_->setItem(
        ratingRow, kLeadColumns + s,
        Cell(tr("%1 → %2").arg(before, after),
             tr("%1, рейтинг до партии %2, после %3").arg(seatName(s + 1), before, after), true));
  }
  table_->resizeColumnsToContents();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
  // A Close button has the reject role, so pressing it arrives as rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  // Sized after the columns have been fitted, since the header lengths depend on that. Columns 300
  // wide give max(420, 340) = 420; rows 600 high give min(560, 710) = 560, and the table scrolls
  // for the rest.
  resize(std::max(420, table_->horizontalHeader()->length() + 40),
         std::min(560, table_->verticalHeader()->length() + 110));
}

}  // namespace vistra
