// "Statistics" over the Table.Vistra and Vistra.history of the folder it is given, opened as the
// menu opens it and walked through its players: prints how long the window took to its first
// frame and how much memory the process took. Run by bench_history, once over the table the
// history was played on and once over that table made 10,000,000 records long, so that the
// difference is the long table's own.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "bench/first_paint.h"
#include "bench/long_table.h"
#include "history/core/history_file.h"
#include "history/game_history.h"
#include "players/core/player_table.h"
#include "ui/statistics_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: vistra-statistics-window FOLDER\n");
    return 64;
  }
  vistra::TableFile table;
  const vistra::TableOpenResult opened = vistra::OpenPlayerTable(table);
  if (!opened.usable()) {
    std::fprintf(stderr, "the table could not be opened: %s\n", opened.reason.c_str());
    return 2;
  }
  vistra::GameHistory history(vistra::HistoryFileName, {});
  const long before = vistra::bench::StatusKb("VmRSS");

  QElapsedTimer clock;
  clock.start();
  vistra::StatisticsWindow window(table, history);
  vistra::bench::FirstPaint paint;
  window.Players()->viewport()->installEventFilter(&paint);
  window.Reload();
  window.show();
  while (!paint.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const double openedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

  // Through the players as a player would: to the last, back by pages, the middle, the first;
  // each one chosen (its chart and games shown) and its row painted and read.
  QTableView* players = window.Players();
  const int rows = players->model()->rowCount();
  int readable = 0;
  clock.restart();
  auto choose = [&](int row) {
    window.ChoosePlayer(row);
    players->scrollTo(players->currentIndex());
    players->viewport()->repaint();
    readable += players->model()->index(row, 0).data().toString().isEmpty() ? 0 : 1;
  };
  choose(rows - 1);
  for (int page = 0; page < 200; ++page) choose(std::max(0, rows - 1 - page * 9));
  choose(rows / 2);
  choose(0);
  const double walkedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  std::printf(
      "rows %d readable %d opened_ms %.2f walked_ms %.2f before_kb %ld rss_kb %ld hwm_kb %ld\n",
      rows, readable, openedMs, walkedMs, before, vistra::bench::StatusKb("VmRSS"),
      vistra::bench::StatusKb("VmHWM"));
  vistra::ClosePlayerTable(table);
  return 0;
}
