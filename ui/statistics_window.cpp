#include "ui/statistics_window.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "history/core/history_csv.h"
#include "history/game_history.h"
#include "history/history_messages.h"
#include "history/history_reader.h"
#include "players/core/cp1251.h"
#include "ui/game_rounds_dialog.h"
#include "ui/main_window.h"
#include "ui/rating_chart.h"

namespace vistra {

namespace {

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

QString Dash() { return QStringLiteral("—"); }

}  // namespace

// The chosen player's games, newest first.
class PlayerGamesModel : public QAbstractTableModel {
 public:
  enum Column { kDate, kOpponents, kPoints, kPlace, kRating, kStanding, kColumns };

  struct Row {
    const GameSummary* game = nullptr;
    const SeatSummary* seat = nullptr;
  };

  explicit PlayerGamesModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  const Row* RowAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
  }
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
      return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + ": " +
             data(index, Qt::DisplayRole).toString();
    }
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
      case kPlace: return g.Counted() ? QVariant(PlaceOf(g, s)) : QVariant(Dash());
      case kRating: return RatingText(s);
      case kStanding: return StandingText(g, s);
      default: return {};
    }
  }

  static QString DateText(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  }
  static QString Opponents(const GameSummary& g, const SeatSummary& s) {
    QStringList names;
    for (const SeatSummary& other : g.seats) {
      if (&other != &s) names << Name(other.name);
    }
    return names.join(QStringLiteral(", "));
  }
  static QString RatingText(const SeatSummary& s) {
    if (!s.ratingAfter) return Dash();
    QString text = QString::number(*s.ratingAfter);
    if (s.ratingBefore) {
      const long long change = static_cast<long long>(*s.ratingAfter) - *s.ratingBefore;
      text += QStringLiteral(" (%1%2)").arg(change > 0 ? "+" : "").arg(change);
    }
    return text;
  }
  static QString StandingText(const GameSummary& g, const SeatSummary& s) {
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

StatisticsWindow::StatisticsWindow(const TableFile& table, GameHistory& history, QWidget* parent)
    : QDialog(parent), table_(table), history_(history) {
  setObjectName("Statistics");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  playersTitle_ = new QLabel(this);
  players_ = new QTableWidget(0, kPlayerColumns, this);
  players_->setObjectName("StatisticsPlayers");
  players_->setSelectionBehavior(QAbstractItemView::SelectRows);
  players_->setSelectionMode(QAbstractItemView::SingleSelection);
  players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  players_->setTabKeyNavigation(false);
  players_->verticalHeader()->hide();
  players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  players_->horizontalHeader()->setStretchLastSection(true);
  players_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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

  connect(players_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previous, int) {
            if (row != previous) ShowChosen();
          });
  connect(chart_, &RatingChart::CurrentChanged, this, [this](int index) {
    pointText_->setText(chart_->TextOf(index));
    chart_->setAccessibleDescription(chart_->TextOf(index));
  });
  connect(games_, &QTableView::activated, this,
          [this](const QModelIndex& i) { OpenGame(i.row()); });
  connect(export_, &QPushButton::clicked, this, &StatisticsWindow::Export);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  Retranslate();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::Retranslate() {
  setWindowTitle(tr("Статистика"));
  playersTitle_->setText(tr("&Игроки"));
  // Two lines a heading, so that every column fits the window.
  const QStringList headers = {tr("Игрок"),        tr("Партий"),         tr("Побед"),
                               tr("Доля\nпобед"),  tr("Среднее\nместо"), tr("Очков\nза раунд"),
                               tr("Лучший\nитог"), tr("Худший\nитог"),   tr("Побед\nподряд"),
                               tr("Рейтинг")};
  players_->setHorizontalHeaderLabels(headers);
  players_->setAccessibleName(tr("Игроки"));
  chart_->SetAxisTitles(tr("Партия"), tr("Рейтинг"));
  games_->setAccessibleName(tr("Партии"));
  export_->setText(tr("&Сохранить в CSV…"));
  close_->setText(tr("&Закрыть"));
  model_->Retranslate();
  if (!keys_.empty()) {
    FillPlayers();
    ShowChosen();
  }
}

void StatisticsWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes; Enter stays with the list it was pressed in.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void StatisticsWindow::Reload() {
  const int chosen = std::max(0, ChosenPlayer());
  std::vector<PlayerListing> listing;
  ReadPlayerListing(table_, listing);
  keys_.clear();
  ratings_.clear();
  for (std::size_t r = 0; r < listing.size(); ++r) {
    keys_.push_back(PlayerKey{static_cast<int>(r), Cp1251ToUtf8(listing[r].name)});
    ratings_.push_back(listing[r].score);
  }
  problem_ = history_.Writer().Failure();
  games_list_.clear();
  if (!problem_) {
    HistoryReader reader(history_.Path());
    if (reader.Open()) games_list_ = reader.Games(HistoryReader::Detail::ForFigures);
    if (reader.Problem()) problem_ = reader.Problem();
  }
  notice_->setVisible(problem_.has_value());
  if (problem_) notice_->setText(HistoryMessages::Text(*problem_, false));
  FillPlayers();
  // As many rows as there are players, up to six, without a scroll bar for the columns.
  players_->resizeRowsToContents();
  const int shown = std::clamp(static_cast<int>(keys_.size()), 3, 6);
  players_->setFixedHeight(players_->horizontalHeader()->height() +
                           shown * players_->verticalHeader()->defaultSectionSize() +
                           2 * players_->frameWidth());
  {
    // One showing of the chosen player, not one more for the row taken back.
    const QSignalBlocker quiet(players_);
    if (!keys_.empty())
      players_->setCurrentCell(std::min(chosen, static_cast<int>(keys_.size()) - 1), 0);
  }
  ShowChosen();
}

void StatisticsWindow::FillPlayers() {
  players_->setRowCount(static_cast<int>(keys_.size()));
  const QLocale here = locale();
  const auto figure = [&](const auto& value, int decimals) {
    if (!value) return Dash();
    return decimals > 0 ? here.toString(static_cast<double>(*value), 'f', decimals)
                        : QString::number(*value);
  };
  for (std::size_t r = 0; r < keys_.size(); ++r) {
    const PlayerFigures f = FiguresOf(keys_[r], games_list_);
    const std::optional<int> share =
        f.winShare ? std::optional<int>(static_cast<int>(std::lround(*f.winShare * 100)))
                   : std::nullopt;
    const QString cells[kPlayerColumns] = {
        Name(keys_[r].name),           QString::number(f.played),
        QString::number(f.won),        share ? QStringLiteral("%1 %").arg(*share) : Dash(),
        figure(f.averagePlace, 1),     figure(f.averageRoundPoints, 1),
        figure(f.bestTotal, 0),        figure(f.worstTotal, 0),
        QString::number(f.longestRun), QString::number(ratings_[r])};
    for (int c = 0; c < kPlayerColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c != kName) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Each figure read aloud with what it is and whose.
      item->setData(Qt::AccessibleTextRole,
                    c == kName ? cells[c]
                               : Name(keys_[r].name) + ", " +
                                     players_->horizontalHeaderItem(c)->text().replace('\n', ' ') +
                                     ": " + cells[c]);
      players_->setItem(static_cast<int>(r), c, item);
    }
  }
}

