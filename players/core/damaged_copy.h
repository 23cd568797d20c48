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

// Makes a new, renamed or removed directory entry of path durable.
TableIoResult FlushDirectoryOf(const TableIo& io, const std::string& path);

}  // namespace vistra
