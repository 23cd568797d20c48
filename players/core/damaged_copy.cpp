#include "players/core/damaged_copy.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "players/core/checked_io.h"

namespace vistra {
namespace {

// Plenty for copies made within one second; past it something else is wrong.
constexpr int kMaxCopyAttempts = 1000;
constexpr std::size_t kCopyChunk = std::size_t{64} * 1024;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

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
  return Failure("naming a copy of " + path + ": every name is taken");
}

}  // namespace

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

TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath) {
  const std::time_t when = io.now();
  // Written under a name no copy has and renamed once whole and flushed: a crash on the way
  // leaves a ".partial-" file, never a cut copy under a copy's name. mkostemp makes it 0600.
  std::string partial = path + ".partial-XXXXXX";
  const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return SystemFailure("creating a copy of " + path, error);
  }
  TableIoResult result = WriteAndFlush(
      io, fd, partial, [&] { return CopyBytes(io, tableFd, fd, size, path, partial); });
  ::close(fd);
  std::string name;
  if (result.ok) result = RenameToFreeName(io, partial, path, when, name);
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
