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

// A game that has run into the rules' endless corner is broken off as a player would, by starting
// the program again: counted as a cycle, not a stall, and the next game is played as usual.
TEST(SelfPlay, BreaksOffAnEndlessCornerAndPlaysOn) {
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
  ASSERT_EQ(report.cycles.size(), 1u);
  EXPECT_EQ(report.cycles[0].game, 1);
  EXPECT_LE(report.cycles[0].input, 9);
  EXPECT_EQ(report.stalls, 0);
  EXPECT_EQ(report.gamesRestarted, 1);
  EXPECT_EQ(report.gamesStarted, 2);
  EXPECT_EQ(report.gamesSettled, 1);
  // The table was held again after the restart, and is still the one in the test's directory.
  EXPECT_GE(file.fd, 0);
  EXPECT_EQ(file.path, dir.file(PlayerTableFileName));

  const std::string lines = ReadAll(dir.file("t.jsonl"));
  const std::size_t restart = lines.find("{\"ev\":\"restart\"}\n");
  ASSERT_NE(restart, std::string::npos);
  // Started again from nothing: the pacing set anew, then a new game from the "Game" command.
  const std::size_t pacing = lines.find("{\"ev\":\"pacing\"", restart);
  const std::size_t newGame = lines.find("\"kind\":\"newgame\"", restart);
  EXPECT_NE(pacing, std::string::npos);
  EXPECT_NE(newGame, std::string::npos);
  EXPECT_LT(pacing, newGame);
  ClosePlayerTable(file);
}

}  // namespace
}  // namespace vistra::sim
