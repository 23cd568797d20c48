/*
 * Keeps the waiting game as the row with id 1 of saved_game and moves a refused one to
 * saved_games_aside. Open has to succeed first: connection_ is set only after the checks and the
 * migration have passed, and until then Waiting gives nothing and the writes return false. The
 * writes go through Transaction, which commits the whole body or none of it.
 */
#include "history/saved_game_store.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/sql_connection.h"

namespace vistra {

namespace {

QByteArray Blob(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QVariant Now() { return QVariant::fromValue<qint64>(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

SavedGameSqlStore::SavedGameSqlStore(std::string path) : path_(std::move(path)) {}

SavedGameSqlStore::~SavedGameSqlStore() = default;

bool SavedGameSqlStore::Open() {
  if (connection_) return true;
  auto connection = std::make_unique<SqlConnection>(
      path_, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(HistoryStore::kBusyTimeoutMs));
  if (!connection->Open()) return false;
  // Another program's file, or a later version's, is left as it is: the history says why.
  const HistoryMarks marks = MarksOf(*connection);
  if ((!marks.ours && !marks.blank) || marks.version > HistorySchemaVersion()) return false;
  // Readers never wait for the writer; a commit costs no flush of the disk unless asked for.
  const QVariant journal = connection->Value(QStringLiteral("PRAGMA journal_mode=WAL"));
  if (journal.toString() != QStringLiteral("wal") ||
      !connection->Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
      MigrateHistory(*connection)) {
    return false;
  }
  connection_ = std::move(connection);
  return true;
}

template <class Body>
bool SavedGameSqlStore::Transaction(Body&& body) {
  // IMMEDIATE takes the write lock at once, so another writer is met here, before body has changed
  // anything.
  if (!connection_ || !connection_->Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  if (body() && connection_->Exec(QStringLiteral("COMMIT"))) return true;
  // Needed after a failed COMMIT too: the transaction may still be open, and the next BEGIN would
  // then be refused.
  connection_->Exec(QStringLiteral("ROLLBACK"));
  return false;
}

std::optional<std::string> SavedGameSqlStore::Waiting() {
  if (!connection_) return std::nullopt;
  const QVariant state =
      connection_->Value(QStringLiteral("SELECT state FROM saved_game WHERE id = 1"));
  // Value is invalid for a missing row and for a failed query alike.
  if (!state.isValid()) return std::nullopt;
  return state.toByteArray().toStdString();
}

bool SavedGameSqlStore::Save(const std::string& bytes, bool durable) {
  if (!connection_) return false;
  // The journal flushed at this commit: a power cut keeps it, and everything before it.
  if (durable && !connection_->Exec(QStringLiteral("PRAGMA synchronous=FULL"))) return false;
  const bool saved = Transaction([&] {
    QSqlQuery query(connection_->Db());
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO saved_game (id, saved, state) "
                       "VALUES (1, ?, ?)"));
    query.bindValue(0, Now());
    query.bindValue(1, Blob(bytes));
    return query.exec();
  });
  // SQLite refuses to change this setting inside a transaction, so it is raised before and lowered
  // after. That happens after a failed save too, or later saves would pay for the flush.
  if (durable) connection_->Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  return saved;
}

bool SavedGameSqlStore::Remove() {
  return Transaction([&] { return connection_->Exec(QStringLiteral("DELETE FROM saved_game")); });
}

bool SavedGameSqlStore::KeepAside(const std::string& reason) {
  // Copy and delete share one transaction, so the game ends up in one table, not in both or
  // neither. The row keeps its own saved time; the first bound value is the time of setting aside.
  return Transaction([&] {
    QSqlQuery query(connection_->Db());
    query.prepare(
        QStringLiteral("INSERT INTO saved_games_aside (saved, set_aside, reason, state) "
                       "SELECT saved, ?, ?, state FROM saved_game"));
    query.bindValue(0, Now());
    query.bindValue(1, QString::fromStdString(reason));
    return query.exec() && connection_->Exec(QStringLiteral("DELETE FROM saved_game"));
  });
}

}  // namespace vistra
