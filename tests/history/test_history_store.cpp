// The history's file: what a game leaves in it, what becomes of a game left open, and every way
// the file can fail, each told once while nothing else changes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "history/core/history_file.h"
#include "history/core/statistics.h"
#include "history/history_reader.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "history/sql_connection.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/temp_dir.h"

namespace vistra {
namespace {

using testing::PlayGame;
using testing::TempDir;

// Passes every record on and keeps the rounds, to compare with what is read back.
struct KeepingSink : HistorySink {
  // The target is held by reference, so the sink behind it must outlive this one.
  explicit KeepingSink(HistorySink& s) : to(s) {}
  void BeginGame(const GameBegin& g) override { to.BeginGame(g); }
  void AddRound(const RoundRecord& r) override {
    // The copy is taken before the record goes on, so the list holds what was handed over, whether
    // or not the target wrote it.
    rounds.push_back(r);
    to.AddRound(r);
  }
  void EndGame(const GameEnd& e) override { to.EndGame(e); }
  HistorySink& to;
  std::vector<RoundRecord> rounds;
};

// Read in binary, so that zero bytes and line ends come back as they lie on disk. A file that
// cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for output cuts an existing file to nothing first. The temporary stream closes at the
// end of the statement, so the bytes are in the file when this returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each call opens a reader of its own, so a test sees what is in the file and not what a store
// remembers. The check is an EXPECT because an ASSERT cannot stand in a function that returns a
// value.
std::vector<GameSummary> GamesIn(const std::string& path) {
  HistoryReader reader(path);
  EXPECT_TRUE(reader.Open());
  return reader.Games();
}

// Pairs of rating record and name, in the order of the seats. The record numbers 3, 0, 2 differ
// from the seat numbers 1, 2, 3, so a mix-up of the two shows, and record 0 is a real player.
const std::vector<std::pair<int, std::string>> kAnnEgorNina = {
    {3, "Ann"}, {0, "Egor"}, {2, "Nina"}};

// Plays two rounds into the store through a KeepingSink, then reads the file with a separate
// reader and compares every seat's figures and the rounds as a whole.
TEST(HistoryStore, AGameWrittenRoundByRoundReadsBackWithItsSeatsRoundsAndRatings) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  HistoryStore store(path);
  ASSERT_TRUE(store.Open());
  EXPECT_FALSE(store.TakeNotice());
  KeepingSink sink(store);
  const std::vector<int> after =
      PlayGame(sink, 1767225600, kAnnEgorNina, {10, 0, -5}, {{12, 0, 30}, {95, 7, 0}});
  // A write that fails closes the store, so a store still open here means that the game went in
  // without one.
  ASSERT_TRUE(store.IsOpen());

  // The store is still open at this point, so the finished game has to be visible to a second
  // connection without waiting for the first to close.
  const std::vector<GameSummary> games = GamesIn(path);
  ASSERT_EQ(games.size(), 1u);
  const GameSummary& g = games[0];
  EXPECT_EQ(g.standing, GameStanding::Finished);
  EXPECT_FALSE(g.endless);
  EXPECT_EQ(g.started, 1767225600);
  EXPECT_EQ(g.ended, 1767225600 + 600);
  EXPECT_EQ(g.winner, 2);  // totals 107, 7, 30
  ASSERT_EQ(g.seats.size(), 3u);
  const int before[] = {10, 0, -5};
  const int totals[] = {107, 7, 30};
  const int points[] = {107, 7, 30};
  // The winner, seat 2 with the lowest total, gets its own 7, then 107 - 7 = 100 for seat 1 and 30
  // - 7 = 23 for seat 3, together 130. Seat 3 settles at its own total of 30 and seat 1, at 107,
  // at 0.
  const int amounts[] = {0, 7 + (107 - 7) + (30 - 7), 30};
  for (std::size_t i = 0; i < 3; ++i) {
    const SeatSummary& s = g.seats[i];
    // Seats are numbered from 1 in the records, while the vectors here start at 0.
    EXPECT_EQ(s.seat, static_cast<int>(i) + 1);
    EXPECT_EQ(s.record, kAnnEgorNina[i].first);
    EXPECT_EQ(s.name, kAnnEgorNina[i].second);
    EXPECT_EQ(s.ratingBefore, before[i]);
    EXPECT_EQ(s.ratingAfter, after[i]);
    EXPECT_EQ(s.total, totals[i]);
    EXPECT_EQ(s.roundPoints, points[i]);
    EXPECT_EQ(s.rounds, 2);
    EXPECT_EQ(s.settlement, amounts[i]) << "seat " << i + 1;
    EXPECT_TRUE(s.settlementWritten);
  }
  HistoryReader reader(path);
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.Rounds(g.id), sink.rounds);
}

