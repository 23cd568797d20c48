// The player table file "Table.Vistra": 17-byte records, each with its own checksum byte.
// Held open and exclusively locked for the whole run; every write is checked and made durable.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "players/core/table_io.h"

namespace vistra {

inline constexpr const char* PlayerTableFileName = "Table.Vistra";
inline constexpr int kPlayerRecordSize = 17;
inline constexpr int kNameFieldSize = 8;
inline constexpr int kComputerPlayerCount = 3;
inline constexpr int kMinTableSize = kComputerPlayerCount * kPlayerRecordSize;  // 51

using PlayerRecord = std::array<std::uint8_t, kPlayerRecordSize>;
// A password's four bytes p0..p3, 0 past the end of a shorter one.
using PasswordBytes = std::array<std::uint8_t, 4>;

// Marks the computer players' records. Its first byte is a control code, which the password box
// cannot take, so no typed password ever matches: a sentinel, not a credential.
inline constexpr PasswordBytes ComputerPassword = {0x07, 'V', 's', 't'};

// The open, locked table. fd is -1 when no table is held.
struct TableFile {
  int fd = -1;
  // The table's folder, locked for the whole run so that no second copy of the game starts there
  // whatever happens to the table file; -1 where the folder cannot be locked.
  int folderFd = -1;
  std::string path;
  const TableIo* io = nullptr;  // the system calls to use; nullptr means the real ones
  // Another file has taken the table's name during the run: from then on nothing is written,
  // neither to it nor to the file held open.
  bool replaced = false;
  // The copy of the file held open that was kept when it was replaced, if one had to be.
  std::string keptCopy;
};

// Why a read or write failed. The words for the player are made from this and the error number,
// never from the record it was about, so one cause gives one message however many records it hits.
enum class TableFailure {
  NoFailure,       // not "None": the X11 headers make that word a macro
  System,          // a system call failed: see error
  NotOpen,         // no table is held
  NoSuchRecord,    // the record is past the end of the file (a table cut short from outside)
  DamagedRecord,   // the record's checksum no longer matches
  EndedEarly,      // the file ended in the middle of a read
  NothingWritten,  // a write took no byte at all
  OutOfMemory,
  Replaced,    // another file has taken the table's name; nothing is written any more
  NoFreeName,  // every name for a kept copy is taken
  NotAFile,    // the table's name is some other thing that is not a file
  Socket,      // the table's name is a socket
  Pipe,        // the table's name is a named pipe
  Device,      // the table's name is a device
};

// The outcome of a read or write: ok, or the cause with the system's error number and a
// technical reason (for logs and tests).
struct TableIoResult {
  bool ok = true;
  std::string reason;
  TableFailure cause = TableFailure::NoFailure;
  int error = 0;  // errno, for TableFailure::System
  // The table had been deleted from its folder and was written back under its name from the
  // open file before this write.
  bool restored = false;
  // For TableFailure::Replaced: where the file held open was kept, when nothing else kept it.
  std::string keptCopy{};
};

enum class TableOpenOutcome {
  Accepted,      // a valid table was found and left unchanged
  Created,       // there was no table (or an empty file): a new one with the computer players
  Rebuilt,       // the table was damaged: its bytes were kept in damagedCopy, then rebuilt
  Recovered,     // nothing had the table's name, and the whole copy that writing it back had
                 // left beside it when the game was stopped (recoveredFrom) became the table
  InUse,         // another running copy of the game holds the table's folder or the table itself;
                 // nothing was touched
  CannotOpen,    // the file can be neither opened nor created, or not read (see reason); nothing
                 // was changed
  WriteFailed,   // the table was damaged, and keeping its copy or writing the new table failed
                 // (see reason); the table is not held and stays as it was; a copy already kept
                 // stays in damagedCopy.
  IsLink,        // the table's name is a symbolic link (dangling or not): refused, and neither the
                 // link nor what it points to was touched
  CreateFailed,  // there was no table (or an empty file) and the new one could not be written (a
                 // full disk, a quota, a file-size limit); a file this start made is removed again,
                 // an empty one that was there before stays
};

struct TableOpenResult {
  TableOpenOutcome outcome = TableOpenOutcome::Accepted;
  std::string damagedCopy;  // path of the kept copy of a damaged table
  std::string reason;       // the system's reason for a failure
  TableFailure cause = TableFailure::NoFailure;
  int error = 0;            // errno of a failure, 0 when it had none
  std::string recoveredFrom{};  // the name of the copy that became the table
  bool usable() const {
    return outcome == TableOpenOutcome::Accepted || outcome == TableOpenOutcome::Created ||
           outcome == TableOpenOutcome::Rebuilt || outcome == TableOpenOutcome::Recovered;
  }
};

// One record as listed: the name bytes up to the first zero (at most 8) and the score.
struct PlayerListing {
  std::string name;  // Windows-1251 bytes
  int score = 0;
};

// Locks the table's folder, then opens and locks the table, creating it (mode 0600) when
// missing or empty; a symbolic link is never followed (IsLink). A folder or table another
// process holds is left untouched (InUse). When nothing has the table's name, the whole copy an
// interrupted write-back left beside it becomes the table (Recovered). A damaged table is copied
// to "<path>.damaged-YYYYMMDD-HHMMSS", then replaced in one rename by the new table. Holding the
// locks, it removes the "<path>.partial-..." files an interrupted copy left behind. Any table
// held before is closed first. From the first call on,
// SIGXFSZ is ignored in the process (unless it has a handler of its own), so that a write past
// the file-size limit fails with EFBIG and is taken back instead of killing the program.
TableOpenResult OpenPlayerTable(TableFile& table, const std::string& path = PlayerTableFileName);
void ClosePlayerTable(TableFile& table);
// At least three records, a whole number of them, and every checksum byte right.
bool ValidatePlayerTable(const TableFile& table);
std::uint8_t RecordChecksum(const std::uint8_t* bytes, std::uint16_t count);
// The first 8 name bytes, the scrambled password, score 0 and the checksum.
PlayerRecord MakePlayerRecord(std::string_view nameBytes, const PasswordBytes& password);
// Before every write (AppendPlayerRecord, AdjustPlayerScore) the table's name is checked: a table
// deleted from its folder is first written back under its name (restored in the result); one
// whose name another file has taken is not written (TableFailure::Replaced, from then on).

// Writes a new record at 17 x the record count and flushes it before returning. On failure the
// file is cut back to 17 x the record count, so no part of the record is left.
TableIoResult AppendPlayerRecord(TableFile& table, std::string_view nameBytes,
                                 const PasswordBytes& password);
PasswordBytes RecoverPassword(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
// Adds delta to record index (from 0) and flushes it. An index outside the table, or a record
// whose checksum no longer matches, is refused and nothing is written. On a failed write the
// record's old 17 bytes are written back. The order (record, delta) is the engine seam's.
TableIoResult AdjustPlayerScore(TableFile& table, int index, int delta);
// The 17 bytes of record index as they stand; an index outside the table is refused.
TableIoResult ReadPlayerRecord(const TableFile& table, int index, PlayerRecord& record);
// Every whole record in file order; empty on failure. Its memory grows with the table: the
// player list reads only what it shows (ReadPlayerRange).
TableIoResult ReadPlayerListing(const TableFile& table, std::vector<PlayerListing>& players);
// How many whole records the table has now.
TableIoResult CountPlayerRecords(const TableFile& table, int& count);
// Records first to first + count - 1, or as many of them as the table has; empty on failure.
TableIoResult ReadPlayerRange(const TableFile& table, int first, int count,
                              std::vector<PlayerListing>& players);
PlayerListing ListingOf(const PlayerRecord& record);

// Byte-level helpers over one record.
bool RecordIsSound(const PlayerRecord& record);  // its checksum byte matches bytes 0 to 15
int RecordScore(const PlayerRecord& record);
// The record with delta added to its score (wrapping at 32 bits) and its checksum renewed.
PlayerRecord WithScoreAdded(const PlayerRecord& record, int delta);

}  // namespace vistra
