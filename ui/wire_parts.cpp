/*
 * Points the timer and rating callbacks at the window by reference, so the window must outlive
 * their last call.
 */
#include "ui/wire_parts.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings) {
  // Only the address of settings is kept, so it must outlive every later Pacing() call.
  pacing.ReadFrom(settings);
  pacing.onTick = [&window] { window.TurnTimerTick(); };
  players.SelectWith(selection);
  players.onWritten = [&window](RatingChange kind, const TableIoResult& result) {
    window.RatingWritten(kind, result);
  };
}

}  // namespace vistra
