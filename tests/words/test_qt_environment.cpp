// Every test of this program runs inside one application object.
#include "tests/support/qt_app_environment.h"

namespace {
testing::Environment* const kQtApp =
    testing::AddGlobalTestEnvironment(new vistra::QtAppEnvironment);
}  // namespace
