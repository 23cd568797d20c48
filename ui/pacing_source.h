// Where the main window reads the pacing settings at the moment of use: the Configure Game
// dialog's controls in the program, a fixed value in tests.
#pragma once

#include "engine/rules/seam.h"

namespace vistra {

class PacingSource {
 public:
  virtual ~PacingSource() = default;
  virtual PacingSettings Pacing() const = 0;
};

}  // namespace vistra
