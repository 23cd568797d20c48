/*
 * Shows a list of the table's players with their figures, and the rating chart and games of the
 * one chosen. Reload counts the records, reads the history into games_list_ and fills the player
 * model; ShowChosen then picks the chosen player's games out of that list for the chart and the
 * games model. Both keep pointers into games_list_, so ShowChosen has to follow a change of the
 * list. Choosing another row runs ShowChosen alone, without reading the history again. Opening a
 * game and exporting read the history afresh, because the list holds only the detail the figures
 * need.
 */
#include "ui/statistics_window.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

#include "history/core/history_csv.h"
#include "history/game_history.h"
#include "history/history_messages.h"
#include "history/history_reader.h"
#include "players/core/cp1251.h"
#include "players/core/listing_window.h"
#include "ui/game_rounds_dialog.h"
#include "ui/main_window.h"
#include "ui/rating_chart.h"

namespace vistra {

namespace {

// The order is that of the headings list in StatisticsWindow::Retranslate: a column added or moved
// here must be added or moved there too. The last enumerator is the count, 10.
enum PlayerColumn {
  kName,
  kPlayed,
  kWon,
  kShare,
  kPlace,
  kRoundPoints,
  kBest,
  kWorst,
  kRun,
  kRating,
  kPlayerColumns
};

QString Name(const std::string& utf8) { return QString::fromStdString(utf8); }

// Stands for a figure that does not exist, such as an average without games, so that it is not
// mistaken for 0.
QString Dash() { return QStringLiteral("—"); }

// Records read at a time: more than the rows around the view that Qt measures a column's width
// over (QHeaderView::resizeContentsPrecision, 1000), so that measuring reads once.
constexpr int kListedRows = 2048;

}  // namespace

// Every record of the table with its figures. The cells are made when they are shown, from the
// few records read around them and the figures of the players the history holds, so that the
// model's cost grows with the history and with what is shown, never with the table.
class PlayerFiguresModel : public QAbstractTableModel {
 public:
  // Keeps a reference to the table, which therefore has to outlive the model.
  PlayerFiguresModel(const TableFile& table, QObject* parent)
      : QAbstractTableModel(parent), table_(table) {}

  // The table's records as they are now, the figures of the history's players, in the window's
  // locale: rows are added or taken away to match, and every cell is said again.
  void Refill(int records, std::map<PlayerKey, PlayerFigures> figures, const QLocale& locale) {
    // Records and figures are replaced before any signal goes out, because a view may ask for
    // cells while it handles the rows added or removed.
    listed_.Forget();
    figures_ = std::move(figures);
    locale_ = locale;
    if (records > rows_) {
      // Qt wants the first and last new row, and the count changed between begin and end. Going
      // from 5 records to 8 announces rows 5 to 7. Adding rows instead of resetting the model
      // leaves the view its current row.
      beginInsertRows({}, rows_, records - 1);
      rows_ = records;
      endInsertRows();
    } else if (records < rows_) {
      // The same range the other way: from 8 records to 5, rows 5 to 7 go.
      beginRemoveRows({}, records, rows_ - 1);
      rows_ = records;
      endRemoveRows();
    }
    // The rows that stayed may hold other names and figures now, and with an unchanged count this
    // is the only signal sent.
    CellsChanged();
  }
  // The columns' headings and the figures' form in the language now chosen.
  void Retranslate(const QStringList& headings, const QLocale& locale) {
    // Takes one heading for each PlayerColumn, in that order. The cells are announced as well,
    // since the decimal sign of the averages follows the locale.
    headings_ = headings;
    locale_ = locale;
    emit headerDataChanged(Qt::Horizontal, 0, kPlayerColumns - 1);
    CellsChanged();
  }

  // The player of a row: the record with the name it holds now; none when it cannot be read.
  std::optional<PlayerKey> KeyOf(int row) const {
    // The row number is the record number. The name is turned from CP1251 into UTF-8, the form in
    // which figures_ and the seats of the history are searched.
    const PlayerListing* listed = row < rows_ ? listed_.At(&table_, row) : nullptr;
    if (listed == nullptr) return std::nullopt;
    return PlayerKey{row, Cp1251ToUtf8(listed->name)};
  }

