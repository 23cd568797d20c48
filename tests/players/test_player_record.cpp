// The 17-byte record on its own: layout, password scrambling, score arithmetic, listing.
#include <gtest/gtest.h>

#include <climits>

#include "players/core/player_table.h"
#include "tests/players/table_test_support.h"

namespace vistra {
namespace {

using test::Bytes;

// Turns the fixed-size record into a Bytes vector, so it can be compared with a byte list of the
// same type.
Bytes BytesOf(const PlayerRecord& record) { return Bytes(record.begin(), record.end()); }

// The checksum is the XOR of the sixteen bytes before it: 61 ^ 62 ^ 63 = 60. Adding 5 puts 05 in
// byte 12 and gives 60 ^ 05 = 65.
TEST(PlayerRecord, WorkedExampleByteForByte) {
  const PlayerRecord abc = MakePlayerRecord("abc", {0, 0, 0, 0});
  EXPECT_EQ(BytesOf(abc), (Bytes{0x61, 0x62, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60}));

  const PlayerRecord plusFive = WithScoreAdded(abc, 5);
  EXPECT_EQ(BytesOf(plusFive),
            (Bytes{0x61, 0x62, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0, 0x65}));

  // 5 - 10 = -5 is stored as FB FF FF FF. Those four bytes XOR to 04, so the checksum becomes 60 ^
  // 04 = 64.
  const PlayerRecord minusFive = WithScoreAdded(plusFive, -10);
  EXPECT_EQ(BytesOf(minusFive),
            (Bytes{0x61, 0x62, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 0x64}));
  EXPECT_EQ(ListingOf(minusFive).name, "abc");
  EXPECT_EQ(ListingOf(minusFive).score, -5);
}

TEST(PlayerRecord, PasswordFieldIsScrambledPairwise) {
  // 'a' ^ 'b' = 03, 'b' - 03 = 5F; '1' ^ '2' = 03, '2' - 03 = 2F; checksum 'x' ^ 5F ^ 2F = 08.
  const PlayerRecord record = MakePlayerRecord("x", {'a', 'b', '1', '2'});
  EXPECT_EQ(record[8], 0x03);
  EXPECT_EQ(record[9], 0x5F);
  EXPECT_EQ(record[10], 0x03);
  EXPECT_EQ(record[11], 0x2F);
  EXPECT_EQ(record[16], 0x08);
}

// Recovery adds the two stored bytes to get the second character, then XORs it with the first
// stored byte. The sums wrap at 8 bits: FF, 00 is stored as FF, 01, and 01 + FF gives 00 again.
// Using {p, q, q, p} puts each pair through both halves in opposite order.
TEST(PlayerRecord, RecoverPasswordUndoesTheScrambleForEveryPair) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const auto p = static_cast<std::uint8_t>(first);
      const auto q = static_cast<std::uint8_t>(second);
      const PasswordBytes password{p, q, q, p};
      const PlayerRecord record = MakePlayerRecord("", password);
      // ASSERT stops at the first bad pair, where EXPECT could print up to 65536 failures.
      ASSERT_EQ(RecoverPassword(record[8], record[9], record[10], record[11]), password)
          << first << " " << second;
    }
  }
}

TEST(PlayerRecord, EmptyPasswordIsFourZeroBytes) {
  const PlayerRecord record = MakePlayerRecord("Ira", {0, 0, 0, 0});
  EXPECT_EQ(Bytes(record.begin() + 8, record.begin() + 12), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(RecoverPassword(0, 0, 0, 0), (PasswordBytes{0, 0, 0, 0}));
}

TEST(PlayerRecord, ComputerPasswordHoldsAByteThatCannotBeTyped) {
  bool control = false;
  // Codes below 32 are control characters; one such byte anywhere in the password is enough.
  for (std::uint8_t byte : ComputerPassword) control = control || byte < 32;
  EXPECT_TRUE(control);
}

struct NameCase {
  const char* name;
  Bytes field;
  const char* listed;
};

// The quotes keep the empty name visible in the test output.
void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class NameField : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameField, IsStoredFromOffsetZeroAndListedUpToTheFirstZero) {
  const NameCase& c = GetParam();
  // 'p' paired with 0 is stored as 'p' itself in byte 8, right after the name. A listing that ran
  // past an eight-character name would therefore show an extra "p".
  const PlayerRecord record = MakePlayerRecord(c.name, {'p', 0, 0, 0});
  EXPECT_EQ(Bytes(record.begin(), record.begin() + 8), c.field);
  EXPECT_EQ(ListingOf(record).name, c.listed);
  EXPECT_TRUE(RecordIsSound(record));
}

