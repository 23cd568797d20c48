// Opening the table: creating, accepting, rebuilding with a kept copy, and refusing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "players/core/damaged_copy.h"
#include "players/core/player_table.h"
#include "tests/players/table_test_support.h"

namespace vistra {
namespace {

using test::Bytes;
using test::DamagedCopiesIn;
using test::Faults;
using test::FourRecordTable;
using test::FreshTableBytes;
using test::ReadFileBytes;
using test::WriteFileBytes;

using OpenTable = test::TableInFolder;

// A record takes 17 bytes, so three of them make 51.
TEST_F(OpenTable, FirstStartCreatesTheThreeComputerPlayers) {
  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::Created);
  EXPECT_TRUE(result.damagedCopy.empty());
  EXPECT_GE(table.fd, 0);

  const Bytes bytes = ReadFileBytes(TablePath());
  ASSERT_EQ(bytes.size(), 51u);
  EXPECT_EQ(bytes, FreshTableBytes());
  // The four bytes at offset 8 of a record must be the same in all three: offsets 8, 25 and 42 of
  // the file. The size check above keeps these ranges inside the buffer.
  for (int record = 1; record < 3; ++record) {
    EXPECT_TRUE(std::equal(bytes.begin() + 8, bytes.begin() + 12, bytes.begin() + 17 * record + 8));
  }
  std::vector<PlayerListing> players;
  ASSERT_TRUE(ReadPlayerListing(table, players).ok);
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].name, "Egor");
  EXPECT_EQ(players[1].name, "Vadim");
  EXPECT_EQ(players[2].name, "Nina");
  for (const PlayerListing& player : players) EXPECT_EQ(player.score, 0);
  EXPECT_TRUE(DamagedCopiesIn(dir.path()).empty());
}

// A file of no bytes has nothing worth keeping, so the outcome is Created and not Rebuilt, though
// the file was there before the start.
TEST_F(OpenTable, AnEmptyFileIsCreatedWithoutACopy) {
  WriteFileBytes(TablePath(), {});
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Created);
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
  EXPECT_TRUE(DamagedCopiesIn(dir.path()).empty());
}

// Acceptance must not depend on who is in the table: an empty name, a name of eight characters and
// a score below zero are all sound, and none of the computer players need be present.
TEST_F(OpenTable, ASoundTableIsAcceptedUnchangedWhateverItsNames) {
  for (const Bytes& original :
       {test::RecordsBytes({MakePlayerRecord("Zed", {'a', 0, 0, 0}),
                            MakePlayerRecord("", {0, 0, 0, 0}),
                            WithScoreAdded(MakePlayerRecord("12345678", {1, 2, 3, 4}), -77)}),
        FourRecordTable()}) {
    WriteFileBytes(TablePath(), original);
    const TableOpenResult result = Open();
    EXPECT_EQ(result.outcome, TableOpenOutcome::Accepted);
    EXPECT_TRUE(ValidatePlayerTable(table));
    EXPECT_EQ(ReadFileBytes(TablePath()), original);
    // The table is held while it is open, so it must be closed before the next round opens it
    // through the same TableFile.
    ClosePlayerTable(table);
  }
  EXPECT_TRUE(DamagedCopiesIn(dir.path()).empty());
}

class DamagedSize : public OpenTable, public ::testing::WithParamInterface<int> {};

// Sound records cut or padded to the given size: rebuilt, and the original bytes kept.
TEST_P(DamagedSize, IsRebuiltWithACopyOfTheOriginal) {
  // Four records are 68 bytes. A smaller size cuts the tail off, and a larger one adds bytes of
  // 0x5A.
  Bytes original = FourRecordTable();
  original.resize(static_cast<std::size_t>(GetParam()), 0x5A);
  WriteFileBytes(TablePath(), original);

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::Rebuilt);
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
  const std::vector<std::string> copies = DamagedCopiesIn(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(result.damagedCopy, copies[0]);
  EXPECT_EQ(ReadFileBytes(copies[0]), original);
}