  // A table has no rows beneath a cell, so a valid parent gets 0, here and in columnCount.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kPlayerColumns;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headings_.size()) {
      return headings_[section];
    }
    // Other roles and sections, and headings asked for before Retranslate has set them, get Qt's
    // default.
    return QAbstractTableModel::headerData(section, orientation, role);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rows_) return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
      return column == kName ? QVariant() : QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Reads through listed_, so painting a cell can cause a read of the table file.
    const std::optional<PlayerKey> player = KeyOf(index.row());
    // A record gone from the table or that cannot be read shows empty, as in the player list.
    if (!player) return QString();
    const QString cell = Cell(*player, column);
    // Each figure read aloud with what it is and whose.
    if (role == Qt::AccessibleTextRole && column != kName) {
      // The two-line heading is joined for speech: the share of a player Ann is read as "Ann, Доля
      // побед: 50 %".
      return Name(player->name) + ", " + QString(headings_.value(column)).replace('\n', ' ') +
             ": " + cell;
    }
    return cell;
  }

 private:
  void CellsChanged() {
    // Without rows there is no first or last cell to make an index of.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, kPlayerColumns - 1));
  }

  QString Cell(const PlayerKey& player, int column) const {
    if (column == kName) return Name(player.name);
    if (column == kRating) {
      // The rating comes from the table's record and not from the history, so a player without any
      // recorded game has one too.
      const PlayerListing* listed = listed_.At(&table_, player.record);
      return listed != nullptr ? QString::number(listed->score) : QString();
    }
    // Only the players the history holds have figures; the records past the rows a game can
    // seat never do.
    const auto found = figures_.find(player);
    // A player the history does not hold gets default figures.
    const PlayerFigures f = found != figures_.end() ? found->second : PlayerFigures{};
    // Takes an optional value. With decimals it is written in the locale's manner, so 2.5 may read
    // "2,5"; without them it is written as a plain whole number. An absent value gives the dash.
    const auto figure = [&](const auto& value, int decimals) {
      if (!value) return Dash();
      return decimals > 0 ? locale_.toString(static_cast<double>(*value), 'f', decimals)
                          : QString::number(*value);
    };
    switch (column) {
      case kPlayed: return QString::number(f.played);
      case kWon: return QString::number(f.won);
      case kShare:
        // The share is a fraction rounded to whole per cent, halves upward: 0.125 becomes 12.5 and
        // shows as "13 %".
        return f.winShare ? QStringLiteral("%1 %").arg(std::lround(*f.winShare * 100)) : Dash();
      case kPlace: return figure(f.averagePlace, 1);
      case kRoundPoints: return figure(f.averageRoundPoints, 1);
      case kBest: return figure(f.bestTotal, 0);
      case kWorst: return figure(f.worstTotal, 0);
      case kRun: return QString::number(f.longestRun);
      default: return {};
    }
  }

  const TableFile& table_;
  int rows_ = 0;
  QStringList headings_;
  std::map<PlayerKey, PlayerFigures> figures_;
  QLocale locale_;
  // Mutable because data() is const in Qt's interface and yet has to read records as cells are
  // asked for.
  mutable ListingWindow listed_{kListedRows};
};

// The chosen player's games, newest first.
class PlayerGamesModel : public QAbstractTableModel {
 public:
  // Inside this class kPlace and kRating hide the player list's constants of the same names, which
  // have other values: kRating is 4 here and 9 there.
  enum Column { kDate, kOpponents, kPoints, kPlace, kRating, kStanding, kColumns };

  // Borrowed pointers: the game lies in the window's games_list_ and the seat in that game.
  // Neither may be null, as data() follows both unchecked.
  struct Row {
    const GameSummary* game = nullptr;
    const SeatSummary* seat = nullptr;
  };

