#include "players/core/leftover_copies.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include "players/core/damaged_copy.h"
#include "players/core/table_checks.h"

namespace vistra {
namespace {

constexpr const char* kPartialSuffix = ".partial-";
constexpr std::size_t kRandomLetters = 6;     // mkostemp's XXXXXX
constexpr std::size_t kMaxLengthDigits = 18;  // fits off_t

template <class Is>
bool AllOf(const std::string& text, std::size_t from, std::size_t to, Is is) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(to),
                     [is](char c) { return is(static_cast<unsigned char>(c)); });
}

// In ASCII, whatever the locale: mkostemp's letters and the length's digits.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(unsigned char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What follows the prefix: "XXXXXX" (an earlier version's name, no length) or
// "<length>-XXXXXX". Gives false for anything else.
bool ParseTail(const std::string& name, std::size_t at, std::optional<off_t>& length) {
  length.reset();
  if (name.size() < at + kRandomLetters) return false;
  const std::size_t letters = name.size() - kRandomLetters;
  if (!AllOf(name, letters, name.size(), IsLetterOrDigit)) return false;
  if (letters == at) return true;
  const std::size_t digits = letters - 1 - at;
  if (letters < at + 2 || name[letters - 1] != '-' || digits > kMaxLengthDigits ||
      !AllOf(name, at, letters - 1, IsDigit)) {
    return false;
  }
  length = static_cast<off_t>(std::stoll(name.substr(at, digits)));
  return true;
}

// The leftovers beside path that are the user's own plain files, each opened (never through a
// link), checked to be the entry examined and locked, so that one another process is still
// writing is passed over. visit gets the folder, the name, the open file and its status.
void ForEachLeftover(const std::string& path,
                     const std::function<void(int folder, const std::string& name, int fd,
                                              const struct stat& status)>& visit) {
  const int directory = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  DIR* entries = ::fdopendir(directory);
  if (entries == nullptr) {
    ::close(directory);
    return;
  }
  const std::string tableName = BaseNameOf(path);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsLeftoverName(entry->d_name, tableName)) names.emplace_back(entry->d_name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    struct stat entryStatus {};
    if (::fstatat(directory, name.c_str(), &entryStatus, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(entryStatus.st_mode) || entryStatus.st_uid != ::geteuid()) continue;
    const int fd =
        ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == entryStatus.st_dev &&
                      opened.st_ino == entryStatus.st_ino;
    if (same && ::flock(fd, LOCK_EX | LOCK_NB) == 0) visit(directory, name, fd, opened);
    ::close(fd);
  }
  ::closedir(entries);  // closes directory too
}

bool Newer(const struct stat& a, const struct stat& b) {
  return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                              : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

}  // namespace

bool IsLeftoverName(const std::string& name, const std::string& tableName) {
  std::optional<off_t> length;
  const std::string prefix = tableName + kPartialSuffix;
  return name.compare(0, prefix.size(), prefix) == 0 && ParseTail(name, prefix.size(), length);
}

std::optional<off_t> LeftoverLength(const std::string& name, const std::string& tableName) {
  std::optional<off_t> length;
  const std::string prefix = tableName + kPartialSuffix;
  if (name.compare(0, prefix.size(), prefix) != 0 || !ParseTail(name, prefix.size(), length)) {
    return std::nullopt;
  }
  return length;
}

int RemoveLeftoverCopies(const std::string& path) {
  int removed = 0;
  ForEachLeftover(path, [&](int folder, const std::string& name, int, const struct stat&) {
    if (::unlinkat(folder, name.c_str(), 0) == 0) ++removed;
  });
  return removed;
}

std::string RecoverWholeCopy(const TableIo& io, const std::string& path) {
  const std::string tableName = BaseNameOf(path);
  std::string best;
  struct stat bestStatus {};
  ForEachLeftover(path, [&](int, const std::string& name, int fd, const struct stat& status) {
    // Only a file as long as its name says was written to its end before the crash.
    const std::optional<off_t> length = LeftoverLength(name, tableName);
    if (!length || status.st_size != *length || !SizeIsValid(status.st_size)) return;
    if (!best.empty() && !Newer(status, bestStatus)) return;
    bool sound = false;
    if (!AllRecordsSound(io, fd, status.st_size, name, sound).ok || !sound) return;
    best = name;
    bestStatus = status;
  });
  if (best.empty()) return {};
  const std::string from = path.substr(0, path.size() - tableName.size()) + best;
  if (io.renameNoReplace(from.c_str(), path.c_str()) != 0) return {};
  FlushDirectoryOf(io, path);
  return best;
}

}  // namespace vistra
