// Drawing a laid-out table: its pictures and its piles' edge strips, in their order.
#pragma once

#include <QRegion>

#include "engine/table/table_layout.h"

class QPainter;

namespace vistra {

// Draws what reaches into dirty (in client pixels) over whatever is there; the felt is the
// caller's. Pictures and strips that miss dirty are skipped: the clip would drop them anyway.
void PaintLaidOutTable(QPainter& painter, const LaidOutTable& table, const QRegion& dirty);

// The felt and the table over dirty, one rectangle at a time under a clip of that rectangle
// alone, as the table widget paints (Qt then blits the pictures straight in). Within each
// rectangle the felt, a strip or a picture is left out where an opaque picture or strip above
// hides it: the pixels are those of PaintLaidOutTable on the felt.
void PaintTableOnFeltByRects(QPainter& painter, const LaidOutTable& table, const QRegion& dirty);

}  // namespace vistra
