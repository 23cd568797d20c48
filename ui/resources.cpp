#include "ui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the resource file, so it must sit outside namespaces.
static bool InitResourceFiles() {
  Q_INIT_RESOURCE(pictures);
  Q_INIT_RESOURCE(help);
  return true;
}

namespace vistra {

void InitResources() {
  static const bool done = InitResourceFiles();
  (void)done;
}

}  // namespace vistra
