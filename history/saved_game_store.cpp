#include "history/saved_game_store.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <utility>

namespace vistra {

namespace {

QString NewConnectionName() {
  static std::atomic<int> count{0};
  return QStringLiteral("vistra-saved-game-%1").arg(++count);
}

QByteArray Blob(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

SavedGameSqlStore::SavedGameSqlStore(std::string path)
    : path_(std::move(path)),
      name_(NewConnectionName()),
      db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_)) {
  db_.setDatabaseName(QString::fromStdString(path_));
  // A reader of the history in another connection never holds a save up for long.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
}

SavedGameSqlStore::~SavedGameSqlStore() {
  if (db_.isOpen()) db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

bool SavedGameSqlStore::Exec(const QString& sql) {
  QSqlQuery query(db_);
  return query.exec(sql);
}

bool SavedGameSqlStore::Open() {
  if (!db_.open()) return false;
  // Readers never wait for the writer; a commit costs no flush of the disk unless asked for.
  QSqlQuery journal(db_);
  if (!journal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !journal.next() ||
      journal.value(0).toString() != QStringLiteral("wal")) {
    return false;
  }
  open_ = Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) &&
          Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS saved_game ("
                              " id INTEGER PRIMARY KEY CHECK (id = 1),"
                              " saved INTEGER NOT NULL,"
                              " state BLOB NOT NULL)")) &&
          Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS saved_games_aside ("
                              " id INTEGER PRIMARY KEY,"
                              " saved INTEGER NOT NULL,"
                              " set_aside INTEGER NOT NULL,"
                              " reason TEXT NOT NULL,"
                              " state BLOB NOT NULL)"));
  return open_;
}

template <class Body>
bool SavedGameSqlStore::Transaction(Body&& body) {
  if (!open_ || !Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  if (body() && Exec(QStringLiteral("COMMIT"))) return true;
  Exec(QStringLiteral("ROLLBACK"));
  return false;
}

std::optional<std::string> SavedGameSqlStore::Waiting() {
  if (!open_) return std::nullopt;
  QSqlQuery query(db_);
  if (!query.exec(QStringLiteral("SELECT state FROM saved_game WHERE id = 1")) || !query.next()) {
    return std::nullopt;
  }
  return query.value(0).toByteArray().toStdString();
}

bool SavedGameSqlStore::Save(const std::string& bytes, bool durable) {
  if (!open_) return false;
  // The journal flushed at this commit: a power cut keeps it, and everything before it.
  if (durable && !Exec(QStringLiteral("PRAGMA synchronous=FULL"))) return false;
  const bool saved = Transaction([&] {
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO saved_game (id, saved, state) "
                       "VALUES (1, ?, ?)"));
    query.bindValue(0, QVariant::fromValue<qint64>(QDateTime::currentSecsSinceEpoch()));
    query.bindValue(1, Blob(bytes));
    return query.exec();
  });
  if (durable) Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  return saved;
}

bool SavedGameSqlStore::Remove() {
  return Transaction([&] { return Exec(QStringLiteral("DELETE FROM saved_game")); });
}

bool SavedGameSqlStore::KeepAside(const std::string& reason) {
  return Transaction([&] {
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT INTO saved_games_aside (saved, set_aside, reason, state) "
                       "SELECT saved, ?, ?, state FROM saved_game"));
    query.bindValue(0, QVariant::fromValue<qint64>(QDateTime::currentSecsSinceEpoch()));
    query.bindValue(1, QString::fromStdString(reason));
    return query.exec() && Exec(QStringLiteral("DELETE FROM saved_game"));
  });
}

}  // namespace vistra
