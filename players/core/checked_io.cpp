/*
 * Reads, writes and flushes a file through the function pointers of a TableIo, so that a table can
 * bring its own calls in place of the system's. ReadAt and WriteAt share one loop that carries on
 * after short transfers, and WriteDurably joins WriteAt to Flush through WriteAndFlush. Failures
 * come back as a TableIoResult; errno is copied right after the failing call, before building the
 * message can change it.
 */
#include "players/core/checked_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace vistra {
namespace {

std::time_t SystemNow() { return std::time(nullptr); }

// Plain wrappers: the libc names may be macros or redirected symbols.
ssize_t SystemPread(int fd, void* buffer, size_t count, off_t offset) {
  return ::pread(fd, buffer, count, offset);
}
ssize_t SystemPwrite(int fd, const void* buffer, size_t count, off_t offset) {
  return ::pwrite(fd, buffer, count, offset);
}
int SystemFdatasync(int fd) { return ::fdatasync(fd); }
int SystemFtruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int SystemFsync(int fd) { return ::fsync(fd); }

int SystemRenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  // Only these two errors lead to the fallback. Others, such as EEXIST when the target is there,
  // are final, and errno is left for the caller. In the fallback the file has both names for a
  // moment, but never none.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a hard link never replaces a file either.
  if (::link(from, to) != 0) return -1;
  ::unlink(from);
  return 0;
}

int SystemRename(const char* from, const char* to) { return ::rename(from, to); }

// Filled by position, so the order must follow TableIo's members. The two renames have the same
// type, as do the two syncs: swapped, they would still compile.
const TableIo kSystemTableIo{SystemPread, SystemPwrite,          SystemFdatasync, SystemFtruncate,
                             SystemFsync, SystemRenameNoReplace, SystemRename,    SystemNow};

}  // namespace

const TableIo& SystemTableIo() { return kSystemTableIo; }

const TableIo& IoOf(const TableFile& table) {
  // A table with no io of its own gets the system's calls.
  return table.io != nullptr ? *table.io : kSystemTableIo;
}

TableIoResult Failure(TableFailure cause, std::string reason) {
  TableIoResult failed;
  failed.ok = false;
  failed.reason = std::move(reason);
  failed.cause = cause;
  return failed;
}

TableIoResult SystemFailure(const std::string& what, int error) {
  TableIoResult failed =
      Failure(TableFailure::System, what + ": " + std::generic_category().message(error));
  failed.error = error;
  return failed;
}

namespace {

// Moves count bytes with transfer(done), which handles the bytes from position done on and
// returns what pread or pwrite returned; goes on after short transfers and EINTR.
template <class Transfer>
TableIoResult TransferAll(std::size_t count, const std::string& what, const char* stalled,
                          TableFailure stall, Transfer transfer) {
  // Counts what has been moved so far. With count 100 and a first transfer of 60, the next one
  // asks for 40 bytes at offset + 60. A count of 0 makes no call and succeeds.
  std::size_t done = 0;
  while (done < count) {
    const ssize_t moved = transfer(done);
    if (moved < 0) {
      const int error = errno;
      // Nothing was moved, so the same position is tried again.
      if (error == EINTR) continue;
      return SystemFailure(what, error);
    }
    // The end of the file when reading; a file that takes no byte at all will not take the rest.
    if (moved == 0) return Failure(stall, what + ": " + stalled);
    done += static_cast<std::size_t>(moved);
  }
  return {};
}

off_t At(off_t offset, std::size_t done) { return offset + static_cast<off_t>(done); }

}  // namespace

TableIoResult ReadAt(const TableIo& io, int fd, std::uint8_t* buffer, std::size_t count,
                     off_t offset, const std::string& name) {
  return TransferAll(count, "reading " + name, "the file ended early", TableFailure::EndedEarly,
                     [&](std::size_t done) {
    return io.pread(fd, buffer + done, count - done, At(offset, done));
  });
}

TableIoResult WriteAt(const TableIo& io, int fd, const std::uint8_t* bytes, std::size_t count,
                      off_t offset, const std::string& name) {
  return TransferAll(count, "writing " + name, "no byte was written", TableFailure::NothingWritten,
                     [&](std::size_t done) {
    return io.pwrite(fd, bytes + done, count - done, At(offset, done));
  });
}

TableIoResult Flush(const TableIo& io, int fd, const std::string& name) {
  // A failed flush is not repeated here, not even after EINTR: WriteAndFlush has to write the
  // bytes again first.
  if (io.fdatasync(fd) == 0) return {};
  const int error = errno;
  return SystemFailure("flushing " + name, error);
}

TableIoResult WriteDurably(const TableIo& io, int fd, const std::uint8_t* bytes, std::size_t count,
                           off_t offset, const std::string& name) {
  // The lambda may run twice, so bytes must stay unchanged until this returns. The second run puts
  // the same bytes at the same offset.
  return WriteAndFlush(io, fd, name, [&] { return WriteAt(io, fd, bytes, count, offset, name); });
}

TableIoResult FileSize(int fd, off_t& size, const std::string& name) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    return SystemFailure("examining " + name, error);
  }
  // Set on success only; after a failure size still holds what the caller put there.
  size = status.st_size;
  return {};
}

}  // namespace vistra
