#include "ui/strong_opponents.h"

#include <QAction>

#include "engine/table/table_input.h"
#include "ui/main_window.h"

namespace vistra {

void AttachStrongOpponents(TForm1& window) {
  // Off at a first start; the kept settings may switch it on before the window shows.
  QAction* item = window.AppendOption("StrongOpponents");
  item->setCheckable(true);
  QObject::connect(item, &QAction::toggled, &window, [&window](bool on) {
    // From the next computer step on; a step under way is never changed.
    window.Input(TableInput::AllComputers(on ? ComputerWay::Strong : ComputerWay::Standard));
    window.RefreshCaption();
  });
}

}  // namespace vistra