// The last argument of PlayGame is false in both runs, so no end of the game is ever sent. The
// first game's standing can change only through what the second run does.
TEST(HistoryStore, AGameLeftOpenStaysUnfinishedUntilANewGameAbandonsIt) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  {
    // The program closes during the game.
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}}, false);
  }
  ASSERT_EQ(GamesIn(path).size(), 1u);
  EXPECT_EQ(GamesIn(path)[0].standing, GameStanding::Unfinished);
  EXPECT_FALSE(GamesIn(path)[0].ended);
  // The rating follows the rounds and does not wait for the end: 0 before the game, less the 5
  // points of its one round, is -5.
  EXPECT_EQ(GamesIn(path)[0].seats[0].ratingAfter, -5);
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    // The ratings go on from where the first game left them: 0 - 5, 0 - 0 and 0 - 9.
    PlayGame(store, 200, kAnnEgorNina, {-5, 0, -9}, {{1, 0, 2}}, false);
  }
  const std::vector<GameSummary> games = GamesIn(path);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].standing, GameStanding::Abandoned);
  EXPECT_EQ(games[1].standing, GameStanding::Unfinished);
  EXPECT_EQ(games[1].seats[2].ratingBefore, -9);
}

// A game continued in a later run goes on in its own row: its next rounds and its end are its.
TEST(HistoryStore, AGameLeftOpenAndResumedIsFinishedWholeInItsOwnRow) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  std::vector<int> ratings = {0, 0, 0};
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    PlayGame(store, 100, kAnnEgorNina, ratings, {{5, 0, 9}}, false);
  }
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    // This has to come before the next round: a store just opened is told here that the rounds to
    // come belong to the game left open. It also shows that opening alone does not abandon that
    // game.
    store.ResumeGame();
    // The round starts from the totals 5, 0, 9 of the first run and adds 0, 60, 102, which makes
    // 5, 60, 111. The lowest is seat 1, the winner named in the end below.
    const RoundRecord second = testing::PlainRound(2, 2, {0, 60, 102}, {5, 0, 9}, ratings);
    store.AddRound(second);
    store.EndGame(GameEnd{700, false, 1, {{0, true}, {0, true}, {0, true}}, {}});
  }
  HistoryReader reader(path);
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].standing, GameStanding::Finished);
  EXPECT_EQ(reader.Rounds(games[0].id).size(), 2u);
  EXPECT_EQ(games[0].seats[2].total, 111);
}

// With no game left open there is nothing to go on with: rounds are not put in another game.
TEST(HistoryStore, ResumingWithNoGameLeftOpenWritesNothing) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    // This game is sent with its end, so it is finished in the file and the call below finds none
    // to take up.
    PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}, {0, 99, 1}});
    store.ResumeGame();
    std::vector<int> ratings = {0, 0, 0};
    store.AddRound(testing::PlainRound(3, 1, {0, 1, 1}, {0, 0, 0}, ratings));
  }
  HistoryReader reader(path);
  ASSERT_TRUE(reader.Open());
  ASSERT_EQ(reader.Games().size(), 1u);
  // Two rounds and not three: the round added after the failed resumption was dropped, not joined
  // to the finished game.
  EXPECT_EQ(reader.Rounds(reader.Games()[0].id).size(), 2u);
}

TEST(HistoryStore, AGameStoppedAsEndlessIsFinishedAndMarkedSoWithoutASettlement) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  HistoryStore store(path);
  ASSERT_TRUE(store.Open());
  // The usual end is held back so that the test can send its own, with the endless flag set, no
  // winner (0) and an empty list of settlements.
  PlayGame(store, 100, {{3, "Ann"}, {1, "Vadim"}}, {0, 0}, {{4, 0}}, false);
  store.EndGame(GameEnd{160, true, 0, {}, {-4, 0}});
  const std::vector<GameSummary> games = GamesIn(path);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].standing, GameStanding::Finished);
  EXPECT_TRUE(games[0].endless);
  EXPECT_FALSE(games[0].Counted());
  // No settlement reads back as an empty optional, which is not the same as a settlement of 0.
  EXPECT_FALSE(games[0].seats[0].settlement);
}

