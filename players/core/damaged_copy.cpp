#include "players/core/damaged_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "players/core/checked_io.h"

namespace vistra {
namespace {

// Plenty for copies made within one second; past it something else is wrong.
constexpr int kMaxCopyAttempts = 1000;
constexpr std::size_t kCopyChunk = std::size_t{64} * 1024;
constexpr const char* kPartialSuffix = ".partial-";

TableIoResult CopyBytes(const TableIo& io, int from, int to, off_t size,
                        const std::string& fromName, const std::string& toName) {
  std::array<std::uint8_t, kCopyChunk> chunk{};
  for (off_t offset = 0; offset < size;) {
    const auto count =
        static_cast<std::size_t>(std::min<off_t>(size - offset, static_cast<off_t>(chunk.size())));
    TableIoResult result = ReadAt(io, from, chunk.data(), count, offset, fromName);
    if (result.ok) result = WriteAt(io, to, chunk.data(), count, offset, toName);
    if (!result.ok) return result;
    offset += static_cast<off_t>(count);
  }
  return {};
}

// Gives the finished copy the first free name of DamagedCopyName; never replaces a file.
TableIoResult RenameToFreeName(const TableIo& io, const std::string& partial,
                               const std::string& path, std::time_t when, std::string& name) {
  for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
    name = DamagedCopyName(path, when, attempt);
    if (io.renameNoReplace(partial.c_str(), name.c_str()) == 0) return {};
    const int error = errno;
    if (error != EEXIST) return SystemFailure("naming the copy " + name, error);
  }
  return Failure(TableFailure::NoFreeName, "naming a copy of " + path + ": every name is taken");
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string DamagedCopyName(const std::string& path, std::time_t when, int attempt) {
  std::tm local{};
  std::array<char, 32> stamp{};
  std::string name = path + ".damaged-";
  // A clock past what the calendar can show still names the copy: by its count of seconds.
  if (localtime_r(&when, &local) != nullptr &&
      std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local) != 0) {
    name += stamp.data();
  } else {
    name += std::to_string(when);
  }
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name;
}

TableIoResult FlushDirectoryOf(const TableIo& io, const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return SystemFailure("opening " + directory, error);
  }
  TableIoResult result;
  if (io.fsyncDirectory(fd) != 0) {
    const int error = errno;
    // Some file systems cannot flush a directory and say so with EINVAL: nothing more to do.
    if (error != EINVAL) result = SystemFailure("flushing " + directory, error);
  }
  ::close(fd);
  return result;
}

TableIoResult WritePartialCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                               std::string& partial, int& copyFd) {
  // mkostemp makes the file anew (O_EXCL, so never through a link) and 0600.
  partial = path + kPartialSuffix + "XXXXXX";
  copyFd = ::mkostemp(partial.data(), O_CLOEXEC | O_NOFOLLOW);
  if (copyFd < 0) {
    const int error = errno;
    return SystemFailure("creating a copy of " + path, error);
  }
  TableIoResult result = WriteAndFlush(
      io, copyFd, partial, [&] { return CopyBytes(io, tableFd, copyFd, size, path, partial); });
  if (result.ok) return result;
  ::close(copyFd);
  copyFd = -1;
  ::unlink(partial.c_str());
  return result;
}

TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath) {
  const std::time_t when = io.now();
  // Written under a name no copy has and renamed once whole and flushed: a crash on the way
  // leaves a ".partial-" file, never a cut copy under a copy's name.
  std::string partial;
  int fd = -1;
  TableIoResult result = WritePartialCopy(io, tableFd, size, path, partial, fd);
  if (!result.ok) return result;
  ::close(fd);
  std::string name;
  result = RenameToFreeName(io, partial, path, when, name);
  if (!result.ok) {
    ::unlink(partial.c_str());
    return result;
  }
  result = FlushDirectoryOf(io, name);
  if (!result.ok) {
    ::unlink(name.c_str());
    return result;
  }
  copyPath = name;
  return {};
}

bool IsLeftoverName(const std::string& name, const std::string& tableName) {
  const std::string prefix = tableName + kPartialSuffix;
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  // mkostemp's six letters and digits.
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int RemoveLeftoverCopies(const std::string& path) {
  const int directory = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return 0;
  DIR* entries = ::fdopendir(directory);
  if (entries == nullptr) {
    ::close(directory);
    return 0;
  }
  const std::string tableName = path.substr(path.find_last_of('/') + 1);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsLeftoverName(entry->d_name, tableName)) names.emplace_back(entry->d_name);
  }
  int removed = 0;
  for (const std::string& name : names) {
    // Only the user's own plain files, opened without following a link and checked to be the
    // entry just examined. One that another process holds locked is a copy still being made.
    struct stat entryStatus {};
    if (::fstatat(directory, name.c_str(), &entryStatus, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(entryStatus.st_mode) || entryStatus.st_uid != ::geteuid()) continue;
    const int fd =
        ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == entryStatus.st_dev &&
                      opened.st_ino == entryStatus.st_ino;
    if (same && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlinkat(directory, name.c_str(), 0) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  ::closedir(entries);  // closes directory too
  return removed;
}

}  // namespace vistra
