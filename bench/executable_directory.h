// The folder of the running benchmark program: where its scratch files go (the build's own disk)
// and where the helper programs built beside it are.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace vistra::bench {

inline std::string ExecutableDirectory() {
  std::array<char, 4096> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  return std::filesystem::path(std::string(path.data(), static_cast<std::size_t>(length)))
      .parent_path()
      .string();
}

}  // namespace vistra::bench
