/*
 * Examines and moves the history's file with plain system calls, without opening it as a database.
 * LookAtHistoryFile sorts what lies under the name by type, size and first bytes,
 * HistoryNeededAtStart joins that with the folder's rights, and PutHistoryAside renames the file
 * and deals with its journal and index.
 */
#include "history/core/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "players/core/damaged_copy.h"
#include "players/core/table_io.h"

namespace vistra {

namespace {

constexpr std::size_t kHeaderSize = 100;
constexpr char kDatabaseMagic[] = "SQLite format 3";  // with its zero byte: 16 bytes
constexpr int kMaxAsideAttempts = 100;

}  // namespace

// The slash is kept, so /a/b gives a path in /a/; a path without one gives the bare name, in the
// current folder.
std::string HistoryPathBeside(const std::string& tablePath) {
  const auto slash = tablePath.find_last_of('/');
  if (slash == std::string::npos) return HistoryFileName;
  return tablePath.substr(0, slash + 1) + HistoryFileName;
}

// The look starts as Missing, so an absent file returns it unchanged. Type and size are judged
// from stat before the open, since opening a pipe could block.
HistoryFileLook LookAtHistoryFile(const std::string& path) {
  HistoryFileLook look;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return look;
    look.kind = HistoryFileLook::Kind::Unreadable;
    look.error = errno;
    return look;
  }
  if (!S_ISREG(st.st_mode)) {
    look.kind = HistoryFileLook::Kind::NotAFile;
    return look;
  }
  if (st.st_size == 0) {
    look.kind = HistoryFileLook::Kind::Empty;
    return look;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    look.kind = HistoryFileLook::Kind::Unreadable;
    look.error = errno;
    return look;
  }
  std::array<std::uint8_t, kHeaderSize> header{};
  const ssize_t got = ::pread(fd, header.data(), header.size(), 0);
  // Saved at once, because close may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (got < 0) {
    look.kind = HistoryFileLook::Kind::Unreadable;
    look.error = error;
    return look;
  }
  // A file shorter than the 100-byte header is no database, even when its first 16 bytes match.
  if (static_cast<std::size_t>(got) < kHeaderSize ||
      std::memcmp(header.data(), kDatabaseMagic, sizeof kDatabaseMagic) != 0) {
    look.kind = HistoryFileLook::Kind::NotDatabase;
    return look;
  }
  look.kind = HistoryFileLook::Kind::Database;
  return look;
}

// Adding a file to a folder takes both write and search rights on it.
int FolderRefusal(const std::string& path) {
  return ::access(DirectoryOf(path).c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

bool HistoryNeededAtStart(const std::string& path) {
  return LookAtHistoryFile(path).kind != HistoryFileLook::Kind::Missing || FolderRefusal(path) != 0;
}

std::string PutHistoryAside(const std::string& path, int& error) {
  const TableIo& io = SystemTableIo();
  const std::time_t now = io.now();
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    std::string aside = DamagedCopyName(path, now, attempt);
    if (io.renameNoReplace(path.c_str(), aside.c_str()) != 0) {
      // Only a taken name leads to another attempt; any other failure ends the search.
      if (errno == EEXIST) continue;
      error = errno;
      return {};
    }
    // The journal belongs to the file it was written for; the index is rebuilt from it.
    const std::string wal = path + "-wal";
    // A journal left under the old name would be played into the new history: it goes either way.
    if (::access(wal.c_str(), F_OK) == 0 &&
        io.renameNoReplace(wal.c_str(), (aside + "-wal").c_str()) != 0) {
      ::unlink(wal.c_str());
    }
    ::unlink((path + "-shm").c_str());
    FlushDirectoryOf(io, path);
    error = 0;
    return aside;
  }
  error = EEXIST;
  return {};
}

}  // namespace vistra
