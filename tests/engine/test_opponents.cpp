/*
 * Runs CollectOpponents over triples of box entries and checks how it packs them into a
 * PlayerChoice. Valid choices move down in box order from seat 2, a repeated one is kept once, and
 * the player count is one more than the number kept. The human's record in seat 1 has to survive
 * all this.
 */
#include <array>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/rules/opponents.h"

namespace vistra {
namespace {

constexpr int E = kOpponentEgor;
constexpr int V = kOpponentVadim;
constexpr int N = kOpponentNina;
constexpr int X = kOpponentEmpty;

struct OpponentsCase {
  std::array<int, 3> boxes;
  int playerCount;
  // SeatRecord[2..4], which are also what the boxes show afterwards.
  std::array<int, 3> seats;
};

void PrintTo(const OpponentsCase& c, std::ostream* os) {
  *os << "boxes " << c.boxes[0] << ", " << c.boxes[1] << ", " << c.boxes[2];
}

class CollectOpponentsTest : public testing::TestWithParam<OpponentsCase> {};

TEST_P(CollectOpponentsTest, PacksTheChoiceIntoSeats) {
  const OpponentsCase& c = GetParam();
  PlayerChoice g;
  // Left over from an earlier game: everything from seat 2 on must be rewritten.
  g.PlayerCount = 4;
  g.SeatRecord = {0, 7, 2, 1, 0};
  std::array<int, 3> boxes = c.boxes;

  CollectOpponents(boxes, g);

  EXPECT_EQ(g.PlayerCount, c.playerCount);
  EXPECT_EQ(g.SeatRecord[2], c.seats[0]);
  EXPECT_EQ(g.SeatRecord[3], c.seats[1]);
  EXPECT_EQ(g.SeatRecord[4], c.seats[2]);
  EXPECT_EQ(boxes, c.seats);
  EXPECT_EQ(g.SeatRecord[1], 7) << "the human's record is not the opponents' business";
}

// {X, V, E} shows a gap being closed: V moves to seat 2, E to seat 3, and the count is 1 + 2 = 3.
// When no valid choice is left the result is V alone with a count of 2, so there is still one
// opponent.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CollectOpponentsTest,
    testing::Values(OpponentsCase{{E, V, N}, 4, {E, V, N}}, OpponentsCase{{E, E, V}, 3, {E, V, X}},
                    OpponentsCase{{X, X, N}, 2, {N, X, X}}, OpponentsCase{{N, N, N}, 2, {N, X, X}},
                    OpponentsCase{{X, X, X}, 2, {V, X, X}}, OpponentsCase{{V, X, E}, 3, {V, E, X}},
                    OpponentsCase{{N, X, N}, 2, {N, X, X}}, OpponentsCase{{N, E, V}, 4, {N, E, V}},
                    OpponentsCase{{X, V, E}, 3, {V, E, X}},
                    // Entries a box cannot hold count as "Empty".
                    OpponentsCase{{-1, 4, 99}, 2, {V, X, X}},
                    OpponentsCase{{7, E, -3}, 2, {E, X, X}}));

}  // namespace
}  // namespace vistra
