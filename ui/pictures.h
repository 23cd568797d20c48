// The table's pictures by id, drawn at their logical size and sharp at any device pixel ratio.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "engine/table/picture_ids.h"

class QImage;
class QPainter;

namespace vistra {

// The felt of the card table and the edge strips of the stock and the discard pile, chosen with
// the art so that pictures sit well on them.
inline constexpr QColor kTableColor{0x1d, 0x4f, 0x4b};
inline constexpr QColor kPileEdgeColor{0xd9, 0xcf, 0xb6};

// How the court cards and the aces are marked in their corners: with the Russian deck's letters
// (В, Д, К, Т), or with the Latin ones (J, Q, K, A) of the deck the game shows in English. The
// rest of every picture is the same, and so is a king, whose ka reads as a K.
enum class CardMarks { kCyrillic, kLatin };
CardMarks CurrentCardMarks();
// Changing the marks lets go of every picture kept, so that each is drawn again with them.
// GUI thread only.
void SetCardMarks(CardMarks marks);

// Logical size of a picture, the table geometry's (PictureExtent): an unknown id has the size
// of a card, which is what its placeholder takes.
QSize PictureSize(int id);

// Draws picture id with its top-left corner at topLeft, in logical coordinates, rendered for
// the painter's device pixel ratio. A picture that cannot be loaded draws the placeholder.
void DrawPicture(QPainter& painter, int id, QPoint topLeft);

// What a picture that cannot be loaded shows: a plain grey card-like box with a cross.
void DrawPlaceholder(QPainter& painter, QRect rect);

// The picture as drawn at one device pixel ratio: rendered on first use and kept for the run,
// premultiplied ARGB when it has transparent pixels and RGB32 when it has none. GUI thread
// only, like every QPixmap.
QPixmap PicturePixmap(int id, qreal ratio);

// The parts of the picture, as PicturePixmap draws it at that ratio, whose every pixel is fully
// opaque, relative to its top-left corner in logical pixels: its widest band of opaque rows and
// its widest band of opaque columns (the whole picture for one without transparent pixels).
// Empty at a ratio that is not a whole number, where pictures are scaled onto the pixel grid.
std::array<QRect, 2> PictureOpaqueParts(int id, qreal ratio);

// For a picture with transparent pixels and opaque parts, the pixels of PicturePixmap read as
// opaque RGB32 (shared, not copied): within the opaque parts, copying them leaves what blending
// the picture does. Null for any other picture.
QImage PictureOpaquePixels(int id, qreal ratio);

// The picture rendered at one device pixel ratio, touching no cache: safe on any thread.
QImage RenderPictureImage(int id, qreal ratio);
// Keeps an image that RenderPictureImage made (on whatever thread) as the picture at that
// ratio, unless one is kept already. GUI thread only.
void AdoptPictureImage(int id, qreal ratio, QImage image);

// Every picture a round can show: the faces and the back, the suit icons, the marker and the
// portrait frames.
std::vector<int> RoundPictureIds();
// Renders every picture a round can show at that ratio, and not yet kept, on a worker thread;
// they are kept once the GUI thread takes them (AdoptRenderedRoundPictures, or the first time
// one of them is drawn, which waits for the worker rather than rendering the picture again).
// GUI thread only.
void PrerenderRoundPictures(qreal ratio);
// Keeps what the worker has rendered, if it has finished; nothing otherwise.
void AdoptRenderedRoundPictures();
// Waits for the worker, if one is rendering, and keeps what it rendered.
void FinishRoundPictures();
// How many pictures the GUI thread has rendered itself, when drawing one not kept yet.
int PicturesRenderedInline();

// Whether the picture's source exists and renders (false draws the placeholder).
bool PictureLoads(int id);

// Drops every rendered picture, e.g. after the screen's pixel ratio changed for good.
void ClearPictureCache();

// The window icon at the sizes a desktop asks a window for (16 to 64 pixels), from pixels
// rendered when the game was built; the desktop files have the larger sizes.
QIcon ApplicationIcon();

}  // namespace vistra
