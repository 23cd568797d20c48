// vistra-sim's own Russian is the catalog's: the tool has no Qt, so it keeps its words in a table
// of its own, and every line it can write is the line the window writes with Russian chosen.
#include <gtest/gtest.h>

#ifdef VISTRA_WITH_SIM

#include <string>

#include "tests/support/qt_printers.h"
#include "tools/vistra_sim/sim_words.h"
#include "ui/language.h"
#include "ui/move_words.h"

namespace vistra {
namespace {

TEST(SimWords, EveryLogLineIsTheWindowsInRussian) {
  ASSERT_EQ(CurrentLanguage(), Language::Russian);
  for (const char* name : {"Egor", "Ann", "Петя", "", "%1"}) {
    // Every rank and suit code and their neighbours, every count the rules give and more.
    for (int rank = -2; rank <= 13; ++rank) {
      for (int extra = -2; extra <= 6; ++extra) {
        EXPECT_EQ(sim::MoveLogLine(name, rank, extra),
                  MoveWords::LogLine(QString::fromUtf8(name), rank, extra).toStdString())
            << name << " " << rank << " " << extra;
      }
    }
  }
}

TEST(SimWords, EveryTurnCaptionIsTheWindowsInRussian) {
  for (const char* name : {"Egor", "Петя", ""}) {
    for (int seat = -3; seat <= 5; ++seat) {
      EXPECT_EQ(sim::TurnCaption(seat, name),
                MoveWords::TurnCaption(seat, QString::fromUtf8(name)).toStdString())
          << name << " " << seat;
    }
  }
}

}  // namespace
}  // namespace vistra

#endif
