/*
 * Wraps one named Qt connection: Exec and Value run a statement on it and leave the error of a
 * failed one in queryError_, which a later success does not clear. MarksOf tells whose database
 * the file is from its marks and its table count. ProblemOf sorts an error into a kind, trusting
 * the system's error number before SQLite's own code.
 */
#include "history/sql_connection.h"

#include <dlfcn.h>

#include <QSqlDriver>
#include <QVariant>

#include <atomic>
#include <cerrno>

#include "history/core/history_file.h"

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

// The SQLite library the driver plugin brought in, found when the driver has loaded it: the game
// itself does not link it, so that a start that never reaches the history does not load it.
using SystemErrnoOf = int (*)(void* connection);
SystemErrnoOf SqliteSystemErrno() {
  // Looked up once and then kept, a null result included, so the first call must come after the
  // driver has loaded the library. RTLD_NOLOAD finds a library already in the process and loads
  // none.
  static const SystemErrnoOf found = [] {
    void* library = ::dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library != nullptr
               ? reinterpret_cast<SystemErrnoOf>(::dlsym(library, "sqlite3_system_errno"))
               : nullptr;
  }();
  return found;
}

QString NewConnectionName() {
  // Qt drops an existing connection when its name is added again, so no name may repeat. The count
  // is atomic because connections are made on more than one thread.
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
  // Qt wants no QSqlDatabase left that refers to the connection when it is removed, so the member
  // lets go of it first.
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
  // Also reached by a query that ran but has no row: an invalid result alone does not prove a
  // failure.
  queryError_ = query.lastError();
  return {};
}

int SqlConnection::SystemError() const {
  if (!db_.isValid() || db_.driver() == nullptr) return 0;
  // The driver hands out its SQLite handle.
  const QVariant handle = db_.driver()->handle();
  // The cast below is right for this type only. The variant holds the pointer itself, so constData
  // gives the address of a pointer, which is read once to get the handle.
  if (qstrcmp(handle.typeName(), "sqlite3*") != 0) return 0;
  void* const h = *static_cast<void* const*>(handle.constData());
  const SystemErrnoOf errnoOf = SqliteSystemErrno();
  return h != nullptr && errnoOf != nullptr ? errnoOf(h) : 0;
}

void SqlConnection::Close() {
  if (db_.isOpen()) db_.close();
}

HistoryMarks MarksOf(SqlConnection& connection) {
  HistoryMarks marks;
  marks.ours =
      connection.Value(QStringLiteral("PRAGMA application_id")).toInt() == kHistoryApplicationId;
  marks.version = connection.Value(QStringLiteral("PRAGMA user_version")).toInt();
  // An application_id of 0 is also what a program leaves that never sets one, so a file counts as
  // blank only if it has no tables either.
  marks.blank = !marks.ours &&
                connection.Value(QStringLiteral("PRAGMA application_id")).toInt() == 0 &&
                connection.Value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() == 0;
  return marks;
}

HistoryProblem ProblemOf(const QSqlError& error, int systemError) {
  HistoryProblem problem;
  problem.detail = error.text().toStdString();
  problem.error = systemError;
  // With 0, or a number not listed, the choice falls to SQLite's code below.
  switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: problem.kind = HistoryProblem::Kind::DiskFull; return problem;
    case EACCES:
    case EPERM:
    case EROFS: problem.kind = HistoryProblem::Kind::NoRights; return problem;
    default: break;
  }
  bool number = false;
  // Extended codes carry the primary code in their low byte: 1032 is 4 * 256 + 8, which the mask
  // brings back to 8, kReadOnly.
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