// ---- failures ----

struct FailureCase {
  const char* name;
  // Makes the file (or its folder) fail before the store opens it.
  std::function<void(const std::string& path)> setUp;
  // The kind of problem the store must report for this file.
  HistoryProblem::Kind kind;
  // It is also what Open() must return: true when a fresh file takes the place of the bad one,
  // false when the file stays and no history is kept.
  bool putAside;  // a new history begins after the bad file was kept under a new name
};

// A real history of one game, then bytes of its second page overwritten.
void DamagedPage(const std::string& path) {
  {
    // The store lives in a block of its own, because SQLite moves its write-ahead log into the
    // main file when the last connection closes. The bytes changed below are then the whole
    // history.
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}, {50, 0, 60}});
  }
  std::string bytes = Bytes(path);
  // Makes sure that bytes 4096 to 8191 all exist. The first page, with SQLite's header, is left as
  // it was, so the file still begins like a sound database and the damage lies further in.
  ASSERT_GT(bytes.size(), 8192u);
  for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0x5a);
  WriteBytes(path, bytes);
}

// A sound SQLite database that lacks the marks of a history: it must be told apart from a damaged
// file, though it is put aside in the same way.
void AnotherProgramsDatabase(const std::string& path) {
  SqlConnection other(path, {});
  ASSERT_TRUE(other.Open());
  ASSERT_TRUE(other.Exec("CREATE TABLE recipes (name TEXT, minutes INTEGER)"));
  ASSERT_TRUE(other.Exec("INSERT INTO recipes VALUES ('soup', 40)"));
}

// A true history in which only the version number is raised by one, so the version is the one
// thing that can make the store refuse it.
void NewerSchema(const std::string& path) {
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
  }
  SqlConnection newer(path, {});
  ASSERT_TRUE(newer.Open());
  ASSERT_TRUE(newer.Exec(QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion() + 1)));
}

class HistoryFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HistoryFailure, IsToldOnceAndTheFileIsKeptWholeAsideOrLeftAsItIs) {
  const FailureCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  c.setUp(path);
  // A failed ASSERT in setUp leaves only that function, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  // Taken before the store touches the file, for comparison with the file kept aside or left in
  // place.
  const std::string bytes = Bytes(path);
  HistoryStore store(path);
  EXPECT_EQ(store.Open(), c.putAside);
  const std::optional<HistoryProblem> notice = store.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, c.kind) << notice->detail;
  EXPECT_FALSE(store.TakeNotice()) << "told once";
  // Playing on after the problem must bring no second notice, whether the store has begun a new
  // file or is closed and takes no records.
  PlayGame(store, 300, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}});
  EXPECT_FALSE(store.TakeNotice()) << "told once";
  if (c.putAside) {
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix. The rest of the name is left open.
    EXPECT_EQ(notice->keptAside.rfind(path + ".damaged-", 0), 0u) << notice->keptAside;
    EXPECT_EQ(Bytes(notice->keptAside), bytes);
    // A new history goes on under the old name.
    EXPECT_EQ(GamesIn(path).size(), 1u);
  } else {
    EXPECT_TRUE(notice->keptAside.empty());
    EXPECT_EQ(Bytes(path), bytes);
    // A log beside the file would mean that the store had begun to write to a history it must
    // leave alone.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  }
}

