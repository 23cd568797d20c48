// vistra-sim's own Russian is the catalog's: the tool has no Qt, so it keeps its words in a table
// of its own, and every line it can write is the line the window writes with Russian chosen.
#include <gtest/gtest.h>

#ifdef VISTRA_WITH_SIM

#include <cerrno>
#include <string>

#include "players/table_file_words.h"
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

// What the tool says about the table on stderr: every reason, every start-up message (with and
// without a kept copy, for every cause) and every report after rating writes.
TEST(SimWords, EveryWordAboutTheTableIsTheWindowsInRussian) {
  const TableFailure causes[] = {
      TableFailure::System,        TableFailure::NotOpen,    TableFailure::NoSuchRecord,
      TableFailure::DamagedRecord, TableFailure::EndedEarly, TableFailure::NothingWritten,
      TableFailure::OutOfMemory,   TableFailure::Replaced,   TableFailure::NoFreeName,
      TableFailure::NotAFile,      TableFailure::Socket,     TableFailure::Pipe,
      TableFailure::Device,        TableFailure::NoFailure};
  const int errors[] = {0,      ENOSPC, EDQUOT,  EROFS,  EACCES, EPERM, EFBIG,
                        EIO,    ENOENT, ENOTDIR, EISDIR, ELOOP,  EXDEV, 99999};
  const TableOpenOutcome outcomes[] = {
      TableOpenOutcome::Accepted,    TableOpenOutcome::Created, TableOpenOutcome::Rebuilt,
      TableOpenOutcome::Recovered,   TableOpenOutcome::InUse,   TableOpenOutcome::CannotOpen,
      TableOpenOutcome::WriteFailed, TableOpenOutcome::IsLink,  TableOpenOutcome::CreateFailed};
  for (const TableFailure cause : causes) {
    for (const int error : errors) {
      SCOPED_TRACE(std::to_string(static_cast<int>(cause)) + " " + std::to_string(error));
      EXPECT_EQ(sim::FailureText(cause, error),
                TableFileWords::Failure(cause, error).toStdString());
      for (const TableOpenOutcome outcome : outcomes) {
        for (const char* copy : {"", "Table.Vistra.damaged-20270102-101500"}) {
          TableOpenResult result;
          result.outcome = outcome;
          result.cause = cause;
          result.error = error;
          result.damagedCopy = copy;
          EXPECT_EQ(sim::TableOpenText(result), TableFileWords::OpenText(result).toStdString())
              << static_cast<int>(outcome);
        }
      }
      for (const char* keptCopy : {"", "Table.Vistra.replaced-20270102-101500"}) {
        TableIoResult failure{false, "x", cause, error, false};
        failure.keptCopy = keptCopy;
        for (const RatingWrite write : {RatingWrite::Round, RatingWrite::Settlement}) {
          for (const TableReport::Kind kind :
               {TableReport::Kind::Restored, TableReport::Kind::Replaced,
                TableReport::Kind::WriteFailed, TableReport::Kind::WritesBack}) {
            const TableReport report{kind, write, failure};
            EXPECT_EQ(sim::ReportText(report), TableFileWords::Report(report).toStdString());
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vistra

#endif
