// Keeping the table's name on the file the game holds open, while other programs may delete or
// replace it in the folder.
#pragma once

#include "players/core/player_table.h"

namespace vistra {

// Run before every write. When the table's name still names the open file: ok. When nothing has
// the name any more (the table was deleted, or moved away): the open file is written back under
// it, through a locked temporary file, and the table goes on with that file (ok, restored). When
// another file has the name: that file is left alone, table.replaced is set and every later call
// fails with TableFailure::Replaced; the file held open, when nothing else keeps it, is copied
// beside the table first as "<path>.replaced-YYYYMMDD-HHMMSS" (table.keptCopy).
TableIoResult KeepTableName(TableFile& table);

}  // namespace vistra