// Sizes 17 and 34 are one and two whole sound records, and still too few for a table. The others
// leave part of a record, on both sides of 51 and 68; those two sizes are left out because three
// or four whole records would be accepted.
INSTANTIATE_TEST_SUITE_P(Sizes, DamagedSize, ::testing::Values(1, 16, 17, 34, 50, 52, 67, 69));

// Covers all 68 positions, so no byte of a record may be outside what the check of a record
// notices.
TEST_F(OpenTable, AnySingleChangedByteOfAnyRecordRebuildsTheTable) {
  const Bytes sound = FourRecordTable();
  for (std::size_t position = 0; position < sound.size(); ++position) {
    Bytes damaged = sound;
    // XOR with a nonzero value changes the byte whatever it held, so no round can write a sound
    // table by chance.
    damaged[position] ^= 0x21;
    WriteFileBytes(TablePath(), damaged);

    const TableOpenResult result = Open();
    ASSERT_EQ(result.outcome, TableOpenOutcome::Rebuilt) << "byte " << position;
    EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes()) << "byte " << position;
    EXPECT_EQ(ReadFileBytes(result.damagedCopy), damaged) << "byte " << position;
    // Both steps put the folder back for the next round: closing gives up the hold on the table,
    // and removing the copy keeps 68 of them from piling up.
    ClosePlayerTable(table);
    std::filesystem::remove(result.damagedCopy);
  }
}

// The expected names are in local time, so the zone is set to UTC first, and tzset makes the C
// library take it up.
TEST_F(OpenTable, CopiesAreNamedByLocalTimeAndNeverReplaceAnEarlierOne) {
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  // Used here for its clock alone, as no fault is set. The clock stands still at 10:30:00, so all
  // three copies ask for the same name and the later two need a number. The setting has to outlast
  // ClosePlayerTable for the second and third rounds.
  table.io = &test::FaultyIo();
  const std::string stem = TablePath() + ".damaged-20261221-103000";
  std::vector<Bytes> originals;
  for (int i = 0; i < 3; ++i) {
    Bytes damaged = FourRecordTable();
    // Sizes 20, 21 and 22 are not whole records, and they differ from each other. Equal bytes
    // would not do: a start that finds a copy of the same bytes names that one and makes no other.
    damaged.resize(20 + static_cast<std::size_t>(i));
    WriteFileBytes(TablePath(), damaged);
    originals.push_back(damaged);
    EXPECT_EQ(Open().outcome, TableOpenOutcome::Rebuilt);
    ClosePlayerTable(table);
  }
  EXPECT_EQ(DamagedCopiesIn(dir.path()),
            (std::vector<std::string>{stem, stem + "-2", stem + "-3"}));
  EXPECT_EQ(ReadFileBytes(stem), originals[0]);
  EXPECT_EQ(ReadFileBytes(stem + "-2"), originals[1]);
  EXPECT_EQ(ReadFileBytes(stem + "-3"), originals[2]);
}

// A damaged table whose copy cannot be made durable must stay exactly as it was.
struct CopyFault {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores; the
  // readable wording is in what.
  const char* tag;
  const char* what;
  // A plain function pointer, so the lambdas given for it can't capture anything.
  void (*arrange)(test::IoFaults&);
  TableOpenOutcome outcome;
  // Whether a finished copy is left under its own name after the failed start.
  bool copyKept;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CopyFault. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CopyFault& fault, std::ostream* out) { *out << fault.what; }

class CopyFailure : public OpenTable, public ::testing::WithParamInterface<CopyFault> {};

