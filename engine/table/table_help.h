// What the table tells a player who hovers over it: the cursor a click there deserves, why a
// place of the human's turn would not act, what a click on the felt does now, and which places
// a hint outlines. All of it is read from HumanMoveAt and TableLayout, so the help can never
// promise what a click would not do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/rules/move.h"
#include "engine/table/hit_areas.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_layout.h"

namespace vistra {

enum class TableCursor { kArrow, kPointingHand };

// The pointing hand exactly where a left click would act now; a fan click that lays nothing
// only arms the timer, so it keeps the arrow.
TableCursor CursorAt(const TableSituation& s, int x, int y);

// Why a click at (x, y) on a card of the human's fan, the stock or the human's marker would do
// nothing now, as one sentence without its full stop; empty where the click acts, outside the
// human's turn and elsewhere on the table.
std::string WhyNotAt(const TableSituation& s, int x, int y);

// What a click on the felt does now, as one sentence without its full stop: a computer's step
// under click pacing, a deal, clearing a settled game, or how to start one on the idle table;
// empty when a felt click does nothing (the human's turn, a computer on the timer).
std::string FeltSentence(const TableSituation& s);

// Whether (x, y) lies on bare felt: on no picture and no pile strip of the table as it shows.
bool OnFelt(const TableSituation& s, int x, int y);

// The table's tooltip at (x, y), with its full stop: the felt sentence over the felt and, with
// hints on, why a place of the human's turn does not act; empty when there is nothing to say.
std::string TableTooltipAt(const TableSituation& s, bool hints, int x, int y);

// A place a hint outlines: the part of its picture that shows (a fan card's 14-pixel strip, the
// last card's whole face), within the client area, and the move a click there makes.
struct HintOutline {
  TablePlace place;
  Rect rect;  // Right and Bottom one past, as everywhere on the table
  Move move;
  bool operator==(const HintOutline&) const = default;
};

// In the human's turn: every card that may be laid, and the stock, the marker and the suit icon
// when a click on them acts now; nothing at any other time.
std::vector<HintOutline> HintOutlines(const TableSituation& s);

// The outline, among those, of the place where the advised move is clicked; none when the move
// does not act now or its place does not show.
std::optional<HintOutline> AdviceOutline(const TableSituation& s, Move advised);

}  // namespace vistra
