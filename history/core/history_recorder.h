// Builds the history's records of the games played on one table, for a sink to keep: it reads
// what each input did (its record of events) and hears every rating write with its outcome.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/rules/game_table.h"
#include "engine/rules/input_record.h"
#include "engine/rules/seam.h"
#include "history/core/game_record.h"

namespace vistra {

// A round's moves as the history keeps them: its deal and every event after it until it is scored
// or the game ends; the clearing of a settled table is none of them.
struct RoundMoves {
  int led = 0;  // the first seat of the deal
  std::vector<TableEvent> events;
  // Takes in one event of an input's record, in order.
  void Take(const TableEvent& event);
  bool operator==(const RoundMoves&) const = default;
};

class HistoryRecorder {
 public:
  // A record's rating as the player table holds it now (none when it cannot be read).
  using RatingOf = std::function<std::optional<int>(int record)>;
  // The wall clock in seconds since 1970; never the engine's clock, whose reads the game's
  // deals depend on.
  using WallClock = std::function<std::int64_t()>;

  HistoryRecorder(HistorySink& sink, RatingOf rating, WallClock now);

  // A rating write as the player book made it, and whether the table took it.
  void RatingWritten(int record, int delta, RatingChange kind, bool written);
  // After every input, with what it did: a game begun, a round dealt and its moves, a round
  // scored, the game settled or ended as endless.
  void Follow(const GameTable& t, const InputRecord& record);
  // A game left unfinished by an earlier run is under way again on t, in the round whose moves
  // so far these are: its next rounds and its end go to that game.
  void Resume(const GameTable& t, RoundMoves round);

 private:
  struct Write {
    int record = 0;
    int delta = 0;
    bool written = false;
  };

  void Begin(const GameTable& t, const GameStarted& started);
  void Round(const RoundReport& report);
  void End(const GameSettled* settled);
  // Whether the next write of the queue is this seat's, and the table took it.
  bool TakeWrite(std::deque<Write>& writes, int seat, int delta);

  HistorySink& sink_;
  RatingOf rating_;
  WallClock now_;
  bool recording_ = false;                   // a game is under way
  std::vector<int> records_;                 // records_[s - 1]: seat s's record
  std::vector<std::optional<int>> ratings_;  // each seat's rating as written so far
  std::deque<Write> roundWrites_;
  std::deque<Write> settlementWrites_;
  // The round under way: who led it, and what was done from its deal on.
  RoundMoves round_;
};

// a + b as the player table adds a delta to a score: wrapping at 32 bits.
int AddWrapping(int a, int b);

}  // namespace vistra
