// The scoring rules as the test knows them, written apart from the engine so that the ratings
// the game writes are checked against the rules rather than against the game's own code.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace vistra::e2e {

// Round points of a hand of these rank codes, with top the discard pile's top card (1..36).
// lastCard is the code of a lone card (0 when the hand holds other than one card).
int HandPoints(const std::vector<int>& ranks, int lastCard, int top);

// Whether the human's own queen opened the round just dealt, from the table on the human's first
// turn: the queen on the pile (top, 1..36), three cards left in the human's hand and every
// opponent still holding the four dealt. A computer's queen, laid at once after the human's ace
// or seven, leaves that seat with fewer. counts are the hands of seats 1..seats.
bool OwnQueenOpened(int top, const std::array<int, 5>& counts, int seats);

// The running totals of one game, seats 1..seats.
struct GameScore {
  int seats = 0;
  std::array<int, 5> totals{};
  bool over = false;

  // Adds a round's points; gives each seat's rating change (minus the points, after a total of
  // exactly 100 dropped to 0).
  std::array<int, 5> AddRound(const std::array<int, 5>& points);
  // The settlement amount of each seat, once over.
  std::array<int, 5> Settlement() const;
  int Winner() const;
};

// One record of Table.Vistra as the file holds it.
struct TableEntry {
  QByteArray name;
  std::array<unsigned char, 4> password{};  // p0..p3, recovered from the stored bytes
  int score = 0;
  bool sound = false;  // its checksum byte matches
};

// The table file's records; valid when its size is a whole number (at least three) of records
// and every record is sound.
struct TableContents {
  bool readable = false;
  bool valid = false;
  QByteArray bytes;
  std::vector<TableEntry> entries;
};
TableContents ReadTableFile(const QString& path);

}  // namespace vistra::e2e
