// Opening, checking, rebuilding and changing the table file. The file is locked before anything
// is read or written, so a second running copy of the game can never damage the first one's table,
// and every write is durable before the call returns.
#include "players/core/player_table.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "players/core/checked_io.h"
#include "players/core/damaged_copy.h"
#include "players/core/folder_lock.h"
#include "players/core/leftover_copies.h"
#include "players/core/table_checks.h"
#include "players/core/table_name.h"

namespace vistra {
namespace {

constexpr std::array<const char*, kComputerPlayerCount> kComputerPlayerNames = {"Egor", "Vadim",
                                                                                "Nina"};
constexpr off_t kRecordsPerRead = 256;

off_t OffsetOf(off_t index) { return index * kPlayerRecordSize; }

TableIoResult NotOpen() { return Failure(TableFailure::NotOpen, "the player table is not open"); }

TableIoResult RecordCount(const TableFile& table, off_t& count) {
  off_t size = 0;
  TableIoResult result = FileSize(table.fd, size, table.path);
  count = size / kPlayerRecordSize;
  return result;
}

// Reads records 0 to count - 1 in order, a batch at a time, and hands each to visit until it
// returns false.
template <class Visit>
TableIoResult ForEachRecord(const TableIo& io, int fd, off_t count, const std::string& name,
                            Visit visit) {
  std::array<std::uint8_t, kRecordsPerRead * kPlayerRecordSize> batch{};
  for (off_t first = 0; first < count; first += kRecordsPerRead) {
    const off_t inBatch = std::min(count - first, kRecordsPerRead);
    TableIoResult result = ReadAt(io, fd, batch.data(), static_cast<std::size_t>(OffsetOf(inBatch)),
                                  OffsetOf(first), name);
    if (!result.ok) return result;
    for (off_t i = 0; i < inBatch; ++i) {
      PlayerRecord record;
      std::memcpy(record.data(), batch.data() + OffsetOf(i), record.size());
      if (!visit(record)) return {};
    }
  }
  return {};
}

// A failed write that was taken back, with the reason the undo failed too, if it did.
TableIoResult Undone(TableIoResult failed, const TableIoResult& undo) {
  if (!undo.ok) failed.reason += "; taking it back failed too: " + undo.reason;
  return failed;
}

// The result of a write, saying too that the table had to be restored under its name first.
TableIoResult WithRestored(TableIoResult result, const TableIoResult& named) {
  result.restored = named.restored;
  return result;
}

// Cuts the file back to length and makes the cut durable: what takes back a failed append.
TableIoResult CutBack(const TableIo& io, int fd, off_t length, const std::string& name) {
  if (io.ftruncate(fd, length) != 0) {
    const int error = errno;
    return SystemFailure("cutting " + name + " back", error);
  }
  return Flush(io, fd, name);
}

std::array<std::uint8_t, kMinTableSize> ComputerPlayersBytes() {
  std::array<std::uint8_t, kMinTableSize> bytes{};
  for (std::size_t i = 0; i < kComputerPlayerNames.size(); ++i) {
    const PlayerRecord record = MakePlayerRecord(kComputerPlayerNames[i], ComputerPassword);
    std::copy(record.begin(), record.end(), bytes.begin() + OffsetOf(static_cast<off_t>(i)));
  }
  return bytes;
}

// The three computer players into an empty file, in one write and one flush, so that a crash
// leaves either an empty table (made anew at the next start) or a whole one, never one of one or
// two records that the next start would take for a damaged table.
TableIoResult WriteComputerPlayers(TableFile& table) {
  const auto bytes = ComputerPlayersBytes();
  const TableIo& io = IoOf(table);
  TableIoResult written = WriteDurably(io, table.fd, bytes.data(), bytes.size(), 0, table.path);
  if (written.ok) return written;
  return Undone(written, CutBack(io, table.fd, 0, table.path));
}

TableOpenResult Outcome(TableOpenOutcome outcome, std::string damagedCopy = {}) {
  TableOpenResult result;
  result.outcome = outcome;
  result.damagedCopy = std::move(damagedCopy);
  return result;
}

TableOpenResult Refused(TableFile& table, TableOpenOutcome outcome, const TableIoResult& why,
                        std::string damagedCopy = {}) {
  ClosePlayerTable(table);
  TableOpenResult result = Outcome(outcome, std::move(damagedCopy));
  result.reason = why.reason;
  result.cause = why.cause;
  result.error = why.error;
  return result;
}

// Opens the file without following a link at its name, making it (0600, O_EXCL) only when
// nothing has the name; created says which. -1 with errno on failure.
int OpenWithoutLinks(const std::string& path, bool& created) {
  constexpr int kTries = 8;  // another process may make or remove the file between two calls
  for (int attempt = 0; attempt < kTries; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) {
      created = false;
      return fd;
    }
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      created = fd >= 0;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// What has the table's name when it is no file, named as what it is.
TableIoResult NotAFileFailure(const std::string& path, mode_t mode) {
  if (S_ISSOCK(mode)) return Failure(TableFailure::Socket, path + " is a socket");
  if (S_ISFIFO(mode)) return Failure(TableFailure::Pipe, path + " is a named pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Failure(TableFailure::Device, path + " is a device");
  return Failure(TableFailure::NotAFile, path + " is not a regular file");
}

// Why the table could not be opened: what has its name, when that is no file (a socket cannot
// be opened at all), otherwise the system's reason.
TableIoResult OpenFailure(const std::string& path, int error) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) &&
      !S_ISLNK(status.st_mode)) {
    return NotAFileFailure(path, status.st_mode);
  }
  return SystemFailure("opening " + path, error);
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default action kills the
// program before the write can be taken back. Ignored, the write fails with EFBIG instead. A
// handler the program installed itself is left alone.
void IgnoreFileSizeSignal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0) return;
  if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// Opens (creating when missing, never truncating, never through a link) and locks the file;
// table.fd stays -1 on failure. A new file is private to its user: the passwords in it are only
// scrambled.
TableOpenResult OpenAndLock(TableFile& table, const std::string& path, bool& created) {
  const int fd = OpenWithoutLinks(path, created);
  if (fd < 0) {
    const int error = errno;
    // A link of any kind has the table's name: it is left as it is, and so is its target.
    if (error == ELOOP && IsLink(path)) {
      return Refused(table, TableOpenOutcome::IsLink,
                     SystemFailure(path + " is a symbolic link; opening it", error));
    }
    return Refused(table, TableOpenOutcome::CannotOpen, OpenFailure(path, error));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return Refused(table, TableOpenOutcome::InUse,
                     Failure(TableFailure::NoFailure,
                             path + " is held by another running copy of the game"));
    }
    return Refused(table, TableOpenOutcome::CannotOpen, SystemFailure("locking " + path, error));
  }
  table.fd = fd;
  table.path = path;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    return Refused(table, TableOpenOutcome::CannotOpen, SystemFailure("examining " + path, error));
  }
  if (!S_ISREG(status.st_mode)) {
    return Refused(table, TableOpenOutcome::CannotOpen, NotAFileFailure(path, status.st_mode));
  }
  return Outcome(TableOpenOutcome::Accepted);
}

