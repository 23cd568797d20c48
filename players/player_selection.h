// What the main window asks of the player selection dialog: the modal choice of a new game, and
// the names its list shows, which the score sheet takes.
#pragma once

#include <limits>
#include <string>

#include "engine/game_state.h"

namespace vistra {

// The chosen row travels in SelectedRow's 16 bits: a list row past this one could never be
// confirmed, so it cannot be chosen and no player is created beyond it.
inline constexpr int kLastChoosableRow =
    std::numeric_limits<decltype(GameState::SelectedRow)>::max();

class PlayerSelection {
 public:
  virtual ~PlayerSelection() = default;
  // Shown modally. Fills PlayerCount and SeatRecord; on success sets SelectedRow to the chosen
  // row and RoundActive to 1.
  virtual void ShowPlayerSelection(GameState& state) = 0;
  // The name (UTF-8) in column 0 of list row record + 1; empty for a row the list does not have.
  virtual std::string ListedName(int record) const = 0;
};

}  // namespace vistra
