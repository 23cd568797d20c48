// What the benchmarks over a long player table share: writing its records, and running a helper
// over a folder in a process of its own, so that the memory it reports is its own.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "players/core/player_table.h"

namespace vistra::bench {

// Appends records first to end - 1 to the table at path: the computer players at 0..2, then
// players "p<n>" with scores that differ.
inline bool AppendGeneratedRecords(const std::string& path, int first, int end) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  std::vector<std::uint8_t> chunk;
  constexpr int kChunk = 65536;
  chunk.reserve(static_cast<std::size_t>(kChunk) * kPlayerRecordSize);
  for (int k = first; k < end; ++k) {
    std::string name = k == 0 ? "Egor" : k == 1 ? "Vadim" : k == 2 ? "Nina" : "p";
    if (k >= kComputerPlayerCount) name += std::to_string(k);
    const PlayerRecord record =
        k < kComputerPlayerCount
            ? MakePlayerRecord(name, ComputerPassword)
            : WithScoreAdded(MakePlayerRecord(name, {'x', 0, 0, 0}), k % 1000 - 500);
    chunk.insert(chunk.end(), record.begin(), record.end());
    if (chunk.size() >= static_cast<std::size_t>(kChunk) * kPlayerRecordSize || k + 1 == end) {
      out.write(reinterpret_cast<const char*>(chunk.data()),
                static_cast<std::streamsize>(chunk.size()));
      chunk.clear();
    }
  }
  return static_cast<bool>(out);
}

// What the helper program printed when run over folder; none when it could not run or failed.
inline std::optional<std::string> RunHelper(const std::string& helper, const std::string& folder) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::execl(helper.c_str(), helper.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  std::string output;
  std::array<char, 512> buffer{};
  for (ssize_t n; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return output;
}

// A line of /proc/self/status in kB: VmRSS now, VmHWM the most it ever was (for the helpers).
inline long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  }
  return -1;
}

}  // namespace vistra::bench
