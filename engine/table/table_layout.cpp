#include "engine/table/table_layout.h"

#include <algorithm>
#include <utility>

#include "engine/rules/table_area.h"
#include "engine/table/picture_ids.h"

namespace vistra {

namespace {

int Clamped(int value, int low, int high) { return std::clamp(value, low, high); }

Point TopLeft(const Rect& r) { return Point{r.Left, r.Top}; }

// The player a seat's portrait shows: the human at seat 1, elsewhere the seat's opponent
// record (an empty box's record falls on the last player rather than past the frames).
int SeatPlayer(const GameState& g, int seat) {
  if (seat == 1) return kHumanPlayer;
  return 1 + Clamped(g.SeatRecord[seat], 0, kComputerPlayers - 1);
}

class Layout {
 public:
  // A picture of which `whole` would show were it all on the client area.
  void Picture(int id, Point at, TablePlace place, const Rect& whole) {
    table_.pictures.push_back({id, at, place, Intersection(whole, kClientRect)});
  }
  void Picture(int id, Point at, TablePlace place) { Picture(id, at, place, PictureRect(id, at)); }
  // A pile's strip lies left of its card: from Left to the card, which AreaRect gives as Right.
  void Strip(const Rect& r, int pile) {
    if (r.Right > r.Left) table_.strips.push_back({r, pile, table_.pictures.size()});
  }
  LaidOutTable Take() { return std::move(table_); }

 private:
  LaidOutTable table_;
};

// Higher seats over lower ones, later cards over earlier ones. During a round only the human's
// cards show their faces; between rounds every hand is revealed.
void LayFans(Layout& layout, const GameState& g) {
  const int seats = Clamped(g.PlayerCount, 0, kMaxSeats);
  for (int seat = 1; seat <= seats; ++seat) {
    const bool faces = seat == 1 || !g.RoundActive;
    const int n = Clamped(g.HandCount[seat], 0, kCardArrayRoom);
    for (int j = 1; j <= n; ++j) {
      layout.Picture(faces ? g.Hands[seat][j] : kCardBackPicture, FanCardOrigin(g, seat, j),
                     {TableThing::kFanCard, seat, j}, FanCardStrip(g, seat, j));
    }
  }
}

// Each pile's card goes at its strip's right edge, then the strip; the stock's back shows even
// when the stock is empty.
void LayPiles(Layout& layout, const GameState& g) {
  const Rect discard = AreaRect(g, kAreaDiscard, true);
  const int count = Clamped(g.DiscardCount, 0, kCardArrayRoom);
  if (count > 0) {
    layout.Picture(g.Discard[count], Point{discard.Right, discard.Top}, {TableThing::kPileTop});
  }
  layout.Strip(discard, kAreaDiscard);
  const Rect stock = AreaRect(g, kAreaStock, true);
  layout.Picture(kCardBackPicture, Point{stock.Right, stock.Top}, {TableThing::kStock});
  layout.Strip(stock, kAreaStock);
}

// The portrait the round shows: the turn frame of the seat to move, or between rounds the out
// frame of the highest seat with an empty hand (the one that went out); id 0 for none.
PlacedPicture PortraitPicture(const GameState& g) {
  const int seats = Clamped(g.PlayerCount, 0, kMaxSeats);
  const Point at = TopLeft(AreaRect(g, kAreaPortrait, true));
  if (g.RoundActive) {
    const int seat = CurrentSeat(g.TurnMarker);
    if (seat == 0 || seat > seats) return {};
    return {TurnFramePicture(SeatPlayer(g, seat)), at, {TableThing::kPortrait, seat}, {}};
  }
  for (int seat = seats; seat >= 1; --seat) {
    if (g.HandCount[seat] == 0) {
      return {OutFramePicture(SeatPlayer(g, seat)), at, {TableThing::kPortrait, seat}, {}};
    }
  }
  return {};
}

void LayRound(Layout& layout, const GameState& g) {
  LayFans(layout, g);
  LayPiles(layout, g);
  const int current = CurrentSeat(g.TurnMarker);
  if (g.RoundActive && current != 0) {
    layout.Picture(kTurnMarkerPicture, TopLeft(AreaRect(g, kAreaTurnMarker, true)),
                   {TableThing::kTurnMarker, current});
  }
  if (const PlacedPicture portrait = PortraitPicture(g); portrait.id != 0) {
    layout.Picture(portrait.id, portrait.at, portrait.place);
  }
  // The ordered suit stays on show between rounds too, for as long as it stands.
  if (g.OrderedSuit >= 1 && g.OrderedSuit <= kSuitCount) {
    layout.Picture(SuitIconPicture(g.OrderedSuit), TopLeft(AreaRect(g, kAreaOrderedSuit, true)),
                   {TableThing::kOrderedSuit});
  }
}

// Before the first game and after the click that ends one: the four players' turn frames,
// placed where each seat's fan of its present hand count would start, whatever the seat count.
void LayIdle(Layout& layout, const GameState& g) {
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    layout.Picture(TurnFramePicture(seat - 1), TopLeft(AreaRect(g, seat, true)),
                   {TableThing::kIdleFrame, seat});
  }
}

}  // namespace

LaidOutTable TableLayout(const GameState& g, bool sheetVisible) {
  Layout layout;
  if (sheetVisible) {
    LayRound(layout, g);
  } else if (!g.GameOver) {
    LayIdle(layout, g);
  }
  return layout.Take();
}

const PlacedPicture* FindPicture(const LaidOutTable& table, const TablePlace& place) {
  const auto found = std::find_if(table.pictures.begin(), table.pictures.end(),
                                  [&](const PlacedPicture& p) { return p.place == place; });
  return found == table.pictures.end() ? nullptr : &*found;
}

}  // namespace vistra
