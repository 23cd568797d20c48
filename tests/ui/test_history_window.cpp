// The history in the window: a game played there lands in it as the table wrote it; a history
// that fails is told once while the game plays exactly as without one; "Statistics" shows the
// figures, the chart and the games of a known history, at 1x and 2x, by keyboard, and exports it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/rules/human_moves.h"
#include "engine/rules/input_record.h"
#include "history/core/history_csv.h"
#include "history/core/history_file.h"
#include "history/game_history.h"
#include "history/history_reader.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/sql_connection.h"
#include "players/core/cp1251.h"
#include "tests/support/language_scope.h"
#include "tests/support/shown_texts.h"
#include "tests/history/history_fixtures.h"
#include "tests/ui/wired_window.h"
#include "ui/game_rounds_dialog.h"
#include "ui/language.h"
#include "ui/rating_chart.h"
#include "ui/statistics_window.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

using namespace vistra::testing;

constexpr std::int64_t kClock = 1798105254;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<PlayerListing> Listing(const TableFile& table) {
  std::vector<PlayerListing> players;
  EXPECT_TRUE(ReadPlayerListing(table, players).ok);
  return players;
}

// A window wired as start-up wires it, with or without a history beside its table.
struct HistoryWindow {
  explicit HistoryWindow(bool withHistory) {
    window.selection.players = 3;
    if (withHistory) {
      history =
          std::make_unique<GameHistory>(HistoryPathBeside(window.file.path),
                                        [this](int record) { return window.book.Rating(record); });
      WireHistory(*window.form, window.book, *history, window.file.table);
    }
  }
  ~HistoryWindow() {
    history.reset();
    window.form.reset();
  }

  TForm1& Form() { return *window.form; }
  std::string Path() const { return HistoryPathBeside(window.file.path); }

  void Show() {
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    // The file is opened once the first frame is up.
    QTest::qWait(20);
  }

  // One whole game under click pacing: the sensible human's clicks in its turn, the felt for
  // everything else, to the click that clears the table.
  void PlayGame() {
    Form().Game1Click();
    ASSERT_FALSE(Form().Game().newGameAllowed);
    // "Statistics" stays open to the player during a game, while "Game" is not.
    EXPECT_TRUE(Form().findChild<QAction*>("Statistics1")->isEnabled());
    auto* table = Form().findChild<TableView*>();
    for (int i = 0; i < 5000 && !Form().Game().newGameAllowed; ++i) {
      const GameState& g = Form().Game().state;
      const QPoint at = g.RoundActive && HumanHoldsTurn(g) ? HumanClick(g) : QPoint(300, 150);
      QTest::mouseClick(table, Qt::LeftButton, {}, at);
    }
    ASSERT_TRUE(Form().Game().newGameAllowed);
  }

  WiredWindow window{kClock};
  std::unique_ptr<GameHistory> history;
};

// Whether the database engine is in the process (the game does not link it: its driver does).
bool SqliteLoaded() {
  void* library = ::dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (library != nullptr) ::dlclose(library);
  return library != nullptr;
}

