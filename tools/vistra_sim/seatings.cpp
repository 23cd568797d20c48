/*
 * Works out which way each seat plays in a game, which clock second its deals start from, and what
 * each way won. ForGame has to run before a game's rounds are reported, because RoundScored and
 * GameSettled file their numbers under the label the current seating gives a seat. Lines turns the
 * tallies into text once the run is over. Outside duplicate mode the seat count kept here is 0,
 * and that zero switches off both the turning and the grouping of games into deals.
 */
#include "tools/vistra_sim/seatings.h"

#include "engine/rules/round_model.h"

namespace vistra::sim {

namespace {

int SeatsOf(PlayersMode mode) {
  switch (mode) {
    case PlayersMode::Two: return 2;
    case PlayersMode::Three: return 3;
    case PlayersMode::Four: return 4;
    // The seat count varies from game to game here, so there is nothing to turn; ParseOptions
    // refuses this mode together with --duplicate.
    case PlayersMode::Mixed: return 0;
  }
  return 0;
}

ComputerWay WayOf(HumanMode mode) {
  return mode == HumanMode::Hint ? ComputerWay::Strong : ComputerWay::Standard;
}

const char* WayName(ComputerWay way) {
  return way == ComputerWay::Strong ? "strong" : "standard";
}

// A whole of 0 gives "0.00%" instead of a division by zero; 1 of 3 gives "33.33%".
std::string Percent(long long part, long long whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%",
                whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
  return text;
}

}  // namespace

Seatings::Seatings(const SimOptions& options)
    : options_(options),
      seats_(options.duplicate ? SeatsOf(options.players) : 0),
      ways_(options.opponents),
      human_(options.human) {}

void Seatings::ForGame(long long game) {
  ways_ = options_.opponents;
  human_ = options_.human;
  if (seats_ == 0) return;
  // The ways as given, seat 1's from the human's mode, turned on by one seat per game of a deal.
  std::array<ComputerWay, kMaxSeats + 1> given = options_.opponents;
  given[1] = WayOf(options_.human);
  const int turn = static_cast<int>(game % seats_);
  // With 3 seats and game 4 the turn is 1: seat 1 gets given[2], seat 2 given[3] and seat 3
  // given[1]. Slots above seats_ keep the ways from the options.
  for (int s = 1; s <= seats_; ++s) {
    ways_[static_cast<std::size_t>(s)] =
        given[static_cast<std::size_t>((s - 1 + turn) % seats_) + 1];
  }
  // Seat 1 is driven by a HumanMode, so the way turned onto it is translated back, the reverse of
  // WayOf.
  human_ = ways_[1] == ComputerWay::Strong ? HumanMode::Hint : HumanMode::Standard;
}

bool Seatings::BeginsDeal(long long game) const { return seats_ == 0 || game % seats_ == 0; }

std::int64_t Seatings::DealClock(long long game, int round) const {
  // With 3 seats, games 3, 4 and 5 all belong to deal 1, so the same round of each gets the same
  // second.
  const long long deal = seats_ == 0 ? game : game / seats_;
  std::uint64_t h = MixHash(static_cast<std::uint64_t>(options_.seed), 0xDEA1);
  h = MixHash(h, static_cast<std::uint64_t>(deal));
  h = MixHash(h, static_cast<std::uint64_t>(round));
  // Below 2^31, and leaving room for the readings of the round's restocks after it.
  return static_cast<std::int64_t>(h & 0x7FFF0000u);
}

// Seat 1 in Hint mode shares the name "strong" with strong computer seats, so their results add up
// in one entry.
std::string Seatings::Label(int seat) const {
  if (seat >= 2) return WayName(ways_[static_cast<std::size_t>(seat)]);
  switch (human_) {
    case HumanMode::Bot: return "bot";
    case HumanMode::Random: return "random";
    case HumanMode::Keys: return "keys";
    case HumanMode::Standard: return "standard";
    case HumanMode::Hint: return "strong";
  }
  return "";
}

void Seatings::RoundScored(const RoundReport& round) {
  for (std::size_t i = 0; i < round.seats.size(); ++i) {
    // The first use of a label creates its entry at zero. Two seats playing the same way both
    // count, so one round can add several seat-rounds to a way.
    WayStats& w = stats_[Label(static_cast<int>(i) + 1)];
    ++w.seatRounds;
    w.points += round.seats[i].hand.points;
  }
}

void Seatings::GameSettled(const GameReport& game) {
  for (std::size_t i = 0; i < game.settlement.size(); ++i) {
    const int seat = static_cast<int>(i) + 1;
    WayStats& w = stats_[Label(seat)];
    ++w.seatGames;
    if (seat == game.winner) ++w.wins;
  }
}

std::vector<std::string> Seatings::Lines() const {
  std::vector<std::string> lines;
  // Without --duplicate, a human playing a way or a changed opponent there is nothing to compare,
  // and the summary gets no lines.
  const bool asBefore = seats_ == 0 && !PlaysAWay(options_.human) &&
                        options_.opponents == std::array<ComputerWay, kMaxSeats + 1>{};
  if (asBefore) return lines;
  if (seats_ != 0) {
    lines.push_back("duplicate: every deal played " + std::to_string(seats_) +
                    " times, the ways turned one seat on each time");
  }
  // The map is ordered by name, so the lines come in the same order in every run.
  for (const auto& [name, w] : stats_) {
    char points[32];
    std::snprintf(points, sizeof points, "%.3f",
                  w.seatRounds > 0 ? static_cast<double>(w.points) / static_cast<double>(w.seatRounds)
                                   : 0.0);
    lines.push_back("way " + name + ": won " + std::to_string(w.wins) + " of " +
                    std::to_string(w.seatGames) + " seat-games (" + Percent(w.wins, w.seatGames) +
                    "), " + points + " points per seat-round over " +
                    std::to_string(w.seatRounds));
  }
  return lines;
}

}  // namespace vistra::sim
