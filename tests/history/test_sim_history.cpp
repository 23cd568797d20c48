// vistra-sim's history of real games, held against what its transcript says happened: the
// seats, every round's points and totals, the settlement, each seat's rating before and after;
// and each round's moves, played again from its deal, end on the hands it was scored on.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <map>
#include <string>
#include <vector>

#include "engine/rules/input_record.h"
#include "history/core/history_file.h"
#include "history/history_reader.h"
#include "tests/support/temp_dir.h"

#ifdef VISTRA_SIM

namespace vistra {
namespace {

// One game as the transcript tells it.
struct TranscriptGame {
  // Names, records and ratings are listed by seat, with seat 1 at index 0.
  std::vector<std::string> names;
  std::vector<int> records;
  std::vector<std::vector<int>> rows;        // the totals after each round
  // A flat list for the whole game: each round's changes seat by seat, then the settlement's, if
  // there is one.
  std::vector<std::pair<int, int>> adjusts;  // (record, delta) in the order they were written
  std::vector<int> ratingsBefore;
  std::vector<int> ratingsAfter;
  bool endless = false;
  bool ended = false;
};

// Goes through the transcript once, one JSON object to a line, and adds to the last game begun.
// Ratings are not read per game but carried in a running table, copied at a game's start and end.
std::vector<TranscriptGame> ReadTranscript(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<TranscriptGame> games;
  std::map<int, int> table;  // the ratings as the writes leave them
  std::vector<int> lastRow;
  const auto ratingsOf = [&](const TranscriptGame& g) {
    std::vector<int> r;
    for (int record : g.records) r.push_back(table[record]);
    return r;
  };
  while (!file.atEnd()) {
    const QJsonObject o = QJsonDocument::fromJson(file.readLine()).object();
    const QString ev = o["ev"].toString();
    // Only a table seen before the first game sets the ratings; from then on they change through
    // the adjust lines alone.
    if (ev == "table" && games.empty()) {
      const QJsonArray records = o["records"].toArray();
      for (int r = 0; r < records.size(); ++r) table[r] = records[r].toArray()[1].toInt();
    } else if (ev == "show" && o["what"] == "Game1") {
      // Game1 shown disabled begins a game, and shown enabled again ends it. Enabled before any
      // game, it means nothing.
      if (!o["enabled"].toBool()) {
        games.emplace_back();
      } else if (!games.empty()) {
        games.back().ended = true;
        games.back().ratingsAfter = ratingsOf(games.back());
      }
    } else if (ev == "state" && !games.empty() && games.back().records.empty()) {
      // The first state line of a game gives its seats. The records must be filled before
      // ratingsOf() is called, since it looks the ratings up by them.
      const QJsonArray seats = o["SeatRecord"].toArray();
      for (int s = 0; s < o["PlayerCount"].toInt(); ++s)
        games.back().records.push_back(seats[s].toInt());
      games.back().ratingsBefore = ratingsOf(games.back());
    } else if (ev == "sheet" && !games.empty()) {
      const QJsonArray rows = o["rows"].toArray();
      TranscriptGame& g = games.back();
      // The first sheet of a game supplies the names from its top row and adds no round.
      if (g.names.empty()) {
        for (const QJsonValue& n : rows[0].toArray()) g.names.push_back(n.toString().toStdString());
        continue;  // the starting zeros
      }
      std::vector<int> row;
      // A sheet repeats all its earlier rows, so only the last one is new.
      for (const QJsonValue& t : rows[rows.size() - 1].toArray()) row.push_back(t.toInt());
      g.rows.push_back(row);
    } else if (ev == "adjust" && !games.empty()) {
      games.back().adjusts.emplace_back(o["record"].toInt(), o["delta"].toInt());
      table[o["record"].toInt()] += o["delta"].toInt();
    } else if (ev == "endless" && !games.empty()) {
      games.back().endless = true;
    }
  }
  return games;
}

// The cards a seat held when the round ended, from the round's moves replayed from its deal;
// -1 when the moves do not read back.
int ReplayedHand(const RoundRecord& round, int seats, int seat) {
  // The moves must begin with a deal whose first seat is the one the round says led; otherwise the
  // answer is -1, which no count of cards can equal.
  const std::optional<std::vector<TableEvent>> moves = DecodeEvents(round.moves);
  if (!moves || moves->empty() || !std::holds_alternative<RoundDealt>(moves->front())) return -1;
  if (std::get<RoundDealt>(moves->front()).firstSeat != round.led) return -1;
  GameState g{};
  g.PlayerCount = seats;
  for (const TableEvent& e : *moves) ReplayEvent(g, e);
  // The counts are indexed by seat number from 1, so the caller passes its index plus one.
  return g.HandCount[static_cast<std::size_t>(seat)];
}

TEST(SimHistory, OfThousandsOfInputsEqualsWhatTheTranscriptSays) {
  testing::TempDir dir;
  QProcess sim;
  sim.setWorkingDirectory(QString::fromStdString(dir.path()));
  sim.start(VISTRA_SIM, {"--games", "40", "--players", "mixed", "--pacing", "both", "--seed", "11",
                         "--transcript", "t.jsonl", "--history", HistoryFileName});
  ASSERT_TRUE(sim.waitForFinished(240000));
  ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
  // The message of the ASSERT above is built only when it fails, so the error output has not been
  // read yet.
  EXPECT_TRUE(sim.readAllStandardError().isEmpty());

  const std::vector<TranscriptGame> expected =
      ReadTranscript(QString::fromStdString(dir.file("t.jsonl")));
  HistoryReader reader(dir.file(HistoryFileName));
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  const std::vector<std::vector<RoundRecord>> rounds = reader.RoundsOf(games);
  ASSERT_EQ(games.size(), expected.size());
  ASSERT_EQ(games.size(), 40u);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const TranscriptGame& t = expected[i];
    const GameSummary& g = games[i];
    SCOPED_TRACE("game " + std::to_string(i + 1));
    ASSERT_TRUE(t.ended);
    EXPECT_EQ(g.standing, GameStanding::Finished);
    EXPECT_EQ(g.endless, t.endless);
    ASSERT_EQ(g.seats.size(), t.names.size());
    ASSERT_EQ(rounds[i].size(), t.rows.size());
    const std::size_t n = g.seats.size();
    // One change per seat and round, and one more per seat for the settlement unless the game was
    // endless: 3 seats and 4 rounds give 12 + 3 = 15. The indexes used below rest on this count.
    ASSERT_EQ(t.adjusts.size(), n * t.rows.size() + (t.endless ? 0 : n));
    for (std::size_t s = 0; s < n; ++s) {
      EXPECT_EQ(g.seats[s].name, t.names[s]);
      EXPECT_EQ(g.seats[s].record, t.records[s]);
      EXPECT_EQ(g.seats[s].ratingBefore, t.ratingsBefore[s]);
      EXPECT_EQ(g.seats[s].ratingAfter, t.ratingsAfter[s]);
      // An endless game may have no round at all, and then there is no last row to compare.
      if (!t.rows.empty()) {
        EXPECT_EQ(g.seats[s].total, t.rows.back()[s]);
      }
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const RoundSeat& seat = rounds[i][r].seats[s];
        EXPECT_EQ(ReplayedHand(rounds[i][r], static_cast<int>(n), static_cast<int>(s) + 1),
                  seat.hand.cards)
            << "round " << r + 1 << " seat " << s + 1;
        EXPECT_EQ(seat.total, t.rows[r][s]);
        // With 3 seats, the third round (r = 2) and the second seat (s = 1) stand at 2 * 3 + 1 =
        // 7.
        EXPECT_EQ(seat.ratingDelta, t.adjusts[r * n + s].second);
        EXPECT_TRUE(seat.written);
      }
      if (t.endless) {
        EXPECT_FALSE(g.seats[s].settlement);
      } else {
        // The settlements follow the last round: after 4 rounds of 3 seats they are at 12, 13 and
        // 14.
        EXPECT_EQ(g.seats[s].settlement, t.adjusts[t.rows.size() * n + s].second);
      }
    }
  }
}

}  // namespace
}  // namespace vistra

#endif