TEST_P(CopyFailure, LeavesTheDamagedTableUntouched) {
  Bytes damaged = FourRecordTable();
  // Byte 40 lies in the third record, which takes bytes 34 to 50; the size stays right, so only
  // the check of the record can find the damage.
  damaged[40] ^= 1;
  WriteFileBytes(TablePath(), damaged);
  table.io = &test::FaultyIo();
  GetParam().arrange(Faults());

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, GetParam().outcome);
  // The faulty calls set errno to EIO unless a case says otherwise, and this is the system's text
  // for it.
  EXPECT_NE(result.reason.find("Input/output error"), std::string::npos) << result.reason;
  EXPECT_EQ(table.fd, -1);
  EXPECT_EQ(ReadFileBytes(TablePath()), damaged);
  // The copy is reported exactly when it exists: a path in the result with no file behind it, or a
  // file left unmentioned, fails one of these two lines.
  EXPECT_EQ(DamagedCopiesIn(dir.path()).size(), GetParam().copyKept ? 1u : 0u);
  EXPECT_EQ(result.damagedCopy.empty(), !GetParam().copyKept);
  // No half-made copy under its temporary name either.
  EXPECT_EQ(test::NamesIn(dir.path()).size(), GetParam().copyKept ? 2u : 1u);

  // Nothing is left locked: with working writes the next start rebuilds.
  Faults().Reset();
  // The same TableFile is used again, so the failed start must have left it closed and fit to
  // open.
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Rebuilt);
}

// The read fault comes before any copying and gives CannotOpen; the later ones give WriteFailed.
// Only the last case fails after the copy is durable, so only there is the copy kept. When
// flushing the directory fails, the copy is not kept, for its name might not survive a crash.
INSTANTIATE_TEST_SUITE_P(
    Faults, CopyFailure,
    ::testing::Values(CopyFault{"CopyWriteFails", "the copy's write fails",
                                [](test::IoFaults& f) { f.failingWrites = {1}; },
                                TableOpenOutcome::WriteFailed, false},
                      CopyFault{"CopyFlushesFail", "both flushes of the copy fail",
                                [](test::IoFaults& f) {
                                  // Both must fail, since one failed flush is made good by writing
                                  // the copy again and flushing once more.
                                  f.failingFlushes = {1, 2};
                                },
                                TableOpenOutcome::WriteFailed, false},
                      CopyFault{"TableReadFails", "reading the table fails",
                                [](test::IoFaults& f) { f.failingReads = {1}; },
                                TableOpenOutcome::CannotOpen, false},
                      CopyFault{"CopyRenameFails", "naming the finished copy fails",
                                [](test::IoFaults& f) { f.failRename = true; },
                                TableOpenOutcome::WriteFailed, false},
                      CopyFault{"CopyDirectoryFlushFails", "flushing the copy's directory fails",
                                [](test::IoFaults& f) { f.failingDirectoryFlushes = {1}; },
                                TableOpenOutcome::WriteFailed, false},
                      CopyFault{"ReplaceFails",
                                "putting the new table in the damaged one's place fails",
                                [](test::IoFaults& f) { f.failReplace = true; },
                                TableOpenOutcome::WriteFailed, true}),
    [](const auto& info) { return std::string(info.param.tag); });

// After a failed flush Linux may mark the unwritten pages as clean, so a second flush alone could
// succeed with the data lost. The bytes have to be written again before it.
TEST_F(OpenTable, AFailedFirstFlushOfTheCopyIsWrittenAgain) {
  Bytes damaged = FourRecordTable();
  damaged.pop_back();
  WriteFileBytes(TablePath(), damaged);
  table.io = &test::FaultyIo();
  Faults().failingFlushes = {1};

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::Rebuilt);
  EXPECT_EQ(ReadFileBytes(result.damagedCopy), damaged);
  // Copy, failed flush, copy again, flush; then the three new records in one write and one flush.
  EXPECT_EQ(Faults().writes, 3);
  EXPECT_EQ(Faults().flushes, 3);
  // The second 0 shows that the copy was written again from its start, not continued. The third
  // belongs to the new table, which is a different file.
  EXPECT_EQ(Faults().writeOffsets, (std::vector<off_t>{0, 0, 0}));
}

