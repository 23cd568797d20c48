#include "players/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "players/core/damaged_copy.h"

namespace vistra {

FolderLock LockFolderOf(const std::string& path, int& fd) {
  fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderLock::Unavailable;
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return FolderLock::Held;
  const int error = errno;
  ::close(fd);
  fd = -1;
  return error == EWOULDBLOCK ? FolderLock::InUse : FolderLock::Unavailable;
}

}  // namespace vistra
