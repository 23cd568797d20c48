/*
 * Works out round points, running totals and final settlement from the rules, and reads the player
 * table file back into entries for comparison. HandPoints scores one hand per seat, AddRound folds
 * those points into the totals, and Settlement ranks the finished totals through Winner. Seat
 * arrays are indexed from 1, so slot 0 stays unused.
 */
#include "tests/e2e/rules_oracle.h"

#include <QFile>

#include <numeric>

#include "players/core/player_table.h"

namespace vistra::e2e {

namespace {
constexpr int kQueen = 3;
constexpr int kQueenOfSpades = 7;
// Takes a card code, unlike kQueen, which is a rank code. Codes 7, 16, 25 and 34 pass, and the
// lower bound keeps 0 out.
bool IsQueen(int card) { return card >= 1 && (card - 1) % 9 == 6; }
}  // namespace

int HandPoints(const std::vector<int>& ranks, int lastCard, int top) {
  if (ranks.empty()) {
    if (!IsQueen(top)) return 0;
    return top == kQueenOfSpades ? -40 : -20;
  }
  if (ranks.size() == 1 && ranks.front() == kQueen) return lastCard == kQueenOfSpades ? 40 : 20;
  return std::accumulate(ranks.begin(), ranks.end(), 0);
}

bool OwnQueenOpened(int top, const std::array<int, 5>& counts, int seats) {
  if (!IsQueen(top) || counts[1] != 3) return false;
  for (int s = 2; s <= seats; ++s) {
    if (counts[s] != 4) return false;
  }
  return true;
}

std::array<int, 5> GameScore::AddRound(const std::array<int, 5>& points) {
  std::array<int, 5> change{};
  for (int s = 1; s <= seats; ++s) {
    int p = points[s];
    int t = totals[s] + p;
    // The reset comes before the check for over, so landing on 100 does not end the game: 95 plus
    // 5 gives total 0 and change 95.
    if (t == 100) {
      t = 0;
      p -= 100;
    }
    totals[s] = t;
    if (t > 100) over = true;
    change[s] = -p;
  }
  return change;
}

int GameScore::Winner() const {
  int w = 1;
  for (int s = 2; s <= seats; ++s) {
    // The strict comparison gives a tie to the lower seat.
    if (totals[s] < totals[w]) w = s;
  }
  return w;
}

std::array<int, 5> GameScore::Settlement() const {
  std::array<int, 5> amount{};
  const int w = Winner();
  for (int s = 1; s <= seats; ++s) {
    if (s == w) {
      amount[s] = totals[w];
      for (int j = 1; j <= seats; ++j) {
        if (j != w) amount[s] += totals[j] - totals[w];
      }
    } else {
      amount[s] = totals[s] > 101 ? 0 : totals[s];
    }
  }
  return amount;
}

TableContents ReadTableFile(const QString& path) {
  TableContents contents;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return contents;
  contents.readable = true;
  contents.bytes = file.readAll();
  const int size = static_cast<int>(contents.bytes.size());
  contents.valid = size >= kMinTableSize && size % kPlayerRecordSize == 0;
  // Whole records only; leftover bytes are not read, but they have already made the table invalid.
  for (int offset = 0; offset + kPlayerRecordSize <= size; offset += kPlayerRecordSize) {
    PlayerRecord record{};
    for (int i = 0; i < kPlayerRecordSize; ++i) {
      record[i] = static_cast<std::uint8_t>(contents.bytes[offset + i]);
    }
    TableEntry entry;
    entry.sound = RecordIsSound(record);
    const PlayerListing listing = ListingOf(record);
    entry.name = QByteArray::fromStdString(listing.name);
    entry.score = listing.score;
    const PasswordBytes p = RecoverPassword(record[8], record[9], record[10], record[11]);
    for (int i = 0; i < 4; ++i) entry.password[i] = p[i];
    if (!entry.sound) contents.valid = false;
    contents.entries.push_back(entry);
  }
  return contents;
}

}  // namespace vistra::e2e