TEST(HistoryInTheWindow, AGamePlayedThereLandsInTheHistoryAsTheTableWroteIt) {
  HistoryWindow w(true);
  w.Show();
  // Without a history beside the table, a start leaves the file to the first game.
  EXPECT_FALSE(std::filesystem::exists(w.Path()));
  EXPECT_FALSE(SqliteLoaded());
  const std::vector<PlayerListing> before = Listing(w.window.file.table);
  w.PlayGame();
  const GameReport report = w.Form().Game().report;
  const ScoreSheet sheet = w.Form().Game().sheet;
  const std::vector<PlayerListing> after = Listing(w.window.file.table);
  w.history->Writer().Drain();

  HistoryReader reader(w.Path());
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 1u);
  const GameSummary& g = games[0];
  EXPECT_EQ(g.standing, GameStanding::Finished);
  ASSERT_TRUE(report.settled) << "an endless game: another clock second would do";
  EXPECT_EQ(g.winner, report.winner);
  const int records[] = {3, 0, 1};
  ASSERT_EQ(g.seats.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const SeatSummary& s = g.seats[i];
    const auto record = static_cast<std::size_t>(records[i]);
    EXPECT_EQ(s.record, records[i]);
    EXPECT_EQ(s.name, sheet.Names[i]);
    EXPECT_EQ(s.ratingBefore, before[record].score);
    EXPECT_EQ(s.ratingAfter, after[record].score);
    EXPECT_EQ(s.total, sheet.Totals.back()[i]);
    EXPECT_EQ(s.settlement, report.settlement[i]);
    EXPECT_EQ(s.rounds, static_cast<int>(report.rounds.size()));
  }
  const std::vector<RoundRecord> rounds = reader.Rounds(g.id);
  ASSERT_EQ(rounds.size(), report.rounds.size());
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    EXPECT_EQ(rounds[r].wentOut, report.rounds[r].wentOut);
    // The seat that went out leads the next round; the first is drawn by lot.
    if (r > 0) {
      EXPECT_EQ(rounds[r].led, report.rounds[r - 1].wentOut);
    }
    // The round's moves play it again from its deal to the hands it was scored on.
    const std::optional<std::vector<TableEvent>> moves = DecodeEvents(rounds[r].moves);
    ASSERT_TRUE(moves && !moves->empty()) << "round " << r + 1;
    ASSERT_TRUE(std::holds_alternative<RoundDealt>(moves->front()));
    EXPECT_EQ(std::get<RoundDealt>(moves->front()).firstSeat, rounds[r].led);
    GameState replayed{};
    replayed.PlayerCount = 3;
    for (const TableEvent& e : *moves) ReplayEvent(replayed, e);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(replayed.HandCount[s],
                report.rounds[r].seats[static_cast<std::size_t>(s - 1)].hand.cards)
          << "round " << r + 1 << " seat " << s;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(rounds[r].seats[i].hand, report.rounds[r].seats[i].hand);
      EXPECT_EQ(rounds[r].seats[i].total, report.rounds[r].seats[i].total);
      EXPECT_TRUE(rounds[r].seats[i].written);
    }
  }
  EXPECT_TRUE(w.window.closer.boxes.empty());
}

// ---- failures ----

struct WindowFailure {
  const char* name;
  std::function<void(const std::string& path)> setUp;
  const char* said;  // a piece of the one message
};

void PrintTo(const WindowFailure& c, std::ostream* os) { *os << c.name; }

class HistoryFailureInTheWindow : public ::testing::TestWithParam<WindowFailure> {};