// A crash between records must not leave a table of one or two records, which the next start
// would take for a damaged one.
TEST_F(OpenTable, TheThreeComputerPlayersGoToDiskInOneWriteAndOneFlush) {
  // No writeChunk is set, so a pwrite takes all it is given and the count shows how the code
  // itself splits its writes.
  table.io = &test::FaultyIo();
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Created);
  EXPECT_EQ(Faults().writes, 1);
  EXPECT_EQ(Faults().flushes, 1);
  // The file's name is new, and on Linux flushing the file does not by itself make its directory
  // entry durable.
  EXPECT_EQ(Faults().directoryFlushes, 1);
  ClosePlayerTable(table);

  Bytes damaged = FourRecordTable();
  damaged[3] ^= 1;
  WriteFileBytes(TablePath(), damaged);
  // The counters run on across starts, so without this the creation above would be counted into
  // the rebuild.
  Faults().Reset();
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Rebuilt);
  // The copy's write and flush, then the table's.
  EXPECT_EQ(Faults().writes, 2);
  EXPECT_EQ(Faults().flushes, 2);
  // Both writes start at 0 because they go to two files, the copy and the new table.
  EXPECT_EQ(Faults().writeOffsets, (std::vector<off_t>{0, 0}));
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
}

TEST_F(OpenTable, TheTableAndItsCopiesAreForTheirOwnerAlone) {
  // With no bits masked, the mode 0600 can only come from the code. Under a common umask such as
  // 077 a file asked for with 0666 would pass this test too.
  const mode_t before = ::umask(0);
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Created);
  EXPECT_EQ(test::ModeOf(TablePath()), 0600u);
  ClosePlayerTable(table);
  // Three bytes are less than one record, so the next start rebuilds and makes a copy whose mode
  // can be read.
  WriteFileBytes(TablePath(), {1, 2, 3});
  const TableOpenResult rebuilt = Open();
  ::umask(before);
  ASSERT_EQ(rebuilt.outcome, TableOpenOutcome::Rebuilt);
  EXPECT_EQ(test::ModeOf(rebuilt.damagedCopy), 0600u);
}

// The new records of a created table, and what is left when writing them fails: no file, for
// the file was made by this start.
struct NewTableFault {
  const char* tag;
  void (*arrange)(test::IoFaults&);
  // A part of the reason to look for: either the system's text for the error or the word for the
  // step that failed.
  const char* reason;
  // The errno the result must carry beside its text.
  int error;
};

void PrintTo(const NewTableFault& fault, std::ostream* out) { *out << fault.tag; }

// A case that leaves error alone gets EIO from the faulty calls.
const NewTableFault kNewTableFaults[] = {
    {"WriteFails", [](test::IoFaults& f) { f.failingWrites = {1}; }, "Input/output error", EIO},
    {"WriteCutShort",
     [](test::IoFaults& f) {
       // The 51 bytes go 20 at a time, so the first write leaves one record and three bytes of the
       // second before the next write fails. That is the part of a record that must not stay on
       // disk.
       f.writeChunk = 20;
       f.failingWrites = {2};
       // An error other than the default shows that the number is passed on from the failed call
       // and is not fixed.
       f.error = 27;  // EFBIG
     },
     "File too large", EFBIG},
    {"BothFlushesFail",
     [](test::IoFaults& f) {
       // A single failed flush would be followed by another try, so both are made to fail.
       f.failingFlushes = {1, 2};
     },
     "flushing", EIO},
    {"DirectoryFlushFails", [](test::IoFaults& f) { f.failingDirectoryFlushes = {1}; }, "flushing",
     EIO},
};

class NewTableFailure : public OpenTable, public ::testing::WithParamInterface<NewTableFault> {};

// Each case starts in an empty folder and must end with one, so neither the table nor a temporary
// file may be left. A leftover short table would be taken for a damaged one by the next start.
TEST_P(NewTableFailure, IsReportedAndLeavesNoPartOfARecord) {
  table.io = &test::FaultyIo();
  GetParam().arrange(Faults());
  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::CreateFailed);
  EXPECT_FALSE(result.usable());
  EXPECT_NE(result.reason.find(GetParam().reason), std::string::npos) << result.reason;
  EXPECT_EQ(result.cause, TableFailure::System);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(table.fd, -1);
  EXPECT_TRUE(test::NamesIn(dir.path()).empty());

  // Clears the counters along with the faults. The same TableFile then creates the table as if the
  // failed start had not been.
  Faults().Reset();
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Created);
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
}

INSTANTIATE_TEST_SUITE_P(Faults, NewTableFailure, ::testing::ValuesIn(kNewTableFaults),
                         [](const auto& info) { return std::string(info.param.tag); });

