// The history's tables, version by version. A file is brought from the version it has to the
// newest one by the steps in between, each kept exactly as it first shipped, so that every
// older history opens with all its rows.
#pragma once

#include <optional>
#include <vector>

#include "history/core/history_problem.h"

namespace vistra {

class SqlConnection;

// The version a history written by this program has (its header's user version).
int HistorySchemaVersion();

// The statements that take a history from version v to v + 1, for v = 0 (a new file) on.
const std::vector<std::vector<const char*>>& HistoryMigrations();

// Brings the connection's file up to this version in one write transaction, and marks it as a
// history of this game. Whoever opens the file first does it; the next finds nothing to do. On
// a failure everything is taken back and the problem given.
std::optional<HistoryProblem> MigrateHistory(SqlConnection& connection);

}  // namespace vistra
