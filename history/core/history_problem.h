// Why the history cannot be kept in this run: told to the player once, after which the game goes
// on exactly as it would without a history.
#pragma once

#include <string>

namespace vistra {

struct HistoryProblem {
  enum class Kind {
    NoRights,  // the file or its folder may not be written (detail: the folder or file)
    DiskFull,  // no room left: a full disk, a quota or a file-size limit
    Damaged,   // the file is no sound database; it was put aside (keptAside)
    Foreign,   // the file is another program's database; it was put aside (keptAside)
    Newer,     // a newer version of the game wrote it: left as it is
    Locked,    // another program holds it
    Failed,    // any other failure (detail says what)
  };
  Kind kind = Kind::Failed;
  std::string detail;     // the system's or the database's own words, or a path (see Kind)
  int error = 0;          // errno, when the system gave one
  std::string keptAside;  // where a damaged or foreign file now lies (empty when it could not move)
  bool operator==(const HistoryProblem&) const = default;
};

}  // namespace vistra
