/*
 * Derives player figures and rating series from game summaries already in memory. FiguresOf and
 * FiguresByPlayer pass counted games to one Tally per player and read the result with Figures,
 * while RatingOverGames bypasses Tally and takes uncounted games too. The winning run depends on
 * the order of the games, so callers must pass them as played.
 */
#include "history/core/statistics.h"

#include <algorithm>

namespace vistra {

const SeatSummary* GameSummary::Seat(int record, const std::string& name) const {
  for (const SeatSummary& s : seats) {
    // The pointer leads into seats, so it holds only while that vector is unchanged.
    if (s.record == record && s.name == name) return &s;
  }
  return nullptr;
}

int PlaceOf(const GameSummary& game, const SeatSummary& seat) {
  // Totals 40, 40 and 70 give places 1, 1 and 3.
  return 1 + static_cast<int>(
                 std::count_if(game.seats.begin(), game.seats.end(),
                               [&](const SeatSummary& s) { return s.total < seat.total; }));
}

bool IsWin(const GameSummary& game, const SeatSummary& seat) { return PlaceOf(game, seat) == 1; }

namespace {

// What the figures of one player are made of, taken game by game in the order they were played.
class Tally {
 public:
  void Add(const GameSummary& game, const SeatSummary& seat) {
    ++f_.played;
    places_ += PlaceOf(game, seat);
    points_ += seat.roundPoints;
    rounds_ += seat.rounds;
    if (IsWin(game, seat)) {
      ++f_.won;
      // The run is raised before the comparison, so this win counts. Win, win, loss, win leaves
      // longestRun at 2 and run_ at 1.
      f_.longestRun = std::max(f_.longestRun, ++run_);
    } else {
      run_ = 0;
    }
    // In the first game value_or compares the total with itself, which fills the empty optional.
    f_.bestTotal = std::min(f_.bestTotal.value_or(seat.total), seat.total);
    f_.worstTotal = std::max(f_.worstTotal.value_or(seat.total), seat.total);
  }

  PlayerFigures Figures() const {
    PlayerFigures f = f_;
    if (f.played > 0) {
      f.winShare = static_cast<double>(f.won) / f.played;
      f.averagePlace = static_cast<double>(places_) / f.played;
    }
    // Guarded apart from played, because a counted game may hold no rounds for the seat.
    if (rounds_ > 0) {
      f.averageRoundPoints = static_cast<double>(points_) / static_cast<double>(rounds_);
    }
    return f;
  }

 private:
  PlayerFigures f_;
  long long places_ = 0;
  long long points_ = 0;
  long long rounds_ = 0;
  int run_ = 0;
};

}  // namespace

PlayerFigures FiguresOf(const PlayerKey& player, const std::vector<GameSummary>& games) {
  Tally tally;
  for (const GameSummary& game : games) {
    if (!game.Counted()) continue;
    const SeatSummary* seat = game.Seat(player.record, player.name);
    if (seat != nullptr) tally.Add(game, *seat);
  }
  return tally.Figures();
}

std::map<PlayerKey, PlayerFigures> FiguresByPlayer(const std::vector<GameSummary>& games) {
  std::map<PlayerKey, Tally> tallies;
  for (const GameSummary& game : games) {
    if (!game.Counted()) continue;
    // A player sits once in a game; should a history hold them twice, the first seat counts, as
    // Seat finds it.
    for (const SeatSummary& seat : game.seats) {
      // Compares addresses, so seat must stay a reference into game.seats.
      if (game.Seat(seat.record, seat.name) != &seat) continue;
      tallies[PlayerKey{seat.record, seat.name}].Add(game, seat);
    }
  }
  std::map<PlayerKey, PlayerFigures> figures;
  for (const auto& [player, tally] : tallies) figures.emplace_hint(figures.end(), player, tally.Figures());
  return figures;
}

std::vector<RatingPoint> RatingOverGames(const PlayerKey& player,
                                         const std::vector<GameSummary>& games) {
  std::vector<RatingPoint> points;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const SeatSummary* seat = games[i].Seat(player.record, player.name);
    // The index counts skipped games too: if the second of three has no rating, the points carry 0
    // and 2.
    if (seat != nullptr && seat->ratingAfter) points.push_back(RatingPoint{i, *seat->ratingAfter});
  }
  return points;
}

}  // namespace vistra
