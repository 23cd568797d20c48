// Which picture lies where on the table, in the order it is painted: the one answer the painter,
// the table's spoken description, the test's screen reader and the contact sheet all read.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/rules/game_state.h"
#include "engine/table/table_geometry.h"

namespace vistra {

// What a picture on the table stands for.
enum class TableThing {
  kFanCard,      // card `card` (1-based, left to right or top to bottom) of seat `seat`'s fan
  kStock,        // the back on the stock
  kPileTop,      // the top card of the discard pile
  kTurnMarker,   // the marker on the spot of `seat`, the seat to move
  kPortrait,     // the frame of `seat`'s player: its turn frame, or between rounds its out frame
  kOrderedSuit,  // the icon of the ordered suit
  kIdleFrame,    // a turn frame of the idle screen, where seat `seat`'s fan would start
};

struct TablePlace {
  TableThing thing = TableThing::kFanCard;
  int seat = 0;  // 0 where no seat belongs to it
  int card = 0;  // 0 but in a fan
  bool operator==(const TablePlace&) const = default;
};

struct PlacedPicture {
  int id = 0;  // a picture id, as drawn: a damaged hand's code is passed on as it is
  Point at;    // top-left corner in client pixels
  TablePlace place;
  // The part of it that shows, within the client area: a fan card the next card of its fan
  // covers up to where that card begins (FanCardStrip), any other picture whole. The hints'
  // outlines, the keyboard's focus mark and the felt's footprint are this.
  Rect shows;
  bool operator==(const PlacedPicture&) const = default;
};

// An edge strip of a pile, filled with the edge colour; never empty.
struct EdgeStrip {
  Rect rect;
  int pile = 0;                    // kAreaStock or kAreaDiscard
  std::size_t picturesBefore = 0;  // how many of the pictures are painted before it
  bool operator==(const EdgeStrip&) const = default;
};

struct LaidOutTable {
  std::vector<PlacedPicture> pictures;  // in painting order: later ones cover earlier ones
  std::vector<EdgeStrip> strips;        // in painting order too, each after its picturesBefore
};

// The table as it shows now; sheetVisible is whether the score sheet is on show. A bare felt
// (a settled game whose sheet is hidden) has nothing on it. Damaged counts are kept within
// what the arrays hold, so such a state lays out oddly rather than reading past an array.
LaidOutTable TableLayout(const GameState& g, bool sheetVisible);

// The picture of `table` standing for `place` (a pointer into table), or nullptr when the
// table shows none there.
const PlacedPicture* FindPicture(const LaidOutTable& table, const TablePlace& place);

}  // namespace vistra