  explicit PlayerGamesModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetRows(std::vector<Row> rows) {
    // The reset makes the view drop its indexes, which would otherwise name rows of the former
    // player's games.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // Null for a row outside the list, -1 included; data() and OpenGame rely on that. The pointer
  // holds until the next SetRows.
  const Row* RowAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
  }
  // Announces the headings alone. The translated words in the cells are renewed by ShowChosen,
  // which StatisticsWindow::Retranslate calls afterwards.
  void Retranslate() { emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1); }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kColumns;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
      case kDate: return StatisticsWindow::tr("Дата");
      case kOpponents: return StatisticsWindow::tr("Соперники");
      case kPoints: return StatisticsWindow::tr("Очки");
      case kPlace: return StatisticsWindow::tr("Место");
      case kRating: return StatisticsWindow::tr("Рейтинг");
      case kStanding: return StatisticsWindow::tr("Партия");
      default: return {};
    }
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const Row* row = RowAt(index.row());
    if (row == nullptr) return {};
    if (role == Qt::AccessibleTextRole) {
      // Says the heading before the cell, as in "Очки: 53", by asking this same method again for
      // the display text.
      return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + ": " +
             data(index, Qt::DisplayRole).toString();
    }
    // The range test leans on the enum's order: points, place and rating are columns 2 to 4.
    if (role == Qt::TextAlignmentRole && index.column() >= kPoints && index.column() <= kRating) {
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    const GameSummary& g = *row->game;
    const SeatSummary& s = *row->seat;
    switch (index.column()) {
      case kDate: return DateText(g.started);
      case kOpponents: return Opponents(g, s);
      case kPoints: return s.total;
      // A place is given only in a game that counts. Both branches are wrapped in QVariant because
      // a number and a string have no common type for the conditional.
      case kPlace: return g.Counted() ? QVariant(PlaceOf(g, s)) : QVariant(Dash());
      case kRating: return RatingText(s);
      case kStanding: return StandingText(g, s);
      default: return {};
    }
  }

  // The history's seconds since the epoch are shown in the computer's local time.
  static QString DateText(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  }
  static QString Opponents(const GameSummary& g, const SeatSummary& s) {
    QStringList names;
    for (const SeatSummary& other : g.seats) {
      // Compares addresses, not names, so an opponent with the same name is still listed. The seat
      // passed in must therefore be an element of g.seats and not a copy.
      if (&other != &s) names << Name(other.name);
    }
    return names.join(QStringLiteral(", "));
  }
  static QString RatingText(const SeatSummary& s) {
    if (!s.ratingAfter) return Dash();
    QString text = QString::number(*s.ratingAfter);
    if (s.ratingBefore) {
      // Widened before subtracting, so that two ratings far apart cannot overflow an int.
      const long long change = static_cast<long long>(*s.ratingAfter) - *s.ratingBefore;
      // A gain gets its plus here, while a loss brings its own minus: 1500 to 1512 gives "1512
      // (+12)", 1500 to 1490 gives "1490 (-10)". Without a rating before the game the bracket is
      // left out.
      text += QStringLiteral(" (%1%2)").arg(change > 0 ? "+" : "").arg(change);
    }
    return text;
  }
  static QString StandingText(const GameSummary& g, const SeatSummary& s) {
    // Tested before the standing, so an endless game is called that whatever standing it carries.
    if (g.endless) return StatisticsWindow::tr("остановлена без конца");
    switch (g.standing) {
      case GameStanding::Finished:
        return IsWin(g, s) ? StatisticsWindow::tr("победа") : StatisticsWindow::tr("сыграна");
      case GameStanding::Unfinished: return StatisticsWindow::tr("не окончена");
      case GameStanding::Abandoned: return StatisticsWindow::tr("брошена");
    }
    return {};
  }

 private:
  std::vector<Row> rows_;
};

