// What the history keeps of a game, as plain records: the seats when it began, each scored
// round, and how it ended. The recorder builds them from the game; a store keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/round_report.h"

namespace vistra {

// Where a game stands in the history. A game is kept as unfinished from its first deal, so a
// program that closes (or dies) during it leaves it so; a new game started instead of taking an
// unfinished one up again abandons it.
enum class GameStanding { Unfinished, Finished, Abandoned };

struct HistorySeat {
  int seat = 0;                     // 1..4
  int record = 0;                   // the player's record in the player table
  std::string name;                 // UTF-8, the name the sheet showed
  std::optional<int> ratingBefore;  // none when the table could not be read
  bool operator==(const HistorySeat&) const = default;
};

struct GameBegin {
  std::int64_t started = 0;  // seconds since 1970 (UTC)
  std::vector<HistorySeat> seats;
  bool operator==(const GameBegin&) const = default;
};

struct RoundSeat {
  HandScore hand;  // points as scored, before a total of exactly 100 went back to 0
  bool backToZero = false;
  int total = 0;                   // the running total after the round
  int ratingDelta = 0;             // what the round asked the player table to add
  bool written = false;            // whether the table took it
  std::optional<int> ratingAfter;  // the seat's rating once the round was written
  bool operator==(const RoundSeat&) const = default;
};

struct RoundRecord {
  int round = 0;                 // 1 for the game's first round
  int led = 0;                   // the seat that led it
  int wentOut = 0;               // the seat that laid its last card
  std::vector<RoundSeat> seats;  // seats[s - 1] is seat s
  // The round's moves from its deal on, as the engine recorded them (EncodeEvents), so that it
  // can be played again; empty when they were not kept.
  std::string moves;
  bool operator==(const RoundRecord&) const = default;
};

struct SettlementSeat {
  int amount = 0;
  bool written = false;
  bool operator==(const SettlementSeat&) const = default;
};

struct GameEnd {
  std::int64_t ended = 0;
  // Settled by the rules, or stopped by the engine as endless (no settlement then).
  bool endless = false;
  int winner = 0;                                // the settlement's winner; 0 for an endless game
  std::vector<SettlementSeat> settlement;        // empty for an endless game
  std::vector<std::optional<int>> ratingsAfter;  // each seat's rating after the game
  bool operator==(const GameEnd&) const = default;
};

// Where the recorder's records go. A game's records come in order: its beginning, its rounds,
// its end (which may never come: the program closed during the game).
class HistorySink {
 public:
  virtual ~HistorySink() = default;
  // A new game: every game still unfinished before it is abandoned.
  virtual void BeginGame(const GameBegin& game) = 0;
  virtual void AddRound(const RoundRecord& round) = 0;
  virtual void EndGame(const GameEnd& end) = 0;
  // The game left unfinished by an earlier run goes on: the next rounds and its end are its own.
  virtual void ResumeGame() {}
};

}  // namespace vistra
