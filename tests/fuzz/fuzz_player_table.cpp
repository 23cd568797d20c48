// Arbitrary bytes as the table file, and the same bytes with every record's checksum made right:
// opening never crashes, and either accepts a sound table unchanged or rebuilds a fresh one while
// keeping the original bytes in a copy beside it.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "players/core/player_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using vistra::PlayerRecord;

std::filesystem::path gDirectory;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void RemoveDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(gDirectory, ignored);
}

void EmptyDirectory() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(gDirectory, error)) {
    std::filesystem::remove(entry.path(), error);
  }
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Require(fd >= 0);
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = ::write(fd, data + done, size - done);
    Require(put > 0);
    done += static_cast<std::size_t>(put);
  }
  Require(::close(fd) == 0);
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Require(static_cast<bool>(in));
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PlayerRecord RecordAt(const Bytes& bytes, std::size_t index) {
  PlayerRecord record{};
  std::memcpy(record.data(), bytes.data() + index * record.size(), record.size());
  return record;
}

// The oracle, from the file rules alone.
bool IsSoundTable(const Bytes& bytes) {
  if (bytes.size() < vistra::kMinTableSize || bytes.size() % vistra::kPlayerRecordSize != 0) {
    return false;
  }
  for (std::size_t i = 0; i < bytes.size() / vistra::kPlayerRecordSize; ++i) {
    if (!vistra::RecordIsSound(RecordAt(bytes, i))) return false;
  }
  return true;
}

Bytes FreshTable() {
  Bytes bytes;
  for (const char* name : {"Egor", "Vadim", "Nina"}) {
    const PlayerRecord record = vistra::MakePlayerRecord(name, vistra::ComputerPassword);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

void CheckListing(const vistra::TableFile& table, const Bytes& bytes) {
  std::vector<vistra::PlayerListing> players;
  Require(vistra::ReadPlayerListing(table, players).ok);
  Require(players.size() == bytes.size() / vistra::kPlayerRecordSize);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord record = RecordAt(bytes, i);
    Require(players[i].name.size() <= vistra::kNameFieldSize);
    Require(players[i].name.find('\0') == std::string::npos);
    Require(std::memcmp(players[i].name.data(), record.data(), players[i].name.size()) == 0);
    Require(players[i].score == vistra::RecordScore(record));
  }
}

// Adds a delta taken from the input to one record and checks that only that record changed.
// Two bytes choose the record, so that every record of a table past 256 records can be hit.
void CheckAdjust(vistra::TableFile& table, const Bytes& before, const Bytes& input) {
  if (input.size() < 6) return;
  const std::size_t count = before.size() / vistra::kPlayerRecordSize;
  const int index = static_cast<int>((input[0] | (input[1] << 8)) % count);
  std::uint32_t bits = 0;
  std::memcpy(&bits, input.data() + 2, sizeof bits);
  const int delta = static_cast<int>(bits);
  Require(vistra::AdjustPlayerScore(table, index, delta).ok);
  Bytes expected = before;
  const PlayerRecord changed = vistra::WithScoreAdded(RecordAt(before, index), delta);
  std::memcpy(expected.data() + index * vistra::kPlayerRecordSize, changed.data(), changed.size());
  Require(ReadFile(table.path) == expected);
  Require(vistra::ValidatePlayerTable(table));
  Require(!vistra::AdjustPlayerScore(table, static_cast<int>(count), delta).ok);
}

// The input with the checksum byte of every whole record made right: random bytes almost never
// make a sound table, and this way the fuzzer reaches sound tables of any size.
Bytes Sealed(Bytes bytes) {
  for (std::size_t i = 0; i + vistra::kPlayerRecordSize <= bytes.size();
       i += vistra::kPlayerRecordSize) {
    bytes[i + 16] = vistra::RecordChecksum(bytes.data() + i, 16);
  }
  return bytes;
}

void CheckOpen(const Bytes& input) {
  const std::string path = (gDirectory / vistra::PlayerTableFileName).string();
  WriteFile(path, input.data(), input.size());

  vistra::TableFile table;
  const vistra::TableOpenResult result = vistra::OpenPlayerTable(table, path);
  Require(result.usable());
  Require(table.fd >= 0);
  const Bytes after = ReadFile(path);
  if (input.empty()) {
    Require(result.outcome == vistra::TableOpenOutcome::Created);
    Require(result.damagedCopy.empty() && after == FreshTable());
  } else if (IsSoundTable(input)) {
    Require(result.outcome == vistra::TableOpenOutcome::Accepted);
    Require(result.damagedCopy.empty() && after == input);
  } else {
    Require(result.outcome == vistra::TableOpenOutcome::Rebuilt);
    Require(after == FreshTable());
    Require(!result.damagedCopy.empty() && ReadFile(result.damagedCopy) == input);
  }
  Require(vistra::ValidatePlayerTable(table));
  CheckListing(table, after);
  CheckAdjust(table, after, input);

  vistra::ClosePlayerTable(table);
  EmptyDirectory();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A RAM-backed directory keeps the flushes cheap, so more inputs run per second.
  std::error_code error;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, error) || ::access(base.c_str(), W_OK) != 0) {
    base = std::filesystem::temp_directory_path();
  }
  std::string pattern = (base / "vistra-fuzz-XXXXXX").string();
  Require(::mkdtemp(pattern.data()) != nullptr);
  gDirectory = pattern;
  std::atexit(RemoveDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes input(data, data + size);
  CheckOpen(input);
  const Bytes sealed = Sealed(input);
  if (sealed != input) CheckOpen(sealed);
  return 0;
}
