#include "players/core/damaged_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

// Gives the finished copy the first free name of CopyName; never replaces a file.
TableIoResult RenameToFreeName(const TableIo& io, const std::string& partial,
                               const std::string& path, const char* kind, std::time_t when,
                               std::string& name) {
  for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
    name = CopyName(path, kind, when, attempt);
    if (io.renameNoReplace(partial.c_str(), name.c_str()) == 0) return {};
    const int error = errno;
    if (error != EEXIST) return SystemFailure("naming the copy " + name, error);
  }
  return Failure(TableFailure::NoFreeName, "naming a copy of " + path + ": every name is taken");
}

// Whether the file open as fd holds exactly the first size bytes of the table.
bool SameBytes(const TableIo& io, int tableFd, int fd, off_t size, const std::string& name) {
  std::array<std::uint8_t, kCopyChunk> ours{};
  std::array<std::uint8_t, kCopyChunk> theirs{};
  for (off_t offset = 0; offset < size;) {
    const auto count =
        static_cast<std::size_t>(std::min<off_t>(size - offset, static_cast<off_t>(ours.size())));
    if (!ReadAt(io, tableFd, ours.data(), count, offset, name).ok ||
        !ReadAt(io, fd, theirs.data(), count, offset, name).ok ||
        std::memcmp(ours.data(), theirs.data(), count) != 0) {
      return false;
    }
    offset += static_cast<off_t>(count);
  }
  return true;
}

// The newest kept copy beside the table whose bytes are the table's own (the user's own plain
// file, never through a link), or an empty name.
std::string KeptCopyOf(const TableIo& io, int tableFd, off_t size, const std::string& path) {
  const std::string directory = DirectoryOf(path);
  DIR* entries = ::opendir(directory.c_str());
  if (entries == nullptr) return {};
  const std::string prefix = BaseNameOf(path) + "." + kDamagedCopy + "-";
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(entries);
  std::string newest;
  timespec newestTime{};
  for (const std::string& name : names) {
    const std::string copy = path.substr(0, path.size() - BaseNameOf(path).size()) + name;
    const int fd = ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status {};
    const bool candidate = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                           status.st_uid == ::geteuid() && status.st_size == size;
    const bool newer =
        newest.empty() || status.st_mtim.tv_sec > newestTime.tv_sec ||
        (status.st_mtim.tv_sec == newestTime.tv_sec && status.st_mtim.tv_nsec > newestTime.tv_nsec);
    if (candidate && newer && SameBytes(io, tableFd, fd, size, copy)) {
      newest = copy;
      newestTime = status.st_mtim;
    }
    ::close(fd);
  }
  return newest;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string DamagedCopyName(const std::string& path, std::time_t when, int attempt) {
  return CopyName(path, kDamagedCopy, when, attempt);
}

std::string CopyName(const std::string& path, const char* kind, std::time_t when, int attempt) {
  std::tm local{};
  std::array<char, 32> stamp{};
  std::string name = path + "." + kind + "-";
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

TableIoResult WritePartialFile(
    const TableIo& io, const std::string& path, off_t size,
    const std::function<TableIoResult(int fd, const std::string& name)>& fill, std::string& partial,
    int& fd) {
  // mkostemp makes the file anew (O_EXCL, so never through a link) and 0600.
  partial = path + kPartialSuffix + std::to_string(size) + "-XXXXXX";
  fd = ::mkostemp(partial.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    const int error = errno;
    return SystemFailure("creating a copy of " + path, error);
  }
  TableIoResult result = WriteAndFlush(io, fd, partial, [&] { return fill(fd, partial); });
  if (result.ok) return result;
  ::close(fd);
  fd = -1;
  ::unlink(partial.c_str());
  return result;
}

TableIoResult WritePartialCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                               std::string& partial, int& copyFd) {
  return WritePartialFile(
      io, path, size,
      [&](int fd, const std::string& name) { return CopyBytes(io, tableFd, fd, size, path, name); },
      partial, copyFd);
}

TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath) {
  copyPath = KeptCopyOf(io, tableFd, size, path);
  if (!copyPath.empty()) return {};
  return KeepCopy(io, tableFd, size, path, kDamagedCopy, copyPath);
}

TableIoResult KeepCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                       const char* kind, std::string& copyPath) {
  const std::time_t when = io.now();
  // Written under a name no copy has and renamed once whole and flushed: a crash on the way
  // leaves a ".partial-" file, never a cut copy under a copy's name.
  std::string partial;
  int fd = -1;
  TableIoResult result = WritePartialCopy(io, tableFd, size, path, partial, fd);
  if (!result.ok) return result;
  ::close(fd);
  std::string name;
  result = RenameToFreeName(io, partial, path, kind, when, name);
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

}  // namespace vistra
