// The figures the statistics window shows, from the games as the history keeps them.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/core/game_record.h"

namespace vistra {

// One seat of a game as the history holds it at its latest write.
struct SeatSummary {
  int seat = 0;
  int record = 0;
  std::string name;
  int total = 0;  // the running total after the last round kept (0 before any)
  std::optional<int> ratingBefore;
  std::optional<int> ratingAfter;
  int roundPoints = 0;  // the sum of its rounds' points, as scored before a reset at exactly 100
  int rounds = 0;       // rounds kept
  std::optional<int> settlement;  // the settlement's amount, none before it (or without one)
  bool settlementWritten = false;
  bool operator==(const SeatSummary&) const = default;
};

struct GameSummary {
  std::int64_t id = 0;
  std::int64_t started = 0;
  std::optional<std::int64_t> ended;
  GameStanding standing = GameStanding::Unfinished;
  bool endless = false;
  int winner = 0;
  std::vector<SeatSummary> seats;  // by seat
  bool operator==(const GameSummary&) const = default;

  // Settled by the rules: the games the figures count.
  bool Counted() const { return standing == GameStanding::Finished && !endless; }
  const SeatSummary* Seat(int record, const std::string& name) const;
};

// A player of the table: a record and the name it holds (the same record under another name
// belonged to a table since rebuilt).
struct PlayerKey {
  int record = 0;
  std::string name;
  auto operator<=>(const PlayerKey&) const = default;
};

// The seat's place: one more than the seats with a lower total (tied seats share the better).
int PlaceOf(const GameSummary& game, const SeatSummary& seat);
// A win: no seat had a lower total (a tie is a win for each tied seat).
bool IsWin(const GameSummary& game, const SeatSummary& seat);

struct PlayerFigures {
  int played = 0;  // finished games
  int won = 0;
  std::optional<double> winShare;  // won / played, none before a game
  std::optional<double> averagePlace;
  std::optional<double> averageRoundPoints;  // over the rounds of the finished games
  std::optional<int> bestTotal;              // the lowest final total
  std::optional<int> worstTotal;             // the highest
  int longestRun = 0;                        // finished games won in a row
  bool operator==(const PlayerFigures&) const = default;
};

// The figures of one player over the games, which come in the order they were played.
PlayerFigures FiguresOf(const PlayerKey& player, const std::vector<GameSummary>& games);
// The figures of every player who sat in a finished game, in one pass over the games: what
// FiguresOf gives for each of them. A player of no finished game is not in it (and has
// PlayerFigures{}).
std::map<PlayerKey, PlayerFigures> FiguresByPlayer(const std::vector<GameSummary>& games);

// The player's games in the order they were played, each with a rating after it.
struct RatingPoint {
  std::size_t game = 0;  // index into the games
  int rating = 0;
};
std::vector<RatingPoint> RatingOverGames(const PlayerKey& player,
                                         const std::vector<GameSummary>& games);

}  // namespace vistra
