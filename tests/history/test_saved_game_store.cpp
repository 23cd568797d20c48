// The unfinished game in the history's file: one row saved, replaced, removed or kept aside with
// its reason; the history's own store and the saved game's open the same file in either order;
// another program's file and a later version's are left as they are.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <fstream>
#include <iterator>
#include <string>

#include "history/core/history_file.h"
#include "history/history_reader.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/saved_game_store.h"
#include "history/sql_connection.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/temp_dir.h"

namespace vistra {
namespace {

using testing::TempDir;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A row count of a table of the file, read as another program would.
int Rows(const std::string& path, const char* table) {
  SqlConnection c(path, {});
  EXPECT_TRUE(c.Open());
  return c.Value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

TEST(SavedGameStore, KeepsOneGameReplacedWholeAndGoneOrKeptAsideWithItsReason) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  SavedGameSqlStore store(path);
  ASSERT_TRUE(store.Open());
  EXPECT_FALSE(store.Waiting().has_value());
  const std::string first("\x00\x01 first", 8);
  ASSERT_TRUE(store.Save(first, false));
  EXPECT_EQ(store.Waiting(), first) << "bytes kept exactly, zeros included";
  ASSERT_TRUE(store.Save("second", true));
  EXPECT_EQ(store.Waiting(), "second");
  EXPECT_EQ(Rows(path, "saved_game"), 1);
  ASSERT_TRUE(store.KeepAside("a reason"));
  EXPECT_FALSE(store.Waiting().has_value());
  {
    SqlConnection c(path, {});
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.Value("SELECT reason FROM saved_games_aside").toString(), "a reason");
    EXPECT_EQ(c.Value("SELECT state FROM saved_games_aside").toByteArray(), "second");
  }
  ASSERT_TRUE(store.Save("third", false));
  ASSERT_TRUE(store.Remove());
  EXPECT_FALSE(store.Waiting().has_value());
  EXPECT_EQ(Rows(path, "saved_games_aside"), 1);
}

// Whoever opens the file first makes it; the other finds it its own, and the history's games
// and the saved game live side by side.
TEST(SavedGameStore, SharesTheFileWithTheHistoryWhicheverOpensItFirst) {
  for (const bool savedGameFirst : {true, false}) {
    TempDir dir;
    const std::string path = dir.file(HistoryFileName);
    SavedGameSqlStore saved(path);
    HistoryStore history(path);
    if (savedGameFirst) {
      ASSERT_TRUE(saved.Open());
      ASSERT_TRUE(saved.Save("game", false));
    }
    ASSERT_TRUE(history.Open());
    EXPECT_FALSE(history.TakeNotice()) << "the history put the file aside";
    testing::PlayGame(history, 100, {{3, "Ann"}, {0, "Egor"}}, {0, 0}, {{5, 0}}, false);
    if (!savedGameFirst) {
      ASSERT_TRUE(saved.Open());
      ASSERT_TRUE(saved.Save("game", false));
    }
    EXPECT_EQ(saved.Waiting(), "game");
    HistoryReader reader(path);
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.Games().size(), 1u);
  }
}

TEST(SavedGameStore, LeavesAnotherProgramsFileAndALaterVersionsAsTheyAre) {
  TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  {
    SqlConnection other(path, {});
    ASSERT_TRUE(other.Open());
    ASSERT_TRUE(other.Exec("CREATE TABLE notes (text TEXT)"));
  }
  const std::string foreign = Bytes(path);
  EXPECT_FALSE(SavedGameSqlStore(path).Open());
  EXPECT_EQ(Bytes(path), foreign);

  TempDir later;
  const std::string newer = later.file(HistoryFileName);
  {
    SavedGameSqlStore store(newer);
    ASSERT_TRUE(store.Open());
    ASSERT_TRUE(store.Save("game", false));
  }
  {
    SqlConnection c(newer, {});
    ASSERT_TRUE(c.Open());
    ASSERT_TRUE(c.Exec(QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion() + 1)));
  }
  SavedGameSqlStore store(newer);
  EXPECT_FALSE(store.Open());
  EXPECT_FALSE(store.Save("mine", false));
  EXPECT_FALSE(store.Waiting().has_value());
}

}  // namespace
}  // namespace vistra
