// The words the history file and its CSV export use for a hand's reason and a game's standing:
// plain English identifiers that another program can read, never the player's language.
#pragma once

#include <optional>
#include <string_view>

#include "engine/rules/round_report.h"
#include "history/core/game_record.h"

namespace vistra {

std::string_view HandReasonName(HandReason reason);
std::optional<HandReason> HandReasonNamed(std::string_view name);
std::string_view StandingName(GameStanding standing);
std::optional<GameStanding> StandingNamed(std::string_view name);

}  // namespace vistra
