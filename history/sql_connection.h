// One connection of Qt SQL's SQLite driver to the history, under a name of its own, used on the
// thread that made it; and what a failed statement says about the history.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <string>

#include "history/core/history_problem.h"

namespace vistra {

class SqlConnection {
 public:
  // options are the driver's connect options (QSQLITE_BUSY_TIMEOUT=..., QSQLITE_OPEN_READONLY).
  SqlConnection(const std::string& path, const QString& options);
  ~SqlConnection();
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  bool Open();
  QSqlDatabase& Db() { return db_; }
  QSqlError LastError() const { return db_.lastError(); }
  // Runs one statement; false (with LastQueryError) when it failed.
  bool Exec(const QString& sql);
  // The first column of the first row of a query, or an invalid value (see LastQueryError).
  QVariant Value(const QString& sql);
  const QSqlError& LastQueryError() const { return queryError_; }
  // The system's error number behind the last failure of the database engine (0 for none), which
  // the driver's own error leaves out: a full disk and a file-size limit read alike there.
  int SystemError() const;
  void Close();

 private:
  QString name_;
  QSqlDatabase db_;
  QSqlError queryError_;
};

// Whose database a connection has: this game's history (of which version), a blank file (no
// mark and no table yet), or another program's.
struct HistoryMarks {
  bool ours = false;
  bool blank = false;
  int version = 0;
};
HistoryMarks MarksOf(SqlConnection& connection);

// The problem a failed open or statement of the history is, with the system's error number
// behind it (0 when there was none).
HistoryProblem ProblemOf(const QSqlError& error, int systemError = 0);

}  // namespace vistra