int StatisticsWindow::ChosenPlayer() const { return players_->currentRow(); }

void StatisticsWindow::ChoosePlayer(int row) { players_->setCurrentCell(row, 0); }

QString StatisticsWindow::GameText(const GameSummary& game, const SeatSummary& seat) const {
  return tr("%1, против %2: итог %3, рейтинг %4")
      .arg(PlayerGamesModel::DateText(game.started), PlayerGamesModel::Opponents(game, seat))
      .arg(seat.total)
      .arg(PlayerGamesModel::RatingText(seat));
}

void StatisticsWindow::ShowChosen() {
  const int chosen = ChosenPlayer();
  std::vector<PlayerGamesModel::Row> rows;
  std::vector<int> ratings;
  // The games on the chart, whose texts are made when a point is hovered or walked to.
  std::vector<PlayerGamesModel::Row> charted;
  if (chosen >= 0 && chosen < static_cast<int>(keys_.size())) {
    const PlayerKey& key = keys_[static_cast<std::size_t>(chosen)];
    for (const GameSummary& g : games_list_) {
      const SeatSummary* seat = g.Seat(key.record, key.name);
      if (seat == nullptr) continue;
      rows.push_back({&g, seat});
      if (seat->ratingAfter) {
        ratings.push_back(*seat->ratingAfter);
        charted.push_back({&g, seat});
      }
    }
    chartTitle_->setText(tr("&Рейтинг игрока %1 после каждой партии").arg(Name(key.name)));
    gamesTitle_->setText(tr("П&артии игрока %1, последние сверху").arg(Name(key.name)));
  }
  std::reverse(rows.begin(), rows.end());
  model_->SetRows(std::move(rows));
  games_->resizeColumnsToContents();
  chart_->SetGames(ratings, [this, charted = std::move(charted)](int index) {
    const PlayerGamesModel::Row& r = charted[static_cast<std::size_t>(index)];
    return GameText(*r.game, *r.seat);
  });
  chart_->setAccessibleName(chartTitle_->text().remove('&'));
  QString summary = tr("Партий на графике: %1").arg(ratings.size());
  if (!ratings.empty()) {
    summary += tr(", рейтинг от %1 до %2, после последней %3")
                   .arg(*std::min_element(ratings.begin(), ratings.end()))
                   .arg(*std::max_element(ratings.begin(), ratings.end()))
                   .arg(ratings.back());
  }
  chart_->setAccessibleDescription(summary);
  pointText_->setText(summary);
}

