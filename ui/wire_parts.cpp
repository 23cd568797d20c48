#include "ui/wire_parts.h"

#include "ui/keyboard_play.h"
#include "ui/move_log.h"
#include "ui/result_panel.h"
#include "ui/table_description.h"
#include "ui/table_hints.h"
#include "ui/table_motion.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings, bool keyboardOn) {
  pacing.ReadFrom(settings);
  pacing.onTick = [&window] { window.TurnTimerTick(); };
  players.SelectWith(selection);
  players.onWritten = [&window](RatingChange kind, const TableIoResult& result) {
    window.RatingWritten(kind, result);
  };
  // The views that follow the table; "Option" lists their items in this order.
  AttachHints(window);
  AttachKeyboard(window, keyboardOn);
  AttachMotion(window);
  AttachTableDescription(window);
  AttachResultPanels(window);
  AttachLogFollower(window);
}

}  // namespace vistra