// Builds the widgets without data: the lists stay empty until Reload is called. Table and history
// are used on every later Reload, so both must outlive the window.
StatisticsWindow::StatisticsWindow(const TableFile& table, GameHistory& history, QWidget* parent)
    : QDialog(parent), table_(table), history_(history) {
  setObjectName("Statistics");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  playersTitle_ = new QLabel(this);
  players_ = new QTableView(this);
  players_->setObjectName("StatisticsPlayers");
  playersModel_ = new PlayerFiguresModel(table_, this);
  players_->setModel(playersModel_);
  players_->setSelectionBehavior(QAbstractItemView::SelectRows);
  players_->setSelectionMode(QAbstractItemView::SingleSelection);
  players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the list for the next control instead of stepping from cell to cell.
  players_->setTabKeyNavigation(false);
  players_->verticalHeader()->hide();
  players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  players_->horizontalHeader()->setStretchLastSection(true);
  players_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  styleRowHeight_ = players_->verticalHeader()->defaultSectionSize();
  // The ampersand in a title makes a shortcut key, and the buddy is the control it moves the focus
  // to. The chart and the games list are tied to their titles likewise.
  playersTitle_->setBuddy(players_);
  notice_ = new QLabel(this);
  notice_->setObjectName("StatisticsNotice");
  notice_->setWordWrap(true);
  notice_->hide();
  chartTitle_ = new QLabel(this);
  chart_ = new RatingChart(this);
  chart_->setMinimumHeight(200);
  chartTitle_->setBuddy(chart_);
  pointText_ = new QLabel(this);
  pointText_->setObjectName("StatisticsPoint");
  gamesTitle_ = new QLabel(this);
  games_ = new QTableView(this);
  games_->setObjectName("StatisticsGames");
  model_ = new PlayerGamesModel(this);
  games_->setModel(model_);
  games_->setSelectionBehavior(QAbstractItemView::SelectRows);
  games_->setSelectionMode(QAbstractItemView::SingleSelection);
  games_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  games_->setTabKeyNavigation(false);
  games_->verticalHeader()->hide();
  games_->horizontalHeader()->setStretchLastSection(true);
  // Column widths from the rows in view, not from every game of a long history.
  games_->horizontalHeader()->setResizeContentsPrecision(50);
  gamesTitle_->setBuddy(games_);
  export_ = new QPushButton(this);
  export_->setObjectName("StatisticsExport");
  close_ = new QPushButton(this);
  close_->setObjectName("StatisticsClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(export_);
  buttons->addStretch();
  buttons->addWidget(close_);
  for (QWidget* w : {static_cast<QWidget*>(playersTitle_), static_cast<QWidget*>(players_),
                     static_cast<QWidget*>(notice_), static_cast<QWidget*>(chartTitle_),
                     static_cast<QWidget*>(chart_), static_cast<QWidget*>(pointText_),
                     static_cast<QWidget*>(gamesTitle_), static_cast<QWidget*>(games_)}) {
    layout->addWidget(w);
  }
  layout->addLayout(buttons);
  resize(780, 680);

  // Connected after setModel, which gives the view a new selection model; a connection made
  // earlier would be to the old one. While Reload refills the list, row changes are passed over,
  // as it shows the chosen player itself at the end.
  connect(players_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!refilling_) ShowChosen();
  });
  // The text of the current point takes the place of the summary ShowChosen wrote, both below the
  // chart and for the screen reader.
  connect(chart_, &RatingChart::CurrentChanged, this, [this](int index) {
    pointText_->setText(chart_->TextOf(index));
    chart_->setAccessibleDescription(chart_->TextOf(index));
  });
  connect(games_, &QTableView::activated, this,
          [this](const QModelIndex& i) { OpenGame(i.row()); });
  connect(export_, &QPushButton::clicked, this, &StatisticsWindow::Export);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  // Last, because it sets the texts of the widgets made above.
  Retranslate();
}

StatisticsWindow::~StatisticsWindow() = default;

// Sets the window's texts in the language now in use; run once by the constructor and again on
// each LanguageChange.
void StatisticsWindow::Retranslate() {
  setWindowTitle(tr("Статистика"));
  playersTitle_->setText(tr("&Игроки"));
  // Two lines a heading, so that every column fits the window.
  const QStringList headers = {tr("Игрок"),        tr("Партий"),         tr("Побед"),
                               tr("Доля\nпобед"),  tr("Среднее\nместо"), tr("Очков\nза раунд"),
                               tr("Лучший\nитог"), tr("Худший\nитог"),   tr("Побед\nподряд"),
                               tr("Рейтинг")};
  playersModel_->Retranslate(headers, locale());
  players_->setAccessibleName(tr("Игроки"));
  chart_->SetAxisTitles(tr("Партия"), tr("Рейтинг"));
  games_->setAccessibleName(tr("Партии"));
  export_->setText(tr("&Сохранить в CSV…"));
  close_->setText(tr("&Закрыть"));
  model_->Retranslate();
  // The titles above the chart and the games, the summary and the game cells are worded in
  // ShowChosen. During construction there are no rows yet, so it is not run then.
  if (playersModel_->rowCount({}) > 0) ShowChosen();
}

void StatisticsWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes; Enter stays with the list it was pressed in.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A table view emits activated on Enter and lets the key travel on to here. QDialog would
    // answer it by clicking a button, such as the export, besides opening the game.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Reads table and history anew and keeps the chosen row where it can. It may be called as often as
