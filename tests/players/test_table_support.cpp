// The helpers declared in table_test_support.h (kept in a test_ file so the test program builds
// it).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/players/table_test_support.h"

namespace vistra::test {

// Builds and inspects table files byte by byte, runs code in a forked child, and supplies a table
// I/O whose calls fail on demand. A test sets fields of the one object behind Faults() and hands
// FaultyIo() to a table; each wrapper then consults that object before it passes the call on to
// the system. Counted calls are numbered before the check, so a call that is made to fail uses up
// a number too. The object outlives a single test, so its settings and counters must be reset
// between tests.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> DamagedCopiesIn(const std::filesystem::path& directory) {
  // Directory iteration has no fixed order; the set sorts the paths, so results can be compared.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (name.rfind(std::string(PlayerTableFileName) + ".damaged-", 0) == 0) {
      names.insert(entry.path().string());
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return {names.begin(), names.end()};
}

unsigned ModeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot examine " + path);
  // Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
  return status.st_mode & 07777;
}

// Returns the raw wait status, to be taken apart with WIFEXITED and its kin. The body works on the
// child's copy of memory, so it can report to the test only through its return value or through
// files.
int StatusOfChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Stays 99 when the body throws, which keeps an exception apart from the body's own codes.
    int status = 99;
    try {
      status = body();
    } catch (...) {
    }
    ::_exit(status);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
  return status;
}

Bytes RecordsBytes(const std::vector<PlayerRecord>& records) {
  Bytes bytes;
  for (const PlayerRecord& record : records)
    bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

Bytes FreshTableBytes() {
  return RecordsBytes({MakePlayerRecord("Egor", ComputerPassword),
                       MakePlayerRecord("Vadim", ComputerPassword),
                       MakePlayerRecord("Nina", ComputerPassword)});
}

Bytes FourRecordTable() {
  return RecordsBytes({WithScoreAdded(MakePlayerRecord("Egor", ComputerPassword), -12),
                       WithScoreAdded(MakePlayerRecord("Vadim", ComputerPassword), 7),
                       MakePlayerRecord("Nina", ComputerPassword),
                       WithScoreAdded(MakePlayerRecord("Lena", {'k', 'o', 't', 0}), 300)});
}

IoFaults& Faults() {
  static IoFaults faults;
  return faults;
}

namespace {

int Fail() {
  errno = Faults().error;
  return -1;
}

ssize_t FaultyPread(int fd, void* buffer, size_t count, off_t offset) {
  // The increment comes first, so the set holds call numbers counted from 1.
  if (Faults().failingReads.count(++Faults().reads) != 0) return Fail();
  return ::pread(fd, buffer, count, offset);
}

ssize_t FaultyPwrite(int fd, const void* buffer, size_t count, off_t offset) {
  IoFaults& faults = Faults();
  const int call = ++faults.writes;
  // Ends the process before this call writes anything; pieces written by earlier calls stay in the
  // file.
  if (call == faults.crashAtWrite) ::_exit(kCrashStatus);
  if (call <= faults.interruptedWrites) {
    errno = EINTR;
    return -1;
  }
  if (faults.failingWrites.count(call) != 0) return Fail();
  // A chunk of 0 means no limit. With a chunk of 3, a 17-byte record takes six calls: five of 3
  // bytes and one of 2.
  if (faults.writeChunk != 0 && count > faults.writeChunk) count = faults.writeChunk;
  const ssize_t written = ::pwrite(fd, buffer, count, offset);
  // Interrupted and failed calls leave no offset here.
  if (written > 0) faults.writeOffsets.push_back(offset);
  return written;
}

int FaultyFdatasync(int fd) {
  if (Faults().failingFlushes.count(++Faults().flushes) != 0) return Fail();
  return ::fdatasync(fd);
}

int FaultyFtruncate(int fd, off_t length) {
  if (Faults().failTruncate) return Fail();
  return ::ftruncate(fd, length);
}

int FaultyFsyncDirectory(int fd) {
  if (Faults().failingDirectoryFlushes.count(++Faults().directoryFlushes) != 0) return Fail();
  return SystemTableIo().fsyncDirectory(fd);
}

// Either kind of rename, counted together.
void CountRename() {
  // Exits before the rename is carried out, so both names are still as they were.
  if (++Faults().renames == Faults().crashAtRename) ::_exit(kCrashStatus);
}

int FaultyRenameNoReplace(const char* from, const char* to) {
  CountRename();
  if (Faults().failRename) return Fail();
  return SystemTableIo().renameNoReplace(from, to);
}

int FaultyRenameReplace(const char* from, const char* to) {
  CountRename();
  if (Faults().failReplace) return Fail();
  return SystemTableIo().renameReplace(from, to);
}

std::time_t FaultyNow() { return Faults().now; }

// The initializers are positional: their order must follow the fields of TableIo.
const TableIo kFaultyIo{
    FaultyPread,          FaultyPwrite,          FaultyFdatasync,     FaultyFtruncate,
    FaultyFsyncDirectory, FaultyRenameNoReplace, FaultyRenameReplace, FaultyNow};

}  // namespace

const TableIo& FaultyIo() { return kFaultyIo; }

}  // namespace vistra::test
