#include "players/core/table_name.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "players/core/checked_io.h"
#include "players/core/damaged_copy.h"

namespace vistra {
namespace {

TableIoResult ReplacedFailure(const TableFile& table) {
  TableIoResult failed =
      Failure(TableFailure::Replaced,
              table.path + " was replaced by another file; no rating is written any more");
  failed.keptCopy = table.keptCopy;
  return failed;
}

// held is the open file as it stands. When no name is left to it anywhere, its players and
// ratings would go with the game: they are kept in a copy beside the table first.
TableIoResult MarkReplaced(TableFile& table, const struct stat& held) {
  table.replaced = true;
  if (held.st_nlink == 0) {
    std::string copy;
    if (KeepCopy(IoOf(table), table.fd, held.st_size, table.path, kReplacedCopy, copy).ok) {
      table.keptCopy = copy;
    }
  }
  return ReplacedFailure(table);
}

// Writes the open file back under its name. The new file is locked before it gets the name, so
// a second copy of the game started meanwhile finds it held; it never replaces a file that took
// the name in between.
TableIoResult Restore(TableFile& table, const struct stat& held) {
  const off_t size = held.st_size;
  const TableIo& io = IoOf(table);
  std::string partial;
  int fd = -1;
  TableIoResult result = WritePartialCopy(io, table.fd, size, table.path, partial, fd);
  if (!result.ok) return result;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(partial.c_str());
    return SystemFailure("locking " + partial, error);
  }
  if (io.renameNoReplace(partial.c_str(), table.path.c_str()) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(partial.c_str());
    if (error == EEXIST) return MarkReplaced(table, held);
    return SystemFailure("restoring " + table.path, error);
  }
  // The table is back under its name whatever the flush says; a failed flush only means that a
  // crash right now could lose the entry again, which the next write would notice and mend.
  FlushDirectoryOf(io, table.path);
  ::close(table.fd);
  table.fd = fd;
  TableIoResult restored;
  restored.restored = true;
  return restored;
}

}  // namespace

TableIoResult KeepTableName(TableFile& table) {
  if (table.replaced) return ReplacedFailure(table);
  struct stat held {};
  if (::fstat(table.fd, &held) != 0) {
    const int error = errno;
    return SystemFailure("examining " + table.path, error);
  }
  struct stat named {};
  if (::lstat(table.path.c_str(), &named) == 0) {
    if (named.st_dev == held.st_dev && named.st_ino == held.st_ino && held.st_nlink > 0) return {};
    // Whatever it is, a file or a link, it is not ours to write.
    return MarkReplaced(table, held);
  }
  const int error = errno;
  if (error != ENOENT) return SystemFailure("examining " + table.path, error);
  return Restore(table, held);
}

}  // namespace vistra
