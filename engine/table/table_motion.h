// The table in motion: what the engine did in one input, as its record tells it, shown as
// pictures travelling from the places of the table before it to the places of the table after
// it. The state is final before anything moves; this only says what to draw in between, and when.
#pragma once

#include <vector>

#include "engine/rules/input_record.h"
#include "engine/table/table_layout.h"

namespace vistra {

// How long things take, in milliseconds. A card's flight, the gap between two cards drawn one
// after another, the marker's move, a dealt card's flight and the longest a whole deal may run.
inline constexpr int kCardFlightMs = 120;
inline constexpr int kDrawGapMs = 60;
inline constexpr int kMarkerMoveMs = 100;
inline constexpr int kDealtCardFlightMs = 100;
inline constexpr int kDealMs = 600;

// Where a moving picture is drawn among the others while it moves.
enum class MotionLayer {
  kOnTop,         // above everything: a card in flight
  kInPlace,       // at its own place in the painting order: a fan card closing up with the rest
  kUnderPileTop,  // just beneath the pile's top card: what leaves or stays under it
};

struct Movement {
  int id = 0;  // the picture drawn, face or back as the end state shows it
  Point from;
  Point to;
  int startMs = 0;
  int durationMs = 0;
  // The picture of the end layout it becomes (an index into its pictures), or -1 for one that
  // is drawn only until it arrives: the covered pile top, the restocked pile, a card on its way.
  int target = -1;
  TablePlace place;               // what it stands for, as the frame's picture says
  bool shownBeforeStart = false;  // waits at `from` (a fan card, the marker); else unseen
  int stripWidth = 0;             // a pile of backs: its edge strip, left of the back
  MotionLayer layer = MotionLayer::kOnTop;
  bool operator==(const Movement&) const = default;
};

// The movements that take the table from `before` to `after` (both laid out by TableLayout) as
// the record of the input between them says: the card laid (or taken back) between its fan and
// the pile, the cards drawn one after another with the restocked pile between them where the
// stock ran out, then the turn marker. A deal brings the cards in the record's dealing order and
// then the cards laid to the pile. The suit a queen orders shows once the queen has landed.
// Tables that are not both a round's (the idle screen, the bare felt) give none; the layouts
// only give the places.
std::vector<Movement> TableMovements(const InputRecord& record, const LaidOutTable& before,
                                     const LaidOutTable& after);

// When the last movement arrives; 0 for none.
int MotionEndMs(const std::vector<Movement>& movements);

// Progress 0..1 eased in and out: slow from rest, fastest midway, slow to rest.
double EasedProgress(double progress);

// Where the movement's picture is at time t, and whether it is drawn at all then.
struct MovingPlace {
  bool drawn = false;
  bool moving = false;  // between its start and its arrival
  Point at;
  bool operator==(const MovingPlace&) const = default;
};
MovingPlace PlaceAt(const Movement& m, int t);

// The table at time t of the movements: the end layout with every moving picture where it is
// then. From the last arrival on it equals `after`.
LaidOutTable MotionFrame(const LaidOutTable& after, const std::vector<Movement>& movements, int t);

// What differs between the frames at times t0 and t1: the rectangles each picture that moved,
// appeared or went covered then and covers now. At the start (t0 < 0) every movement's first
// and last places.
std::vector<Rect> MotionFrameAreas(const std::vector<Movement>& movements, int t0, int t1);

// The areas as fewer rectangles to repaint: two that lie close join into the rectangle bounding
// both where that adds at most slackPixels that neither covers (a rectangle more costs about as
// much to paint as that many pixels). Together they cover every area; empty ones are dropped.
std::vector<Rect> JoinedAreas(std::vector<Rect> areas, int slackPixels);

}  // namespace vistra
