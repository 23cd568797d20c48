// Helpers of the player table tests: a private directory per test, whole-file reads and writes,
// and a TableIo whose calls can be made to fail.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "players/core/player_table.h"

namespace vistra::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
// The kept copies of damaged tables in a directory, sorted by name.
std::vector<std::string> DamagedCopiesIn(const std::filesystem::path& directory);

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
  bool failTruncate = false;
  int error = 5;                 // EIO
  std::size_t writeChunk = 0;    // when nonzero, each pwrite takes at most this many bytes
  int interruptedWrites = 0;     // this many first pwrite calls fail with EINTR
  std::time_t now = 1797849000;  // 2026-12-21 10:30:00 UTC

  int reads = 0;
  int writes = 0;
  int flushes = 0;
  std::vector<off_t> writeOffsets;  // the offset of every pwrite that wrote something

  void Reset() { *this = IoFaults{}; }
};

// The one instance the faulty TableIo reads (each test runs in a process of its own under ctest,
// and resets it before use otherwise).
IoFaults& Faults();
const TableIo& FaultyIo();

}  // namespace vistra::test
