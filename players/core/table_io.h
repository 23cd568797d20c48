// The system calls the player table makes on its files, gathered in one place so that a test can
// make a read, a write, a flush or a rename fail, or cut a write short, and see what is left.
#pragma once

#include <sys/types.h>

#include <ctime>

namespace vistra {

struct TableIo {
  ssize_t (*pread)(int fd, void* buffer, size_t count, off_t offset);
  ssize_t (*pwrite)(int fd, const void* buffer, size_t count, off_t offset);
  int (*fdatasync)(int fd);
  int (*ftruncate)(int fd, off_t length);
  // Flushes an open directory, so that a new or renamed entry in it survives a crash.
  int (*fsyncDirectory)(int fd);
  // Renames from to to, failing with EEXIST instead of replacing a file of that name.
  int (*renameNoReplace)(const char* from, const char* to);
  // Renames from to to in one step, replacing what had that name: a rebuilt table takes the
  // damaged one's place without a moment in which the name holds an empty or cut file.
  int (*renameReplace)(const char* from, const char* to);
  // The clock that names the kept copy of a damaged table.
  std::time_t (*now)();
};

// The real calls: the ones every TableFile uses unless it is given others.
const TableIo& SystemTableIo();

}  // namespace vistra
