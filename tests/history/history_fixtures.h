// Small histories for the history's tests: games by hand, written through the store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/core/game_record.h"
#include "history/core/statistics.h"
#include "history/history_store.h"

namespace vistra::testing {

// A round in which every seat scored points[s - 1] (plain cards, three left) on totals that
// start from before[s - 1]; the seat that scored 0 went out.
inline RoundRecord PlainRound(int round, int led, const std::vector<int>& points,
                              const std::vector<int>& before, std::vector<int>& ratings) {
  RoundRecord r{round, led, 0, {}, {}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool out = points[i] == 0;
    if (out && r.wentOut == 0) r.wentOut = static_cast<int>(i) + 1;
    ratings[i] -= points[i];
    r.seats.push_back(
        RoundSeat{{points[i], out ? HandReason::WentOut : HandReason::CardsInHand, out ? 0 : 3},
                  false,
                  before[i] + points[i],
                  -points[i],
                  true,
                  ratings[i]});
  }
  return r;
}

// A whole game of the given seats (record, name) and rounds' points, written to the sink, and
// settled by the rules when the last total passes 100. Returns the ratings after it.
inline std::vector<int> PlayGame(HistorySink& sink, std::int64_t started,
                                 const std::vector<std::pair<int, std::string>>& seats,
                                 std::vector<int> ratings,
                                 const std::vector<std::vector<int>>& rounds, bool end = true) {
  GameBegin begin{started, {}};
  for (std::size_t i = 0; i < seats.size(); ++i) {
    begin.seats.push_back(
        HistorySeat{static_cast<int>(i) + 1, seats[i].first, seats[i].second, ratings[i]});
  }
  sink.BeginGame(begin);
  std::vector<int> totals(seats.size(), 0);
  int led = 1;
  for (std::size_t n = 0; n < rounds.size(); ++n) {
    const RoundRecord r = PlainRound(static_cast<int>(n) + 1, led, rounds[n], totals, ratings);
    for (std::size_t i = 0; i < totals.size(); ++i) totals[i] = r.seats[i].total;
    led = r.wentOut;
    sink.AddRound(r);
  }
  if (!end) return ratings;
  GameEnd e{started + 600, false, SettlementWinner(totals), {}, {}};
  const std::vector<int> amounts = SettlementAmounts(totals);
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    ratings[i] += amounts[i];
    e.settlement.push_back(SettlementSeat{amounts[i], true});
    e.ratingsAfter.push_back(ratings[i]);
  }
  sink.EndGame(e);
  return ratings;
}

}  // namespace vistra::testing
