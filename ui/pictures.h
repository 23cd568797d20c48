// The table's pictures by id, drawn at their logical size and sharp at any device pixel ratio.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QImage;
class QPainter;
class QSvgRenderer;

namespace vistra {

// Ids of the pictures: card faces 1..36 (the card code), the back, suit icons 99 + suit, the turn
// marker, portrait frames (even: that player's turn, odd: that player went out) and the logo.
inline constexpr int kCardBackPicture = 37;
inline constexpr int kFirstSuitIcon = 100;
inline constexpr int kTurnMarkerPicture = 500;
inline constexpr int kFirstPortrait = 1000;
inline constexpr int kLastPortrait = 1007;
// The About box logo "LOG"; the id is ours, the resource keeps the name.
inline constexpr int kLogoPicture = 2000;

// The felt of the card table and the edge strips of the stock and the discard pile, chosen with
// the art so that pictures sit well on them.
inline constexpr QColor kTableColor{0x1d, 0x4f, 0x4b};
inline constexpr QColor kPileEdgeColor{0xd9, 0xcf, 0xb6};

// Logical size of a picture; an unknown id has the size of a card, which is what its
// placeholder takes.
QSize PictureSize(int id);

// Draws picture id with its top-left corner at topLeft, in logical coordinates, rendered for
// the painter's device pixel ratio. A picture that cannot be loaded draws the placeholder.
void DrawPicture(QPainter& painter, int id, QPoint topLeft);

// What a picture that cannot be loaded shows: a plain grey card-like box with a cross.
void DrawPlaceholder(QPainter& painter, QRect rect);

// The picture as drawn at one device pixel ratio: rendered on first use and kept for the run,
// premultiplied ARGB when it has transparent pixels and RGB32 when it has none.
QPixmap PicturePixmap(int id, qreal ratio);

// Whether the picture's source exists and renders (false draws the placeholder).
bool PictureLoads(int id);

// Drops every rendered picture, e.g. after the screen's pixel ratio changed for good.
void ClearPictureCache();

// The window icon, rendered from its vector source at the usual icon sizes.
QIcon ApplicationIcon();

// A square icon of side pixels from a vector source, on a transparent ground: one rendering for
// the window's icon and the desktop's PNG icons.
QImage RenderIconImage(QSvgRenderer& renderer, int side);

}  // namespace vistra
