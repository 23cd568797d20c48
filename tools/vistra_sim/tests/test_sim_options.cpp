/*
 * Feeds word lists to ParseOptions and checks either the SimOptions it fills or its refusal. The
 * tests go through Parse, which builds the count and the pointer array a main function would hand
 * on. Accepted lines are compared field by field, mostly with values that differ from the
 * defaults, so that an option read but not stored shows up. Refused lines run as a parameterised
 * suite, one test to a line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/vistra_sim/sim_options.h"

namespace vistra::sim {
namespace {

// args is taken by value, so putting the program name at index 0 leaves the caller's list alone:
// {"--help"} arrives as a count of 2. Unlike main's argv, the array has no null pointer after its
// last word, so the parser has to go by the count.
bool Parse(std::vector<const char*> args, SimOptions& options, std::string& error) {
  args.insert(args.begin(), "vistra-sim");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(SimOptions, ReadsEveryOption) {
  SimOptions o;
  std::string error;
  // The human, pacing, transcript, check and max-inputs values differ from the defaults tested
  // below (500 against 20000, for instance), so a field left untouched fails here.
  ASSERT_TRUE(
      Parse({"--check", "--games", "2000", "--players", "3", "--seed", "99", "--human", "random",
             "--pacing", "both", "--transcript", "t.jsonl", "--max-inputs", "500"},
            o, error))
      << error;
  EXPECT_TRUE(o.check);
  EXPECT_EQ(o.games, 2000);
  EXPECT_EQ(o.players, PlayersMode::Three);
  EXPECT_EQ(o.seed, 99);
  EXPECT_EQ(o.human, HumanMode::Random);
  EXPECT_EQ(o.pacing, PacingMode::Both);
  EXPECT_EQ(o.transcript, "t.jsonl");
  EXPECT_EQ(o.maxInputs, 500);
}

TEST(SimOptions, ReadsTheKeyboardSeatsAndPacingChanges) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--human", "keys", "--seats", "random", "--pacing-changes", "7"}, o, error))
      << error;
  EXPECT_EQ(o.human, HumanMode::Keys);
  EXPECT_EQ(o.seats, SeatsMode::Random);
  EXPECT_EQ(o.pacingChanges, 7);
  // An ordinary line must leave help unset, or a caller could not tell it from a request for the
  // help text.
  EXPECT_FALSE(o.help);
}

// --help wins over whatever follows it, a bad option included; one before it is still refused.
TEST(SimOptions, HelpStopsTheReading) {
  // The third list is the telling one: "--verbose" is refused on its own, so the parse succeeds
  // only if reading ends at "--help".
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--help"}, {"-h"}, {"--games", "3", "--help", "--verbose"}}) {
    SimOptions o;
    std::string error;
    EXPECT_TRUE(Parse(args, o, error)) << error;
    EXPECT_TRUE(o.help);
  }
  SimOptions o;
  std::string error;
  // Here the unknown word comes first and is refused before "--help" is reached.
  EXPECT_FALSE(Parse({"--verbose", "--help"}, o, error));
}

TEST(SimOptions, DefaultsToTheGamesOwnPacingAndNoTranscript) {
  SimOptions o;
  std::string error;
  // With no words given, only the program name is passed, a count of 1.
  ASSERT_TRUE(Parse({}, o, error));
  EXPECT_EQ(o.pacing, PacingMode::Click);
  EXPECT_EQ(o.human, HumanMode::Bot);
  EXPECT_TRUE(o.transcript.empty());
  EXPECT_FALSE(o.check);
  EXPECT_EQ(o.maxInputs, 20000);
  EXPECT_EQ(o.seats, SeatsMode::First);
  EXPECT_EQ(o.pacingChanges, 0);
}

// --opponents takes one way for every computer seat, or one each for seats 2, 3 and 4.
TEST(SimOptions, ReadsTheOpponentsWaySeatBySeat) {
  using W = ComputerWay;
  // ways is indexed by seat number, hence kMaxSeats + 1 entries. Entries 0 and 1 stay Standard in
  // the cases below, as the option speaks of seats 2 to 4.
  struct Case {
    const char* value;
    std::array<W, kMaxSeats + 1> ways;
  };
  // "strong" alone fills seats 2, 3 and 4. "strong,standard" names two seats and expects Standard
  // at seat 4, which fits both a repeated last way and an untouched default, so this case does not
  // tell the two apart.
  const Case cases[] = {
      {"strong", {W::Standard, W::Standard, W::Strong, W::Strong, W::Strong}},
      {"standard", {W::Standard, W::Standard, W::Standard, W::Standard, W::Standard}},
      {"strong,standard", {W::Standard, W::Standard, W::Strong, W::Standard, W::Standard}},
      {"standard,standard,strong", {W::Standard, W::Standard, W::Standard, W::Standard, W::Strong}},
  };
  for (const Case& c : cases) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--opponents", c.value}, o, error)) << c.value << ": " << error;
    EXPECT_EQ(o.opponents, c.ways) << c.value;
  }
  SimOptions o;
  std::string error;
  // The braces give every entry the enumerator whose value is zero, so this also ties the default
  // way to that value.
  EXPECT_EQ(o.opponents, (std::array<W, kMaxSeats + 1>{})) << "the Parts' way by default";
  // Duplicate mode is accepted here with a human who follows a way; the refused lines below hold
  // the same mode with the bot as human.
  ASSERT_TRUE(Parse({"--duplicate", "--players", "4", "--human", "hint"}, o, error)) << error;
  EXPECT_TRUE(o.duplicate);
  EXPECT_EQ(o.human, HumanMode::Hint);
  ASSERT_TRUE(Parse({"--human", "standard"}, o, error)) << error;
  EXPECT_EQ(o.human, HumanMode::Standard);
}

class BadArguments : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadArguments, AreRefusedWithAReason) {
  SimOptions o;
  std::string error;
  EXPECT_FALSE(Parse(GetParam(), o, error));
  // error starts out empty, so any text in it was put there by the refused parse.
  EXPECT_FALSE(error.empty());
}

// Several cases sit at an edge: "--games" ends the line without its value, "10x" begins with a
// good number, "strong," leaves an empty second way, and four ways are one more than the computer
// seats. A bare "--duplicate" fails on defaults alone, since the human is then the bot.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(
        std::vector<const char*>{"--games"}, std::vector<const char*>{"--games", "0"},
        std::vector<const char*>{"--games", "10x"}, std::vector<const char*>{"--games", "-3"},
        std::vector<const char*>{"--players", "5"}, std::vector<const char*>{"--human", "smart"},
        std::vector<const char*>{"--pacing", "fast"}, std::vector<const char*>{"--seed", "-1"},
        std::vector<const char*>{"--max-inputs", "0"}, std::vector<const char*>{"--transcript", ""},
        std::vector<const char*>{"--seats", "last"},
        std::vector<const char*>{"--pacing-changes", "0"},
        std::vector<const char*>{"--human", "mouse"}, std::vector<const char*>{"--verbose"},
        std::vector<const char*>{"--opponents", "weak"},
        std::vector<const char*>{"--opponents", "strong,"},
        std::vector<const char*>{"--opponents", ""},
        std::vector<const char*>{"--opponents", "strong,strong,strong,strong"},
        // Duplicate mode turns every seat, the human's too.
        std::vector<const char*>{"--duplicate"},
        std::vector<const char*>{"--duplicate", "--players", "2", "--human", "bot"}));

}  // namespace
}  // namespace vistra::sim