// Eight characters fill the field with no closing zero, and ten are cut to eight. The last name
// has bytes above 7F, which must be stored and listed unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, NameField,
    ::testing::Values(
        NameCase{"", {0, 0, 0, 0, 0, 0, 0, 0}, ""},
        NameCase{"Egor", {'E', 'g', 'o', 'r', 0, 0, 0, 0}, "Egor"},
        NameCase{"ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
        NameCase{"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
        NameCase{"\xC5\xE3\xEE\xF0", {0xC5, 0xE3, 0xEE, 0xF0, 0, 0, 0, 0}, "\xC5\xE3\xEE\xF0"}));

// 01 ^ 02 ^ 04 ^ 80 = 87, and 87 ^ FF = 78. A count of 0 reads nothing and gives 0.
TEST(PlayerRecord, ChecksumIsTheXorOfTheFirstCountBytes) {
  const std::uint8_t bytes[] = {0x01, 0x02, 0x04, 0x80, 0xFF};
  EXPECT_EQ(RecordChecksum(bytes, 0), 0x00);
  EXPECT_EQ(RecordChecksum(bytes, 1), 0x01);
  EXPECT_EQ(RecordChecksum(bytes, 4), 0x87);
  EXPECT_EQ(RecordChecksum(bytes, 5), 0x78);
}

// One changed byte always alters the XOR, or the stored checksum when it is byte 16. The promise
// covers a single byte: the same mask applied to two bytes would cancel out.
TEST(PlayerRecord, AnySingleChangedByteMakesTheRecordUnsound) {
  const PlayerRecord sound = WithScoreAdded(MakePlayerRecord("Lena", {'k', 'o', 't', 0}), 42);
  ASSERT_TRUE(RecordIsSound(sound));
  for (int position = 0; position < kPlayerRecordSize; ++position) {
    for (int mask : {0x01, 0x80, 0xFF}) {
      PlayerRecord damaged = sound;
      damaged[position] ^= static_cast<std::uint8_t>(mask);
      EXPECT_FALSE(RecordIsSound(damaged)) << "byte " << position << " mask " << mask;
    }
  }
}

struct ScoreCase {
  int start;
  int delta;
  int result;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
  *out << c.start << " + " << c.delta << " = " << c.result;
}

class ScoreArithmetic : public ::testing::TestWithParam<ScoreCase> {};

// The starting score is itself added to a new record's zero, so both steps go through
// WithScoreAdded. Bytes 0 to 11, name and password, must stay; the checksum is covered by
// RecordIsSound.
TEST_P(ScoreArithmetic, WrapsAt32BitsAndKeepsNameAndPassword) {
  const ScoreCase& c = GetParam();
  const PlayerRecord start =
      WithScoreAdded(MakePlayerRecord("Oleg", {'1', '2', '3', '4'}), c.start);
  const PlayerRecord changed = WithScoreAdded(start, c.delta);
  EXPECT_EQ(RecordScore(changed), c.result);
  EXPECT_TRUE(RecordIsSound(changed));
  EXPECT_TRUE(std::equal(start.begin(), start.begin() + 12, changed.begin()));
}

// Sums are taken modulo 2^32: INT_MAX + 1 becomes INT_MIN, INT_MIN twice gives 0, and INT_MAX
// twice is FFFFFFFE, which is -2. Signed overflow is undefined in C++, so the addition has to be
// done unsigned.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreArithmetic,
                         ::testing::Values(ScoreCase{0, 5, 5}, ScoreCase{5, -10, -5},
                                           ScoreCase{-5, 105, 100}, ScoreCase{INT_MAX, 1, INT_MIN},
                                           ScoreCase{INT_MIN, -1, INT_MAX},
                                           ScoreCase{INT_MIN, INT_MIN, 0},
                                           ScoreCase{INT_MAX, INT_MAX, -2}));

TEST(PlayerRecord, ScoreIsLittleEndian) {
  // The four bytes all differ, so any other byte order would show.
  const PlayerRecord record = WithScoreAdded(MakePlayerRecord("", {0, 0, 0, 0}), 0x12345678);
  EXPECT_EQ(Bytes(record.begin() + 12, record.begin() + 16), (Bytes{0x78, 0x56, 0x34, 0x12}));
}

}  // namespace
}  // namespace vistra
