#include "tests/e2e/screen_reader.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "engine/rules/game_state.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_layout.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"

namespace vistra::e2e {

namespace {

// The window paints with the same renderer, so a picture that lies there matches to the pixel;
// a little slack per channel and a few stray pixels keep the reading from being brittle.
constexpr int kTolerance = 2;       // per colour channel
constexpr int kStrayPerMille = 3;   // of the pixels compared, plus kStrayPixels
constexpr int kStrayPixels = 2;
constexpr int kMinPixels = 60;      // fewer visible pixels than this say nothing

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
         std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Which pixels of the table are hidden under pictures painted later.
class Cover {
 public:
  Cover() : hidden_(kClientWidth * kClientHeight, 0) {}
  bool Hidden(int x, int y) const { return hidden_[y * kClientWidth + x] != 0; }
  void Add(const QImage& picture, QPoint at) {
    for (int y = 0; y < picture.height(); ++y) {
      const int ty = at.y() + y;
      if (ty < 0 || ty >= kClientHeight) continue;
      const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        const int tx = at.x() + x;
        if (tx < 0 || tx >= kClientWidth) continue;
        if (qAlpha(line[x]) != 0) hidden_[ty * kClientWidth + tx] = 1;
      }
    }
  }

 private:
  std::vector<unsigned char> hidden_;
};

// Whether the picture's opaque pixels that nothing hides match the table at `at`. A sparse
// pass first throws out most wrong pictures cheaply.
bool Matches(const QImage& table, const QImage& picture, QPoint at, const Cover* cover) {
  auto visit = [&](int stride, auto&& onPixel) {
    for (int y = 0; y < picture.height(); y += stride) {
      const int ty = at.y() + y;
      if (ty < 0 || ty >= table.height()) continue;
      const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      const auto* screen = reinterpret_cast<const QRgb*>(table.constScanLine(ty));
      for (int x = 0; x < picture.width(); x += stride) {
        const int tx = at.x() + x;
        if (tx < 0 || tx >= table.width()) continue;
        if (qAlpha(line[x]) != 255 || (cover != nullptr && cover->Hidden(tx, ty))) continue;
        if (!onPixel(Near(line[x], screen[tx]))) return false;
      }
    }
    return true;
  };
  int sparseMisses = 0;
  if (!visit(5, [&](bool same) { return same || ++sparseMisses <= kStrayPixels; })) return false;
  int total = 0;
  int misses = 0;
  const int cap = picture.width() * picture.height() * kStrayPerMille / 1000 + kStrayPixels;
  if (!visit(1, [&](bool same) {
        ++total;
        return same || ++misses <= cap;
      })) {
    return false;
  }
  return total >= kMinPixels && misses <= total * kStrayPerMille / 1000 + kStrayPixels;
}

// The ids among candidates that fit the visible part of a card at `at`.
std::vector<int> Fitting(const QImage& table, const PictureBook& book,
                         const std::vector<int>& candidates, QPoint at, const Cover& cover) {
  std::vector<int> fit;
  for (int id : candidates) {
    if (Matches(table, book.Picture(id), at, &cover)) fit.push_back(id);
  }
  return fit;
}

std::vector<int> Faces() {
  std::vector<int> ids;
  for (int c = 1; c <= 36; ++c) ids.push_back(c);
  return ids;
}

// Where the table's layout puts what stands for `place` when the table shows g (with the score
// sheet up); the reader asks it rather than working places out.
PlacedPicture LaidOut(const GameState& g, const TablePlace& place) {
  const LaidOutTable table = TableLayout(g, true);
  const PlacedPicture* found = FindPicture(table, place);
  return found != nullptr ? *found : PlacedPicture{};
}

// Card j of a seat's fan of `count` cards.
QPoint Origin(int seat, int count, int j) {
  GameState g;
  g.PlayerCount = kMaxSeats;
  g.HandCount[seat] = count;
  return ToQPoint(LaidOut(g, {TableThing::kFanCard, seat, j}).at);
}

// The seat's turn: where its marker and its player's portrait go.
GameState TurnOf(int seat, int playerCount) {
  GameState g;
  g.PlayerCount = playerCount;
  g.RoundActive = 1;
  g.TurnMarker[seat] = 1;
  return g;
}

// Reads one seat's fan over what higher seats already cover, then adds the fan to the cover.
FanRead ReadFan(const QImage& table, const PictureBook& book, int seat, bool faces,
                Cover& cover) {
  FanRead fan;
  const std::vector<int> kinds = faces ? Faces() : std::vector<int>{kCardBackPicture};
  // The last card shows whole: the count is the one whose last card fits a picture.
  for (int n = 1; n <= 36 && fan.count == 0; ++n) {
    if (!Fitting(table, book, kinds, Origin(seat, n, n), cover).empty()) fan.count = n;
  }
  fan.cards.assign(fan.count, 0);
  fan.ranks.assign(fan.count, -1);
  const QImage& shape = book.CardShape();
  for (int j = fan.count; j >= 1; --j) {
    const QPoint at = Origin(seat, fan.count, j);
    if (faces) {
      const std::vector<int> fit = Fitting(table, book, kinds, at, cover);
      if (fit.size() == 1) fan.cards[j - 1] = fit.front();
      if (!fit.empty() && std::all_of(fit.begin(), fit.end(), [&](int id) {
            return RankOf(id) == RankOf(fit.front());
          })) {
        fan.ranks[j - 1] = RankOf(fit.front());
      }
    }
    cover.Add(shape, at);
  }
  return fan;
}

}  // namespace

