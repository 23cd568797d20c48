// What the main window asks of the player selection dialog: the modal choice of a new game, and
// the names its list shows, which the score sheet takes.
#pragma once

#include <limits>
#include <string>

#include "engine/rules/player_choice.h"

namespace vistra {

// The chosen row travels in SelectedRow's 16 bits: a list row past this one could never be
// confirmed, so it cannot be chosen and no player is created beyond it.
inline constexpr int kLastChoosableRow =
    std::numeric_limits<decltype(GameState::SelectedRow)>::max();

class PlayerSelection {
 public:
  virtual ~PlayerSelection() = default;
  // Shown modally, starting from the shared values as they are now; hands back what it left in
  // them: PlayerCount and SeatRecord packed at every "Далее>>", and on success SelectedRow the
  // chosen row, SeatRecord[1] its record and RoundActive 1.
  virtual PlayerChoice ChoosePlayers(const PlayerChoice& now) = 0;
  // The name (UTF-8) in column 0 of list row record + 1; empty for a row the list does not have.
  virtual std::string ListedName(int record) const = 0;
};

}  // namespace vistra
