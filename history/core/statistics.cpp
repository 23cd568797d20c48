#include "history/core/statistics.h"

#include <algorithm>

namespace vistra {

const SeatSummary* GameSummary::Seat(int record, const std::string& name) const {
  for (const SeatSummary& s : seats) {
    if (s.record == record && s.name == name) return &s;
  }
  return nullptr;
}

int PlaceOf(const GameSummary& game, const SeatSummary& seat) {
  return 1 + static_cast<int>(
                 std::count_if(game.seats.begin(), game.seats.end(),
                               [&](const SeatSummary& s) { return s.total < seat.total; }));
}

bool IsWin(const GameSummary& game, const SeatSummary& seat) { return PlaceOf(game, seat) == 1; }

PlayerFigures FiguresOf(const PlayerKey& player, const std::vector<GameSummary>& games) {
  PlayerFigures f;
  long long places = 0;
  long long points = 0;
  long long rounds = 0;
  int run = 0;
  for (const GameSummary& game : games) {
    if (!game.Counted()) continue;
    const SeatSummary* seat = game.Seat(player.record, player.name);
    if (seat == nullptr) continue;
    ++f.played;
    places += PlaceOf(game, *seat);
    points += seat->roundPoints;
    rounds += seat->rounds;
    if (IsWin(game, *seat)) {
      ++f.won;
      f.longestRun = std::max(f.longestRun, ++run);
    } else {
      run = 0;
    }
    f.bestTotal = std::min(f.bestTotal.value_or(seat->total), seat->total);
    f.worstTotal = std::max(f.worstTotal.value_or(seat->total), seat->total);
  }
  if (f.played > 0) {
    f.winShare = static_cast<double>(f.won) / f.played;
    f.averagePlace = static_cast<double>(places) / f.played;
  }
  if (rounds > 0) f.averageRoundPoints = static_cast<double>(points) / static_cast<double>(rounds);
  return f;
}

std::vector<RatingPoint> RatingOverGames(const PlayerKey& player,
                                         const std::vector<GameSummary>& games) {
  std::vector<RatingPoint> points;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const SeatSummary* seat = games[i].Seat(player.record, player.name);
    if (seat != nullptr && seat->ratingAfter) points.push_back(RatingPoint{i, *seat->ratingAfter});
  }
  return points;
}

}  // namespace vistra