// The new table is written under another name and takes the damaged one's place only when it is
// complete, so a failure halfway can't touch the damaged bytes.
TEST_F(OpenTable, ARebuildWhoseWriteFailsKeepsTheCopyAndLeavesTheTableAsItWas) {
  Bytes damaged = FourRecordTable();
  // Three records and nine bytes more, so the size alone shows the damage.
  damaged.resize(60);
  WriteFileBytes(TablePath(), damaged);
  table.io = &test::FaultyIo();
  Faults().writeChunk = 20;
  Faults().failingWrites = {5};  // three writes of the copy, one of 20 bytes of the new table

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::WriteFailed);
  EXPECT_EQ(ReadFileBytes(TablePath()), damaged);
  ASSERT_FALSE(result.damagedCopy.empty());
  EXPECT_EQ(ReadFileBytes(result.damagedCopy), damaged);
  // The table and its copy; the 20 bytes written of the new table are gone.
  EXPECT_EQ(test::NamesIn(dir.path()).size(), 2u);

  // The next start names the copy already kept instead of making another of the same bytes.
  Faults().Reset();
  const TableOpenResult next = Open();
  EXPECT_EQ(next.outcome, TableOpenOutcome::Rebuilt);
  // The kept copy is recognised by its bytes, so starts that fail again and again don't fill the
  // folder with equal copies.
  EXPECT_EQ(next.damagedCopy, result.damagedCopy);
  EXPECT_EQ(DamagedCopiesIn(dir.path()), std::vector<std::string>{result.damagedCopy});
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
}

// The hold must belong to the open file and not to the process. A classic POSIX record lock would
// let the second opening in, and closing that one would drop the first one's lock.
TEST_F(OpenTable, ASecondHolderInTheSameProcessIsRefused) {
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Created);
  TableFile second;
  const TableOpenResult refused = OpenPlayerTable(second, TablePath());
  EXPECT_EQ(refused.outcome, TableOpenOutcome::InUse);
  EXPECT_FALSE(refused.reason.empty());
  EXPECT_EQ(second.fd, -1);
  // The refused try must leave the first holder working. This also makes the table four records
  // long, so the opening below finds a sound table and accepts it.
  EXPECT_TRUE(AppendPlayerRecord(table, "Ira", {0, 0, 0, 0}).ok);

  ClosePlayerTable(table);
  // Closing alone must free the table, with no need for the process to end.
  EXPECT_EQ(OpenPlayerTable(second, TablePath()).outcome, TableOpenOutcome::Accepted);
  ClosePlayerTable(second);
}

// The first copy of the game holds a table that has since been damaged on disk; a second copy
// must neither rebuild it nor make a copy of it.
TEST_F(OpenTable, ASecondRunningCopyTouchesNothing) {
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Created);
  Bytes held = FourRecordTable();
  held[3] ^= 0x10;
  // Written by path past the open table. The damage is what gives this test its point: a start
  // that checked the records before the lock would rebuild the table here.
  WriteFileBytes(TablePath(), held);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child has a copy of the whole test process, so it must leave through _exit: returning
  // would run the rest of the tests and the fixture's teardown a second time. Its findings can
  // only come back as the exit status.
  if (child == 0) {
    TableFile second;
    const TableOpenResult result = OpenPlayerTable(second, TablePath());
    ::_exit(result.outcome == TableOpenOutcome::InUse && second.fd == -1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(TablePath()), held);
  EXPECT_TRUE(DamagedCopiesIn(dir.path()).empty());
}

TEST_F(OpenTable, APathThatCannotBeOpenedIsReported) {
  // The first path fails because its folder does not exist, the second because it is a folder
  // itself and can't be opened as a table.
  for (const std::string& path : {dir.file("missing/Table.Vistra"), dir.path()}) {
    const TableOpenResult result = OpenPlayerTable(table, path);
    EXPECT_EQ(result.outcome, TableOpenOutcome::CannotOpen) << path;
    EXPECT_FALSE(result.usable());
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(table.fd, -1);
  }
  EXPECT_NE(OpenPlayerTable(table, dir.file("missing/Table.Vistra")).reason.find("No such file"),
            std::string::npos);
}

