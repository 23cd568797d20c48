// Checked reads and durable writes on the table's file descriptors, through a TableIo.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "players/core/player_table.h"
#include "players/core/table_io.h"

namespace vistra {

const TableIo& IoOf(const TableFile& table);

TableIoResult Failure(TableFailure cause, std::string reason);
// "what: " and the system's text for the error number.
TableIoResult SystemFailure(const std::string& what, int error);

// Reads exactly count bytes at offset, going on after short reads and EINTR; reaching the end of
// the file first is a failure too.
TableIoResult ReadAt(const TableIo& io, int fd, std::uint8_t* buffer, std::size_t count,
                     off_t offset, const std::string& name);

// Writes exactly count bytes at offset, going on after short writes and EINTR.
TableIoResult WriteAt(const TableIo& io, int fd, const std::uint8_t* bytes, std::size_t count,
                      off_t offset, const std::string& name);

TableIoResult Flush(const TableIo& io, int fd, const std::string& name);

// Runs write(), then flushes the file. A failed flush may already have dropped the written pages,
// so flushing again could report success for data that never reached the disk: the whole write
// is done again and flushed once more, and a second failure is reported.
template <class Write>
TableIoResult WriteAndFlush(const TableIo& io, int fd, const std::string& name, Write write) {
  TableIoResult flushed;
  for (int attempt = 0; attempt < 2; ++attempt) {
    TableIoResult written = write();
    if (!written.ok) return written;
    flushed = Flush(io, fd, name);
    if (flushed.ok) return flushed;
  }
  return flushed;
}

// Writes count bytes at offset and makes them durable before returning (see WriteAndFlush).
TableIoResult WriteDurably(const TableIo& io, int fd, const std::uint8_t* bytes, std::size_t count,
                           off_t offset, const std::string& name);

// The size of an open file.
TableIoResult FileSize(int fd, off_t& size, const std::string& name);

}  // namespace vistra