PictureBook::PictureBook() {
  std::vector<int> ids;
  for (int id = 1; id <= kCardBackPicture; ++id) ids.push_back(id);
  for (int id = kFirstSuitIcon; id < kFirstSuitIcon + 4; ++id) ids.push_back(id);
  ids.push_back(kTurnMarkerPicture);
  for (int id = kFirstPortrait; id <= kLastPortrait; ++id) ids.push_back(id);
  for (int id : ids) {
    QImage image(PictureSize(id), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, id, QPoint(0, 0));
    painter.end();
    pictures_[id] = image.convertToFormat(QImage::Format_ARGB32);
  }
  // Every pixel that any card covers at all.
  shape_ = QImage(PictureSize(kCardBackPicture), QImage::Format_ARGB32);
  shape_.fill(Qt::transparent);
  for (int id = 1; id <= kCardBackPicture; ++id) {
    const QImage& card = pictures_[id];
    for (int y = 0; y < card.height(); ++y) {
      for (int x = 0; x < card.width(); ++x) {
        if (qAlpha(card.pixel(x, y)) != 0) shape_.setPixel(x, y, 0xff000000u);
      }
    }
  }
}

bool FanRead::complete() const {
  return std::all_of(ranks.begin(), ranks.end(), [](int r) { return r >= 0; });
}

int RankOf(int card) {
  static constexpr int kRanks[] = {6, 7, 8, 0, 10, 2, 3, 4, 11};
  return kRanks[(card - 1) % 9];
}

bool ScreenReader::Shows(const QImage& table, int id, QPoint at) const {
  return Matches(table, book_.Picture(id), at, nullptr);
}

bool ScreenReader::IsFelt(const QImage& table, const QRect& rect) {
  const QRgb felt = kTableColor.rgb();
  const QRect r = rect.intersected(table.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(table.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!Near(line[x], felt)) return false;
    }
  }
  return true;
}

bool ScreenReader::IdleFrames(const QImage& table, const std::array<int, 5>& counts) const {
  GameState g;
  for (int seat = 1; seat <= 4; ++seat) g.HandCount[seat] = counts[seat];
  const LaidOutTable idle = TableLayout(g, false);
  return !idle.pictures.empty() &&
         std::all_of(idle.pictures.begin(), idle.pictures.end(), [&](const PlacedPicture& p) {
           return Shows(table, p.id, ToQPoint(p.at));
         });
}

TableRead ScreenReader::Read(const QImage& table, int playerCount) const {
  TableRead read;
  const QPoint portrait = ToQPoint(LaidOut(TurnOf(1, 2), {TableThing::kPortrait, 1}).at);
  for (int id = kFirstPortrait; id <= kLastPortrait; ++id) {
    if (Shows(table, id, portrait)) read.portrait = id;
  }
  for (int seat = 1; seat <= playerCount; ++seat) {
    const PlacedPicture marker =
        LaidOut(TurnOf(seat, playerCount), {TableThing::kTurnMarker, seat});
    if (Shows(table, marker.id, ToQPoint(marker.at))) read.markerSeat = seat;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    GameState g;
    g.OrderedSuit = suit;
    const PlacedPicture icon = LaidOut(g, {TableThing::kOrderedSuit});
    if (Shows(table, icon.id, ToQPoint(icon.at))) read.orderedSuit = suit;
  }
  GameState pile;
  pile.DiscardCount = 1;
  for (int card = 1; card <= 36; ++card) {
    pile.Discard[1] = card;
    const PlacedPicture top = LaidOut(pile, {TableThing::kPileTop});
    if (Shows(table, top.id, ToQPoint(top.at))) read.top = card;
  }
  read.gridVisible = !IsFelt(table, ToQRect(kScoreSheetRect));
  read.turnVisible = !IsFelt(table, ToQRect(kTurnCaptionRect));
  read.logVisible = !IsFelt(table, ToQRect(kMoveLogRect));
  // During a round only the human's cards show their faces.
  read.faces = read.markerSeat == 0;
  Cover cover;
  for (int seat = playerCount; seat >= 1; --seat) {
    read.fans[seat] = ReadFan(table, book_, seat, seat == 1 || read.faces, cover);
  }
  return read;
}

}  // namespace vistra::e2e
