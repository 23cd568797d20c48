// Appending, adjusting and reading records of an open table, and how failed writes are reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <functional>

#include "players/core/player_table.h"
#include "tests/players/table_test_support.h"

namespace vistra {
namespace {

using test::Bytes;
using test::Faults;
using test::FourRecordTable;
using test::ReadFileBytes;
using test::WriteFileBytes;

// Runs each operation on a real file in a temporary directory and compares the result, the bytes
// on disk and the counted I/O calls. The fixture opens a table of four 17-byte records through the
// ordinary I/O; a test that needs faults switches afterwards, so the calls made while opening are
// not counted. FailingWrite puts an append and an adjustment through the same faults, and
// OutsideIndex tries indexes that name no record. The last two tests set a real file-size limit in
// a child process, because the limit would otherwise bind the test program itself.
class TableWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    Faults().Reset();
    WriteFileBytes(TablePath(), FourRecordTable());
    ASSERT_EQ(OpenPlayerTable(table, TablePath()).outcome, TableOpenOutcome::Accepted);
  }
  void TearDown() override { ClosePlayerTable(table); }

  std::string TablePath() const { return dir.file(PlayerTableFileName); }
  Bytes FileBytes() const { return ReadFileBytes(TablePath()); }
  std::vector<PlayerListing> Listing() const {
    std::vector<PlayerListing> players;
    EXPECT_TRUE(ReadPlayerListing(table, players).ok);
    return players;
  }
  // From here on every call goes through the faulty I/O, counted from 1.
  void UseFaultyIo() {
    // Replaces the I/O of a table that is already open. The reset also clears the faults of an
    // earlier round, so faults have to be set after this call.
    table.io = &test::FaultyIo();
    Faults().Reset();
  }

  test::TempDir dir;
  TableFile table;
};

TEST_F(TableWrites, WorkedExampleInTheFile) {
  // Starts without a file, so that the table is created with its three computer players and the
  // new record gets index 3, at byte 51.
  ClosePlayerTable(table);
  std::filesystem::remove(TablePath());
  ASSERT_EQ(OpenPlayerTable(table, TablePath()).outcome, TableOpenOutcome::Created);

  ASSERT_TRUE(AppendPlayerRecord(table, "abc", {0, 0, 0, 0}).ok);
  Bytes bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 68u);
  // The record is 8 bytes of name, 4 of password, 4 of score with the low byte first, and a check
  // byte. The check byte is the XOR of the sixteen before it: 0x61 ^ 0x62 ^ 0x63 = 0x60.
  EXPECT_EQ(Bytes(bytes.begin() + 51, bytes.end()),
            (Bytes{0x61, 0x62, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60}));

  ASSERT_TRUE(AdjustPlayerScore(table, 3, 5).ok);
  bytes = FileBytes();
  // Byte 63 is 51 + 12, where the score begins. The check byte follows the score: 0x60 ^ 0x05 =
  // 0x65.
  EXPECT_EQ(Bytes(bytes.begin() + 63, bytes.end()), (Bytes{0x05, 0, 0, 0, 0x65}));

  ASSERT_TRUE(AdjustPlayerScore(table, 3, -10).ok);
  bytes = FileBytes();
  // The score is now 5 - 10 = -5, or FB FF FF FF. The three FF bytes and FB give 0x04 by XOR, so
  // the check byte is 0x60 ^ 0x04 = 0x64.
  EXPECT_EQ(Bytes(bytes.begin() + 63, bytes.end()), (Bytes{0xFB, 0xFF, 0xFF, 0xFF, 0x64}));
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 51), test::FreshTableBytes());
  EXPECT_EQ(Listing().at(3).name, "abc");
  EXPECT_EQ(Listing().at(3).score, -5);

  // What was written is what the next start finds.
  ClosePlayerTable(table);
  EXPECT_EQ(OpenPlayerTable(table, TablePath()).outcome, TableOpenOutcome::Accepted);
  EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(TableWrites, AppendAddsOneRecordAtTheEndAndTouchesNothingElse) {
  const Bytes before = FileBytes();
  // Eight letters fill the name field completely, leaving no zero byte to end it; the listing must
  // still stop before the password.
  ASSERT_TRUE(AppendPlayerRecord(table, "ABCDEFGH", {'q', 'w', 'e', 'r'}).ok);
  ASSERT_TRUE(AppendPlayerRecord(table, "Ira", {0, 0, 0, 0}).ok);
  const Bytes after = FileBytes();
  ASSERT_EQ(after.size(), before.size() + 34);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));

  const std::vector<PlayerListing> players = Listing();
  ASSERT_EQ(players.size(), 6u);
  EXPECT_EQ(players[0].name, "Egor");
  EXPECT_EQ(players[0].score, -12);
  EXPECT_EQ(players[3].name, "Lena");
  EXPECT_EQ(players[3].score, 300);
  EXPECT_EQ(players[4].name, "ABCDEFGH");
  EXPECT_EQ(players[5].name, "Ira");

  PlayerRecord record{};
  ASSERT_TRUE(ReadPlayerRecord(table, 4, record).ok);
  EXPECT_EQ(RecoverPassword(record[8], record[9], record[10], record[11]),
            (PasswordBytes{'q', 'w', 'e', 'r'}));
  EXPECT_TRUE(ValidatePlayerTable(table));
}

