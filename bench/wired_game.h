// The main window of the benchmarks' game harnesses, wired to its parts as the window tests wire
// it (tests/ui/wired_window.h): a table of its own in a temporary folder (under TMPDIR), the
// chosen clock, the scripted selection and fixed pacing, without the tests' modal answerer.
#pragma once

#include <cstdint>
#include <memory>

#include "tests/support/chosen_clock.h"
#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/wire_parts.h"

namespace vistra::bench {

struct GameWindow {
  explicit GameWindow(std::int64_t firstSecond) : clock(firstSecond) {
    form = std::make_unique<TForm1>(file.table, clock, turnPacing, book);
    WireParts(*form, turnPacing, book, selection, pacing);
  }
  ~GameWindow() { turnPacing.StopTurnTimer(); }

  testing::TableInTempDir file;
  testing::ChosenClock clock;
  testing::ScriptedSelection selection;
  testing::FixedPacing pacing;
  WindowPacing turnPacing;
  TablePlayerBook book{file.table};
  std::unique_ptr<TForm1> form;
};

}  // namespace vistra::bench