// No file may grow past the player table's size while it lives, as on a full disk: the table,
// written in place, goes on as before.
struct NoRoomLeft {
  explicit NoRoomLeft(rlim_t tableSize) {
    ::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    none.rlim_cur = tableSize;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomLeft() { setrlimit(RLIMIT_FSIZE, &old); }
  rlimit old{};
};

TEST_P(HistoryFailureInTheWindow, IsToldOnceAndTheGamePlaysAsWithoutAHistory) {
  // The same game without a history, for the table it leaves.
  std::string expected;
  {
    HistoryWindow plain(false);
    plain.Show();
    plain.PlayGame();
    expected = Bytes(plain.window.file.path);
    EXPECT_TRUE(plain.window.closer.boxes.empty());
  }
  HistoryWindow w(true);
  GetParam().setUp(w.Path());
  std::unique_ptr<SqlConnection> holder;
  if (std::string(GetParam().name) == "Locked") {
    holder = std::make_unique<SqlConnection>(w.Path(), QString());
    ASSERT_TRUE(holder->Open());
    ASSERT_TRUE(holder->Exec("BEGIN IMMEDIATE"));
  }
  std::unique_ptr<NoRoomLeft> full;
  if (std::string(GetParam().name) == "DiskFull") {
    full = std::make_unique<NoRoomLeft>(std::filesystem::file_size(w.window.file.path));
  }
  w.Show();
  w.PlayGame();
  w.history->Writer().Drain();
  QTest::qWait(50);  // the writer's word reaches the window through its event loop
  full.reset();
  EXPECT_EQ(Bytes(w.window.file.path), expected);
  ASSERT_EQ(w.window.closer.boxes.size(), 1u);
  EXPECT_EQ(w.window.closer.boxes[0].title.toStdString(), "Предупреждение");
  EXPECT_TRUE(w.window.closer.boxes[0].text.contains(QString::fromUtf8(GetParam().said)))
      << w.window.closer.boxes[0].text.toStdString();
  if (holder) holder->Exec("ROLLBACK");
}

void NewerHistory(const std::string& path) {
  SqlConnection newer(path, {});
  ASSERT_TRUE(newer.Open());
  ASSERT_TRUE(newer.Exec(QStringLiteral("PRAGMA application_id=%1").arg(kHistoryApplicationId)));
  ASSERT_TRUE(newer.Exec(QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion() + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, HistoryFailureInTheWindow,
    ::testing::Values(WindowFailure{"NewerSchema", NewerHistory, "более новой версией"},
                      WindowFailure{"Locked", [](const std::string&) {}, "занят другой программой"},
                      WindowFailure{"DiskFull", [](const std::string&) {}, "нет места"},
                      WindowFailure{
                          "NotAFile",
                          [](const std::string& path) { std::filesystem::create_directory(path); },
                          "не удалось записать"}),
    [](const ::testing::TestParamInfo<WindowFailure>& info) {
      return std::string(info.param.name);
    });

TEST(HistoryInTheWindow, ADamagedHistoryIsPutAsideWithOneWordAndANewOneTakesTheGame) {
  HistoryWindow w(true);
  std::ofstream(w.Path(), std::ios::binary) << std::string(5000, 'x');
  w.Show();
  // Said at start, before any game.
  w.history->Writer().Drain();
  QTest::qWait(50);
  EXPECT_EQ(w.window.closer.boxes.size(), 1u);
  w.PlayGame();
  w.history->Writer().Drain();
  QTest::qWait(50);
  ASSERT_EQ(w.window.closer.boxes.size(), 1u);
  EXPECT_TRUE(w.window.closer.boxes[0].text.contains("поврежден"));
  HistoryReader reader(w.Path());
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.Games().size(), 1u);
}

// ---- the statistics window ----

// Three games of Ann's: lost to Egor, won against Egor and Nina, won against Vadim.
void KnownHistory(const std::string& path) {
  HistoryStore store(path);
  ASSERT_TRUE(store.Open());
  PlayGame(store, 1767225600, {{3, "Ann"}, {0, "Egor"}}, {0, 0}, {{20, 0}, {90, 5}});
  PlayGame(store, 1767312000, {{3, "Ann"}, {0, "Egor"}, {2, "Nina"}}, {-110, 110, 0},
           {{0, 50, 60}, {10, 60, 0}});
  PlayGame(store, 1767398400, {{3, "Ann"}, {1, "Vadim"}}, {-10, 0}, {{0, 102}});
  ASSERT_TRUE(store.IsOpen());
}

class Statistics : public ::testing::Test {
 protected:
  void SetUp() override {
    KnownHistory(w.Path());
    w.Show();
    w.Form().findChild<QAction*>("Statistics1")->trigger();
    stats = w.Form().findChild<StatisticsWindow*>("Statistics");
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stats));
  }

  QString Cell(int row, int column, int role = Qt::DisplayRole) const {
    return stats->Players()->model()->index(row, column).data(role).toString();
  }
  QString Heading(int column) const {
    return stats->Players()->model()->headerData(column, Qt::Horizontal).toString();
  }

  HistoryWindow w{true};
  StatisticsWindow* stats = nullptr;
};