TEST_F(TableWrites, AdjustChangesOnlyItsOwnRecord) {
  const Bytes before = FileBytes();
  ASSERT_TRUE(AdjustPlayerScore(table, 1, -40).ok);
  const Bytes after = FileBytes();
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Record 1 occupies bytes 17 to 33; its score goes from 7 to -33.
    if (i < 17 || i >= 34) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(Listing().at(1).score, -33);
  EXPECT_TRUE(ValidatePlayerTable(table));
}

TEST_F(TableWrites, ShortAndInterruptedWritesStillWriteTheWholeRecord) {
  UseFaultyIo();
  Faults().writeChunk = 3;
  Faults().interruptedWrites = 2;
  ASSERT_TRUE(AppendPlayerRecord(table, "Oleg", {'1', '2', '3', '4'}).ok);
  ASSERT_TRUE(AdjustPlayerScore(table, 4, 9).ok);
  // Two interrupted calls, six pieces for the append and six for the rewritten record make 14. A
  // count of 12 or less would mean that the interruptions or the short pieces did not take place.
  EXPECT_GT(Faults().writes, 12);
  PlayerRecord record{};
  ASSERT_TRUE(ReadPlayerRecord(table, 4, record).ok);
  EXPECT_EQ(record, WithScoreAdded(MakePlayerRecord("Oleg", {'1', '2', '3', '4'}), 9));
}

// Each write operation, applied to a four-record table: the offset it writes at, and the bytes
// the table should end with when it succeeds.
struct WriteOperation {
  const char* name;
  std::function<TableIoResult(TableFile&)> run;
  off_t offset;
  Bytes expected;
};

// Builds the expected tables with the record helpers alone, independently of the operations under
// test. The append lands at 4 * 17 = 68; the adjustment rewrites record 1 at 17 and takes its
// score from 7 to 32.
std::vector<WriteOperation> WriteOperations() {
  Bytes appended = FourRecordTable();
  const PlayerRecord ira = MakePlayerRecord("Ira", {'p', 'w', 0, 0});
  appended.insert(appended.end(), ira.begin(), ira.end());
  Bytes adjusted = FourRecordTable();
  PlayerRecord vadim{};
  std::copy_n(adjusted.begin() + 17, 17, vadim.begin());
  vadim = WithScoreAdded(vadim, 25);
  std::copy(vadim.begin(), vadim.end(), adjusted.begin() + 17);
  return {
      {"Append",
       [](TableFile& t) {
         return AppendPlayerRecord(t, "Ira", {'p', 'w', 0, 0});
       },
       68, appended},
      {"Adjust", [](TableFile& t) { return AdjustPlayerScore(t, 1, 25); }, 17, adjusted},
  };
}

// GoogleTest finds this by argument-dependent lookup and shows the name in failure messages
// instead of the object's bytes.
void PrintTo(const WriteOperation& operation, std::ostream* out) { *out << operation.name; }

class FailingWrite : public TableWrites, public ::testing::WithParamInterface<WriteOperation> {};

TEST_P(FailingWrite, AFailedWriteIsReportedAndTheFileIsUnchanged) {
  UseFaultyIo();
  Faults().failingWrites = {1};
  Faults().error = 28;  // ENOSPC
  const TableIoResult result = GetParam().run(table);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
  EXPECT_EQ(FileBytes(), FourRecordTable());
}