// the history changes.
void StatisticsWindow::Reload() {
  // No current row gives -1, which is taken as the first row.
  const int chosen = std::max(0, ChosenPlayer());
  // Only the count is read here; a table that cannot be counted shows no players.
  int records = 0;
  if (!CountPlayerRecords(table_, records).ok) records = 0;
  // A failure of the writer comes first: the history is then not read, the list of games stays
  // empty, and the notice tells why.
  problem_ = history_.Writer().Failure();
  // The games model and the chart's callback still point at the games released here. They must not
  // be asked for anything until ShowChosen, at the end, has given them new ones.
  games_list_.clear();
  if (!problem_) {
    HistoryReader reader(history_.Path());
    if (reader.Open()) games_list_ = reader.Games(HistoryReader::Detail::ForFigures);
    // Checked whether or not the reader opened, so an error met while reading is told as well.
    // Games read before it stay in the list.
    if (reader.Problem()) problem_ = reader.Problem();
  }
  notice_->setVisible(problem_.has_value());
  if (problem_) notice_->setText(HistoryMessages::Text(*problem_, false));
  // Taking rows away and setting the current row both raise currentRowChanged; the flag keeps
  // these from running ShowChosen on a half-filled window.
  refilling_ = true;
  std::map<PlayerKey, PlayerFigures> figures = FiguresByPlayer(games_list_);
  // Done once, at the first Reload that finds a record. A single row is filled in first, so that
  // the remaining rows are added after the default height is set. The figures are copied for it,
  // since the full filling below moves them away.
  if (!rowHeightMeasured_ && records > 0) {
    // Sized to its contents as a one-line row is; the rows to come take that as their height.
    playersModel_->Refill(1, figures, locale());
    players_->resizeRowToContents(0);
    players_->verticalHeader()->setDefaultSectionSize(players_->rowHeight(0));
    rowHeightMeasured_ = true;
  }
  playersModel_->Refill(records, std::move(figures), locale());
  // As many rows as there are players, up to six, without a scroll bar for the columns.
  const int shown = std::clamp(records, 3, 6);
  fprintf(stderr, "DBG style %d default %d header %d frame %d row0 %d\n", styleRowHeight_, players_->verticalHeader()->defaultSectionSize(), players_->horizontalHeader()->height(), players_->frameWidth(), records > 0 ? players_->rowHeight(0) : -1);
  players_->setFixedHeight(players_->horizontalHeader()->height() + shown * styleRowHeight_ +
                           2 * players_->frameWidth());
  if (records > 0) {
    // A table that has shrunk gives its last row: row 7 chosen before and 5 records now make it
    // row 4.
    players_->setCurrentIndex(playersModel_->index(std::min(chosen, records - 1), 0));
  }
  refilling_ = false;
  // One showing of the chosen player, not one more for the row taken back.
  ShowChosen();
}

// The current row of the list, or -1 when there is none.
int StatisticsWindow::ChosenPlayer() const { return players_->currentIndex().row(); }

// Goes through the view, so a change of row shows the player just as a click does.
void StatisticsWindow::ChoosePlayer(int row) {
  players_->setCurrentIndex(playersModel_->index(row, 0));
}

// The line for one point of the chart: date, opponents, points and rating with its change, as in
// "против Bob, Carl: итог 53, рейтинг 1512 (+12)".
QString StatisticsWindow::GameText(const GameSummary& game, const SeatSummary& seat) const {
  return tr("%1, против %2: итог %3, рейтинг %4")
      .arg(PlayerGamesModel::DateText(game.started), PlayerGamesModel::Opponents(game, seat))
      .arg(seat.total)
      .arg(PlayerGamesModel::RatingText(seat));
}

// Fills the chart and the games list from games_list_ for the current row. When the row has no
// readable record, both are emptied.
void StatisticsWindow::ShowChosen() {
  std::vector<PlayerGamesModel::Row> rows;
  std::vector<int> ratings;
  // The games on the chart, whose texts are made when a point is hovered or walked to.
  std::vector<PlayerGamesModel::Row> charted;
  if (const std::optional<PlayerKey> chosen = playersModel_->KeyOf(ChosenPlayer())) {
    const PlayerKey& key = *chosen;
    for (const GameSummary& g : games_list_) {
      // Record number and name are given together, so a record that now bears another name is not
      // looked up by its number alone.
      const SeatSummary* seat = g.Seat(key.record, key.name);
      if (seat == nullptr) continue;
      rows.push_back({&g, seat});
      // Ratings and charted grow together, so point i of the chart is charted[i]. A game without a
      // rating is listed but not charted: 5 games, 2 of them unrated, make 5 rows and 3 points.
      if (seat->ratingAfter) {
        ratings.push_back(*seat->ratingAfter);
        charted.push_back({&g, seat});
      }
    }
    chartTitle_->setText(tr("&Рейтинг игрока %1 после каждой партии").arg(Name(key.name)));
    gamesTitle_->setText(tr("П&артии игрока %1, последние сверху").arg(Name(key.name)));
  }
  // The history's list is taken as oldest first. The chart runs in that order from left to right,
  // while the rows are turned round to put the newest on top.
  std::reverse(rows.begin(), rows.end());
  model_->SetRows(std::move(rows));
  games_->resizeColumnsToContents();
  // The callback owns the charted rows but not the games they point to, and it does not check its
  // index: the chart may ask only for points it was given.
  chart_->SetGames(ratings, [this, charted = std::move(charted)](int index) {
    const PlayerGamesModel::Row& r = charted[static_cast<std::size_t>(index)];
    return GameText(*r.game, *r.seat);
  });
  // The ampersand marks the title's shortcut key and is not part of what should be read aloud.
  chart_->setAccessibleName(chartTitle_->text().remove('&'));
  QString summary = tr("Партий на графике: %1").arg(ratings.size());
  // The smallest, largest and last rating exist only when there is a point. Ratings 1500, 1480 and
  // 1512 give "от 1480 до 1512, после последней 1512".
  if (!ratings.empty()) {
    summary += tr(", рейтинг от %1 до %2, после последней %3")
                   .arg(*std::min_element(ratings.begin(), ratings.end()))
                   .arg(*std::max_element(ratings.begin(), ratings.end()))
                   .arg(ratings.back());
  }
  chart_->setAccessibleDescription(summary);
  pointText_->setText(summary);
}

