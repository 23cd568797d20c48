// Keeping the bytes of a damaged table before it is rebuilt, so that no player's record is lost,
// and the new files beside the table that every copy and rebuild is written through.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>

#include "players/core/player_table.h"
#include "players/core/table_io.h"

namespace vistra {

// The kinds of copy kept beside the table: of a damaged table before it is rebuilt, and of the
// table the game held when another file took its name and nothing else kept its bytes.
inline constexpr const char* kDamagedCopy = "damaged";
inline constexpr const char* kReplacedCopy = "replaced";

// "<path>.<kind>-YYYYMMDD-HHMMSS" in local time; attempt 2, 3, ... adds "-2", "-3", ...
// A time the calendar cannot show gives "<path>.<kind>-<seconds since 1970>" instead.
std::string CopyName(const std::string& path, const char* kind, std::time_t when, int attempt);
std::string DamagedCopyName(const std::string& path, std::time_t when, int attempt);

// Keeps the first size bytes of the open table in a file beside it (mode 0600), written under a
// temporary name and, once flushed, renamed to DamagedCopyName with the first attempt whose
// name is free; an earlier copy is never replaced. When a copy of exactly these bytes is already
// there (a rebuild cut short by a crash made it), that copy is the one named and no other is
// made. The copy and its directory entry are durable before this returns; on failure nothing is
// left.
TableIoResult KeepDamagedCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                              std::string& copyPath);
// The same for any kind of copy, always a new one.
TableIoResult KeepCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                       const char* kind, std::string& copyPath);

// Makes a new "<path>.partial-<size>-XXXXXX" beside the table (mode 0600, never through a link),
// has fill write its size bytes, and flushes it. The name carries the length the file is meant
// to have, so that a start after a crash can tell a whole copy from one cut short. On success fd
// is the file, open for reading and writing, and partial its name; on failure nothing is left.
TableIoResult WritePartialFile(
    const TableIo& io, const std::string& path, off_t size,
    const std::function<TableIoResult(int fd, const std::string& name)>& fill, std::string& partial,
    int& fd);
// WritePartialFile with the first size bytes of the open table.
TableIoResult WritePartialCopy(const TableIo& io, int tableFd, off_t size, const std::string& path,
                               std::string& partial, int& copyFd);

// The folder part of path ("." for a bare name).
std::string DirectoryOf(const std::string& path);
// The name part of path.
std::string BaseNameOf(const std::string& path);

// Makes a new, renamed or removed directory entry of path durable.
TableIoResult FlushDirectoryOf(const TableIo& io, const std::string& path);

}  // namespace vistra
