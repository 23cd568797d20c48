// A game killed while it writes its table back under its name, and a second copy of the game
// started while the first one's table is gone: no rating is lost and no second copy gets in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "players/core/leftover_copies.h"
#include "players/core/player_table.h"
#include "players/core/table_messages.h"
#include "tests/players/table_test_support.h"

namespace vistra {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Faults;
using test::FourRecordTable;
using test::FreshTableBytes;
using test::NamesIn;
using test::ReadFileBytes;
using test::WriteFileBytes;

class InterruptedRun : public test::TableInFolder {
 protected:
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const std::string& name : NamesIn(dir.path())) {
      if (IsLeftoverName(name, PlayerTableFileName)) names.push_back(name);
    }
    return names;
  }
  // A leftover as a write-back names it: by the length it is meant to have.
  std::string LeftoverPath(std::size_t length, const char* letters) const {
    return TablePath() + ".partial-" + std::to_string(length) + "-" + letters;
  }
};

// ---- Killed while writing a deleted table back --------------------------------------------

struct WriteBackKill {
  const char* tag;
  int write;              // the pwrite the kill comes at, or 0
  int rename;             // the rename the kill comes at, or 0
  TableOpenOutcome next;  // what the next start finds
};

void PrintTo(const WriteBackKill& k, std::ostream* out) { *out << k.tag; }

const WriteBackKill kWriteBackKills[] = {
    // The copy holds every record and only its name is missing: it becomes the table.
    {"AtTheRename", 0, 1, TableOpenOutcome::Recovered},
    // The copy was cut short: it is not the table, which is made anew.
    {"InsideTheCopy", 2, 0, TableOpenOutcome::Created},
};

class KilledWriteBack : public InterruptedRun,
                        public ::testing::WithParamInterface<WriteBackKill> {};

TEST_P(KilledWriteBack, LeavesAWholeCopyThatTheNextStartMakesTheTable) {
  HoldFourRecords();
  ASSERT_TRUE(AdjustPlayerScore(table, 3, -9).ok);
  Bytes held = ReadFileBytes(TablePath());
  fs::remove(TablePath());
  const int status = test::StatusOfChild([&] {
    table.io = &test::FaultyIo();
    Faults().writeChunk = 17;
    Faults().crashAtWrite = GetParam().write;
    Faults().crashAtRename = GetParam().rename;
    return AdjustPlayerScore(table, 0, 5).ok ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), test::kCrashStatus);
  EXPECT_FALSE(fs::exists(TablePath()));
  ASSERT_EQ(Leftovers().size(), 1u);

  const TableOpenResult next = Open();
  EXPECT_EQ(next.outcome, GetParam().next);
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_TRUE(test::DamagedCopiesIn(dir.path()).empty());
  const TableOpenMessage told = TableOpenMessageOf(next);
  if (GetParam().next == TableOpenOutcome::Recovered) {
    EXPECT_EQ(ReadFileBytes(TablePath()), held);
    EXPECT_EQ(test::ModeOf(TablePath()), 0600u);
    EXPECT_EQ(told.kind, TableOpenMessage::Kind::Information);
    // From then on it is the table like any other, and it is held.
    ASSERT_TRUE(AdjustPlayerScore(table, 0, 5).ok);
    TableFile second;
    EXPECT_EQ(OpenPlayerTable(second, TablePath()).outcome, TableOpenOutcome::InUse);
  } else {
    EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
    EXPECT_EQ(told.kind, TableOpenMessage::Kind::None);
  }
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledWriteBack, ::testing::ValuesIn(kWriteBackKills),
                         [](const auto& info) { return std::string(info.param.tag); });

