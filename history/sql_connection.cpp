#include "history/sql_connection.h"

#include <QVariant>

#include <atomic>

namespace vistra {

namespace {

// SQLite's primary result codes that say something of the file itself.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;
constexpr int kPermission = 3;

QString NewConnectionName() {
  static std::atomic<int> count{0};
  return QStringLiteral("vistra-history-%1").arg(++count);
}

}  // namespace

SqlConnection::SqlConnection(const std::string& path, const QString& options)
    : name_(NewConnectionName()), db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_)) {
  db_.setDatabaseName(QString::fromStdString(path));
  db_.setConnectOptions(options);
}

SqlConnection::~SqlConnection() {
  Close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

bool SqlConnection::Open() { return db_.open(); }

bool SqlConnection::Exec(const QString& sql) {
  QSqlQuery query(db_);
  if (query.exec(sql)) return true;
  queryError_ = query.lastError();
  return false;
}

QVariant SqlConnection::Value(const QString& sql) {
  QSqlQuery query(db_);
  if (query.exec(sql) && query.next()) return query.value(0);
  queryError_ = query.lastError();
  return {};
}

void SqlConnection::Close() {
  if (db_.isOpen()) db_.close();
}

HistoryProblem ProblemOf(const QSqlError& error) {
  HistoryProblem problem;
  problem.detail = error.text().toStdString();
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number) & 0xff;
  if (!number) return problem;
  switch (code) {
    case kBusy:
    case kLocked: problem.kind = HistoryProblem::Kind::Locked; break;
    case kReadOnly:
    case kCantOpen:
    case kPermission: problem.kind = HistoryProblem::Kind::NoRights; break;
    case kCorrupt:
    case kNotADatabase: problem.kind = HistoryProblem::Kind::Damaged; break;
    case kFull: problem.kind = HistoryProblem::Kind::DiskFull; break;
    default: break;
  }
  return problem;
}

}  // namespace vistra
