#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/vistra_sim/self_play.h"
#include "tools/vistra_sim/tests/sim_fixture.h"

namespace vistra::sim {
namespace {

using testing::SetUpEndlessCorner;
using testing::TempDir;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A game that has run into the rules' endless corner is ended by the engine itself: counted as
// endless, not as a stall, and the next game is started from the "Game" command as usual.
TEST(SelfPlay, ReportsTheGameTheEngineEndsAsEndlessAndPlaysOn) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  TableFile file;
  ASSERT_TRUE(OpenPlayerTable(file, dir.file(PlayerTableFileName)).usable());
  ASSERT_TRUE(AppendPlayerRecord(file, "Bot", PasswordBytes{0, 0, 0, 0}).ok);
  Transcript transcript;
  std::string why;
  ASSERT_TRUE(transcript.Open(dir.file("t.jsonl"), why)) << why;

  SimOptions options;
  options.games = 2;
  options.check = true;
  options.pacing = PacingMode::Click;
  SelfPlay play(options, file, kComputerPlayerCount, transcript);
  GameState corner;
  SetUpEndlessCorner(corner, kComputerPlayerCount);
  ScoreSheet sheet;
  sheet.Names = {"Bot", "Vadim"};
  sheet.Totals = {{0, 0}};
  sheet.Visible = true;
  play.Resume(corner, sheet);
  const SimReport report = play.Run();
  ASSERT_TRUE(transcript.Close());

  EXPECT_TRUE(report.ok()) << report.failure;
  ASSERT_EQ(report.endless.size(), 1u);
  EXPECT_EQ(report.endless[0].game, 1);
  EXPECT_EQ(report.endless[0].input, 5) << "the fifth computer step repeats the first";
  EXPECT_EQ(report.stalls, 0);
  EXPECT_EQ(report.gamesStarted, 2);
  EXPECT_EQ(report.gamesSettled, 1);

  const std::string lines = ReadAll(dir.file("t.jsonl"));
  const std::size_t endless = lines.find("{\"ev\":\"endless\"}\n");
  ASSERT_NE(endless, std::string::npos);
  // The engine enabled "Game" before telling; the next game comes from the command.
  const std::size_t enabled = lines.rfind("\"what\":\"Game1\",\"enabled\":true", endless);
  const std::size_t newGame = lines.find("\"kind\":\"newgame\"", endless);
  EXPECT_NE(enabled, std::string::npos);
  EXPECT_NE(newGame, std::string::npos);
  EXPECT_EQ(lines.find("\"kind\":\"newgame\""), newGame) << "no game was started before it";
  ClosePlayerTable(file);
}

// Another program cuts the table short under the run, the human's record with it: the tool
// says so and stops instead of choosing a row that is gone.
TEST(SelfPlay, StopsWithAMessageWhenTheTableIsCutUnderIt) {
  TempDir dir;
  TableFile file;
  ASSERT_TRUE(OpenPlayerTable(file, dir.file(PlayerTableFileName)).usable());
  ASSERT_TRUE(AppendPlayerRecord(file, "Bot", PasswordBytes{0, 0, 0, 0}).ok);
  ASSERT_EQ(::truncate(dir.file(PlayerTableFileName).c_str(), kMinTableSize), 0);
  Transcript transcript;
  SimOptions options;
  options.games = 3;
  SelfPlay play(options, file, kComputerPlayerCount, transcript);
  const SimReport report = play.Run();
  EXPECT_FALSE(report.ok());
  EXPECT_NE(report.failure.find("cut short"), std::string::npos) << report.failure;
  EXPECT_NE(report.failure.find("record 3"), std::string::npos) << report.failure;
  EXPECT_EQ(report.gamesStarted, 0);
  EXPECT_EQ(report.inputs, 0);
  ClosePlayerTable(file);
}

}  // namespace
}  // namespace vistra::sim
