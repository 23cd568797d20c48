// The history's tables, version by version. A file is brought from the version it has to the
// newest one by the steps in between, each kept exactly as it first shipped, so that every
// older history opens with all its rows.
#pragma once

#include <vector>

namespace vistra {

// The version a history written by this program has (its header's user version).
int HistorySchemaVersion();

// The statements that take a history from version v to v + 1, for v = 0 (a new file) on.
const std::vector<std::vector<const char*>>& HistoryMigrations();

}  // namespace vistra