// Opens the rounds of a game in a dialog. A row outside the list, a history that does not open or
// a game no longer found leaves things as they are, without a message.
void StatisticsWindow::OpenGame(int row) {
  const PlayerGamesModel::Row* r = model_->RowAt(row);
  if (r == nullptr) return;
  HistoryReader reader(history_.Path());
  if (!reader.Open()) return;
  // The list keeps what the figures need; the game's settlement is read with its rounds.
  const std::optional<GameSummary> game = reader.Game(r->game->id);
  if (!game) return;
  // The dialog is given the game read just now, not the one in games_list_, which a Reload may
  // replace while exec runs its own event loop.
  GameRoundsDialog dialog(*game, reader.Rounds(game->id), this);
  dialog.exec();
}

// Writes the whole history, whichever player is chosen. Returns false with the reason in error,
// which may be null when the caller does not want it.
bool StatisticsWindow::ExportCsv(const QString& path, QString* error) {
  // Drained before the reader opens, as the order decides what the export can hold.
  history_.Writer().Drain();
  HistoryReader reader(history_.Path());
  std::vector<GameSummary> games;
  std::vector<std::vector<RoundRecord>> rounds;
  if (reader.Open()) {
    games = reader.Games();
    rounds = reader.RoundsOf(games);
  }
  // Asked after the reading, so that a history read only in part is not written out as if it were
  // whole.
  if (reader.Problem()) {
    if (error != nullptr) *error = HistoryMessages::Text(*reader.Problem(), false);
    return false;
  }
  const std::string csv = HistoryCsv(games, rounds);
  QSaveFile file(path);
  // Commit is reached only after every byte was written. QSaveFile writes to a temporary file
  // until then, so a failure leaves an earlier file at this path as it was.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
      !file.commit()) {
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  return true;
}

void StatisticsWindow::Export() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить историю партий"),
                                                    QDir::current().filePath("Vistra-history.csv"),
                                                    tr("Таблица CSV (*.csv)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  if (!ExportCsv(path, &error)) {
    QMessageBox::warning(this, tr("Предупреждение"),
                         tr("История партий не сохранена в %1: %2").arg(path, error));
    return;
  }
  // The message stands where the chart's text does, until a point or another player is chosen or
  // the window reloads.
  pointText_->setText(tr("История партий сохранена в %1").arg(path));
}

void ShowStatistics(TForm1& mainWindow, const TableFile& table, GameHistory& history) {
  // The window is a direct child of the main one and is found by its type. Closing only hides it,
  // so it is used again, and the connections below are made once instead of adding up with each
  // opening.
  auto* window = mainWindow.findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new StatisticsWindow(table, history, &mainWindow);
    // What the history writes while the window shows is shown at once.
    QObject::connect(&mainWindow, &TForm1::HistoryWritten, window, [window] {
      // A hidden window is left alone: it is reloaded below when it is next opened.
      if (window->isVisible()) window->Reload();
    });
    // Focus goes back to the game, which no window manager may do for it.
    QObject::connect(window, &QDialog::finished, &mainWindow,
                     [&mainWindow] { mainWindow.activateWindow(); });
  }
  // Before show, so that a window used again does not appear with what it held when it was closed.
  window->Reload();
  window->show();
  window->raise();
  window->activateWindow();
  // The arrow keys then walk the players at once.
  window->Players()->setFocus();
}

}  // namespace vistra
