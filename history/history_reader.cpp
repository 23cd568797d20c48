/*
 * Reads the SQLite history back into game summaries and round records. Open must come first: it
 * sorts out unusable files and leaves a connection only when there are tables to read. The reading
 * methods return empty results without a connection, and a failed query goes through Failed, which
 * drops it, so later reads are empty as well. Joined rows are folded into nested records by
 * watching for a change of game or round, which relies on the ORDER BY of each query.
 */
#include "history/history_reader.h"

#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <map>
#include <utility>

#include "history/core/history_file.h"
#include "history/core/record_names.h"
#include "history/history_schema.h"
#include "history/sql_connection.h"

namespace vistra {

namespace {

// toInt would turn NULL into 0, which is a possible value, so NULL is tested first.
std::optional<int> OptionalInt(const QVariant& v) {
  return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

// The rounds with their seats; a history from before the rounds' moves were kept has none.
QString RoundsQuery(int version, const char* rest) {
  // The moves column exists from version 2 on. For version 1 a NULL takes its place, since naming
  // the column would fail the query, and the moves stay at index 13 either way.
  return QStringLiteral(
             "SELECT r.game, r.round, r.led, r.went_out, s.seat, s.points, s.reason, s.cards, "
             "s.back_to_zero, s.total, s.rating_delta, s.written, s.rating_after, %1 "
             "FROM rounds r JOIN round_seats s ON s.game = r.game AND s.round = r.round ")
             .arg(version >= 2 ? "r.moves" : "NULL") +
         QString::fromUtf8(rest);
}

// Adds the row the query stands on to rounds, which it extends by a new round when the row
// begins one. Returns the row's game.
std::int64_t TakeRoundRow(const QSqlQuery& q, std::vector<RoundRecord>& rounds) {
  const int round = q.value(1).toInt();
  // Only the round number is compared, so the vector must hold rounds of a single game. Otherwise
  // a game ending with round 1 would merge with the next game's round 1.
  if (rounds.empty() || rounds.back().round != round) {
    const QByteArray moves = q.value(13).toByteArray();
    rounds.push_back(
        RoundRecord{round, q.value(2).toInt(), q.value(3).toInt(), {}, moves.toStdString()});
  }
  const int seat = q.value(4).toInt();
  std::vector<RoundSeat>& seats = rounds.back().seats;
  // Seats are numbered from 1 and stored from index 0. The range check also bounds the resize; a
  // row outside it is skipped, but its round stays.
  if (seat >= 1 && seat <= kMaxSeats) {
    // A gap leaves a default entry: rows for seats 1 and 3 give three entries, with index 1
    // untouched.
    if (static_cast<int>(seats.size()) < seat) seats.resize(static_cast<std::size_t>(seat));
    RoundSeat& s = seats[static_cast<std::size_t>(seat - 1)];
    s.hand.points = q.value(5).toInt();
    s.hand.reason =
        HandReasonNamed(q.value(6).toString().toStdString()).value_or(HandReason::CardsInHand);
    s.hand.cards = q.value(7).toInt();
    s.backToZero = q.value(8).toInt() != 0;
    s.total = q.value(9).toInt();
    s.ratingDelta = q.value(10).toInt();
    s.written = q.value(11).toInt() != 0;
    s.ratingAfter = OptionalInt(q.value(12));
  }
  return q.value(0).toLongLong();
}

}  // namespace

HistoryReader::HistoryReader(std::string path) : path_(std::move(path)) {}
// Defined here because unique_ptr needs the complete SqlConnection to destroy it, and the header
// only declares that class.
HistoryReader::~HistoryReader() = default;

// The constant false lets Open return the call directly.
bool HistoryReader::Failed(const HistoryProblem& problem) {
  problem_ = problem;
  connection_.reset();
  return false;
}

bool HistoryReader::Open() {
  using Kind = HistoryFileLook::Kind;
  const HistoryFileLook look = LookAtHistoryFile(path_);
  switch (look.kind) {
    case Kind::Missing:
    // Success without a connection: every read then gives an empty result.
    case Kind::Empty: return true;
    case Kind::NotAFile: return Failed({HistoryProblem::Kind::Failed, path_, 0, {}});
    case Kind::Unreadable:
      return Failed(
          {look.error == EACCES ? HistoryProblem::Kind::NoRights : HistoryProblem::Kind::Failed,
           path_,
           look.error,
           {}});
    case Kind::NotDatabase: return Failed({HistoryProblem::Kind::Damaged, path_, 0, {}});
    case Kind::Database: break;
  }
  connection_ = std::make_unique<SqlConnection>(path_, QStringLiteral("QSQLITE_OPEN_READONLY"));
  if (!connection_->Open()) return Failed(ProblemOf(connection_->LastError()));
  const HistoryMarks marks = MarksOf(*connection_);
  if (marks.blank) {
    connection_.reset();
    return true;
  }
  if (!marks.ours) return Failed({HistoryProblem::Kind::Foreign, path_, 0, {}});
  // Older versions are accepted as they are, since a read-only connection cannot migrate them;
  // version_ later adapts the rounds query.
  if (marks.version > HistorySchemaVersion())
    return Failed({HistoryProblem::Kind::Newer, path_, 0, {}});
  version_ = marks.version;
  return true;
}

std::vector<GameSummary> HistoryReader::Games(Detail detail) { return Read(detail, std::nullopt); }

std::optional<GameSummary> HistoryReader::Game(std::int64_t id) {
  std::vector<GameSummary> games = Read(Detail::Whole, id);
  if (games.empty()) return std::nullopt;
  return std::move(games.front());
}

std::vector<GameSummary> HistoryReader::Read(Detail detail, std::optional<std::int64_t> only) {
  std::vector<GameSummary> games;
  if (connection_ == nullptr) return games;
  const bool whole = detail == Detail::Whole;
  QSqlQuery q(connection_->Db());
  q.setForwardOnly(true);
  q.prepare(
      QStringLiteral("SELECT g.id, g.started, %1, g.standing, g.endless, %2, s.seat, s.record, "
                     "s.name, s.total, s.rating_before, s.rating_after, s.round_points, s.rounds%3 "
                     "FROM games g JOIN seats s ON s.game = g.id %4 ORDER BY g.id, s.seat")
          .arg(whole ? "g.ended" : "NULL", whole ? "g.winner" : "0",
               whole ? ", s.settlement, s.settlement_written" : "", only ? "WHERE g.id = ?" : ""));
  if (only) q.addBindValue(QVariant::fromValue<qint64>(*only));
  const bool ran = q.exec();
  if (!ran) {
    Failed(ProblemOf(q.lastError()));
    return {};
  }
  while (q.next()) {
    const std::int64_t id = q.value(0).toLongLong();
    // The first row of a game opens its summary and the following rows add seats. The inner join
    // gives no row for a game without seats, so such a game does not appear.
    if (games.empty() || games.back().id != id) {
      GameSummary game;
      game.id = id;
      game.started = q.value(1).toLongLong();
      if (!q.value(2).isNull()) game.ended = q.value(2).toLongLong();
      // An unknown standing reads as unfinished, which keeps the game out of the figures.
      game.standing =
          StandingNamed(q.value(3).toString().toStdString()).value_or(GameStanding::Unfinished);
      game.endless = q.value(4).toInt() != 0;
      game.winner = q.value(5).toInt();
      games.push_back(std::move(game));
    }
    SeatSummary seat;
    seat.seat = q.value(6).toInt();
    seat.record = q.value(7).toInt();
    seat.name = q.value(8).toString().toStdString();
    seat.total = q.value(9).toInt();
    seat.ratingBefore = OptionalInt(q.value(10));
    seat.ratingAfter = OptionalInt(q.value(11));
    seat.roundPoints = q.value(12).toInt();
    seat.rounds = q.value(13).toInt();
    if (whole) {
      seat.settlement = OptionalInt(q.value(14));
      seat.settlementWritten = q.value(15).toInt() != 0;
    }
    games.back().seats.push_back(std::move(seat));
  }
  return games;
}

std::vector<RoundRecord> HistoryReader::Rounds(std::int64_t game) {
  std::vector<RoundRecord> rounds;
  if (connection_ == nullptr) return rounds;
  QSqlQuery q(connection_->Db());
  q.setForwardOnly(true);
  q.prepare(RoundsQuery(version_, "WHERE r.game = ? ORDER BY r.round, s.seat"));
  q.addBindValue(QVariant::fromValue<qint64>(game));
  if (!q.exec()) {
    Failed(ProblemOf(q.lastError()));
    return {};
  }
  while (q.next()) TakeRoundRow(q, rounds);
  return rounds;
}

std::vector<std::vector<RoundRecord>> HistoryReader::RoundsOf(
    const std::vector<GameSummary>& games) {
  // Sized at once, so a failure or a game without rounds still leaves an entry for each game.
  std::vector<std::vector<RoundRecord>> rounds(games.size());
  if (connection_ == nullptr) return rounds;
  std::map<std::int64_t, std::size_t> index;
  for (std::size_t i = 0; i < games.size(); ++i) index[games[i].id] = i;
  QSqlQuery q(connection_->Db());
  q.setForwardOnly(true);
  // One pass over all rounds replaces a query per game; rounds of games not asked for are dropped
  // in flush.
  if (!q.exec(RoundsQuery(version_, "ORDER BY r.game, r.round, s.seat"))) {
    Failed(ProblemOf(q.lastError()));
    return rounds;
  }
  std::vector<RoundRecord> current;
  // Ids given by SQLite here start at 1, so the first flush, before any row is taken, matches no
  // game.
  std::int64_t currentGame = -1;
  const auto flush = [&] {
    if (const auto at = index.find(currentGame); at != index.end())
      rounds[at->second] = std::move(current);
    // Gives the moved-from vector a known empty state and discards the rounds of a game not in the
    // index.
    current.clear();
  };
  while (q.next()) {
    const std::int64_t game = q.value(0).toLongLong();
    if (game != currentGame) {
      flush();
      currentGame = game;
    }
    TakeRoundRow(q, current);
  }
  // The loop flushes only when the game changes, so the last game is still waiting here.
  flush();
  return rounds;
}

}  // namespace vistra