// After a failed flush the kernel may regard the pages as clean, so a second flush alone could
// succeed without the data having reached the disk. The record must therefore be written again
// first, which the two equal offsets show.
TEST_P(FailingWrite, AFailedFirstFlushWritesTheRecordAgain) {
  UseFaultyIo();
  Faults().failingFlushes = {1};
  const TableIoResult result = GetParam().run(table);
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(Faults().flushes, 2);
  EXPECT_EQ(Faults().writeOffsets, (std::vector<off_t>{GetParam().offset, GetParam().offset}));
  EXPECT_EQ(FileBytes(), GetParam().expected);
}

TEST_P(FailingWrite, TwoFailedFlushesAreReportedAndTakenBack) {
  UseFaultyIo();
  Faults().failingFlushes = {1, 2};
  const TableIoResult result = GetParam().run(table);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("flushing"), std::string::npos) << result.reason;
  EXPECT_NE(result.reason.find("Input/output error"), std::string::npos) << result.reason;
  // The third flush comes after the two that failed, once the old contents have been put back.
  EXPECT_EQ(Faults().flushes, 3);
  EXPECT_EQ(FileBytes(), FourRecordTable());
}

// A full disk or a file-size limit after part of the record went out: the piece is taken back,
// or the next start would find a torn table and rebuild it without its human players.
TEST_P(FailingWrite, AWriteCutShortIsTakenBack) {
  // The first call writes the chunk and the second fails, so 1, 5 or 16 bytes of the record have
  // gone out. With 16, only the check byte is missing. Each round starts from the table that the
  // round before had to restore.
  for (std::size_t chunk : {1u, 5u, 16u}) {
    SCOPED_TRACE("chunk " + std::to_string(chunk));
    UseFaultyIo();
    Faults().writeChunk = chunk;
    Faults().failingWrites = {2};
    Faults().error = 28;  // ENOSPC
    const TableIoResult result = GetParam().run(table);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
    // This wording appears when the undo fails as well, so its absence shows that the undo was
    // reported as done.
    EXPECT_EQ(result.reason.find("taking it back"), std::string::npos) << result.reason;
    EXPECT_EQ(FileBytes(), FourRecordTable());
    EXPECT_TRUE(ValidatePlayerTable(table));
  }
}

TEST_P(FailingWrite, AnUndoThatFailsTooIsReported) {
  UseFaultyIo();
  // The first five bytes do go out, so that there is something to take back.
  Faults().writeChunk = 5;
  Faults().failingWrites = {2, 3};  // the write, and the write back of the old record
  Faults().failTruncate = true;     // and the cut of an append
  const TableIoResult result = GetParam().run(table);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("taking it back failed too"), std::string::npos) << result.reason;
}

INSTANTIATE_TEST_SUITE_P(Operations, FailingWrite, ::testing::ValuesIn(WriteOperations()),
                         [](const auto& info) { return std::string(info.param.name); });

class OutsideIndex : public TableWrites, public ::testing::WithParamInterface<int> {};

TEST_P(OutsideIndex, IsRefusedWithoutReadingOrWriting) {
  UseFaultyIo();
  PlayerRecord record{};
  const TableIoResult read = ReadPlayerRecord(table, GetParam(), record);
  const TableIoResult adjusted = AdjustPlayerScore(table, GetParam(), 5);
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(adjusted.ok);
  EXPECT_FALSE(adjusted.reason.empty());
  // The index has to be refused before any I/O: an offset worked out from it would lie outside the
  // records.
  EXPECT_EQ(Faults().reads + Faults().writes, 0);
  EXPECT_EQ(FileBytes(), FourRecordTable());
}

// 4 is the first index past the four records; the extreme values would overflow an int if
// multiplied by the record size.
INSTANTIATE_TEST_SUITE_P(Indexes, OutsideIndex, ::testing::Values(-1, 4, 5, INT_MAX, INT_MIN));

