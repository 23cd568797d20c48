// A file outside the engine that reaches for one of its own headers: the build must refuse it.
#include "engine/rules/round.h"
