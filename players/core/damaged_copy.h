// Keeping the bytes of a damaged table before it is rebuilt, so that no player's record is lost.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

#include "players/core/player_table.h"
#include "players/core/table_io.h"

namespace vistra {

// "<path>.damaged-YYYYMMDD-HHMMSS" in local time; attempt 2, 3, ... adds "-2", "-3", ...
// A time the calendar cannot show gives "<path>.damaged-<seconds since 1970>" instead.
std::string DamagedCopyName(const std::string& path, std::time_t when, int attempt);

// Copies the first size bytes of the open table into a new file beside it (mode 0600), written
// under a temporary name and, once flushed, renamed to DamagedCopyName with the first attempt
// whose name is free; an earlier copy is never replaced. The copy and its directory entry are
// durable before this returns; on failure nothing is left.
TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath);

// Writes the first size bytes of the open table into a new "<path>.partial-XXXXXX" beside it
// (mode 0600, never through a link) and flushes it. On success copyFd is the copy, open for
// reading and writing, and partial its name; on failure nothing is left.
TableIoResult WritePartialCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                               std::string& partial, int& copyFd);

// Whether name (no folder) is one WritePartialCopy gives for a table named tableName.
bool IsLeftoverName(const std::string& name, const std::string& tableName);
// Removes the "<path>.partial-XXXXXX" files that an interrupted copy left beside the table: only
// the user's own regular files, never a link, and none another process holds locked. Call it
// holding the table's lock. Returns how many went.
int RemoveLeftoverCopies(const std::string& path);

// The folder part of path ("." for a bare name).
std::string DirectoryOf(const std::string& path);

// Makes a new, renamed or removed directory entry of path durable.
TableIoResult FlushDirectoryOf(const TableIo& io, const std::string& path);

}  // namespace vistra
