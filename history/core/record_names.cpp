/*
 * Two tables pair enum values with their words, and the public functions search them in either
 * direction through NameIn and ValueIn. A word changed here no longer matches text written with
 * the old one, which ReadHistoryCsv then refuses.
 */
#include "history/core/record_names.h"

#include <array>
#include <utility>

namespace vistra {

namespace {

constexpr std::array<std::pair<HandReason, std::string_view>, 6> kReasons = {{
    {HandReason::CardsInHand, "cards"},
    {HandReason::LoneQueen, "lone_queen"},
    {HandReason::LoneQueenOfSpades, "lone_queen_of_spades"},
    {HandReason::WentOut, "went_out"},
    {HandReason::OutOnQueen, "out_on_queen"},
    {HandReason::OutOnQueenOfSpades, "out_on_queen_of_spades"},
}};

constexpr std::array<std::pair<GameStanding, std::string_view>, 3> kStandings = {{
    {GameStanding::Unfinished, "unfinished"},
    {GameStanding::Finished, "finished"},
    {GameStanding::Abandoned, "abandoned"},
}};

// Gives an empty view for a value the table lacks. The views point at string literals, so they
// stay valid for the whole run.
template <class Value, std::size_t N>
std::string_view NameIn(const std::array<std::pair<Value, std::string_view>, N>& names, Value v) {
  for (const auto& [value, name] : names) {
    if (value == v) return name;
  }
  return {};
}

// The word must match exactly, case included: "finished" is found, while "Finished" or an empty
// text gives none.
template <class Value, std::size_t N>
std::optional<Value> ValueIn(const std::array<std::pair<Value, std::string_view>, N>& names,
                             std::string_view n) {
  for (const auto& [value, name] : names) {
    if (name == n) return value;
  }
  return std::nullopt;
}

}  // namespace

std::string_view HandReasonName(HandReason reason) { return NameIn(kReasons, reason); }
std::optional<HandReason> HandReasonNamed(std::string_view name) { return ValueIn(kReasons, name); }
std::string_view StandingName(GameStanding standing) { return NameIn(kStandings, standing); }
std::optional<GameStanding> StandingNamed(std::string_view name) {
  return ValueIn(kStandings, name);
}

}  // namespace vistra
