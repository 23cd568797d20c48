// Helpers of the player table tests: whole-file reads and writes, sample tables, and a TableIo
// whose calls can be made to fail.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "players/core/player_table.h"
#include "tests/support/temp_dir.h"

namespace vistra::test {

using Bytes = std::vector<std::uint8_t>;

// Every test of the table works in a directory of its own.
using TempDir = testing::TempDir;

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
// The kept copies of damaged tables in a directory, sorted by name.
std::vector<std::string> DamagedCopiesIn(const std::filesystem::path& directory);
// The names (not paths) of every entry in a directory, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& directory);
// The permission bits of a file.
unsigned ModeOf(const std::string& path);

// The exit status of a child process that IoFaults::crashAtWrite ended.
inline constexpr int kCrashStatus = 86;
// Runs body in a child process and returns its wait status; body's result is the child's exit
// status (an exception escaping body gives 99).
int StatusOfChild(const std::function<int()>& body);

Bytes RecordsBytes(const std::vector<PlayerRecord>& records);
// The three computer players' records exactly as a new table holds them.
Bytes FreshTableBytes();
// A sound table of four records with scores and a human player, for damage tests.
Bytes FourRecordTable();

// What the faulty TableIo does, and counts of what it was asked to do. Calls are numbered from 1
// since the last Reset(); a failing call sets errno to `error` and returns -1.
struct IoFaults {
  std::set<int> failingReads;
  std::set<int> failingWrites;
  std::set<int> failingFlushes;
  std::set<int> failingDirectoryFlushes;
  bool failTruncate = false;
  bool failRename = false;   // the renames that never replace a file
  bool failReplace = false;  // the rename that puts a rebuilt table in the damaged one's place
  // When nonzero, the process ends at once (as if killed) when this pwrite call comes: a crash.
  int crashAtWrite = 0;
  // The same at this rename (of either kind), before it is made.
  int crashAtRename = 0;
  int error = 5;                 // EIO
  std::size_t writeChunk = 0;    // when nonzero, each pwrite takes at most this many bytes
  int interruptedWrites = 0;     // this many first pwrite calls fail with EINTR
  std::time_t now = 1797849000;  // 2026-12-21 10:30:00 UTC

  int reads = 0;
  int writes = 0;
  int flushes = 0;
  int directoryFlushes = 0;
  int renames = 0;
  std::vector<off_t> writeOffsets;  // the offset of every pwrite that wrote something

  void Reset() { *this = IoFaults{}; }
};

// The one instance the faulty TableIo reads (each test runs in a process of its own under ctest,
// and resets it before use otherwise).
IoFaults& Faults();
const TableIo& FaultyIo();

// A table in a folder of the test's own, opened through Open() and closed at the end, with a
// second folder for what is moved or linked out of it.
class TableInFolder : public ::testing::Test {
 protected:
  void SetUp() override { Faults().Reset(); }
  void TearDown() override { ClosePlayerTable(table); }

  std::string TablePath() const { return dir.file(PlayerTableFileName); }
  TableOpenResult Open() { return OpenPlayerTable(table, TablePath()); }
  // A sound four-record table, opened and held.
  void HoldFourRecords() {
    WriteFileBytes(TablePath(), FourRecordTable());
    ASSERT_EQ(Open().outcome, TableOpenOutcome::Accepted);
  }

  TempDir dir;
  TempDir elsewhere;
  TableFile table;
};

}  // namespace vistra::test
