// What other programs do to the table's folder: a link in the table's place, the table deleted
// or replaced while the game holds it, a table cut in place, a disk too full to create one, and
// the leftovers of an interrupted copy. Real files in a folder of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "players/core/damaged_copy.h"
#include "players/core/leftover_copies.h"
#include "players/core/player_table.h"
#include "players/core/table_messages.h"
#include "tests/players/table_test_support.h"

namespace vistra {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::FourRecordTable;
using test::NamesIn;
using test::ReadFileBytes;
using test::WriteFileBytes;

class OutsideChanges : public test::TableInFolder {
 protected:
  // The four-record table with delta added to each listed record, as the file should then be.
  static Bytes FourRecordsWith(const std::vector<std::pair<int, int>>& changes) {
    Bytes bytes = FourRecordTable();
    for (const auto& [index, delta] : changes) {
      PlayerRecord record{};
      std::copy_n(bytes.begin() + 17 * index, 17, record.begin());
      record = WithScoreAdded(record, delta);
      std::copy(record.begin(), record.end(), bytes.begin() + 17 * index);
    }
    return bytes;
  }
};

// ---- A link in the table's place -----------------------------------------------------------

struct LinkCase {
  // Becomes the suffix of the test's name, so it must be made of letters, digits or underscores
  // and be unique within its list.
  const char* tag;
  // Makes what the link points to (or nothing) and returns the link's target.
  std::string (*target)(const test::TempDir& elsewhere);
};

// GoogleTest finds this overload through the namespace of its argument and prints the tag in place
// of the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.tag; }

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// LinkCase. What they need arrives through the folder argument.
const LinkCase kLinkCases[] = {
    {"ToAFile",
     [](const test::TempDir& e) {
       WriteFileBytes(e.file("notes.txt"), {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'});
       return e.file("notes.txt");
     }},
    {"ToASoundTable",
     [](const test::TempDir& e) {
       // The target would be acceptable if it were opened directly, so a refusal here can only be
       // due to the link.
       WriteFileBytes(e.file("Table.Vistra"), FourRecordTable());
       return e.file("Table.Vistra");
     }},
    {"Dangling", [](const test::TempDir& e) { return e.file("nothing-here"); }},
    {"ToAFolder",
     [](const test::TempDir& e) {
       // The file inside makes the folder non-empty, so a change one level down would show up in
       // the recursive snapshot too.
       fs::create_directory(e.file("folder"));
       WriteFileBytes(e.file("folder/keep"), {1, 2, 3});
       return e.file("folder");
     }},
};

class LinkedTable : public OutsideChanges, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedTable, IsRefusedAndNothingIsTouched) {
  const std::string target = GetParam().target(elsewhere);
  fs::create_symlink(target, TablePath());
  // Everything there is, byte for byte, before the start.
  auto snapshot = [&] {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& entry : fs::recursive_directory_iterator(elsewhere.path())) {
      if (entry.is_regular_file()) files.emplace_back(entry.path(), ReadFileBytes(entry.path()));
      else files.emplace_back(entry.path(), Bytes{});
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto before = snapshot();

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::IsLink);
  EXPECT_FALSE(result.usable());
  EXPECT_EQ(result.error, ELOOP);
  EXPECT_EQ(table.fd, -1);
  EXPECT_TRUE(fs::is_symlink(TablePath()));
  EXPECT_EQ(fs::read_symlink(TablePath()), target);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
  EXPECT_EQ(snapshot(), before);

  const TableOpenMessage message = TableOpenMessageOf(result);
  EXPECT_EQ(message.kind, TableOpenMessage::Kind::Fatal);
  EXPECT_EQ(message.exitStatus, 2);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedTable, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- The table deleted while the game holds it --------------------------------------------

struct Disappearance {
  const char* tag;
  void (*act)(const std::string& path, const test::TempDir& elsewhere);
};

void PrintTo(const Disappearance& d, std::ostream* out) { *out << d.tag; }

// Both ways take the name from the folder while the game's descriptor still reaches the old file
// with its data. That is what makes a restore possible without losing earlier changes.
const Disappearance kDisappearances[] = {
    {"Deleted", [](const std::string& path, const test::TempDir&) { fs::remove(path); }},
    {"MovedAway",
     [](const std::string& path, const test::TempDir& e) {
       // rename throws if the two folders are on different filesystems, so both temporary folders
       // must share one.
       fs::rename(path, e.file("moved"));
     }},
};

class DisappearedTable : public OutsideChanges,
                         public ::testing::WithParamInterface<Disappearance> {};

TEST_P(DisappearedTable, IsBackUnderItsNameWithEveryRating) {
  HoldFourRecords();
  // Made while the name is still in place, so restored is false. This change exists only in the
  // held file, and the comparison after the restore shows whether it was carried over.
  const TableIoResult first = AdjustPlayerScore(table, 0, -5);
  ASSERT_TRUE(first.ok) << first.reason;
  EXPECT_FALSE(first.restored);

  GetParam().act(TablePath(), elsewhere);
  // The write itself discovers the loss: no separate check is called between the disappearance and
  // this change. The result must hold both -5 on record 0 and +7 on record 3.
  const TableIoResult second = AdjustPlayerScore(table, 3, 7);
  ASSERT_TRUE(second.ok) << second.reason;
  EXPECT_TRUE(second.restored);
  EXPECT_EQ(ReadFileBytes(TablePath()), FourRecordsWith({{0, -5}, {3, 7}}));
  EXPECT_EQ(test::ModeOf(TablePath()), 0600u);
  // No temporary file is left, and the restored file is the one held and locked.
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
  // The second open comes from the same process, so the lock must be of a kind that conflicts
  // between two opens in one process, as flock does and per-process fcntl locks do not.
  TableFile secondCopy;
  EXPECT_EQ(OpenPlayerTable(secondCopy, TablePath()).outcome, TableOpenOutcome::InUse);

  // From then on the writes go to the restored file, which needs no more mending.
  const TableIoResult third = AdjustPlayerScore(table, 1, 2);
  ASSERT_TRUE(third.ok) << third.reason;
  EXPECT_FALSE(third.restored);
  ASSERT_TRUE(AppendPlayerRecord(table, "Ira", {0, 0, 0, 0}).ok);
  // The expected file gathers all three changes made so far; the appended record then follows
  // record 3, at bytes 68 to 84.
  Bytes expected = FourRecordsWith({{0, -5}, {3, 7}, {1, 2}});
  const PlayerRecord ira = MakePlayerRecord("Ira", {0, 0, 0, 0});
  expected.insert(expected.end(), ira.begin(), ira.end());
  EXPECT_EQ(ReadFileBytes(TablePath()), expected);

  // Closing must release the lock on the restored file, or this reopening would end as InUse like
  // the one above.
  ClosePlayerTable(table);
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Accepted);
}

// Here the append is the first write after the loss, so it has to notice and restore by itself.
// The size grows from 68 to 85 bytes: the four old records plus the new one.
TEST_P(DisappearedTable, AnAppendRestoresItToo) {
  HoldFourRecords();
  GetParam().act(TablePath(), elsewhere);
  const TableIoResult appended = AppendPlayerRecord(table, "Ira", {0, 0, 0, 0});
  ASSERT_TRUE(appended.ok) << appended.reason;
  EXPECT_TRUE(appended.restored);
  EXPECT_EQ(ReadFileBytes(TablePath()).size(), FourRecordTable().size() + 17);
}

INSTANTIATE_TEST_SUITE_P(Ways, DisappearedTable, ::testing::ValuesIn(kDisappearances),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- The table replaced while the game holds it -------------------------------------------

struct Replacement {
  const char* tag;
  // Puts something else under the table's name and returns the path whose bytes must stay.
  std::string (*act)(const std::string& path, const test::TempDir& elsewhere);
  bool heldKeptElsewhere = false;  // the file the game holds still has a name of its own
};

void PrintTo(const Replacement& r, std::ostream* out) { *out << r.tag; }

const Replacement kReplacements[] = {
    {"ByACopyMovedOverIt",
     [](const std::string& path, const test::TempDir&) {
       // The copy has the same bytes as the held table, so comparing contents could not reveal the
       // swap; the file's identity has to be compared.
       const std::string copy = path + ".new";
       fs::copy_file(path, copy);
       fs::rename(copy, path);
       return path;
     }},
    {"ByAnotherTable",
     [](const std::string& path, const test::TempDir&) {
       // The old file stays open in the game, so its inode number cannot be given to the new file,
       // and the two remain distinguishable.
       fs::remove(path);
       WriteFileBytes(path, test::FreshTableBytes());
       return path;
     }},
    {"ByALink",
     [](const std::string& path, const test::TempDir& e) {
       WriteFileBytes(e.file("notes.txt"), {'n', 'o', 't', 'e', 's'});
       fs::remove(path);
       fs::create_symlink(e.file("notes.txt"), path);
       // The returned path is the link's target, because a write that followed the link would land
       // there.
       return e.file("notes.txt");
     }},
    {"ByAnotherTableAfterAMove",
     [](const std::string& path, const test::TempDir& e) {
       fs::rename(path, e.file("moved"));
       WriteFileBytes(path, test::FreshTableBytes());
       return path;
     },
     true},
};

class ReplacedTable : public OutsideChanges, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedTable, IsLeftUntouchedAndTheRunStopsWriting) {
  HoldFourRecords();
  ASSERT_TRUE(AdjustPlayerScore(table, 0, -5).ok);
  const std::string kept = GetParam().act(TablePath(), elsewhere);
  const Bytes before = ReadFileBytes(kept);
  std::vector<std::string> names = NamesIn(dir.path());

  for (int record : {0, 3, 1}) {
    const TableIoResult result = AdjustPlayerScore(table, record, 9);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.cause, TableFailure::Replaced);
  }
  const TableIoResult appended = AppendPlayerRecord(table, "Ira", {0, 0, 0, 0});
  EXPECT_FALSE(appended.ok);
  EXPECT_EQ(appended.cause, TableFailure::Replaced);
  EXPECT_TRUE(table.replaced);

  EXPECT_EQ(ReadFileBytes(kept), before);
  if (GetParam().heldKeptElsewhere) {
    // Its own name keeps it: nothing is copied.
    EXPECT_TRUE(table.keptCopy.empty());
    EXPECT_EQ(NamesIn(dir.path()), names);
    return;
  }
  // The file held open had no name left: its players and ratings are kept beside the table, and
  // the player is told where.
  ASSERT_FALSE(table.keptCopy.empty());
  EXPECT_EQ(table.keptCopy.rfind(TablePath() + ".replaced-", 0), 0u) << table.keptCopy;
  EXPECT_EQ(ReadFileBytes(table.keptCopy), FourRecordsWith({{0, -5}}));
  EXPECT_EQ(appended.keptCopy, table.keptCopy);
  names.push_back(table.keptCopy.substr(dir.path().size() + 1));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(NamesIn(dir.path()), names);
  TableWriteReports reports;
  reports.Add(RatingWrite::Round, appended);
  const std::vector<TableReport> told = reports.Settle();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, TableReport::Kind::Replaced);
  EXPECT_EQ(told[0].failure.keptCopy, table.keptCopy);
  // The old file, still held, is not written either.
  std::vector<PlayerListing> players;
  ASSERT_TRUE(ReadPlayerListing(table, players).ok);
  EXPECT_EQ(players.size(), 4u);
  EXPECT_EQ(players.at(3).score, 300);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplacedTable, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- Cut or damaged in place, and what the player is told --------------------------------

struct InPlaceDamage {
  const char* tag;
  void (*act)(const std::string& path);
  TableFailure cause;
};

void PrintTo(const InPlaceDamage& d, std::ostream* out) { *out << d.tag; }

// Both cases change the held file itself, so its name and the descriptor still agree and neither a
// restore nor a Replaced failure applies. What remains is a failure tied to the record being
// written.
const InPlaceDamage kInPlaceDamage[] = {
    {"CutToZeroBytes", [](const std::string& path) { fs::resize_file(path, 0); },
     TableFailure::NoSuchRecord},
    {"RecordsDamaged",
     [](const std::string& path) {
       Bytes bytes = ReadFileBytes(path);
       // Flips bits in the third name byte of each record, at offsets 2, 19, 36 and 53. The stored
       // checksum stays as it was, so it differs from the computed one by 0x11.
       for (int record = 0; record < 4; ++record) bytes[17 * record + 2] ^= 0x11;
       const int fd = ::open(path.c_str(), O_WRONLY);  // in place, the same file
       ASSERT_GE(fd, 0);
       ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
       ::close(fd);
     },
     TableFailure::DamagedRecord},
};

class DamagedInPlace : public OutsideChanges,
                       public ::testing::WithParamInterface<InPlaceDamage> {};

TEST_P(DamagedInPlace, GivesOneWarningPerKindOfWriteAndCause) {
  HoldFourRecords();
  GetParam().act(TablePath());
  const Bytes before = ReadFileBytes(TablePath());
  TableWriteReports reports;
  std::vector<TableReport> told;
  // Three inputs: two rounds and a settlement, each writing three seats.
  for (RatingWrite kind : {RatingWrite::Round, RatingWrite::Round, RatingWrite::Settlement}) {
    for (int record : {3, 0, 1}) {
      const TableIoResult result = AdjustPlayerScore(table, record, -4);
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.cause, GetParam().cause);
      reports.Add(kind, result);
    }
    for (TableReport& report : reports.Settle()) told.push_back(std::move(report));
  }
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].kind, TableReport::Kind::WriteFailed);
  EXPECT_EQ(told[0].write, RatingWrite::Round);
  EXPECT_EQ(told[0].failure.cause, GetParam().cause);
  EXPECT_EQ(told[1].kind, TableReport::Kind::WriteFailed);
  EXPECT_EQ(told[1].write, RatingWrite::Settlement);
  EXPECT_EQ(ReadFileBytes(TablePath()), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedInPlace, ::testing::ValuesIn(kInPlaceDamage),
                         [](const auto& info) { return std::string(info.param.tag); });

