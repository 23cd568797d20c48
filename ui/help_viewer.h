// The game's help: one window over the Vistra.hlp topics (context numbers 1 to 5).
#pragma once

class QWidget;

namespace vistra {

// Opens the help window at topic context, over the window that asked for it, so that it stays
// readable and scrollable while that window (a modal dialog, say) remains open.
void ShowHelp(int context, QWidget* over);

}  // namespace vistra
