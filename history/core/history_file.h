// The history's file before the database engine sees it: what lies under its name, whether its
// folder takes the journal beside it, and putting a damaged or foreign file aside.
#pragma once

#include <cstdint>
#include <string>

namespace vistra {

inline constexpr const char* HistoryFileName = "Vistra.history";
// Marks the file as this game's history in the database header, so that another program's
// database under the same name is never taken for it.
inline constexpr std::int32_t kHistoryApplicationId = 0x56737448;  // "VstH"

// The history beside a player table: the same folder.
std::string HistoryPathBeside(const std::string& tablePath);

struct HistoryFileLook {
  enum class Kind {
    Missing,      // nothing under the name: a new history
    Empty,        // an empty file: a new history in it
    NotDatabase,  // something that is no database at all
    Database,     // a database (whose marks may still wait in its journal)
    Unreadable,   // cannot be looked at (see error)
    NotAFile,     // a folder or other thing under the name
  };
  Kind kind = Kind::Missing;
  int error = 0;  // errno for Unreadable
};

HistoryFileLook LookAtHistoryFile(const std::string& path);

// 0 when the folder of path takes new files (the journal and its index live beside the
// history), else the errno that says why not.
int FolderRefusal(const std::string& path);

// Whether a start opens the history at once, after its first frame: something lies under the
// name (an unfinished game may wait in it; a damaged file is put aside and the player told) or
// the folder refuses new files (told at once). A folder without a history gets it made when the
// first game is chosen, so that such a start loads nothing of the database.
bool HistoryNeededAtStart(const std::string& path);

// Renames the file to "<path>.damaged-YYYYMMDD-HHMMSS" (the first free name, as a damaged player
// table's copy is named) with its journal "<path>-wal" beside it; the index "<path>-shm" goes.
// Returns the new name, or empty with errno in error when it could not be moved.
std::string PutHistoryAside(const std::string& path, int& error);

}  // namespace vistra
