// The codes of the table's areas, as InvalidateArea names them and AreaRect lays them out.
#pragma once

namespace vistra {

// Codes 1..4 are the hands of those seats.
enum TableArea : int {
  kAreaStock = 10,
  kAreaDiscard = 11,
  kAreaOrderedSuit = 100,
  kAreaTurnMarker = 500,
  kAreaPortrait = 1000,
};

}  // namespace vistra
