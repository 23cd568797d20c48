// The 17-byte record: name field, scrambled password, little-endian score, checksum byte.
#include <algorithm>
#include <cstdint>

#include "players/core/player_table.h"

namespace vistra {
namespace {

constexpr int kPasswordOffset = 8;
constexpr int kScoreOffset = 12;
constexpr int kChecksumOffset = 16;

// Covers the 16 bytes before the checksum, so it must come last, after every change to name,
// password or score.
void Seal(PlayerRecord& record) {
  record[kChecksumOffset] = RecordChecksum(record.data(), kChecksumOffset);
}

// The score is handled as unsigned so that a sum past the range wraps without undefined behaviour.
std::uint32_t ScoreBits(const PlayerRecord& record) {
  std::uint32_t bits = 0;
  // Runs from the highest byte down: stored bytes 2C 01 00 00 give 0x012C, which is 300.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | record[kScoreOffset + i];
  return bits;
}

void SetScoreBits(PlayerRecord& record, std::uint32_t bits) {
  for (int i = 0; i < 4; ++i) record[kScoreOffset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::uint8_t RecordChecksum(const std::uint8_t* bytes, std::uint16_t count) {
  std::uint8_t sum = 0;
  // XOR makes the result independent of byte order, and a change confined to one byte always
  // alters it.
  for (std::uint16_t i = 0; i < count; ++i) sum ^= bytes[i];
  return sum;
}

PlayerRecord MakePlayerRecord(std::string_view nameBytes, const PasswordBytes& password) {
  // Zero filling pads a short name and starts the score at 0.
  PlayerRecord record{};
  const std::size_t length = std::min<std::size_t>(nameBytes.size(), kNameFieldSize);
  std::copy_n(nameBytes.begin(), length, record.begin());
  // Each password pair is stored as its XOR, then its second byte minus that XOR, modulo 256:
  // 0x31, 0x32 become 0x03, 0x2F.
  const std::uint8_t a = password[0] ^ password[1];
  const std::uint8_t c = password[2] ^ password[3];
  record[kPasswordOffset + 0] = a;
  record[kPasswordOffset + 1] = static_cast<std::uint8_t>(password[1] - a);
  record[kPasswordOffset + 2] = c;
  record[kPasswordOffset + 3] = static_cast<std::uint8_t>(password[3] - c);
  Seal(record);
  return record;
}

// Undoes the scrambling by finding each pair's second byte first: 0x03 + 0x2F = 0x32, then 0x03 ^
// 0x32 = 0x31.
PasswordBytes RecoverPassword(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  const std::uint8_t p1 = static_cast<std::uint8_t>(a + b);
  const std::uint8_t p3 = static_cast<std::uint8_t>(c + d);
  return PasswordBytes{static_cast<std::uint8_t>(a ^ p1), p1, static_cast<std::uint8_t>(c ^ p3),
                       p3};
}

bool RecordIsSound(const PlayerRecord& record) {
  return RecordChecksum(record.data(), kChecksumOffset) == record[kChecksumOffset];
}

int RecordScore(const PlayerRecord& record) {
  // Unsigned to signed keeps the two's-complement value (defined since C++20).
  return static_cast<int>(ScoreBits(record));
}

PlayerRecord WithScoreAdded(const PlayerRecord& record, int delta) {
  PlayerRecord changed = record;
  // A negative delta works through wrapping: 5 plus -7 gives 0xFFFFFFFE, which RecordScore reads
  // as -2.
  SetScoreBits(changed, ScoreBits(record) + static_cast<std::uint32_t>(delta));
  Seal(changed);
  return changed;
}

PlayerListing ListingOf(const PlayerRecord& record) {
  // A name that fills its field has no zero byte; the search then stops at the field's end.
  const auto nameEnd = std::find(record.begin(), record.begin() + kNameFieldSize, 0);
  return PlayerListing{std::string(record.begin(), nameEnd), RecordScore(record)};
}

}  // namespace vistra