// The reports of inputs, one after another: what each input's writes make the player read.
TEST(TableWriteReports, SayWhatLastsUntilItEnds) {
  const TableIoResult ok;
  TableIoResult restored;
  restored.restored = true;
  const TableIoResult replaced{false, "x", TableFailure::Replaced, 0, false};
  const TableIoResult full{false, "record 3: full", TableFailure::System, ENOSPC, false};
  const TableIoResult quota{false, "record 0: quota", TableFailure::System, EDQUOT, false};
  const TableIoResult damaged{false, "record 2", TableFailure::DamagedRecord, 0, false};
  using Write = std::pair<RatingWrite, TableIoResult>;
  using Kind = TableReport::Kind;
  const RatingWrite round = RatingWrite::Round;
  const RatingWrite settlement = RatingWrite::Settlement;
  // A report as the test expects it: its kind, the kind of write, and the failure's cause.
  struct Told {
    Kind kind;
    RatingWrite write = RatingWrite::Round;
    TableFailure cause = TableFailure::NoFailure;
    int error = 0;
  };
  struct Input {
    std::vector<Write> writes;
    std::vector<Told> told;
  };
  const Told roundsBack{Kind::WritesBack, round};
  const Input inputs[] = {
      // Every write-back of a deleted table is told, wherever it is noticed.
      {{{round, restored}, {round, ok}}, {{Kind::Restored}}},
      {{{round, ok}}, {}},
      {{{settlement, restored}}, {{Kind::Restored}}},
      // A failure says the later writes of its kind are lost too, and then keeps quiet...
      {{{round, full}, {round, full}, {round, ok}},
       {{Kind::WriteFailed, round, TableFailure::System, ENOSPC}}},
      {{{round, full}}, {}},
      // ...whatever the other kind does...
      {{{settlement, ok}}, {}},
      // ...until an input's writes of that kind all go through again.
      {{{round, ok}, {round, ok}}, {roundsBack}},
      {{{round, ok}}, {}},
      {{{round, full}}, {{Kind::WriteFailed, round, TableFailure::System, ENOSPC}}},
      // Two causes in one input are two warnings; a new one while failing is told too.
      {{{round, quota}, {round, damaged}},
       {{Kind::WriteFailed, round, TableFailure::System, EDQUOT},
        {Kind::WriteFailed, round, TableFailure::DamagedRecord, 0}}},
      {{{round, damaged}, {round, ok}}, {}},
      {{{round, ok}}, {roundsBack}},
      {{{settlement, full}}, {{Kind::WriteFailed, settlement, TableFailure::System, ENOSPC}}},
      // A table another file replaced stops every write for the run: told once.
      {{{round, replaced}, {settlement, replaced}}, {{Kind::Replaced}}},
      {{{round, replaced}}, {}},
  };
  TableWriteReports reports;
  int number = 0;
  for (const Input& input : inputs) {
    SCOPED_TRACE("input " + std::to_string(++number));
    for (const auto& [kind, result] : input.writes) reports.Add(kind, result);
    const std::vector<TableReport> told = reports.Settle();
    ASSERT_EQ(told.size(), input.told.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
      const Told& want = input.told[i];
      EXPECT_EQ(told[i].kind, want.kind);
      if (want.kind == Kind::WriteFailed || want.kind == Kind::WritesBack) {
        EXPECT_EQ(told[i].write, want.write);
      }
      if (want.kind == Kind::WriteFailed) {
        EXPECT_EQ(told[i].failure.cause, want.cause);
        EXPECT_EQ(told[i].failure.error, want.error);
      }
      // Only "saved again" is good news; everything else is a warning.
      EXPECT_EQ(told[i].Warning(), want.kind != Kind::WritesBack);
    }
  }
}