// The names become parts of the test names, where googletest takes no spaces. CutShort holds 15
// bytes, one short of SQLite's 16-byte header, since the literal's closing zero is not copied.
// NewerSchema is the one case that is not put aside: its data is whole and a later version can
// still read it.
INSTANTIATE_TEST_SUITE_P(
    EachKind, HistoryFailure,
    ::testing::Values(
        FailureCase{"NotADatabase",
                    [](const std::string& p) { WriteBytes(p, std::string(3000, '\x07') + "x"); },
                    HistoryProblem::Kind::Damaged, true},
        FailureCase{"CutShort", [](const std::string& p) { WriteBytes(p, "SQLite format 3"); },
                    HistoryProblem::Kind::Damaged, true},
        FailureCase{"DamagedPage", DamagedPage, HistoryProblem::Kind::Damaged, true},
        FailureCase{"ForeignDatabase", AnotherProgramsDatabase, HistoryProblem::Kind::Foreign,
                    true},
        FailureCase{"NewerSchema", NewerSchema, HistoryProblem::Kind::Newer, false}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(HistoryStore, AFileAnotherProgramHoldsIsToldAsLockedAtOpeningOrAtAWriteAndThenLeftAlone) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}});
  }
  SqlConnection other(path, {});
  ASSERT_TRUE(other.Open());
  // IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the first statement
  // and leave the file free.
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  {
    HistoryStore store(path);
    EXPECT_FALSE(store.Open());
    const std::optional<HistoryProblem> notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, HistoryProblem::Kind::Locked) << notice->detail;
    // A locked file is sound, so it must not be moved away from the program that holds it.
    EXPECT_TRUE(notice->keptAside.empty());
  }
  ASSERT_TRUE(other.Exec("ROLLBACK"));
  // Taken after the opening: the next write finds it held.
  HistoryStore store(path);
  ASSERT_TRUE(store.Open());
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  // The store opened without trouble, so the lock is met only by the first write of this game.
  // That write closes the store, and the rest of the game goes nowhere.
  PlayGame(store, 200, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}});
  const std::optional<HistoryProblem> notice = store.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, HistoryProblem::Kind::Locked) << notice->detail;
  EXPECT_FALSE(store.IsOpen());
  ASSERT_TRUE(other.Exec("ROLLBACK"));
  // Only the game from before the lock is there; nothing of the second was written.
  EXPECT_EQ(GamesIn(path).size(), 1u);
}

// Any growth of a file fails from here on, as on a full disk, until the old limit is back.
class FileSizeLimit {
 public:
  // A write past the limit raises SIGXFSZ, which would end the process. With the signal ignored
  // the write returns an error instead, and the store can report it.
  explicit FileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard one stays, so a process without special rights can
    // raise the soft limit again afterwards.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit holds for the whole process, so it has to go back before anything else writes files.
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

TEST(HistoryStore, AFullDiskStopsTheHistoryWithOneNoticeAndKeepsWhatWasWritten) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  HistoryStore store(path);
  ASSERT_TRUE(store.Open());
  PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}, {95, 0, 3}});
  std::optional<HistoryProblem> notice;
  {
    // A missing file counts as 0, because file_size throws when there is nothing at the path and
    // the log need not exist.
    const auto size = [](const std::string& p) {
      return std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0;
    };
    // The limit applies to each file by itself. Measured from the larger of the two, it leaves
    // that one 100 bytes to grow, while the smaller may still grow up to it. Some more games may
    // therefore fit, and the loop below plays up to 50.
    FileSizeLimit full(std::max(size(path), size(path + "-wal")) + 100);
    for (int game = 0; game < 50 && store.IsOpen(); ++game) {
      PlayGame(store, 200 + game, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}, {95, 0, 3}});
      // The first notice is kept; without the check a later empty answer would overwrite it.
      if (!notice) notice = store.TakeNotice();
    }
  }
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, HistoryProblem::Kind::DiskFull) << notice->detail;
  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(store.TakeNotice());
  const std::vector<GameSummary> games = GamesIn(path);
  // At least one, since games played under the limit may have been written before the space ran
  // out.
  ASSERT_GE(games.size(), 1u);
  EXPECT_EQ(games[0].standing, GameStanding::Finished);
}

// The writer says once, from its own thread, that the opening is over, whether the file is kept
// or not; what failed is told first, and the records queued meanwhile are written after.
TEST(HistoryWriter, TellsOnceFromItsThreadThatTheOpeningIsOverKeptOrNot) {
  for (const bool kept : {true, false}) {
    TempDir dir;
    const std::string path = dir.file(HistoryFileName);
    // A folder under the file's name makes the opening fail without any damaged bytes.
    if (!kept) std::filesystem::create_directory(path);
    // Both are filled in by the callbacks and read only after Drain() and the end of the writer's
    // block.
    std::vector<std::string> said;
    std::thread::id openedOn;
    {
      HistoryWriter writer(path);
      // The callbacks are set before Open(), as the opening may call them from the other thread
      // straight away.
      writer.onNotice = [&said](const HistoryProblem&, bool) { said.emplace_back("notice"); };
      writer.onOpened = [&said, &openedOn] {
        said.emplace_back("opened");
        openedOn = std::this_thread::get_id();
      };
      writer.Open();
      // Queued without waiting for the opening to finish; in the kept case it must still reach the
      // file.
      writer.BeginGame({100, {{1, 3, "Ann", 0}}});
      writer.Drain();
    }
    EXPECT_NE(openedOn, std::this_thread::get_id()) << kept;
    const std::vector<std::string> expected =
        kept ? std::vector<std::string>{"opened"} : std::vector<std::string>{"notice", "opened"};
    // Comparing the whole list checks the order and also that nothing was said twice.
    EXPECT_EQ(said, expected) << kept;
    if (kept) {
      HistoryReader reader(path);
      ASSERT_TRUE(reader.Open());
      EXPECT_EQ(reader.Games().size(), 1u);
    }
  }
}

