// The selection dialog over the Table.Vistra of the folder it is given, shown as the game shows
// it and scrolled through its list: prints how long the list took to show and how much memory
// the process took. Run by bench_player_list, once over a table of three records and once over a
// long one, so that the difference is the long table's own.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/first_paint.h"
#include "bench/long_table.h"
#include "players/core/player_table.h"
#include "players/name_score_grid.h"
#include "players/selection_dialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: vistra-player-list FOLDER\n");
    return 64;
  }
  const long before = vistra::bench::StatusKb("VmRSS");
  QElapsedTimer clock;
  clock.start();
  vistra::TableFile table;
  vistra::TForm2 form(table);
  if (!form.OpenResult().usable()) {
    std::fprintf(stderr, "the table could not be opened: %s\n", form.OpenResult().reason.c_str());
    return 2;
  }
  const double openedSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  auto* grid = form.findChild<vistra::NameScoreGrid*>("NameScore");
  vistra::bench::FirstPaint paint;
  grid->viewport()->installEventFilter(&paint);
  form.show();
  while (!paint.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const double shownSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  // Through the list as a player would: to the end, back by pages, the middle, the end again;
  // every row shown is read.
  const int rows = grid->RowCount();
  int readable = 0;
  auto showRow = [&](int row) {
    grid->SelectRow(row);
    grid->viewport()->repaint();
    readable += grid->CellText(row, 0).isEmpty() ? 0 : 1;
  };
  showRow(rows - 1);
  for (int page = 0; page < 200; ++page) showRow(std::max(0, rows - 1 - page * 6));
  showRow(rows / 2);
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
  showRow(rows - 1);
  std::printf(
      "rows %d readable %d opened_s %.4f shown_s %.4f before_kb %ld rss_kb %ld hwm_kb %ld\n", rows,
      readable, openedSeconds, shownSeconds, before, vistra::bench::StatusKb("VmRSS"), vistra::bench::StatusKb("VmHWM"));
  return 0;
}
