// The temporary files an interrupted copy leaves beside the table, "<table>.partial-...": a start
// removes them, except the one whole copy that is all there is left of a table whose name is
// empty.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "players/core/table_io.h"

namespace vistra {

// Whether name (no folder) is one WritePartialFile gives, or an earlier version gave, for a table
// named tableName.
bool IsLeftoverName(const std::string& name, const std::string& tableName);
// The length such a file was meant to have, when its name says it.
std::optional<off_t> LeftoverLength(const std::string& name, const std::string& tableName);

// Removes the leftovers beside the table at path: only the user's own regular files, never a
// link, and none another process holds locked. Call it holding the table's lock. Returns how
// many went.
int RemoveLeftoverCopies(const std::string& path);

// Call it when nothing has the table's name, holding the folder's lock. The newest leftover that
// is whole (its length the one its name gives) and sound becomes the table: renamed in place,
// never over a file that took the name meanwhile. Returns the name it had, or an empty string
// when there was none or the rename failed.
std::string RecoverWholeCopy(const TableIo& io, const std::string& path);

}  // namespace vistra
