// Who plays each seat, and duplicate mode: the ways turn one seat on from game to game of a
// deal, and every game of a deal is dealt alike.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/vistra_sim/seatings.h"
#include "tools/vistra_sim/self_play.h"
#include "tools/vistra_sim/tests/sim_fixture.h"

namespace vistra::sim {
namespace {

using testing::TempDir;
using W = ComputerWay;

// Four seats, the strong way at seat 2 as given: over the four games of a deal each seat holds it
// once, seat 1 as the human following the hint.
TEST(Seatings, TurnTheWaysOneSeatOnAtEveryGameOfADeal) {
  SimOptions options;
  options.players = PlayersMode::Four;
  options.duplicate = true;
  options.human = HumanMode::Standard;
  options.opponents = {W::Standard, W::Standard, W::Strong, W::Standard, W::Standard};
  Seatings seatings(options);
  struct Game {
    HumanMode human;
    std::array<W, kMaxSeats + 1> ways;
  };
  const Game games[] = {
      {HumanMode::Standard, {W::Standard, W::Standard, W::Strong, W::Standard, W::Standard}},
      {HumanMode::Hint, {W::Standard, W::Strong, W::Standard, W::Standard, W::Standard}},
      {HumanMode::Standard, {W::Standard, W::Standard, W::Standard, W::Standard, W::Strong}},
      {HumanMode::Standard, {W::Standard, W::Standard, W::Standard, W::Strong, W::Standard}},
  };
  for (long long game = 0; game < 8; ++game) {
    seatings.ForGame(game);
    const Game& want = games[game % 4];
    EXPECT_EQ(seatings.Human(), want.human) << game;
    for (int s = 2; s <= kMaxSeats; ++s) EXPECT_EQ(seatings.Ways()[s], want.ways[s]) << game;
    EXPECT_EQ(seatings.BeginsDeal(game), game % 4 == 0);
  }
  // Every game of a deal is dealt from the same second, round by round; other deals and other
  // rounds from others.
  EXPECT_EQ(seatings.DealClock(0, 0), seatings.DealClock(3, 0));
  EXPECT_EQ(seatings.DealClock(1, 2), seatings.DealClock(2, 2));
  EXPECT_NE(seatings.DealClock(0, 0), seatings.DealClock(4, 0));
  EXPECT_NE(seatings.DealClock(0, 0), seatings.DealClock(0, 1));
}

TEST(Seatings, OutsideDuplicateModeEveryGameIsSeatedAsGiven) {
  SimOptions options;
  options.opponents = {W::Standard, W::Standard, W::Standard, W::Strong, W::Standard};
  options.human = HumanMode::Hint;
  Seatings seatings(options);
  for (long long game = 0; game < 3; ++game) {
    seatings.ForGame(game);
    EXPECT_EQ(seatings.Ways(), options.opponents);
    EXPECT_EQ(seatings.Human(), HumanMode::Hint);
    EXPECT_TRUE(seatings.BeginsDeal(game));
  }
}

// The cards each game begins with, from the state after its "Game" command.
std::vector<std::string> FirstDeals(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> deals;
  bool newGame = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"kind\":\"newgame\"") != std::string::npos) newGame = true;
    if (newGame && line.find("\"ev\":\"state\"") != std::string::npos) {
      const std::size_t from = line.find("\"Hands\"");
      deals.push_back(line.substr(from, line.find("\"OrderedSuit\"") - from));
      newGame = false;
    }
  }
  return deals;
}

TEST(SelfPlay, DuplicateModeDealsEveryGameOfADealAlike) {
  TempDir dir;
  TableFile file;
  ASSERT_TRUE(OpenPlayerTable(file, dir.file(PlayerTableFileName)).usable());
  ASSERT_TRUE(AppendPlayerRecord(file, "Bot", PasswordBytes{0, 0, 0, 0}).ok);
  Transcript transcript;
  std::string why;
  ASSERT_TRUE(transcript.Open(dir.file("t.jsonl"), why)) << why;
  SimOptions options;
  options.games = 3;  // rounded up to whole deals: four games
  options.players = PlayersMode::Two;
  options.human = HumanMode::Standard;
  options.duplicate = true;
  options.check = true;
  options.opponents = {W::Standard, W::Standard, W::Strong, W::Strong, W::Strong};
  SelfPlay play(options, file, kComputerPlayerCount, transcript);
  const SimReport report = play.Run();
  ASSERT_TRUE(transcript.Close());
  ClosePlayerTable(file);
  EXPECT_TRUE(report.ok()) << report.failure;
  EXPECT_EQ(report.gamesStarted, 4);
  const std::vector<std::string> deals = FirstDeals(dir.file("t.jsonl"));
  ASSERT_EQ(deals.size(), 4u);
  EXPECT_EQ(deals[0], deals[1]);
  EXPECT_EQ(deals[2], deals[3]);
  EXPECT_NE(deals[0], deals[2]);
  // What each way made of its seats: one seat of each of the four games.
  ASSERT_EQ(report.ways.size(), 3u);
  EXPECT_EQ(report.ways[0], "duplicate: every deal played 2 times, the ways turned one seat on "
                            "each time");
  EXPECT_EQ(report.ways[1].rfind("way standard: won ", 0), 0u) << report.ways[1];
  EXPECT_NE(report.ways[1].find(" of 4 seat-games"), std::string::npos) << report.ways[1];
  EXPECT_EQ(report.ways[2].rfind("way strong: won ", 0), 0u) << report.ways[2];
}

}  // namespace
}  // namespace vistra::sim
