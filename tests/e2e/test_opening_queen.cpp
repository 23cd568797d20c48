// Telling the human's own opening queen from a computer's queen laid right after the deal.
#include <gtest/gtest.h>

#include <array>

#include "tests/e2e/rules_oracle.h"

namespace vistra::e2e {
namespace {

constexpr int kQueenOfSpades = 7;
constexpr int kQueenOfDiamonds = 25;
// Code 29 gives (29 - 1) % 9 = 1, not the 6 of a queen, so its case fails on the top card alone.
constexpr int kSevenOfHearts = 29;

struct Opening {
  const char* what;
  int top;
  // Indexed by seat with slot 0 unused; seats beyond the number playing hold 0 and must not be
  // compared with 4.
  std::array<int, 5> counts;
  int seats;
  bool own;
};

// In the case with counts 3, 4, 3, the human's hand fits, but seat 3 is one short of its four, so
// the queen came from there.
TEST(OwnQueenOpened, OnlyWhenNoOpponentHasMovedYet) {
  const Opening cases[] = {
      {"the human led a queen, three seats", kQueenOfSpades, {0, 3, 4, 4, 0}, 3, true},
      {"the human led a queen, two seats", kQueenOfDiamonds, {0, 3, 4, 0, 0}, 2, true},
      {"the human led a queen, four seats", kQueenOfDiamonds, {0, 3, 4, 4, 4}, 4, true},
      {"the human's ace, then seat 3's queen", kQueenOfDiamonds, {0, 3, 4, 3, 0}, 3, false},
      {"the human's seven, then seat 3's queen", kQueenOfDiamonds, {0, 3, 6, 3, 0}, 3, false},
      {"the human's ace, then seat 4's queen", kQueenOfSpades, {0, 3, 4, 4, 3}, 4, false},
      {"a computer's queen led, the human to move", kQueenOfSpades, {0, 4, 3, 4, 0}, 3, false},
      {"the human led something else", kSevenOfHearts, {0, 3, 4, 4, 0}, 3, false},
      {"the human has drawn since", kQueenOfSpades, {0, 4, 4, 4, 0}, 3, false},
  };
  for (const Opening& c : cases) {
    EXPECT_EQ(OwnQueenOpened(c.top, c.counts, c.seats), c.own) << c.what;
  }
}

}  // namespace
}  // namespace vistra::e2e
