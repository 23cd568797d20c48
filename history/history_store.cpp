/*
 * Writes the games to the SQLite history as they are played. Open checks the file, puts an
 * unusable one aside at most once, migrates it and prepares the statements. BeginGame or
 * ResumeGame then sets game_, the row to which AddRound and EndGame write, each in one
 * transaction. Any failure ends in Fail, which closes everything for the rest of the object's
 * life, so later writes do nothing. The reason waits in notice_ until TakeNotice fetches it.
 */
#include "history/history_store.h"

#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <utility>

#include "history/core/history_file.h"
#include "history/core/record_names.h"
#include "history/history_schema.h"
#include "history/sql_connection.h"

namespace vistra {

namespace {

QVariant Nullable(const std::optional<int>& value) {
  // The typed null variant binds as SQL NULL, which keeps "no value" apart from 0.
  return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

QString Text(std::string_view text) {
  // A string_view need not end in a zero byte, so its length is passed along.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Prepared once in Prepare and reused with fresh values for each write. The queries belong to the
// connection and must be destroyed before it.
struct HistoryStore::Statements {
  QSqlQuery abandon;
  QSqlQuery unfinished;
  QSqlQuery insertGame;
  QSqlQuery insertSeat;
  QSqlQuery insertRound;
  QSqlQuery insertRoundSeat;
  QSqlQuery updateSeatAfterRound;
  QSqlQuery endGame;
  QSqlQuery settleSeat;
};

HistoryStore::HistoryStore(std::string path) : path_(std::move(path)) {}

// The body runs before any member is destroyed, so the queries go before the connection whatever
// the order of the members.
HistoryStore::~HistoryStore() { sql_.reset(); }

// Hands the notice over once; the next call gives nothing until another is set.
std::optional<HistoryProblem> HistoryStore::TakeNotice() { return std::exchange(notice_, {}); }

bool HistoryStore::Fail(HistoryProblem problem) {
  // Only the first failure sets the notice, replacing one about a file put aside if that is still
  // there.
  if (!failed_) notice_ = std::move(problem);
  failed_ = true;
  game_ = 0;
  // The queries go before their connection. Callers must not touch sql_, connection_ or a query
  // reference after this, and with game_ at 0 AddRound and EndGame return at once.
  sql_.reset();
  connection_.reset();
  return false;
}

bool HistoryStore::Open() {
  if (failed_) return false;
  // A file put aside leaves the name free for a new history; a second bad file is not moved.
  Step step = TryOpen();
  if (step == Step::PutAside) {
    const std::optional<HistoryProblem> aside = notice_;
    step = TryOpen();
    if (step == Step::Opened) notice_ = aside;
  }
  return step == Step::Opened;
}

HistoryStore::Step HistoryStore::PutAside(HistoryProblem problem) {
  // Closes the file before it is moved.
  connection_.reset();
  if (notice_ && !notice_->keptAside.empty()) {
    // The new file was no better: leave it and keep no history.
    Fail(std::move(problem));
    return Step::Failed;
  }
  int error = 0;
  problem.keptAside = PutHistoryAside(path_, error);
  // An empty name means the move failed; error then carries the system's reason into the message.
  if (problem.keptAside.empty()) {
    problem.error = error;
    Fail(std::move(problem));
    return Step::Failed;
  }
  notice_ = std::move(problem);
  return Step::PutAside;
}

// The order of the steps matters: the store's own statements only read until the marks show a
// blank file or a history of a known version. Damaged, foreign and newer files are thus sorted out
// before the journal mode or the migration changes anything.
HistoryStore::Step HistoryStore::TryOpen() {
  using Kind = HistoryFileLook::Kind;
  // Only what the file is comes from its bytes: its marks may still wait in the journal.
  const HistoryFileLook look = LookAtHistoryFile(path_);
  switch (look.kind) {
    case Kind::NotAFile: Fail({HistoryProblem::Kind::Failed, path_, 0, {}}); return Step::Failed;
    case Kind::Unreadable:
      Fail({look.error == EACCES || look.error == EPERM ? HistoryProblem::Kind::NoRights
                                                        : HistoryProblem::Kind::Failed,
            path_,
            look.error,
            {}});
      return Step::Failed;
    case Kind::NotDatabase: return PutAside({HistoryProblem::Kind::Damaged, path_, 0, {}});
    // SQLite creates a missing file and takes an empty one as an empty database, so both continue
    // to the migration like an existing history.
    case Kind::Missing:
    case Kind::Empty:
    case Kind::Database: break;
  }
  // The journal and its index are made beside the file.
  if (const int refusal = FolderRefusal(path_); refusal != 0) {
    Fail({HistoryProblem::Kind::NoRights, path_, refusal, {}});
    return Step::Failed;
  }
  // With the timeout, a statement that meets another connection's lock waits up to kBusyTimeoutMs
  // before it fails.
  connection_ = std::make_unique<SqlConnection>(
      path_, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!connection_->Open()) {
    Fail(ProblemOf(connection_->LastError(), connection_->SystemError()));
    return Step::Failed;
  }
  const QVariant check = connection_->Value(QStringLiteral("PRAGMA quick_check"));
  // No value means the check itself could not run. Only damage moves the file then; a locked one,
  // for instance, stays where it is.
  if (!check.isValid()) {
    HistoryProblem problem = ProblemOf(connection_->LastQueryError(), connection_->SystemError());
    if (problem.kind == HistoryProblem::Kind::Damaged) return PutAside(std::move(problem));
    Fail(std::move(problem));
    return Step::Failed;
  }
  // The check answers "ok" when it finds nothing wrong, and otherwise describes the fault, which
  // becomes the detail.
  if (check.toString() != QStringLiteral("ok")) {
    return PutAside({HistoryProblem::Kind::Damaged, check.toString().toStdString(), 0, {}});
  }
  // The check read every page of the file into the connection's cache, which the writes that
  // follow hardly need: a long history would keep megabytes of it for the whole run.
  connection_->Exec(QStringLiteral("PRAGMA shrink_memory"));
  const HistoryMarks marks = MarksOf(*connection_);
  // A newer game's history stays exactly as it is, for that game.
  if (marks.ours && marks.version > HistorySchemaVersion()) {
    Fail({HistoryProblem::Kind::Newer, path_, 0, {}});
    return Step::Failed;
  }
  if (!marks.ours && !marks.blank) return PutAside({HistoryProblem::Kind::Foreign, path_, 0, {}});
  // Readers never wait for the writer, and a commit costs no flush of the disk (the journal is
  // flushed when it is folded back into the file).
  const QVariant journal = connection_->Value(QStringLiteral("PRAGMA journal_mode=WAL"));
  if (journal.toString() != QStringLiteral("wal")) {
    Fail(journal.isValid() ? HistoryProblem{HistoryProblem::Kind::Failed,
                                            "journal mode " + journal.toString().toStdString(),
                                            0,
                                            {}}
                           : ProblemOf(connection_->LastQueryError(), connection_->SystemError()));
    return Step::Failed;
  }
  // Migrate comes before Prepare because the statements name columns that the migration may have
  // to add, such as moves.
  if (!connection_->Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) || !Migrate() || !Prepare()) {
    if (!failed_) Fail(ProblemOf(connection_->LastQueryError(), connection_->SystemError()));
    return Step::Failed;
  }
  return Step::Opened;
}

bool HistoryStore::Migrate() {
  if (std::optional<HistoryProblem> problem = MigrateHistory(*connection_)) {
    Fail(std::move(*problem));
    return false;
  }
  return true;
}

bool HistoryStore::Prepare() {
  sql_ = std::make_unique<Statements>();
  Statements& q = *sql_;
  struct Statement {
    QSqlQuery& query;
    const char* sql;
  };
  // The order of the question marks fixes the positions used with bindValue in the methods below,
  // so the two must change together. In updateSeatAfterRound the total is replaced while
  // round_points adds up: rounds of 30 and 20 points leave 50.
  const Statement statements[] = {
      {q.abandon, "UPDATE games SET standing = 'abandoned' WHERE standing = 'unfinished'"},
      {q.unfinished,
       "SELECT id, (SELECT COUNT(*) FROM seats WHERE game = games.id) FROM games "
       "WHERE standing = 'unfinished' ORDER BY id DESC LIMIT 1"},
      {q.insertGame, "INSERT INTO games (started, standing) VALUES (?, 'unfinished')"},
      {q.insertSeat,
       "INSERT INTO seats (game, seat, record, name, rating_before, rating_after) "
       "VALUES (?, ?, ?, ?, ?, ?)"},
      {q.insertRound,
       "INSERT INTO rounds (game, round, led, went_out, moves) VALUES (?, ?, ?, ?, ?)"},
      {q.insertRoundSeat,
       "INSERT INTO round_seats (game, round, seat, points, reason, cards, back_to_zero, total, "
       "rating_delta, written, rating_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"},
      {q.updateSeatAfterRound,
       "UPDATE seats SET total = ?, rating_after = ?, round_points = round_points + ?, "
       "rounds = rounds + 1 WHERE game = ? AND seat = ?"},
      {q.endGame,
       "UPDATE games SET ended = ?, standing = 'finished', endless = ?, winner = ? WHERE id = ?"},
      {q.settleSeat,
       "UPDATE seats SET settlement = ?, settlement_written = ?, rating_after = ? "
       "WHERE game = ? AND seat = ?"},
  };
  for (const Statement& s : statements) {
    // The queries in Statements are default-constructed, so each one is tied to this connection
    // before it is prepared.
    s.query = QSqlQuery(connection_->Db());
    if (!s.query.prepare(QString::fromUtf8(s.sql))) {
      Fail(ProblemOf(s.query.lastError(), connection_->SystemError()));
      return false;
    }
  }
  return true;
}

bool HistoryStore::Run(QSqlQuery& query) {
  if (query.exec()) return true;
  // The problem is read first, because the rollback could replace the connection's error and Fail
  // destroys the query. To be called inside Transaction; after false the caller must return at
  // once, as sql_ is gone.
  const HistoryProblem problem = ProblemOf(query.lastError(), connection_->SystemError());
  connection_->Exec(QStringLiteral("ROLLBACK"));
  Fail(problem);
  return false;
}

// Runs body between BEGIN and COMMIT. The body returns false only after Run has rolled back and
// closed the connection, so nothing is left to commit. BEGIN IMMEDIATE takes the write lock at the
// start, so a competing writer is met before any row is written.
template <class Body>
void HistoryStore::Transaction(Body&& body) {
  if (connection_ == nullptr) return;
  if (!connection_->Exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    Fail(ProblemOf(connection_->LastQueryError(), connection_->SystemError()));
    return;
  }
  if (!body()) return;  // already taken back
  if (!connection_->Exec(QStringLiteral("COMMIT"))) {
    const HistoryProblem problem =
        ProblemOf(connection_->LastQueryError(), connection_->SystemError());
    connection_->Exec(QStringLiteral("ROLLBACK"));
    Fail(problem);
  }
}

void HistoryStore::BeginGame(const GameBegin& game) {
  // Cleared first, so that after a failure no round can land in the previous game.
  game_ = 0;
  Transaction([&] {
    // In the same transaction as the insert, so the old game is abandoned only if the new one is
    // really stored.
    if (!Run(sql_->abandon)) return false;
    sql_->insertGame.bindValue(0, QVariant::fromValue<qint64>(game.started));
    if (!Run(sql_->insertGame)) return false;
    const std::int64_t id = sql_->insertGame.lastInsertId().toLongLong();
    for (const HistorySeat& seat : game.seats) {
      sql_->insertSeat.bindValue(0, QVariant::fromValue<qint64>(id));
      sql_->insertSeat.bindValue(1, seat.seat);
      sql_->insertSeat.bindValue(2, seat.record);
      sql_->insertSeat.bindValue(3, QString::fromStdString(seat.name));
      sql_->insertSeat.bindValue(4, Nullable(seat.ratingBefore));
      // rating_after starts equal to rating_before, and AddRound and EndGame overwrite it later.
      sql_->insertSeat.bindValue(5, Nullable(seat.ratingBefore));
      if (!Run(sql_->insertSeat)) return false;
    }
    // Set before the commit, but if that fails, Fail puts it back to 0.
    game_ = id;
    seats_ = static_cast<int>(game.seats.size());
    return true;
  });
}

void HistoryStore::ResumeGame() {
  game_ = 0;
  if (sql_ == nullptr) return;
  // Only one game is ever unfinished: every new game abandons the ones before it.
  if (!sql_->unfinished.exec()) {
    Fail(ProblemOf(sql_->unfinished.lastError(), connection_->SystemError()));
    return;
  }
  // With no unfinished game game_ stays 0, and AddRound and EndGame do nothing. The seat count
  // comes from the stored rows, since no GameBegin supplies it here; EndGame needs it.
  if (sql_->unfinished.next()) {
    game_ = sql_->unfinished.value(0).toLongLong();
    seats_ = sql_->unfinished.value(1).toInt();
  }
  // Resets the statement after its single row, so that it does not keep a read open on the
  // database.
  sql_->unfinished.finish();
}

void HistoryStore::AddRound(const RoundRecord& round) {
  // No game is being recorded: none was begun or resumed, it has ended, or the store failed.
  if (game_ == 0) return;
  const QVariant game = QVariant::fromValue<qint64>(game_);
  Transaction([&] {
    sql_->insertRound.bindValue(0, game);
    sql_->insertRound.bindValue(1, round.round);
    sql_->insertRound.bindValue(2, round.led);
    sql_->insertRound.bindValue(3, round.wentOut);
    // Empty moves are stored as NULL, just as in rounds written before the column existed.
    sql_->insertRound.bindValue(
        4, round.moves.empty() ? QVariant(QMetaType::fromType<QByteArray>())
                               : QVariant(QByteArray(round.moves.data(),
                                                     static_cast<qsizetype>(round.moves.size()))));
    // Game and round form the primary key, so adding the same round twice fails here and closes
    // the history for the run.
    if (!Run(sql_->insertRound)) return false;
    for (std::size_t i = 0; i < round.seats.size(); ++i) {
      const RoundSeat& s = round.seats[i];
      // The position in the vector gives the seat number: index 0 is seat 1.
      const int seat = static_cast<int>(i) + 1;
      // In the order of the columns in insertRoundSeat, because the loop binds them by position.
      const QVariant values[] = {game,
                                 round.round,
                                 seat,
                                 s.hand.points,
                                 Text(HandReasonName(s.hand.reason)),
                                 s.hand.cards,
                                 s.backToZero ? 1 : 0,
                                 s.total,
                                 s.ratingDelta,
                                 s.written ? 1 : 0,
                                 Nullable(s.ratingAfter)};
      for (int k = 0; k < static_cast<int>(std::size(values)); ++k) {
        sql_->insertRoundSeat.bindValue(k, values[k]);
      }
      if (!Run(sql_->insertRoundSeat)) return false;
      // The seat's running figures change in the same transaction as the round, so they cannot
      // drift from the stored rounds.
      sql_->updateSeatAfterRound.bindValue(0, s.total);
      sql_->updateSeatAfterRound.bindValue(1, Nullable(s.ratingAfter));
      sql_->updateSeatAfterRound.bindValue(2, s.hand.points);
      sql_->updateSeatAfterRound.bindValue(3, game);
      sql_->updateSeatAfterRound.bindValue(4, seat);
      if (!Run(sql_->updateSeatAfterRound)) return false;
    }
    return true;
  });
}

void HistoryStore::EndGame(const GameEnd& end) {
  if (game_ == 0) return;
  const QVariant game = QVariant::fromValue<qint64>(game_);
  Transaction([&] {
    sql_->endGame.bindValue(0, QVariant::fromValue<qint64>(end.ended));
    sql_->endGame.bindValue(1, end.endless ? 1 : 0);
    sql_->endGame.bindValue(2, end.winner);
    sql_->endGame.bindValue(3, game);
    if (!Run(sql_->endGame)) return false;
    // Goes by the seats of the game and not by the settlement's length: with four seats and an
    // empty settlement, all four rows get NULL for the amount and the written mark.
    for (int seat = 1; seat <= seats_; ++seat) {
      const auto i = static_cast<std::size_t>(seat - 1);
      const bool settled = i < end.settlement.size();
      sql_->settleSeat.bindValue(
          0, settled ? QVariant(end.settlement[i].amount) : QVariant(QMetaType::fromType<int>()));
      sql_->settleSeat.bindValue(1, settled ? QVariant(end.settlement[i].written ? 1 : 0)
                                            : QVariant(QMetaType::fromType<int>()));
      // The ratings may also be fewer than the seats; a seat without one gets NULL in place of the
      // rating from its last round.
      sql_->settleSeat.bindValue(
          2, Nullable(i < end.ratingsAfter.size() ? end.ratingsAfter[i] : std::nullopt));
      sql_->settleSeat.bindValue(3, game);
      sql_->settleSeat.bindValue(4, seat);
      if (!Run(sql_->settleSeat)) return false;
    }
    return true;
  });
  // The game is closed whatever the outcome, so further rounds are ignored until BeginGame or
  // ResumeGame sets another.
  game_ = 0;
}

}  // namespace vistra
