// Where the human clicks: the bot's sensible moves, clicked where the engine says they lie, and
// the random player's stray points and hit-area edges.
#pragma once

#include "engine/rules/game_state.h"
#include "engine/rules/game_table.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/move.h"
#include "engine/table/hit_areas.h"
#include "engine/table/table_geometry.h"
#include "tools/vistra_sim/tool_random.h"

namespace vistra::sim {

// Bot clicks sensibly; Random clicks every other time anywhere or on an edge; Keys makes the
// bot's moves as the keyboard does, named directly instead of clicked; Standard plays the human's
// seat as the Parts' computer would; Hint takes the move the strong player's hint names.
enum class HumanMode { Bot, Random, Keys, Standard, Hint };

// Whether the mode plays like a computer seat, a way that can take any seat's place.
constexpr bool PlaysAWay(HumanMode mode) {
  return mode == HumanMode::Standard || mode == HumanMode::Hint;
}

// A move of the human's turn that moves the turn on: a playable card within reach of a click,
// the stock when a draw is allowed, the suit icon towards the suit the hand holds most of, or
// the marker to pass.
Move BotMove(const GameState& g, ToolRandom& random);
// The bot's move, clicked at the point the engine gives for it.
Point BotClick(const GameState& g, ToolRandom& random);
// The human's move as the Parts' computer would make it: its card, a draw only when nothing
// fits, the pass when the draw did not help, its suit after the human's own queen.
Move StandardMove(const GameState& g);
// The move of a way-playing mode (standard or hint), clicked where the engine says it lies; a
// card out of the window's reach gives way to the Parts' choice among the cards in reach.
Point WayClick(const GameTable& t, HumanMode mode);
// Any point of the client area.
Point AnyPoint(ToolRandom& random);
// A point on an edge of a hit area (the hand, a card's columns, the stock, the marker or the suit
// icon) or just outside it, where off-by-one faults hide.
Point EdgePoint(const GameState& g, ToolRandom& random);
// The human's click in its own turn: the bot's, or for the random player every other time a
// stray point or an edge.
Point HumanTurnClick(const GameState& g, HumanMode mode, ToolRandom& random);
// A click when it is not the human's turn (a computer on turn, between rounds, after a game):
// the bot clicks where the felt's move lies, the random player anywhere or on an edge.
Point OtherClick(const TableSituation& s, HumanMode mode, ToolRandom& random);

}  // namespace vistra::sim
