#include "ui/help_viewer.h"

namespace vistra {

// Scaffolding: the help window and its topics come with the help's own change.
void ShowHelp(int context, QWidget* over) {
  (void)context;
  (void)over;
}

}  // namespace vistra