TEST_F(Statistics, ShowsEveryPlayersFiguresTheChosenOnesChartAndGamesNewestFirst) {
  const qreal ratio = qEnvironmentVariableIsSet("VISTRA_TEST_RATIO")
                          ? qEnvironmentVariable("VISTRA_TEST_RATIO").toDouble()
                          : 1.0;
  EXPECT_EQ(stats->devicePixelRatio(), ratio);
  QTableView* players = stats->Players();
  ASSERT_EQ(players->model()->rowCount(), 4);
  const QLocale here = stats->locale();
  // Ann: played 3, won 2, places 2, 1, 1, 120 points in 5 rounds, totals 110, 10, 0.
  const QStringList ann = {
      "Ann", "3",   "2", "67 %", here.toString(4.0 / 3, 'f', 1), here.toString(24.0, 'f', 1),
      "0",   "110", "2", "0"};
  for (int c = 0; c < ann.size(); ++c) EXPECT_EQ(Cell(3, c), ann[c]) << "column " << c;
  // Egor: won the first game, second in the other.
  EXPECT_EQ(Cell(0, 1), "2");
  EXPECT_EQ(Cell(0, 2), "1");
  // Nina: never in a finished game she could win; Vadim lost his one game.
  EXPECT_EQ(Cell(2, 1), "1");
  EXPECT_EQ(Cell(1, 2), "0");
  // Every figure is read aloud with whose it is and what it is.
  EXPECT_EQ(Cell(3, 3, Qt::AccessibleTextRole), QString::fromUtf8("Ann, Доля побед: 67 %"));
  // Every heading shows whole.
  for (int c = 0; c < players->model()->columnCount(); ++c) {
    const QString heading = Heading(c);
    for (const QString& line : heading.split('\n')) {
      EXPECT_LE(players->fontMetrics().horizontalAdvance(line),
                players->horizontalHeader()->sectionSize(c))
          << line.toStdString();
    }
  }
  EXPECT_LE(players->horizontalHeader()->length(), players->viewport()->width());

  stats->ChoosePlayer(3);
  RatingChart* chart = stats->Chart();
  ASSERT_EQ(chart->Count(), 3);
  EXPECT_FALSE(chart->accessibleName().isEmpty());
  EXPECT_TRUE(chart->TextOf(0).contains("Egor"));
  EXPECT_TRUE(chart->TextOf(2).contains("Vadim"));
  // Hovering a game's point tells that game.
  for (int i = 0; i < chart->Count(); ++i) EXPECT_EQ(chart->GameNear(chart->PointOf(i)), i);
  QToolTip::hideText();
  const QPoint at = chart->PointOf(1).toPoint();
  QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
  QCoreApplication::sendEvent(chart, &help);
  EXPECT_EQ(QToolTip::text(), chart->TextOf(1));
  EXPECT_TRUE(chart->TextOf(1).contains("Egor, Nina"));
  QAbstractItemModel* games = stats->Games()->model();
  ASSERT_EQ(games->rowCount(), 3);
  EXPECT_EQ(games->index(0, 1).data().toString(), "Vadim");
  EXPECT_EQ(games->index(2, 1).data().toString(), "Egor");
  EXPECT_EQ(games->index(1, 1).data().toString(), "Egor, Nina");
  EXPECT_EQ(games->index(1, 2).data().toInt(), 10);
  EXPECT_EQ(games->index(1, 3).data().toInt(), 1);
}

TEST_F(Statistics, ShowsTheSameAtTwiceThePixelRatio) {
  ExpectPassedAt2x("Statistics.ShowsEveryPlayersFigures*", 1);
}