// Removes the file this start made, once it is sure the name still names it.
void RemoveCreatedFile(const TableFile& table) {
  struct stat held {};
  struct stat named {};
  if (::fstat(table.fd, &held) != 0 || ::lstat(table.path.c_str(), &named) != 0) return;
  if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return;
  if (::unlink(table.path.c_str()) == 0) FlushDirectoryOf(IoOf(table), table.path);
}

// A file this start made and could not fill is removed again, so that a full disk leaves no
// empty table behind; an empty file that was there before stays as it was.
TableOpenResult CreateTable(TableFile& table, bool created) {
  TableIoResult result = WriteComputerPlayers(table);
  if (result.ok) result = FlushDirectoryOf(IoOf(table), table.path);
  if (!result.ok) {
    if (created) RemoveCreatedFile(table);
    return Refused(table, TableOpenOutcome::CreateFailed, result);
  }
  return Outcome(TableOpenOutcome::Created);
}

// Keeps the damaged bytes first, then puts the new table in the damaged one's place in one
// rename, once it is whole and flushed: a crash at any step leaves the damaged table with its
// copy (which the next start names again) or the new table, never an empty or a cut one.
TableOpenResult RebuildTable(TableFile& table, off_t size) {
  const TableIo& io = IoOf(table);
  std::string copy;
  TableIoResult result = KeepDamagedCopy(io, table.fd, size, table.path, copy);
  if (!result.ok) return Refused(table, TableOpenOutcome::WriteFailed, result);
  const auto bytes = ComputerPlayersBytes();
  std::string partial;
  int fd = -1;
  result = WritePartialFile(
      io, table.path, static_cast<off_t>(bytes.size()),
      [&](int to, const std::string& name) {
        return WriteAt(io, to, bytes.data(), bytes.size(), 0, name);
      },
      partial, fd);
  if (!result.ok) return Refused(table, TableOpenOutcome::WriteFailed, result, copy);
  // Locked before it takes the name, like the table it replaces.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      io.renameReplace(partial.c_str(), table.path.c_str()) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(partial.c_str());
    return Refused(table, TableOpenOutcome::WriteFailed,
                   SystemFailure("replacing " + table.path, error), copy);
  }
  // The new table has the name whatever the flush says; a crash that took the rename back would
  // bring back the damaged table, which the next start rebuilds naming the same copy.
  FlushDirectoryOf(io, table.path);
  ::close(table.fd);
  table.fd = fd;
  return Outcome(TableOpenOutcome::Rebuilt, copy);
}