// A start opens the history when something lies under its name, whatever it is; a folder that
// takes the file and has none leaves it for the first game.
TEST(HistoryStore, IsNeededAtStartWhenAnythingLiesUnderItsName) {
  const struct {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool needed;
  } cases[] = {
      {"nothing", [](const std::string&) {}, false},
      {"an empty file", [](const std::string& p) { std::ofstream{p}; }, true},
      {"junk", [](const std::string& p) { std::ofstream{p} << std::string(5000, 'x'); }, true},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, true},
      {"a history",
       [](const std::string& p) {
         HistoryStore store(p);
         ASSERT_TRUE(store.Open());
       },
       true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file(HistoryFileName);
    c.make(path);
    EXPECT_EQ(HistoryNeededAtStart(path), c.needed) << c.name;
    if (!c.needed) {
      // The question must be answered without opening a database, which would create the file.
      EXPECT_FALSE(std::filesystem::exists(path)) << "looking made the file";
    }
  }
}

// Root may write anywhere: the test then runs itself again as nobody in a folder nobody may
// write.
constexpr const char* kNoRightsFolder = "VISTRA_HISTORY_NO_RIGHTS_FOLDER";

TEST(HistoryStore, AFolderThatTakesNoNewFileIsToldAsNoRightsAndNothingIsMade) {
  TempDir dir;
  std::string folder = dir.file("closed");
  // Set only in the child process, which takes the folder its parent prepared instead of making
  // one.
  if (const char* given = std::getenv(kNoRightsFolder)) {
    folder = given;
  } else {
    // The outer folder gets 0755 so that another user can pass through it, and the inner one 0555,
    // which lets anyone enter and list it but create nothing.
    std::filesystem::create_directory(folder);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    if (::geteuid() == 0) {
      QProcess child;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(kNoRightsFolder, QString::fromStdString(folder));
      child.setProcessEnvironment(env);
      // Runs this same program under user and group 65534 with no extra groups, limited to this
      // one test.
      child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                              QCoreApplication::applicationFilePath(),
                              "--gtest_filter=HistoryStore.AFolderThatTakesNoNewFile*"});
      ASSERT_TRUE(child.waitForFinished(60000));
      const QString out =
          QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
      EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
      // A filter that matches nothing also exits with 0, so the output must show that one test
      // really ran.
      EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
      return;
    }
  }
  const std::string path = folder + "/" + HistoryFileName;
  // Told at start, as a damaged file is: not left for the first game.
  EXPECT_TRUE(HistoryNeededAtStart(path));
  HistoryStore store(path);
  EXPECT_FALSE(store.Open());
  const std::optional<HistoryProblem> notice = store.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, HistoryProblem::Kind::NoRights) << notice->detail;
  EXPECT_EQ(notice->error, EACCES);
  PlayGame(store, 100, kAnnEgorNina, {0, 0, 0}, {{5, 0, 9}});
  EXPECT_FALSE(store.TakeNotice());
  // Neither a history, nor a log, nor a file kept aside.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// ---- migrations ----

