// Where the human clicks: the bot's sensible clicks on playable cards, the stock, the turn marker
// and the suit icon, and the random player's stray points and hit-area edges.
#pragma once

#include "engine/game_state.h"
#include "engine/table_geometry.h"
#include "tools/vistra_sim/tool_random.h"

namespace vistra::sim {

enum class HumanMode { Bot, Random };

// A click during the human's turn that moves the turn on: a playable card, the stock when a draw
// is allowed, the suit icon towards the suit the hand holds most of, or the marker to pass.
Point BotClick(const GameState& g, ToolRandom& random);
// Any point of the client area.
Point AnyPoint(ToolRandom& random);
// A point exactly on an edge of a hit area: the hand, a card's strip, the stock, the marker or the
// suit icon, where off-by-one faults hide.
Point EdgePoint(const GameState& g, ToolRandom& random);
// The human's click in its own turn: the bot's, or for the random player every other time a
// stray point or an edge.
Point HumanTurnClick(const GameState& g, HumanMode mode, ToolRandom& random);
// A click when it is not the human's turn (a computer on turn, between rounds, after a game):
// where it lands does not matter to the rules, so anywhere.
Point OtherClick(const GameState& g, HumanMode mode, ToolRandom& random);

}  // namespace vistra::sim
