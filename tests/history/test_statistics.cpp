// The statistics' figures for small known histories.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "history/core/statistics.h"

namespace vistra {
namespace {

// A game of Ann (record 3) and others with these final totals and round counts; Ann sits first.
GameSummary Game(std::vector<int> totals, int rounds = 2,
                 GameStanding standing = GameStanding::Finished, bool endless = false) {
  GameSummary g;
  static std::int64_t id = 0;
  g.id = ++id;
  g.standing = standing;
  g.endless = endless;
  const char* names[] = {"Ann", "Egor", "Vadim", "Nina"};
  const int records[] = {3, 0, 1, 2};
  for (std::size_t i = 0; i < totals.size(); ++i) {
    SeatSummary s;
    s.seat = static_cast<int>(i) + 1;
    s.record = records[i];
    s.name = names[i];
    s.total = totals[i];
    s.roundPoints = totals[i];  // no total landed on exactly 100
    s.rounds = rounds;
    s.ratingAfter = 1000 - totals[i];
    g.seats.push_back(s);
  }
  return g;
}

struct FiguresCase {
  const char* name;
  std::vector<GameSummary> games;
  PlayerFigures ann;
};

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, OfAnnAreAsCounted) {
  EXPECT_EQ(FiguresOf(PlayerKey{3, "Ann"}, GetParam().games), GetParam().ann);
}

INSTANTIATE_TEST_SUITE_P(
    SmallHistories, Figures,
    ::testing::Values(
        FiguresCase{"NoGame", {}, PlayerFigures{}},
        FiguresCase{"OneWin", {Game({20, 104})}, PlayerFigures{1, 1, 1.0, 1.0, 10.0, 20, 20, 1}},
        // A tie for the lowest total is a win for each tied seat; they share the better place.
        FiguresCase{"TieIsAWinForEach",
                    {Game({50, 50, 120})},
                    PlayerFigures{1, 1, 1.0, 1.0, 25.0, 50, 50, 1}},
        FiguresCase{
            "TiedForSecond", {Game({60, 10, 60})}, PlayerFigures{1, 0, 0.0, 2.0, 30.0, 60, 60, 0}},
        // Places 1, 3, 1, 1, 2: three wins, the longest run of them two.
        FiguresCase{"RunsAndPlaces",
                    {Game({10, 50, 104}, 3), Game({105, 50, 60}, 3), Game({0, 50, 110}, 3),
                     Game({-20, 50, 102}, 3), Game({70, 50, 101}, 3)},
                    PlayerFigures{5, 3, 0.6, 1.6, 165.0 / 15.0, -20, 105, 2}},
        // Unfinished, abandoned and endless games change ratings but are not counted.
        FiguresCase{"OnlyFinishedGamesCount",
                    {Game({10, 104}), Game({80, 3}, 1, GameStanding::Unfinished),
                     Game({80, 3}, 1, GameStanding::Abandoned),
                     Game({80, 3}, 4, GameStanding::Finished, true), Game({7, 101})},
                    PlayerFigures{2, 2, 1.0, 1.0, 17.0 / 4.0, 7, 10, 2}}),
    [](const ::testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

TEST(Figures, GoToTheRecordUnderItsNameOnly) {
  // Record 3 named otherwise: a player of a table since rebuilt.
  GameSummary other = Game({5, 104});
  other.seats[0].name = "Boris";
  const std::vector<GameSummary> games = {other, Game({104, 5})};
  EXPECT_EQ(FiguresOf(PlayerKey{3, "Ann"}, games).played, 1);
  EXPECT_EQ(FiguresOf(PlayerKey{3, "Ann"}, games).won, 0);
  EXPECT_EQ(FiguresOf(PlayerKey{3, "Boris"}, games).won, 1);
}

TEST(Figures, RatingOverGamesTakesEveryGameWithARatingAfterInOrder) {
  std::vector<GameSummary> games = {Game({10, 104}), Game({80, 3}, 1, GameStanding::Abandoned),
                                    Game({30, 102})};
  games[1].seats[0].ratingAfter.reset();
  const std::vector<RatingPoint> points = RatingOverGames(PlayerKey{3, "Ann"}, games);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].game, 0u);
  EXPECT_EQ(points[0].rating, 990);
  EXPECT_EQ(points[1].game, 2u);
  EXPECT_EQ(points[1].rating, 970);
  EXPECT_TRUE(RatingOverGames(PlayerKey{9, "Zoe"}, games).empty());
}

TEST(Figures, PlaceAndWinOfEachSeat) {
  const GameSummary g = Game({40, 104, 40, 75});
  const int places[] = {1, 4, 1, 3};
  for (std::size_t i = 0; i < g.seats.size(); ++i) {
    EXPECT_EQ(PlaceOf(g, g.seats[i]), places[i]) << "seat " << i + 1;
    EXPECT_EQ(IsWin(g, g.seats[i]), places[i] == 1) << "seat " << i + 1;
  }
}

}  // namespace
}  // namespace vistra
