// What makes a table file sound, for every file that may become the table.
#pragma once

#include <sys/types.h>

#include <string>

#include "players/core/player_table.h"
#include "players/core/table_io.h"

namespace vistra {

// At least three records and a whole number of them.
bool SizeIsValid(off_t size);
// Whether every record of the first size bytes has its checksum right; a failed read is told
// apart from a damaged table, because a table that could not be read must not be rebuilt.
TableIoResult AllRecordsSound(const TableIo& io, int fd, off_t size, const std::string& name,
                              bool& sound);

}  // namespace vistra
