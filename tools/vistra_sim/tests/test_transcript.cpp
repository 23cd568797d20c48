/*
 * Checks the transcript's JSON text by exact comparison, so a change in field order, spacing or
 * escaping fails a test. The cases go from single string literals to the object builder, then to
 * the state, sheet and table lines made from both. Each expected line ends in its own newline,
 * because the line functions add it and the writer does not.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/table_setup.h"
#include "tools/vistra_sim/transcript.h"

namespace vistra::sim {
namespace {

struct Escape {
  std::string text;
  std::string json;
};

class JsonStringCase : public ::testing::TestWithParam<Escape> {};

TEST_P(JsonStringCase, EscapesWhatJsonRequires) {
  EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

// A literal with a zero byte inside needs its length given: "a\0b" without the 3 would end after
// the a. Byte 0x7f is not below 0x20, so it passes unescaped, as the UTF-8 bytes of the Cyrillic
// name do.
INSTANTIATE_TEST_SUITE_P(Cases, JsonStringCase,
                         ::testing::Values(Escape{"Egor", "\"Egor\""}, Escape{"a\"b", "\"a\\\"b\""},
                                           Escape{"a\\b", "\"a\\\\b\""},
                                           Escape{"1\n2\t3\r", "\"1\\n2\\t3\\r\""},
                                           Escape{std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
                                           Escape{std::string("a\0b", 3), "\"a\\u0000b\""},
                                           Escape{"Ходит Нина", "\"Ходит Нина\""},
                                           Escape{"\x7f", "\"\x7f\""}));

TEST(JsonObject, WritesFieldsInOrderOnOneLine) {
  EXPECT_EQ(JsonObject()
                .Str("ev", "seed")
                .Int("value", -5)
                .Bool("on", true)
                .Raw("a", JsonIntArray({1, 2}))
                .Line(),
            "{\"ev\":\"seed\",\"value\":-5,\"on\":true,\"a\":[1,2]}\n");
  // With no field added the opening brace has not been written yet, so Line() has to supply it.
  EXPECT_EQ(JsonObject().Line(), "{}\n");
  EXPECT_EQ(JsonIntArray({}), "[]");
}

TEST(StateLine, ShowsTheUsedPositionsOfEveryArrayAndAllFlags) {
  using namespace vistra::testing;
  GameState g;
  g.PlayerCount = 2;
  // In the expected line the cards appear as codes: S(Six) is 1, C(Queen) 16, D(Ten) 23 and H(Ace)
  // 36.
  SetHand(g, 1, {S(Six), H(Ace)});
  SetHand(g, 2, {C(Queen)});
  g.Hands[3][1] = 9;  // beyond the count: not shown
  SetCards(g.Deck, g.DeckCount, {D(Ten)});
  SetCards(g.Discard, g.DiscardCount, {S(Seven), S(Eight)});
  g.OrderedSuit = 3;
  g.TurnMarker[2] = 1;
  g.HasDrawn[2] = 1;
  g.HasPlayed[1] = 1;
  g.RoundActive = 1;
  // Element 0 belongs to no seat and is not shown: the line has [3,2,3,3].
  g.SeatRecord = {0, 3, 2, 3, 3};
  g.SelectedRow = 4;
  g.DrewNothing[4] = 1;
  EXPECT_EQ(
      StateLine(g),
      "{\"ev\":\"state\",\"PlayerCount\":2,\"Hands\":[[1,36],[16],[],[]],\"Deck\":[23],\"Discard\":"
      "[2,3],"
      "\"OrderedSuit\":3,\"TurnMarker\":[0,1,0,0],\"HasDrawn\":[0,1,0,0],\"HasPlayed\":[1,0,0,0],"
      "\"RoundActive\":1,\"GameOver\":0,\"SeatRecord\":[3,2,3,3],\"SelectedRow\":4,"
      "\"DrewNothing\":[0,0,0,1]}\n");
}

TEST(SheetLine, PutsTheNamesRowFirst) {
  ScoreSheet sheet;
  sheet.Names = {"Bot", "Нина"};
  sheet.Totals = {{0, 0}, {12, -20}};
  EXPECT_EQ(SheetLine(sheet), "{\"ev\":\"sheet\",\"rows\":[[\"Bot\",\"Нина\"],[0,0],[12,-20]]}\n");
}

TEST(TableLine, DecodesNamesFromWindows1251) {
  // "Иван" in Windows-1251, a name as the new player dialog stores it.
  const std::vector<PlayerListing> records = {{"Egor", 0}, {"\xC8\xE2\xE0\xED", -17}};
  EXPECT_EQ(TableLine(records), "{\"ev\":\"table\",\"records\":[[\"Egor\",0],[\"Иван\",-17]]}\n");
}

}  // namespace
}  // namespace vistra::sim
