// Reads the card table from a screenshot of the window's 711 x 431 table area: which pictures lie
// at the places the table's layout gives, recognised against the very pictures the game paints,
// rendered here at 1x.
#pragma once

#include <QImage>
#include <QPoint>

#include <array>
#include <map>
#include <vector>

namespace vistra::e2e {

// Every picture by id on a transparent ground, as DrawPicture paints it at 1x.
class PictureBook {
 public:
  PictureBook();
  const QImage& Picture(int id) const { return pictures_.at(id); }
  // Opaque wherever some card (a face or the back) covers the table at all.
  const QImage& CardShape() const { return shape_; }

 private:
  std::map<int, QImage> pictures_;
  QImage shape_;
};

// One seat's fan as read: the card codes left to right (top to bottom), 0 where a card's
// visible part fits several faces; ranks[j] is still known where those faces share one rank.
struct FanRead {
  int count = 0;
  std::vector<int> cards;
  std::vector<int> ranks;  // rank code of each card, -1 when not known
  bool complete() const;
};

struct TableRead {
  int portrait = 0;     // 1000..1007, 0 for none
  int markerSeat = 0;   // the seat whose turn-marker spot shows the marker, 0 for none
  int orderedSuit = 0;  // 1..4 from the suit icon, 0 for none
  int top = 0;          // the discard pile's top card, 0 when none is recognised
  bool gridVisible = false;
  bool turnVisible = false;
  bool logVisible = false;
  bool faces = false;   // the opponents' fans were read as faces (no round under way)
  std::array<FanRead, 5> fans;  // seats 1..4
};

class ScreenReader {
 public:
  explicit ScreenReader(const PictureBook& book) : book_(book) {}

  // A table area of 711 x 431 pixels with playerCount seats occupied.
  TableRead Read(const QImage& table, int playerCount) const;
  // Whether the idle screen's four turn frames stand where fans of these counts would start.
  bool IdleFrames(const QImage& table, const std::array<int, 5>& counts) const;
  // Whether picture id lies with its top-left corner at `at`: its opaque pixels, each within 2
  // levels per channel, bar a few stray ones.
  bool Shows(const QImage& table, int id, QPoint at) const;
  // Whether every pixel of rect shows the table's felt.
  static bool IsFelt(const QImage& table, const QRect& rect);

 private:
  const PictureBook& book_;
};

// The point value and the rank code of a card code 1..36.
int RankOf(int card);

}  // namespace vistra::e2e
