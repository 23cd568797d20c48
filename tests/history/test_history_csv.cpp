// The export: every game and round of a history as CSV, read back to the same rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/core/history_csv.h"
#include "history/core/history_file.h"
#include "history/history_reader.h"
#include "history/history_store.h"
#include "tests/history/history_fixtures.h"
#include "tests/support/temp_dir.h"

namespace vistra {
namespace {

using testing::PlayGame;

TEST(HistoryCsv, RoundTripsEveryGameAndRoundOfAHistoryToTheSameRows) {
  vistra::testing::TempDir dir;
  const std::string path = dir.file(HistoryFileName);
  {
    HistoryStore store(path);
    ASSERT_TRUE(store.Open());
    // Names that need quoting, and one in Cyrillic.
    PlayGame(store, 1767225600, {{3, "An,n"}, {0, "Egor"}, {2, "Ni\"na"}}, {10, 0, -5},
             {{12, 0, 30}, {95, 7, 0}});
    PlayGame(store, 1767229200, {{4, "Ан\nна"}, {1, "Vadim"}}, {0, 0}, {{0, 20}, {30, 0}, {90, 0}});
    // Begun and left: no round, no end.
    PlayGame(store, 1767232800, {{3, "An,n"}, {1, "Vadim"}, {0, "Egor"}, {2, "Ni\"na"}},
             {1, 2, 3, 4}, {}, false);
    ASSERT_TRUE(store.IsOpen());
  }
  HistoryReader reader(path);
  ASSERT_TRUE(reader.Open());
  const std::vector<GameSummary> games = reader.Games();
  const std::vector<std::vector<RoundRecord>> rounds = reader.RoundsOf(games);
  ASSERT_EQ(games.size(), 3u);
  ASSERT_EQ(rounds[1].size(), 3u);

  const std::string csv = HistoryCsv(games, rounds);
  std::vector<std::vector<std::string>> lines;
  ASSERT_TRUE(ParseCsv(csv, lines));
  // A header, one line per round, one for the game without a round.
  EXPECT_EQ(lines.size(), 1u + 2u + 3u + 1u);
  EXPECT_EQ(lines[0][0], "game");
  EXPECT_EQ(lines[1][1], "2026-01-01T00:00:00Z");

  std::vector<GameSummary> gamesBack;
  std::vector<std::vector<RoundRecord>> roundsBack;
  ASSERT_TRUE(ReadHistoryCsv(csv, gamesBack, roundsBack));
  EXPECT_EQ(gamesBack, games);
  EXPECT_EQ(roundsBack, rounds);
}

TEST(HistoryCsv, ParsesQuotedFieldsAndRefusesAnOpenQuoteOrAForeignHeader) {
  std::vector<std::vector<std::string>> lines;
  ASSERT_TRUE(ParseCsv("a,\"b,\"\"c\"\"\",\r\n\"x\ny\",z", lines));
  const std::vector<std::vector<std::string>> expected = {{"a", "b,\"c\"", ""}, {"x\ny", "z"}};
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(ParseCsv("a,\"b", lines));
  std::vector<GameSummary> games;
  std::vector<std::vector<RoundRecord>> rounds;
  EXPECT_FALSE(ReadHistoryCsv("name,minutes\r\nsoup,40\r\n", games, rounds));
}

}  // namespace
}  // namespace vistra