// ---- Something that is no file under the table's name ---------------------------------------

struct NotAFileCase {
  const char* tag;
  void (*make)(const std::string& path);
  TableFailure cause;  // what the message names it as
  int error;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.tag; }

const NotAFileCase kNotAFile[] = {
    {"Socket",
     [](const std::string& path) {
       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
       ASSERT_GE(fd, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       ASSERT_LT(path.size(), sizeof(address.sun_path));
       std::copy(path.begin(), path.end(), address.sun_path);
       ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
       ::close(fd);
     },
     TableFailure::Socket, 0},
    {"NamedPipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     TableFailure::Pipe, 0},
    {"Folder", [](const std::string& path) { fs::create_directory(path); }, TableFailure::System,
     EISDIR},
};

class NotAFile : public OutsideChanges, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsNamedAsWhatItIsAndLeftAlone) {
  GetParam().make(TablePath());
  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::CannotOpen);
  EXPECT_EQ(table.fd, -1);
  EXPECT_EQ(TableOpenMessageOf(result).kind, TableOpenMessage::Kind::Fatal);
  // Named as what it is (the words for each are the window's), never as a bare error number.
  EXPECT_EQ(result.cause, GetParam().cause);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- A table that cannot be created -------------------------------------------------------

struct CreationCase {
  const char* tag;
  // An empty file under the table's name is handled as a table still to be created, so this case
  // must also end in CreateFailed.
  bool emptyFileBefore;
};

void PrintTo(const CreationCase& c, std::ostream* out) { *out << c.tag; }

class CreationPastALimit : public OutsideChanges,
                           public ::testing::WithParamInterface<CreationCase> {};

// A real file-size limit (ulimit -f) in a child stands in for a full disk.
TEST_P(CreationPastALimit, SaysCannotCreateAndLeavesOnlyWhatWasThere) {
  if (GetParam().emptyFileBefore) WriteFileBytes(TablePath(), {});
  const int status = test::StatusOfChild([&] {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{20, 20};  // part of the first record goes out, then the limit
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const TableOpenResult result = Open();
    if (result.outcome != TableOpenOutcome::CreateFailed) return 11;
    if (result.error != EFBIG || table.fd != -1) return 12;
    const TableOpenMessage message = TableOpenMessageOf(result);
    if (message.exitStatus != 2 || message.kind != TableOpenMessage::Kind::Fatal) return 13;
    if (result.cause != TableFailure::System) return 14;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  if (GetParam().emptyFileBefore) {
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
    EXPECT_TRUE(ReadFileBytes(TablePath()).empty());
  } else {
    EXPECT_TRUE(NamesIn(dir.path()).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, CreationPastALimit,
                         ::testing::Values(CreationCase{"NoTable", false},
                                           CreationCase{"AnEmptyFile", true}),
                         [](const auto& info) { return std::string(info.param.tag); });

// ---- Leftovers of an interrupted copy -----------------------------------------------------

TEST_F(OutsideChanges, LeftoverPartialCopiesAreRemovedButNoLinkOrOtherName) {
  const std::string stem = TablePath() + ".partial-";
  // A regular, unlocked file with six letters or digits after the stem: of everything set up here,
  // this alone is to be removed.
  WriteFileBytes(stem + "a1B2c3", {1, 2, 3});
  WriteFileBytes(elsewhere.file("target"), {4, 5, 6});
  // Both link names and the folder's name fit the six-character pattern, so they can survive only
  // because of what they are.
  fs::create_symlink(elsewhere.file("target"), stem + "LINK00");
  fs::create_symlink(elsewhere.file("gone"), stem + "LINK01");
  fs::create_directory(stem + "DIR000");
  // Near misses: eight characters in place of six, six with a dot among them, another table's
  // stem, and the name of a kept damaged copy.
  for (const char* other : {"Table.Vistra.partial-toolong7", "Table.Vistra.partial-ab.cde",
                            "Other.partial-abcdef", "Table.Vistra.damaged-20260101-000000"}) {
    WriteFileBytes(dir.file(other), {7});
  }
  // One that another process is still writing, locked.
  WriteFileBytes(stem + "BUSY00", {8});
  // flock works on a read-only descriptor. It stays open until after Open(), since closing it
  // would drop the lock and make the file look abandoned.
  const int busy = ::open((stem + "BUSY00").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  WriteFileBytes(TablePath(), FourRecordTable());

  // The table is sound, so the clean-up has to happen on an ordinary start and not just when a
  // damaged table is being copied.
  ASSERT_EQ(Open().outcome, TableOpenOutcome::Accepted);
  ::close(busy);
  // Names are compared in byte order, capitals before small letters, which puts BUSY00 ahead of
  // ab.cde. The sole absentee is the a1B2c3 file.
  EXPECT_EQ(NamesIn(dir.path()),
            (std::vector<std::string>{"Other.partial-abcdef", "Table.Vistra",
                                      "Table.Vistra.damaged-20260101-000000",
                                      "Table.Vistra.partial-BUSY00", "Table.Vistra.partial-DIR000",
                                      "Table.Vistra.partial-LINK00", "Table.Vistra.partial-LINK01",
                                      "Table.Vistra.partial-ab.cde",
                                      "Table.Vistra.partial-toolong7"}));
  // Shows that neither link was followed: the target keeps its bytes, and nothing was created
  // where the dangling link points.
  EXPECT_EQ(ReadFileBytes(elsewhere.file("target")), (Bytes{4, 5, 6}));
  EXPECT_FALSE(fs::exists(elsewhere.file("gone")));
  EXPECT_EQ(ReadFileBytes(TablePath()), FourRecordTable());
}

// Killed in the middle of copying a damaged table: the next start removes the piece it left.
TEST_F(OutsideChanges, TheNextStartRemovesWhatACrashedCopyLeft) {
  Bytes damaged = FourRecordTable();
  // Byte 20 is byte 3 of record 1, as 20 = 17 + 3. Its checksum no longer matches, so the next
  // start has something to copy aside.
  damaged[20] ^= 2;
  WriteFileBytes(TablePath(), damaged);
  const int status = test::StatusOfChild([&] {
    table.io = &test::FaultyIo();
    // With at most 30 bytes a write, the 68-byte copy needs three: 30, 30 and 8. A crash at the
    // second therefore leaves the copy unfinished.
    test::Faults().writeChunk = 30;
    test::Faults().crashAtWrite = 2;  // inside the copy
    return static_cast<int>(Open().outcome);
  });
  ASSERT_TRUE(WIFEXITED(status));
  // Tells the planned crash from a normal return of Open(), whose outcome would otherwise be the
  // exit status.
  ASSERT_EQ(WEXITSTATUS(status), test::kCrashStatus);
  std::size_t partials = 0;
  for (const std::string& name : NamesIn(dir.path())) {
    partials += IsLeftoverName(name, PlayerTableFileName) ? 1 : 0;
  }
  // Confirms that a piece really was left behind; without it the final count of two files would
  // prove nothing about its removal.
  ASSERT_EQ(partials, 1u);

  const TableOpenResult result = Open();
  ASSERT_EQ(result.outcome, TableOpenOutcome::Rebuilt);
  // The kept copy must hold the damaged bytes in full, so it was made afresh from the table and
  // not from the unfinished piece.
  EXPECT_EQ(ReadFileBytes(result.damagedCopy), damaged);
  EXPECT_EQ(NamesIn(dir.path()).size(), 2u);  // the table and its kept copy
}

}  // namespace
}  // namespace vistra
