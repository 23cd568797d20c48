// The self-play transcript: JSON Lines, one object per line, in the order things happen.
// A tiny writer of our own; with no file given every call is a cheap no-op.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/game_state.h"
#include "engine/rules/move.h"
#include "engine/rules/score_sheet.h"
#include "players/core/player_table.h"

namespace vistra::sim {

// A JSON string literal: quotes, backslashes and control characters escaped, UTF-8 passed through.
std::string JsonString(std::string_view text);

// Builds one object field by field: JsonObject().Str("ev", "seed").Int("value", 7).Line().
class JsonObject {
 public:
  JsonObject& Int(std::string_view key, long long value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Str(std::string_view key, std::string_view text);
  // A value that is already JSON (an array, say).
  JsonObject& Raw(std::string_view key, std::string_view json);
  // The object closed, with its newline.
  std::string Line() const;

 private:
  void Key(std::string_view key);
  std::string body_;
};

std::string JsonIntArray(const std::vector<int>& values);

// The JSON of what the transcript shows: the state line and the score sheet rows.
std::string StateLine(const GameState& g);
std::string SheetLine(const ScoreSheet& sheet);
// Every record of the table as listed, its Windows-1251 name shown in UTF-8, and its score.
std::string TableLine(const std::vector<PlayerListing>& records);
// A move named directly, as its input line names it: "play", "fan", "draw", "pass", "nextsuit",
// "deal", "clear" or "step".
const char* MoveName(MoveKind kind);

class Transcript {
 public:
  Transcript() = default;
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // False, with the system's reason, when the file cannot be created.
  bool Open(const std::string& path, std::string& reason);
  // Flushes and closes; false when any write failed.
  bool Close();
  bool on() const { return file_ != nullptr; }
  void Write(const std::string& line);

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace vistra::sim