TEST_F(Statistics, IsWalkedByTheKeyboardAndClosedByEscape) {
  QTableView* players = stats->Players();
  QTRY_VERIFY(players->hasFocus());
  for (int row = 1; row <= 3; ++row) {
    QTest::keyClick(players, Qt::Key_Down);
    EXPECT_EQ(stats->ChosenPlayer(), row);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  RatingChart* chart = stats->Chart();
  ASSERT_TRUE(chart->hasFocus());
  QTest::keyClick(chart, Qt::Key_Home);
  EXPECT_EQ(chart->Current(), 0);
  QTest::keyClick(chart, Qt::Key_Right);
  EXPECT_EQ(chart->Current(), 1);
  // The point's text is said and shown.
  EXPECT_EQ(chart->accessibleDescription(), chart->TextOf(1));
  QTest::keyClick(chart, Qt::Key_Tab);
  EXPECT_TRUE(stats->Games()->hasFocus());
  QTest::keyClick(stats->Games(), Qt::Key_Escape);
  EXPECT_FALSE(stats->isVisible());
}

TEST_F(Statistics, SpeaksTheChosenLanguageAtOnceWhenItIsSwitched) {
  EXPECT_EQ(stats->windowTitle().toStdString(), "Статистика");
  SetLanguage(Language::English);
  QCoreApplication::processEvents();  // the change reaches each window as an event
  EXPECT_EQ(stats->windowTitle(), "Statistics");
  EXPECT_EQ(Heading(0), "Player");
  EXPECT_EQ(stats->Games()->model()->headerData(1, Qt::Horizontal).toString(), "Opponents");
  EXPECT_EQ(w.Form().findChild<QAction*>("Statistics1")->text(), "Statistics");
  EXPECT_EQ(Cell(3, 3, Qt::AccessibleTextRole), "Ann, Share won: 67 %");
  SetLanguage(Language::Russian);
  QCoreApplication::processEvents();
  EXPECT_EQ(Heading(0).toStdString(), "Игрок");
  EXPECT_EQ(w.Form().findChild<QAction*>("Statistics1")->text(), "Statistics");
}

// With English chosen the window and a game's rounds read English throughout, every cell and
// tooltip of their tables included; only the players' own names may be Cyrillic (none here).
TEST_F(Statistics, ReadsEnglishThroughoutAGamesRoundsIncluded) {
  const testing::LanguageScope english(Language::English);
  stats->ChoosePlayer(3);
  for (const testing::ShownText& t : testing::TextsOf(stats).Cyrillic()) {
    ADD_FAILURE() << t.where.toStdString() << ": " << t.text.toStdString();
  }
  HistoryReader reader(w.Path());
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  const std::vector<std::vector<RoundRecord>> rounds = reader.RoundsOf(games);
  for (std::size_t g = 0; g < games.size(); ++g) {
    GameRoundsDialog dialog(games[g], rounds[g]);
    const testing::ShownTexts texts = testing::TextsOf(&dialog);
    EXPECT_FALSE(texts.texts.empty());
    for (const testing::ShownText& t : texts.Cyrillic()) {
      ADD_FAILURE() << "game " << g << ": " << t.where.toStdString() << ": " << t.text.toStdString();
    }
  }
}

TEST_F(Statistics, OpensAGamesRoundsAndExportsTheHistoryToTheSameRows) {
  HistoryReader reader(w.Path());
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  const std::vector<std::vector<RoundRecord>> rounds = reader.RoundsOf(games);
  GameRoundsDialog dialog(games[1], rounds[1]);
  QTableWidget* table = dialog.Table();
  ASSERT_EQ(table->rowCount(), 4);              // two rounds, the settlement, the ratings
  EXPECT_EQ(table->item(0, 1)->text(), "Ann");  // led
  EXPECT_EQ(table->item(0, 2)->text(), "Ann");  // went out
  EXPECT_EQ(table->item(1, 4)->text(), QString::fromUtf8("60 → 110"));
  EXPECT_EQ(table->item(2, 3)->text(), "160");  // 10 + (110 - 10) + (60 - 10)
  EXPECT_EQ(table->item(3, 3)->text(), QString::fromUtf8("-110 → 40"));

  const QString csv = QString::fromStdString(w.window.file.path + ".csv");
  QString error;
  ASSERT_TRUE(stats->ExportCsv(csv, &error)) << error.toStdString();
  std::vector<GameSummary> gamesBack;
  std::vector<std::vector<RoundRecord>> roundsBack;
  ASSERT_TRUE(ReadHistoryCsv(Bytes(csv.toStdString()), gamesBack, roundsBack));
  EXPECT_EQ(gamesBack, games);
  EXPECT_EQ(roundsBack, rounds);
}

}  // namespace
}  // namespace vistra