// The fixture's table is never opened here, so each call must see that for itself and return a
// failure instead of using a descriptor of -1. The teardown closes this table too, so
// ClosePlayerTable has to accept one that is not open.
TEST_F(OpenTable, OperationsOnATableThatIsNotOpenFail) {
  PlayerRecord record{};
  std::vector<PlayerListing> players;
  EXPECT_FALSE(ValidatePlayerTable(table));
  EXPECT_FALSE(AppendPlayerRecord(table, "Ira", {0, 0, 0, 0}).ok);
  EXPECT_FALSE(AdjustPlayerScore(table, 0, 1).ok);
  EXPECT_FALSE(ReadPlayerRecord(table, 0, record).ok);
  EXPECT_FALSE(ReadPlayerListing(table, players).ok);
  EXPECT_FALSE(AppendPlayerRecord(table, "Ira", {0, 0, 0, 0}).reason.empty());
}

// Killed at each write and each rename of a rebuild in turn: the next start finds the damaged
// table as it was, with or without its copy, and rebuilds it naming the one copy of its bytes;
// never an empty table, one of one or two records, or a cut file under a copy's name.
TEST_F(OpenTable, AKillAnywhereInARebuildLosesNothingAndTheNextStartNamesTheCopy) {
  Bytes damaged = FourRecordTable();
  // Byte 50 is the last byte of the third record.
  damaged[50] ^= 4;
  struct Kill {
    // Both numbers count from 1 over the whole rebuild, the copy's calls and the new table's
    // together; 0 means no kill at a call of that kind.
    int write = 0;
    int rename = 0;
    bool copyMade = false;  // the copy had its name before the kill
  };
  // The copy takes three writes (30, 30 and 8 bytes) and a rename; then the new table takes two
  // writes and the rename that puts it in the damaged one's place.
  const Kill kills[] = {{1, 0, false}, {2, 0, false}, {3, 0, false}, {0, 1, false},
                        {4, 0, true},  {5, 0, true},  {0, 2, true}};
  // The bytes go 30 at a time: 68 make 30, 30 and 8, and the new table's 51 make 30 and 21. So
  // writes 1 to 3 and rename 1 belong to the copy, writes 4 and 5 and rename 2 to the new table.
  for (const Kill& kill : kills) {
    SCOPED_TRACE("kill at write " + std::to_string(kill.write) + ", rename " +
                 std::to_string(kill.rename));
    // Each kill starts from an empty folder, or the copy kept in the round before would be found
    // and the copy's writes and rename would not happen at all.
    for (const std::string& name : test::NamesIn(dir.path()))
      std::filesystem::remove(dir.file(name));
    WriteFileBytes(TablePath(), damaged);
    // The faults are set inside the child, so they die with it, and the start after the kill runs
    // in this process with its ordinary calls.
    const int status = test::StatusOfChild([&] {
      table.io = &test::FaultyIo();
      Faults().writeChunk = 30;
      Faults().crashAtWrite = kill.write;
      Faults().crashAtRename = kill.rename;
      // Reached only if the kill did not come. The child then exits with the outcome's number, and
      // the check for kCrashStatus below shows it.
      return static_cast<int>(Open().outcome);
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), test::kCrashStatus);
    EXPECT_EQ(ReadFileBytes(TablePath()), damaged);
    const std::vector<std::string> copies = DamagedCopiesIn(dir.path());
    // Stops the test before copies[0] is read from an empty list.
    ASSERT_EQ(copies.size(), kill.copyMade ? 1u : 0u);
    if (kill.copyMade) {
      EXPECT_EQ(ReadFileBytes(copies[0]), damaged);
    }

    // Must succeed at once, so the kill may leave neither a lock nor a temporary file that stands
    // in the way.
    const TableOpenResult next = Open();
    EXPECT_EQ(next.outcome, TableOpenOutcome::Rebuilt);
    EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
    // The next round's child could not open the table while this process still held it.
    ClosePlayerTable(table);
    ASSERT_EQ(DamagedCopiesIn(dir.path()), std::vector<std::string>{next.damagedCopy});
    EXPECT_EQ(ReadFileBytes(next.damagedCopy), damaged);
    if (kill.copyMade) {
      // The next start takes up the copy made before the kill, under its old name.
      EXPECT_EQ(next.damagedCopy, copies[0]);
    }
    // What the kill left under a temporary name is gone.
    EXPECT_EQ(test::NamesIn(dir.path()).size(), 2u);
  }
}

