#include "players/core/damaged_copy.h"

#include <fcntl.h>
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
constexpr std::size_t kCopyChunk = 64 * 1024;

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

}  // namespace

std::string DamagedCopyName(const std::string& path, std::time_t when, int attempt) {
  std::tm local{};
  localtime_r(&when, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".damaged-" + stamp.data();
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name;
}

TableIoResult FlushDirectoryOf(const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemFailure("opening " + directory, errno);
  TableIoResult result;
  // Some file systems cannot flush a directory and say so with EINVAL; there is nothing more to do.
  if (::fsync(fd) != 0 && errno != EINVAL) result = SystemFailure("flushing " + directory, errno);
  ::close(fd);
  return result;
}

TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath) {
  const std::time_t when = io.now();
  int copyFd = -1;
  std::string name;
  for (int attempt = 1; attempt <= kMaxCopyAttempts && copyFd < 0; ++attempt) {
    name = DamagedCopyName(path, when, attempt);
    copyFd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (copyFd < 0 && errno != EEXIST) return SystemFailure("creating " + name, errno);
  }
  if (copyFd < 0) return Failure("creating a copy of " + path + ": every name is taken");

  TableIoResult result = WriteAndFlush(
      io, copyFd, name, [&] { return CopyBytes(io, tableFd, copyFd, size, path, name); });
  ::close(copyFd);
  if (result.ok) result = FlushDirectoryOf(name);
  if (!result.ok) {
    ::unlink(name.c_str());
    return result;
  }
  copyPath = name;
  return {};
}

}  // namespace vistra
