// What the table tells a player who hovers over it: the cursor a click there deserves, why a
// place of the human's turn would not act, what a click on the felt does now, and which places
// a hint outlines. All of it is read from HumanMoveAt and TableLayout, so the help can never
// promise what a click would not do. It says it as facts; the window words them.
#pragma once

#include <cstdint>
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

// Why a place of the human's turn would do nothing if clicked now.
enum class WhyNot : std::uint8_t {
  None,              // it acts, it is not the human's turn, or there is no such place there
  Unmatched,         // a card of neither the pile's suit nor its rank (need holds both)
  UnmatchedOrdered,  // a card not of the ordered suit (need.suit), and no queen
  AfterOwnQueen,     // the human's own queen lies on the pile: the suit icon and the pass act
  AlreadyDrawn,      // the stock, after the turn's draw
  CoverSixFirst,     // the marker, over the human's own six
  PassNeedsDraw,     // the marker, before a draw
};

struct WhyNotReason {
  WhyNot why = WhyNot::None;
  RequiredCard need{};  // what a card must have, for the two kinds of a card that does not match
  bool operator==(const WhyNotReason&) const = default;
};

// Why a click at (x, y) on a card of the human's fan, the stock or the human's marker would do
// nothing now; None where the click acts, outside the human's turn and elsewhere on the table.
WhyNotReason WhyNotAt(const TableSituation& s, int x, int y);

// What a click on the felt does now.
enum class FeltAction : std::uint8_t {
  None,          // nothing: the human's turn, or a computer on the timer alone
  ComputerStep,  // the next computer move, under click pacing
  Deal,          // the next round's deal
  ClearTable,    // clearing a settled game's sheet
  StartGame,     // nothing yet on the idle table: a game starts from the menu
};
FeltAction FeltActionNow(const TableSituation& s);

// Whether (x, y) lies on bare felt: on no picture and no pile strip of the table as it shows.
bool OnFelt(const TableSituation& s, int x, int y);

// What the table's tooltip at (x, y) says: with hints on, why a place of the human's turn does
// not act; else, over the ordered suit's icon, which suit it is, and over the felt, what a click
// on it does; nothing when there is nothing to say.
struct TableTip {
  WhyNotReason whyNot;
  FeltAction felt = FeltAction::None;
  SuitCode orderedSuit = 0;  // over the icon of the ordered suit
  bool Empty() const {
    return whyNot.why == WhyNot::None && felt == FeltAction::None && orderedSuit == 0;
  }
  bool operator==(const TableTip&) const = default;
};
TableTip TableTipAt(const TableSituation& s, bool hints, int x, int y);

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