void StatisticsWindow::OpenGame(int row) {
  const PlayerGamesModel::Row* r = model_->RowAt(row);
  if (r == nullptr) return;
  HistoryReader reader(history_.Path());
  if (!reader.Open()) return;
  // The list keeps what the figures need; the game's settlement is read with its rounds.
  const std::optional<GameSummary> game = reader.Game(r->game->id);
  if (!game) return;
  GameRoundsDialog dialog(*game, reader.Rounds(game->id), this);
  dialog.exec();
}

bool StatisticsWindow::ExportCsv(const QString& path, QString* error) {
  history_.Writer().Drain();
  HistoryReader reader(history_.Path());
  std::vector<GameSummary> games;
  std::vector<std::vector<RoundRecord>> rounds;
  if (reader.Open()) {
    games = reader.Games();
    rounds = reader.RoundsOf(games);
  }
  if (reader.Problem()) {
    if (error != nullptr) *error = HistoryMessages::Text(*reader.Problem(), false);
    return false;
  }
  const std::string csv = HistoryCsv(games, rounds);
  QSaveFile file(path);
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
  if (path.isEmpty()) return;
  QString error;
  if (!ExportCsv(path, &error)) {
    QMessageBox::warning(this, tr("Предупреждение"),
                         tr("История партий не сохранена в %1: %2").arg(path, error));
    return;
  }
  pointText_->setText(tr("История партий сохранена в %1").arg(path));
}

void ShowStatistics(TForm1& mainWindow, const TableFile& table, GameHistory& history) {
  auto* window = mainWindow.findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new StatisticsWindow(table, history, &mainWindow);
    // What the history writes while the window shows is shown at once.
    QObject::connect(&mainWindow, &TForm1::HistoryWritten, window, [window] {
      if (window->isVisible()) window->Reload();
    });
    // Focus goes back to the game, which no window manager may do for it.
    QObject::connect(window, &QDialog::finished, &mainWindow,
                     [&mainWindow] { mainWindow.activateWindow(); });
  }
  window->Reload();
  window->show();
  window->raise();
  window->activateWindow();
  window->Players()->setFocus();
}

}  // namespace vistra