bool NothingHasTheName(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The folder first: while it is held no other copy of the game looks at anything in it.
TableOpenResult LockFolder(TableFile& table, const std::string& path) {
  if (LockFolderOf(path, table.folderFd) != FolderLock::InUse) return {};
  return Refused(table, TableOpenOutcome::InUse,
                 Failure(TableFailure::NoFailure,
                         DirectoryOf(path) + " is held by another running copy of the game"));
}

}  // namespace

bool SizeIsValid(off_t size) { return size >= kMinTableSize && size % kPlayerRecordSize == 0; }

TableIoResult AllRecordsSound(const TableIo& io, int fd, off_t size, const std::string& name,
                              bool& sound) {
  sound = true;
  return ForEachRecord(io, fd, size / kPlayerRecordSize, name, [&](const PlayerRecord& record) {
    sound = RecordIsSound(record);
    return sound;
  });
}

TableOpenResult OpenPlayerTable(TableFile& table, const std::string& path) {
  ClosePlayerTable(table);
  IgnoreFileSizeSignal();
  TableOpenResult locked = LockFolder(table, path);
  if (!locked.usable()) return locked;
  // A write-back cut short by a crash may have left the only copy of every rating.
  const std::string recovered = NothingHasTheName(path) ? RecoverWholeCopy(IoOf(table), path) : "";
  bool created = false;
  TableOpenResult opened = OpenAndLock(table, path, created);
  if (!opened.usable()) return opened;
  RemoveLeftoverCopies(path);
  if (!recovered.empty()) {
    opened.outcome = TableOpenOutcome::Recovered;
    opened.recoveredFrom = recovered;
  }

  off_t size = 0;
  TableIoResult result = FileSize(table.fd, size, path);
  if (!result.ok) return Refused(table, TableOpenOutcome::CannotOpen, result);
  if (size == 0) return CreateTable(table, created);

  bool sound = false;
  if (SizeIsValid(size)) {
    result = AllRecordsSound(IoOf(table), table.fd, size, path, sound);
    if (!result.ok) return Refused(table, TableOpenOutcome::CannotOpen, result);
  }
  if (sound) return opened;
  return RebuildTable(table, size);
}

void ClosePlayerTable(TableFile& table) {
  // Every write was flushed when it was made, so closing has nothing left to lose.
  if (table.fd >= 0) ::close(table.fd);
  table.fd = -1;
  if (table.folderFd >= 0) ::close(table.folderFd);
  table.folderFd = -1;
  table.path.clear();
  table.replaced = false;
  table.keptCopy.clear();
}

bool ValidatePlayerTable(const TableFile& table) {
  if (table.fd < 0) return false;
  off_t size = 0;
  if (!FileSize(table.fd, size, table.path).ok || !SizeIsValid(size)) return false;
  bool sound = false;
  return AllRecordsSound(IoOf(table), table.fd, size, table.path, sound).ok && sound;
}