// A history as the first version wrote it: two games, one of them finished, by the first
// version's own statements.
void WriteFirstVersion(const std::string& path) {
  SqlConnection v1(path, {});
  ASSERT_TRUE(v1.Open());
  // Only the first step of the migrations is run, so the tables have the shape they had at version
  // 1.
  for (const char* statement : HistoryMigrations()[0]) ASSERT_TRUE(v1.Exec(statement)) << statement;
  // The rows name no columns, so they fit only the first version's tables. The unfinished game has
  // NULL for its end and its settlements.
  const char* rows[] = {
      "INSERT INTO games VALUES (1, 1767225600, 1767226200, 'finished', 0, 2)",
      "INSERT INTO games VALUES (2, 1767229200, NULL, 'unfinished', 0, 0)",
      "INSERT INTO seats VALUES (1, 1, 3, 'Ann', 10, 10, 107, 107, 2, 0, 1)",
      "INSERT INTO seats VALUES (1, 2, 0, 'Egor', 0, 123, 7, 7, 2, 130, 1)",
      "INSERT INTO seats VALUES (2, 1, 3, 'Ann', 10, 5, 5, 5, 1, NULL, NULL)",
      "INSERT INTO seats VALUES (2, 2, 0, 'Egor', 123, 123, 0, 0, 1, NULL, NULL)",
      "INSERT INTO rounds VALUES (1, 1, 1, 2)",
      "INSERT INTO rounds VALUES (1, 2, 2, 2)",
      "INSERT INTO rounds VALUES (2, 1, 2, 2)",
      "INSERT INTO round_seats VALUES (1, 1, 1, 12, 'cards', 2, 0, 12, -12, 1, -2)",
      "INSERT INTO round_seats VALUES (1, 1, 2, -20, 'out_on_queen', 0, 0, -20, 20, 1, 20)",
      "INSERT INTO round_seats VALUES (1, 2, 1, 95, 'cards', 4, 0, 107, -95, 1, -97)",
      "INSERT INTO round_seats VALUES (1, 2, 2, 27, 'cards', 3, 0, 7, -27, 0, 20)",
      "INSERT INTO round_seats VALUES (2, 1, 1, 5, 'lone_queen', 1, 0, 5, -5, 1, 5)",
      "INSERT INTO round_seats VALUES (2, 1, 2, 0, 'went_out', 0, 0, 0, 0, 1, 123)",
  };
  for (const char* row : rows) ASSERT_TRUE(v1.Exec(row)) << row;
  ASSERT_TRUE(v1.Exec("PRAGMA user_version=1"));
  ASSERT_TRUE(v1.Exec(QStringLiteral("PRAGMA application_id=%1").arg(kHistoryApplicationId)));
}

TEST(HistorySchema, AHistoryOfTheFirstVersionOpensAtTheNewestWithEveryRowKept) {
  // With a single version there would be no migration to test.
  ASSERT_GT(HistorySchemaVersion(), 1);
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  WriteFirstVersion(path);
  if (HasFatalFailure()) return;
  std::vector<GameSummary> before;
  std::vector<std::vector<RoundRecord>> roundsBefore;
  {
    // The reader takes the file while it is still at version 1, so the comparison below sets the
    // rows before the migration against those after it.
    HistoryReader reader(path);
    ASSERT_TRUE(reader.Open());
    before = reader.Games();
    roundsBefore = reader.RoundsOf(before);
  }
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(roundsBefore[0].size(), 2u);
  EXPECT_EQ(roundsBefore[0][1].seats[1].hand.points, 27);
  // This seat's row has 0 in its written column, so the flag is checked in both states and not
  // only as true.
  EXPECT_FALSE(roundsBefore[0][1].seats[1].written);
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    EXPECT_FALSE(store.TakeNotice());
  }
  SqlConnection after(path, {});
  ASSERT_TRUE(after.Open());
  EXPECT_EQ(after.Value("PRAGMA user_version").toInt(), HistorySchemaVersion());
  HistoryReader reader(path);
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  EXPECT_EQ(games, before);
  EXPECT_EQ(reader.RoundsOf(games), roundsBefore);
  // And it goes on: a new game abandons the unfinished one and is written whole.
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    std::vector<int> ratings = {5, 123};
    RoundRecord withMoves = testing::PlainRound(1, 1, {4, 0}, {0, 0}, ratings);
    // The length is given because the bytes contain a zero, at which the string would otherwise
    // end after two.
    withMoves.moves = std::string("\x01\x02\x00\x7f", 4);
    store.BeginGame(GameBegin{1767232800, {{1, 3, "Ann", 5}, {2, 0, "Egor", 123}}});
    store.AddRound(withMoves);
    ASSERT_TRUE(store.IsOpen());
  }
  const std::vector<GameSummary> now = GamesIn(path);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now[1].standing, GameStanding::Abandoned);
  HistoryReader moves(path);
  ASSERT_TRUE(moves.Open());
  EXPECT_EQ(moves.Rounds(now[2].id)[0].moves, std::string("\x01\x02\x00\x7f", 4));
}

}  // namespace
}  // namespace vistra
