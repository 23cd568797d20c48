// A main window wired to its parts as start-up wires them, on a table of its own, with a clock
// the test chooses, a scripted selection and pacing, and modal boxes answered and kept.
#pragma once

#include <cstdint>
#include <memory>

#include "tests/support/modal_answerer.h"
#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/wire_parts.h"

namespace vistra::testing {

struct WiredWindow {
  explicit WiredWindow(std::int64_t firstSecond) : clock(firstSecond) {
    form = std::make_unique<TForm1>(file.table, clock, turnPacing, book);
    WireParts(*form, turnPacing, book, selection, pacing);
  }

  TableInTempDir file;
  ChosenClock clock;
  ScriptedSelection selection;
  FixedPacing pacing;
  WindowPacing turnPacing;
  TablePlayerBook book{file.table};
  ModalAnswerer closer;
  std::unique_ptr<TForm1> form;
};

}  // namespace vistra::testing