TableIoResult AppendPlayerRecord(TableFile& table, std::string_view nameBytes,
                                 const PasswordBytes& password) {
  if (table.fd < 0) return NotOpen();
  TableIoResult named = KeepTableName(table);
  if (!named.ok) return named;
  off_t count = 0;
  TableIoResult result = RecordCount(table, count);
  if (!result.ok) return WithRestored(result, named);
  // At 17 x count: a piece left by an earlier failed append is overwritten, never built upon.
  // A failed write may have left part of the record: the file is cut back to its whole records,
  // or the next start would find a torn table and rebuild it without its human players.
  const PlayerRecord record = MakePlayerRecord(nameBytes, password);
  const TableIo& io = IoOf(table);
  const off_t end = OffsetOf(count);
  TableIoResult written = WriteDurably(io, table.fd, record.data(), record.size(), end, table.path);
  if (!written.ok) written = Undone(written, CutBack(io, table.fd, end, table.path));
  return WithRestored(written, named);
}

TableIoResult ReadPlayerRecord(const TableFile& table, int index, PlayerRecord& record) {
  if (table.fd < 0) return NotOpen();
  off_t count = 0;
  TableIoResult result = RecordCount(table, count);
  if (!result.ok) return result;
  if (index < 0 || index >= count) {
    return Failure(TableFailure::NoSuchRecord, "record " + std::to_string(index) + " is not in " + table.path + ", which has " +
                   std::to_string(count) + " records");
  }
  return ReadAt(IoOf(table), table.fd, record.data(), record.size(), OffsetOf(index), table.path);
}

TableIoResult AdjustPlayerScore(TableFile& table, int index, int delta) {
  if (table.fd < 0) return NotOpen();
  TableIoResult named = KeepTableName(table);
  if (!named.ok) return named;
  PlayerRecord record{};
  TableIoResult result = ReadPlayerRecord(table, index, record);
  if (!result.ok) return WithRestored(result, named);
  // A fresh checksum over damaged bytes would make the damage look sound.
  if (!RecordIsSound(record)) {
    return WithRestored(Failure(TableFailure::DamagedRecord, "record " + std::to_string(index) + " of " + table.path +
                   " is damaged; its score was left as it is"), named);
  }
  // A failed write may have left the record half old, half new: its old bytes are written back.
  const PlayerRecord changed = WithScoreAdded(record, delta);
  const TableIo& io = IoOf(table);
  TableIoResult written =
      WriteDurably(io, table.fd, changed.data(), changed.size(), OffsetOf(index), table.path);
  if (!written.ok) {
    written = Undone(written, WriteDurably(io, table.fd, record.data(), record.size(),
                                           OffsetOf(index), table.path));
  }
  return WithRestored(written, named);
}

TableIoResult CountPlayerRecords(const TableFile& table, int& count) {
  count = 0;
  if (table.fd < 0) return NotOpen();
  off_t records = 0;
  TableIoResult result = RecordCount(table, records);
  // Past what an int counts the list could not show the rows anyway.
  count = static_cast<int>(std::min<off_t>(records, std::numeric_limits<int>::max()));
  return result;
}

TableIoResult ReadPlayerRange(const TableFile& table, int first, int count,
                              std::vector<PlayerListing>& players) {
  players.clear();
  if (table.fd < 0) return NotOpen();
  off_t records = 0;
  TableIoResult result = RecordCount(table, records);
  if (!result.ok || first < 0 || first >= records || count <= 0) return result;
  const off_t inRange = std::min<off_t>(count, records - first);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(OffsetOf(inRange)));
  result = ReadAt(IoOf(table), table.fd, bytes.data(), bytes.size(), OffsetOf(first), table.path);
  if (!result.ok) return result;
  players.reserve(static_cast<std::size_t>(inRange));
  for (off_t i = 0; i < inRange; ++i) {
    PlayerRecord record;
    std::memcpy(record.data(), bytes.data() + OffsetOf(i), record.size());
    players.push_back(ListingOf(record));
  }
  return result;
}

TableIoResult ReadPlayerListing(const TableFile& table, std::vector<PlayerListing>& players) {
  players.clear();
  if (table.fd < 0) return NotOpen();
  off_t count = 0;
  TableIoResult result = RecordCount(table, count);
  if (!result.ok) return result;
  try {
    result =
        ForEachRecord(IoOf(table), table.fd, count, table.path, [&](const PlayerRecord& record) {
          players.push_back(ListingOf(record));
          return true;
        });
  } catch (const std::bad_alloc&) {
    result = Failure(TableFailure::OutOfMemory, "listing " + table.path + ": out of memory");
  }
  if (!result.ok) players.clear();
  return result;
}

}  // namespace vistra