TEST_F(TableWrites, ADamagedRecordKeepsItsScore) {
  Bytes damaged = FourRecordTable();
  // Flips one bit in the name of record 2, at byte 39, and leaves its check byte alone, so the two
  // no longer agree.
  damaged[17 * 2 + 5] ^= 0x40;
  WriteFileBytes(TablePath(), damaged);
  EXPECT_FALSE(ValidatePlayerTable(table));
  const TableIoResult result = AdjustPlayerScore(table, 2, 3);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("damaged"), std::string::npos) << result.reason;
  EXPECT_EQ(FileBytes(), damaged);
  // Damage in one record does not block changes to another.
  EXPECT_TRUE(AdjustPlayerScore(table, 1, 3).ok);
}

TEST_F(TableWrites, AFailedReadIsReported) {
  UseFaultyIo();
  // One failure for the listing and one for the adjustment, which has to read the old record
  // before it can write.
  Faults().failingReads = {1, 2};
  // The stale entry shows that a failed read empties the list instead of leaving old players in
  // it.
  std::vector<PlayerListing> players{{"stale", 1}};
  const TableIoResult result = ReadPlayerListing(table, players);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("Input/output error"), std::string::npos) << result.reason;
  EXPECT_TRUE(players.empty());
  EXPECT_FALSE(AdjustPlayerScore(table, 0, 1).ok);
  EXPECT_EQ(Faults().writes, 0);
  EXPECT_EQ(FileBytes(), FourRecordTable());
}

// A real file-size limit (ulimit -f) in a child process whose SIGXFSZ is back at its default,
// which kills the process: the table must ignore the signal and take back the write.
TEST_F(TableWrites, AFileSizeLimitIsAnErrorNotTheEndOfTheProgram) {
  ClosePlayerTable(table);
  // Expectations that failed in the child would not reach the parent's test result, so each step
  // returns a code of its own and 0 stands for success.
  const int status = test::StatusOfChild([&] {
    ::signal(SIGXFSZ, SIG_DFL);
    // The append would end at byte 85, so the system accepts 5 bytes and refuses the rest.
    const rlimit limit{73, 73};  // four records and 5 bytes
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    if (OpenPlayerTable(table, TablePath()).outcome != TableOpenOutcome::Accepted) return 11;
    const TableIoResult appended = AppendPlayerRecord(table, "Ira", {0, 0, 0, 0});
    if (appended.ok) return 12;
    if (appended.reason.find("File too large") == std::string::npos) return 13;
    // Record 3 ends at byte 68, below the limit.
    if (!AdjustPlayerScore(table, 3, -1).ok) return 14;  // a rewrite in place stays possible
    return 0;
  });
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Compares sizes, not bytes, because the child has changed the last score from 300 to 299.
  EXPECT_EQ(FileBytes().size(), FourRecordTable().size());
  ASSERT_EQ(OpenPlayerTable(table, TablePath()).outcome, TableOpenOutcome::Accepted);
  EXPECT_EQ(Listing().size(), 4u);
  EXPECT_EQ(Listing().at(3).score, 299);
}

TEST_F(TableWrites, ARebuildPastTheFileSizeLimitIsReportedAndKeepsTheCopy) {
  ClosePlayerTable(table);
  Bytes damaged = FourRecordTable();
  // One whole record and 3 bytes of the next: a length that no table of whole records can have.
  damaged.resize(20);
  WriteFileBytes(TablePath(), damaged);
  const int status = test::StatusOfChild([&] {
    ::signal(SIGXFSZ, SIG_DFL);
    // The copy takes 20 bytes; a new table of three records needs 51.
    const rlimit limit{40, 40};  // the copy fits, the new table does not
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const TableOpenResult result = OpenPlayerTable(table, TablePath());
    if (result.outcome != TableOpenOutcome::WriteFailed) return 11;
    if (result.reason.find("File too large") == std::string::npos) return 12;
    if (result.damagedCopy.empty() || ReadFileBytes(result.damagedCopy) != damaged) return 13;
    return 0;
  });
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The failed rebuild must leave the damaged file in place, so that a later start can try again.
  EXPECT_EQ(FileBytes(), damaged);
  EXPECT_EQ(OpenPlayerTable(table, TablePath()).outcome, TableOpenOutcome::Rebuilt);
  // The second start, free of the limit, meets the same damaged bytes and adds no second copy of
  // them.
  EXPECT_EQ(test::DamagedCopiesIn(dir.path()).size(), 1u);
}

}  // namespace
}  // namespace vistra