// Which leftovers may become the table when nothing has its name: only one whose length is the
// one its name gives and whose every record is sound; of several, the newest.
TEST_F(InterruptedRun, OnlyTheNewestWholeSoundLeftoverBecomesTheTable) {
  const Bytes four = FourRecordTable();
  Bytes five = four;
  const PlayerRecord ira = MakePlayerRecord("Ira", {0, 0, 0, 0});
  five.insert(five.end(), ira.begin(), ira.end());
  Bytes damaged = five;
  damaged[70] ^= 1;
  Bytes cutSound(five.begin(), five.begin() + 68);  // four whole records of a five-record copy
  // Oldest first; the sound ones of the right length are the older four and the newer five.
  WriteFileBytes(LeftoverPath(four.size(), "aaaaaa"), four);
  WriteFileBytes(LeftoverPath(five.size(), "bbbbbb"), five);
  WriteFileBytes(LeftoverPath(five.size(), "cccccc"), damaged);
  WriteFileBytes(LeftoverPath(five.size(), "dddddd"), cutSound);
  WriteFileBytes(TablePath() + ".partial-eeeeee", five);  // no length in its name
  const char* order[] = {"aaaaaa", "bbbbbb", "cccccc", "dddddd"};
  for (int i = 0; i < 4; ++i) {
    const std::size_t length = i == 0 ? four.size() : five.size();
    const timespec times[2] = {{1000 + i, 0}, {1000 + i, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, LeftoverPath(length, order[i]).c_str(), times, 0), 0);
  }

  const TableOpenResult result = Open();
  EXPECT_EQ(result.outcome, TableOpenOutcome::Recovered);
  EXPECT_EQ(result.recoveredFrom, "Table.Vistra.partial-85-bbbbbb");
  EXPECT_EQ(ReadFileBytes(TablePath()), five);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
}

// With a table under its name a leftover is never taken for it, whole or not.
TEST_F(InterruptedRun, ALeftoverBesideATableIsRemovedWholeOrNot) {
  WriteFileBytes(TablePath(), FreshTableBytes());
  WriteFileBytes(LeftoverPath(FourRecordTable().size(), "aaaaaa"), FourRecordTable());
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Accepted);
  EXPECT_EQ(ReadFileBytes(TablePath()), FreshTableBytes());
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
}

// ---- A second copy of the game in the same folder ------------------------------------------

struct TableFate {
  const char* tag;
  void (*act)(TableFile& first, const std::string& path, const test::TempDir& elsewhere);
};

void PrintTo(const TableFate& f, std::ostream* out) { *out << f.tag; }

const TableFate kTableFates[] = {
    {"Untouched", [](TableFile&, const std::string&, const test::TempDir&) {}},
    {"Deleted",
     [](TableFile&, const std::string& path, const test::TempDir&) { fs::remove(path); }},
    {"MovedAway", [](TableFile&, const std::string& path,
                     const test::TempDir& e) { fs::rename(path, e.file("moved")); }},
    {"ReplacedByAnotherTable",
     [](TableFile&, const std::string& path, const test::TempDir&) {
       fs::remove(path);
       WriteFileBytes(path, FreshTableBytes());
     }},
    {"DeletedAndWrittenBack",
     [](TableFile& first, const std::string& path, const test::TempDir&) {
       fs::remove(path);
       ASSERT_TRUE(AdjustPlayerScore(first, 1, 1).restored);
     }},
};

class SecondCopy : public InterruptedRun, public ::testing::WithParamInterface<TableFate> {};

TEST_P(SecondCopy, IsRefusedWhateverTheTableWentThrough) {
  HoldFourRecords();
  GetParam().act(table, TablePath(), elsewhere);
  const std::vector<std::string> names = NamesIn(dir.path());
  const Bytes before = fs::exists(TablePath()) ? ReadFileBytes(TablePath()) : Bytes{};

  // Another process, as a second copy of the game is.
  const int status = test::StatusOfChild([&] {
    TableFile second;
    const TableOpenResult result = OpenPlayerTable(second, TablePath());
    if (result.outcome != TableOpenOutcome::InUse || second.fd != -1) return 1;
    const TableOpenMessage told = TableOpenMessageOf(result);
    if (told.kind != TableOpenMessage::Kind::Fatal || told.exitStatus != 2) return 2;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(NamesIn(dir.path()), names);
  EXPECT_EQ(fs::exists(TablePath()) ? ReadFileBytes(TablePath()) : Bytes{}, before);
}

INSTANTIATE_TEST_SUITE_P(Fates, SecondCopy, ::testing::ValuesIn(kTableFates),
                         [](const auto& info) { return std::string(info.param.tag); });

// The lock is the folder's own: a killed copy leaves nothing in the folder, and the next start
// opens the table at once.
TEST_F(InterruptedRun, AKilledCopyLeavesNoLockBehind) {
  WriteFileBytes(TablePath(), FourRecordTable());
  const int status = test::StatusOfChild([&] {
    if (Open().outcome != TableOpenOutcome::Accepted) return 1;
    ::_exit(test::kCrashStatus);  // killed, the table still open
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), test::kCrashStatus);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{PlayerTableFileName});
  EXPECT_EQ(Open().outcome, TableOpenOutcome::Accepted);
}

}  // namespace
}  // namespace vistra
