#include "history/history_schema.h"

#include <QString>

#include "history/core/history_file.h"
#include "history/sql_connection.h"

namespace vistra {

namespace {

// Version 1: the games, their seats, their rounds and each seat's part of a round.
const std::vector<const char*> kVersion1 = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " started INTEGER NOT NULL,"  // seconds since 1970, UTC
    " ended INTEGER,"
    " standing TEXT NOT NULL CHECK (standing IN ('unfinished', 'finished', 'abandoned')),"
    " endless INTEGER NOT NULL DEFAULT 0,"
    " winner INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE seats ("
    " game INTEGER NOT NULL REFERENCES games (id),"
    " seat INTEGER NOT NULL,"
    " record INTEGER NOT NULL,"  // the player's record in Table.Vistra
    " name TEXT NOT NULL,"       // the name it had then
    " rating_before INTEGER,"
    " rating_after INTEGER,"
    " total INTEGER NOT NULL DEFAULT 0,"         // after the last round kept
    " round_points INTEGER NOT NULL DEFAULT 0,"  // the rounds' points before any reset at 100
    " rounds INTEGER NOT NULL DEFAULT 0,"
    " settlement INTEGER,"
    " settlement_written INTEGER,"
    " PRIMARY KEY (game, seat)) WITHOUT ROWID",
    "CREATE TABLE rounds ("
    " game INTEGER NOT NULL REFERENCES games (id),"
    " round INTEGER NOT NULL,"
    " led INTEGER NOT NULL,"
    " went_out INTEGER NOT NULL,"
    " PRIMARY KEY (game, round)) WITHOUT ROWID",
    "CREATE TABLE round_seats ("
    " game INTEGER NOT NULL,"
    " round INTEGER NOT NULL,"
    " seat INTEGER NOT NULL,"
    " points INTEGER NOT NULL,"  // as scored, before a total of exactly 100 went back to 0
    " reason TEXT NOT NULL,"
    " cards INTEGER NOT NULL,"
    " back_to_zero INTEGER NOT NULL,"
    " total INTEGER NOT NULL,"
    " rating_delta INTEGER NOT NULL,"
    " written INTEGER NOT NULL,"
    " rating_after INTEGER,"
    " PRIMARY KEY (game, round, seat),"
    " FOREIGN KEY (game, round) REFERENCES rounds (game, round)) WITHOUT ROWID",
};

// Version 2: each round's moves, compactly, so that a round can be played again (none for the
// rounds written before).
const std::vector<const char*> kVersion2 = {
    "ALTER TABLE rounds ADD COLUMN moves BLOB",
};

// Version 3: the unfinished game, one row replaced whole at every save, and the saved games that
// were refused (damaged, or no longer of the table), kept aside with their reason.
const std::vector<const char*> kVersion3 = {
    "CREATE TABLE saved_game ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " saved INTEGER NOT NULL,"  // seconds since 1970, UTC
    " state BLOB NOT NULL)",
    "CREATE TABLE saved_games_aside ("
    " id INTEGER PRIMARY KEY,"
    " saved INTEGER NOT NULL,"
    " set_aside INTEGER NOT NULL,"
    " reason TEXT NOT NULL,"
    " state BLOB NOT NULL)",
};

}  // namespace

const std::vector<std::vector<const char*>>& HistoryMigrations() {
  static const std::vector<std::vector<const char*>> steps = {kVersion1, kVersion2, kVersion3};
  return steps;
}

std::optional<HistoryProblem> MigrateHistory(SqlConnection& connection) {
  const auto failed = [&connection] {
    // The problem is read before the rollback, which would put its own error in its place.
    HistoryProblem problem = ProblemOf(connection.LastQueryError(), connection.SystemError());
    connection.Exec(QStringLiteral("ROLLBACK"));
    return problem;
  };
  // The write lock is taken even when nothing is to change, so that a file another program
  // holds is found now rather than at the end of the first round.
  if (!connection.Exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    return ProblemOf(connection.LastQueryError(), connection.SystemError());
  }
  const int version = connection.Value(QStringLiteral("PRAGMA user_version")).toInt();
  const auto& steps = HistoryMigrations();
  for (int v = version; v < HistorySchemaVersion(); ++v) {
    for (const char* statement : steps[static_cast<std::size_t>(v)]) {
      if (!connection.Exec(QString::fromUtf8(statement))) return failed();
    }
  }
  const bool marked =
      connection.Exec(QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion())) &&
      connection.Exec(QStringLiteral("PRAGMA application_id=%1").arg(kHistoryApplicationId)) &&
      connection.Exec(QStringLiteral("COMMIT"));
  if (!marked) return failed();
  return std::nullopt;
}

int HistorySchemaVersion() { return static_cast<int>(HistoryMigrations().size()); }

}  // namespace vistra
