// One running copy of the game per folder: the lock is held on the table's folder itself, not on
// a file in it, so nothing the table file goes through (deleted, replaced, written back) lets a
// second copy in.
#pragma once

#include <string>

namespace vistra {

enum class FolderLock {
  Held,         // fd holds the folder, locked until it is closed
  InUse,        // another process holds the folder: another running copy of the game
  Unavailable,  // the folder cannot be locked here (no read access to it, a network file system
                // that locks only files): fd is -1 and the table's own lock is the only one
};

// Opens the folder of path and takes an exclusive lock on it without waiting. The lock lives
// as long as the open folder: the kernel drops it when the process ends, however it ends, so a
// killed game leaves nothing behind to clean up.
FolderLock LockFolderOf(const std::string& path, int& fd);

}  // namespace vistra
