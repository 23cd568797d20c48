// A file of the rules that reaches for the table's model: the build must refuse it.
#include "engine/table/table_layout.h"