// Past the last write and rename the rebuild is whole.
TEST_F(OpenTable, ARebuildTakesFiveWritesAndTwoRenames) {
  Bytes damaged = FourRecordTable();
  damaged[50] ^= 4;
  WriteFileBytes(TablePath(), damaged);
  table.io = &test::FaultyIo();
  // Has to match the chunk used for the kills, as the number of writes depends on it.
  Faults().writeChunk = 30;
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Rebuilt);
  EXPECT_EQ(Faults().writes, 5);
  EXPECT_EQ(Faults().renames, 2);
}

// With a 64-bit time_t the largest value lies in a year too big for the int in struct tm, so the
// conversion to local time fails and the name falls back to the plain number of seconds. The last
// argument counts tries from 1, and only from 2 on does it add a suffix.
TEST_F(OpenTable, ACopyNamedWhenTheCalendarCannotShowTheTime) {
  EXPECT_EQ(DamagedCopyName("T", std::numeric_limits<std::time_t>::max(), 1),
            "T.damaged-" + std::to_string(std::numeric_limits<std::time_t>::max()));
  EXPECT_EQ(DamagedCopyName("T", std::numeric_limits<std::time_t>::max(), 2),
            "T.damaged-" + std::to_string(std::numeric_limits<std::time_t>::max()) + "-2");
}

// Past the 256 records that are read in one batch.
TEST_F(OpenTable, ATableOfMoreThan256RecordsIsReadWhole) {
  std::vector<PlayerRecord> records;
  for (int i = 0; i < 300; ++i) {
    // Scores run from -1000 to 1093 in steps of 7, so no two records are alike and one read at the
    // wrong place shows.
    records.push_back(
        WithScoreAdded(MakePlayerRecord("p" + std::to_string(i), {'x', 0, 0, 0}), i * 7 - 1000));
  }
  const Bytes sound = test::RecordsBytes(records);
  WriteFileBytes(TablePath(), sound);
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Accepted);
  std::vector<PlayerListing> players;
  ASSERT_TRUE(ReadPlayerListing(table, players).ok);
  ASSERT_EQ(players.size(), 300u);
  // Both ends of the table and the seam between batches: record 255 is the last of the first
  // batch, 256 the first of the second.
  for (int i : {0, 255, 256, 257, 299}) {
    EXPECT_EQ(players[static_cast<std::size_t>(i)].name, "p" + std::to_string(i));
    EXPECT_EQ(players[static_cast<std::size_t>(i)].score, i * 7 - 1000);
  }
  ASSERT_TRUE(AdjustPlayerScore(table, 299, 5).ok);
  ASSERT_TRUE(ReadPlayerListing(table, players).ok);
  // The last record goes from 1093 to 1098, and its neighbour must stay at 1086, so the write went
  // to the right offset and no further.
  EXPECT_EQ(players.at(299).score, 299 * 7 - 1000 + 5);
  EXPECT_EQ(players.at(298).score, 298 * 7 - 1000);
  ClosePlayerTable(table);

  // A damaged record in the second batch is found.
  Bytes damaged = ReadFileBytes(TablePath());
  // Byte 2 of record 290, at offset 4932 of 5100; the second batch begins at record 256, offset
  // 4352.
  damaged[17 * 290 + 2] ^= 8;
  WriteFileBytes(TablePath(), damaged);
  const TableOpenResult rebuilt = Open();
  EXPECT_EQ(rebuilt.outcome, TableOpenOutcome::Rebuilt);
  // The copy must be whole too, with all 300 records and not just the first batch.
  EXPECT_EQ(ReadFileBytes(rebuilt.damagedCopy), damaged);
}

}  // namespace
}  // namespace vistra
