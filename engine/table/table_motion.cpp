#include "engine/table/table_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/table/picture_ids.h"
#include "engine/rules/table_area.h"

namespace vistra {

namespace {

using Indices = std::vector<int>;

// The gap between two dealt cards is the longest that still lets the deal end in time.
constexpr int kLongestDealGapMs = 50;

struct Extent {
  int w = 0;
  int h = 0;
};

// Every picture's size, as the pictures themselves have it: cards and the back, then the rest.
Extent PictureExtent(int id) {
  if (SuitOfIcon(id) != 0) return {kSuitIconSize, kSuitIconSize};
  if (id == kTurnMarkerPicture) return {kMarkerSize, kMarkerSize};
  if (id >= kFirstPortrait && id <= kLastPortrait) return {kPortraitWidth, kPortraitHeight};
  return {kCardWidth, kCardHeight};
}

int IndexOf(const LaidOutTable& table, TableThing thing) {
  for (std::size_t i = 0; i < table.pictures.size(); ++i) {
    if (table.pictures[i].place.thing == thing) return static_cast<int>(i);
  }
  return -1;
}

// The pictures of a seat's fan, in card order.
Indices Fan(const LaidOutTable& table, int seat) {
  Indices fan;
  for (std::size_t i = 0; i < table.pictures.size(); ++i) {
    const TablePlace& place = table.pictures[i].place;
    if (place.thing == TableThing::kFanCard && place.seat == seat) {
      fan.push_back(static_cast<int>(i));
    }
  }
  return fan;
}

// A pile's edge strip is one column per card it stands for.
int StripWidth(const LaidOutTable& table, int pile) {
  for (const EdgeStrip& s : table.strips) {
    if (s.pile == pile) return s.rect.Right - s.rect.Left;
  }
  return 0;
}

bool IsRound(const LaidOutTable& table) { return IndexOf(table, TableThing::kStock) >= 0; }

Point Offset(Point p, int dx, int dy) { return Point{p.x + dx, p.y + dy}; }

// Where one more card would lie after the last one of a seat's fan.
Point NextFanPlace(Point last, int seat) {
  const bool across = seat == 1 || seat == 3;
  return across ? Offset(last, kFanStepAcross, 0) : Offset(last, 0, kFanStepDown);
}

struct FanPairs {
  std::vector<std::pair<int, int>> moved;  // (before, after) pictures of one card
  Indices arrived;                         // after pictures with no card before: drawn ones
};

// Pairs a seat's cards before and after: a face by its code, then the rest in card order, a
// back with whatever stands at its place in the order (a hand revealed at a round's end).
FanPairs PairFan(const LaidOutTable& before, const Indices& was, const LaidOutTable& after,
                 const Indices& is) {
  std::vector<bool> used(was.size(), false);
  std::vector<int> partner(is.size(), -1);
  for (std::size_t a = 0; a < is.size(); ++a) {
    const int id = after.pictures[static_cast<std::size_t>(is[a])].id;
    if (id == kCardBackPicture) continue;
    for (std::size_t b = 0; b < was.size(); ++b) {
      if (!used[b] && before.pictures[static_cast<std::size_t>(was[b])].id == id) {
        used[b] = true;
        partner[a] = static_cast<int>(b);
        break;
      }
    }
  }
  std::size_t next = 0;
  for (std::size_t a = 0; a < is.size(); ++a) {
    if (partner[a] >= 0) continue;
    while (next < was.size() && used[next]) ++next;
    if (next == was.size()) break;
    const bool back = before.pictures[static_cast<std::size_t>(was[next])].id == kCardBackPicture ||
                      after.pictures[static_cast<std::size_t>(is[a])].id == kCardBackPicture;
    if (!back) break;
    used[next] = true;
    partner[a] = static_cast<int>(next);
  }
  FanPairs pairs;
  for (std::size_t a = 0; a < is.size(); ++a) {
    if (partner[a] >= 0) {
      pairs.moved.emplace_back(was[static_cast<std::size_t>(partner[a])], is[a]);
    } else {
      pairs.arrived.push_back(is[a]);
    }
  }
  return pairs;
}

class Plan {
 public:
  explicit Plan(const LaidOutTable& after) : after_(after) {}

  // The end layout's picture `target` coming from `from`.
  void To(int target, Point from, int startMs, int durationMs, MotionLayer layer,
          bool shownBeforeStart) {
    const PlacedPicture& p = after_.pictures[static_cast<std::size_t>(target)];
    if (p.at == from && shownBeforeStart) return;  // it stays where it was all along
    movements_.push_back(
        {p.id, from, p.at, startMs, durationMs, target, p.place, shownBeforeStart, 0, layer});
  }
  // A picture the end layout does not show, drawn from its start until it arrives.
  void Passing(const Movement& m) { movements_.push_back(m); }
  int EndMs() const { return MotionEndMs(movements_); }
  std::vector<Movement> Take() { return std::move(movements_); }

 private:
  const LaidOutTable& after_;
  std::vector<Movement> movements_;
};

// Each card of the fan that is still there closes up to its new place.
void CloseUp(Plan& plan, const FanPairs& pairs, const LaidOutTable& before, int startMs) {
  for (const auto& [was, is] : pairs.moved) {
    plan.To(is, before.pictures[static_cast<std::size_t>(was)].at, startMs, kCardFlightMs,
            MotionLayer::kInPlace, true);
  }
}

std::vector<Movement> PlayMovements(const LaidOutTable& before, const LaidOutTable& after) {
  Plan plan(after);
  const int top = IndexOf(after, TableThing::kPileTop);
  const int oldTop = IndexOf(before, TableThing::kPileTop);
  const bool played =
      top >= 0 && (oldTop < 0 || after.pictures[static_cast<std::size_t>(top)].id !=
                                     before.pictures[static_cast<std::size_t>(oldTop)].id);
  int drawsFromMs = 0;
  Indices drawn;
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    Indices was = Fan(before, seat);
    const Indices is = Fan(after, seat);
    // Only one seat plays in an input, and it is the one left with a card less.
    if (played && was.size() == is.size() + 1) {
      const PlacedPicture& card = after.pictures[static_cast<std::size_t>(top)];
      auto from = std::find_if(was.begin(), was.end(), [&](int b) {
        return before.pictures[static_cast<std::size_t>(b)].id == card.id;
      });
      if (from == was.end()) from = was.end() - 1;  // a back: the last card of the fan
      plan.To(top, before.pictures[static_cast<std::size_t>(*from)].at, 0, kCardFlightMs,
              MotionLayer::kOnTop, true);
      was.erase(from);
      if (oldTop >= 0) {
        const PlacedPicture& covered = before.pictures[static_cast<std::size_t>(oldTop)];
        plan.Passing({covered.id, covered.at, covered.at, 0, kCardFlightMs, -1, covered.place, true,
                      0, MotionLayer::kUnderPileTop});
      }
      CloseUp(plan, PairFan(before, was, after, is), before, 0);
      drawsFromMs = kCardFlightMs;
      continue;
    }
    const FanPairs pairs = PairFan(before, was, after, is);
    drawn.insert(drawn.end(), pairs.arrived.begin(), pairs.arrived.end());
    if (!pairs.arrived.empty()) CloseUp(plan, pairs, before, drawsFromMs);
  }

  // The stock ran out during the draws when the cards beneath the pile's top went away: they
  // went back as one pile once the stock's last card was taken (at once, for a stock that was
  // already empty), and the draws after it come from the new stock.
  const int movedBack = StripWidth(before, kAreaDiscard) + (played && oldTop >= 0 ? 1 : 0) -
                        StripWidth(after, kAreaDiscard);
  const bool restocked = movedBack > 0 && !drawn.empty();
  const std::size_t restockAfter =
      std::min(static_cast<std::size_t>(StripWidth(before, kAreaStock)), drawn.size());
  int at = drawsFromMs;
  for (std::size_t i = 0; i <= drawn.size(); ++i) {
    if (restocked && i == restockAfter) {
      plan.Passing({kCardBackPicture, kDiscardCardOrigin, kStockCardOrigin, at, kCardFlightMs, -1,
                    TablePlace{TableThing::kStock}, true, movedBack, MotionLayer::kUnderPileTop});
      at += kCardFlightMs;
    }
    if (i == drawn.size()) break;
    plan.To(drawn[i], kStockCardOrigin, at, kCardFlightMs, MotionLayer::kOnTop, false);
    at += kDrawGapMs;
  }

  // The marker moves on once every card has arrived.
  const int marker = IndexOf(after, TableThing::kTurnMarker);
  const int oldMarker = IndexOf(before, TableThing::kTurnMarker);
  if (marker >= 0 && oldMarker >= 0) {
    const Point from = before.pictures[static_cast<std::size_t>(oldMarker)].at;
    if (from != after.pictures[static_cast<std::size_t>(marker)].at) {
      plan.To(marker, from, plan.EndMs(), kMarkerMoveMs, MotionLayer::kOnTop, true);
    }
  }
  return plan.Take();
}

// A deal in the order the rules deal it: four passes round the seats, each card from the stock
// to its place in the fan; the first seat's fourth card stops where a fourth card of its fan
// would lie and goes on to the pile, and what its effect made the next seat draw comes last.
struct DealOrder {
  Indices dealt;   // end pictures, in dealing order; -1 stands for the first seat's fourth card
  Indices drawn;   // the penalty cards
  int first = 0;   // the seat that played, the one left with three cards
  Point stopover;  // where its fourth card stops
};

DealOrder OrderOfDeal(const LaidOutTable& after) {
  constexpr std::size_t kDealt = 4;
  DealOrder order;
  std::vector<Indices> fans(kMaxSeats + 1);
  int seats = 0;
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    fans[static_cast<std::size_t>(seat)] = Fan(after, seat);
    if (!fans[static_cast<std::size_t>(seat)].empty()) seats = seat;
    if (order.first == 0 && fans[static_cast<std::size_t>(seat)].size() == kDealt - 1) {
      order.first = seat;
      order.stopover = NextFanPlace(
          after.pictures[static_cast<std::size_t>(fans[static_cast<std::size_t>(seat)].back())].at,
          seat);
    }
  }
  for (std::size_t pass = 0; pass < kDealt; ++pass) {
    for (int seat = 1; seat <= seats; ++seat) {
      const Indices& fan = fans[static_cast<std::size_t>(seat)];
      if (seat == order.first && pass == kDealt - 1) {
        order.dealt.push_back(-1);
      } else if (pass < fan.size()) {
        order.dealt.push_back(fan[pass]);
      }
    }
  }
  for (int seat = 1; seat <= seats; ++seat) {
    const Indices& fan = fans[static_cast<std::size_t>(seat)];
    for (std::size_t j = kDealt; j < fan.size(); ++j) order.drawn.push_back(fan[j]);
  }
  return order;
}

std::vector<Movement> DealAt(const LaidOutTable& after, const DealOrder& order, int gapMs) {
  Plan plan(after);
  const int top = IndexOf(after, TableThing::kPileTop);
  int lastStart = 0;
  int pileFrom = 0;
  for (std::size_t i = 0; i < order.dealt.size(); ++i) {
    lastStart = static_cast<int>(i) * gapMs;
    const int target = order.dealt[i];
    if (target >= 0) {
      plan.To(target, kStockCardOrigin, lastStart, kDealtCardFlightMs, MotionLayer::kOnTop, false);
      continue;
    }
    if (top < 0) continue;
    // Face up only where the seat's fan shows faces (the human's).
    const int fanCard = Fan(after, order.first).front();
    const int look = after.pictures[static_cast<std::size_t>(fanCard)].id == kCardBackPicture
                         ? kCardBackPicture
                         : after.pictures[static_cast<std::size_t>(top)].id;
    plan.Passing({look, kStockCardOrigin, order.stopover, lastStart, kDealtCardFlightMs, -1,
                  TablePlace{TableThing::kFanCard, order.first, 4}, false, 0, MotionLayer::kOnTop});
    pileFrom = lastStart + kDealtCardFlightMs;
  }
  int at = std::max(pileFrom, lastStart + gapMs);
  if (top >= 0) {
    const bool stopped = order.first != 0;
    plan.To(top, stopped ? order.stopover : kStockCardOrigin, at, kDealtCardFlightMs,
            MotionLayer::kOnTop, false);
    at += kDealtCardFlightMs;
  }
  for (const int target : order.drawn) {
    plan.To(target, kStockCardOrigin, at, kDealtCardFlightMs, MotionLayer::kOnTop, false);
    at += gapMs;
  }
  return plan.Take();
}

std::vector<Movement> DealMovements(const LaidOutTable& after) {
  const DealOrder order = OrderOfDeal(after);
  for (int gap = kLongestDealGapMs; gap > 0; --gap) {
    std::vector<Movement> deal = DealAt(after, order, gap);
    if (MotionEndMs(deal) <= kDealMs) return deal;
  }
  return DealAt(after, order, 0);
}

Rect AreaOf(const Movement& m, Point at) {
  const Extent e = PictureExtent(m.id);
  return Rect{at.x - m.stripWidth, at.y, at.x + e.w, at.y + e.h};
}

Rect Bounding(const Rect& a, const Rect& b) {
  return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}

}  // namespace

std::vector<Movement> TableMovements(const LaidOutTable& before, const LaidOutTable& after) {
  if (!IsRound(after)) return {};
  // Only a deal puts the marker on a table that had none (the idle screen, the felt, a round
  // that ended).
  if (IndexOf(before, TableThing::kTurnMarker) < 0 &&
      IndexOf(after, TableThing::kTurnMarker) >= 0) {
    return DealMovements(after);
  }
  return IsRound(before) ? PlayMovements(before, after) : std::vector<Movement>{};
}

int MotionEndMs(const std::vector<Movement>& movements) {
  int end = 0;
  for (const Movement& m : movements) end = std::max(end, m.startMs + m.durationMs);
  return end;
}

double EasedProgress(double progress) {
  const double p = std::clamp(progress, 0.0, 1.0);
  return p * p * (3.0 - 2.0 * p);
}

MovingPlace PlaceAt(const Movement& m, int t) {
  if (t < m.startMs) return {m.shownBeforeStart, false, m.from};
  if (t >= m.startMs + m.durationMs) return {m.target >= 0, false, m.to};
  const double e = EasedProgress(static_cast<double>(t - m.startMs) / m.durationMs);
  const auto along = [e](int a, int b) { return a + static_cast<int>(std::lround((b - a) * e)); };
  return {true, true, Point{along(m.from.x, m.to.x), along(m.from.y, m.to.y)}};
}

namespace {

// The table at one moment of its movements, built picture by picture in the after-layout's
// painting order.
class FrameBuilder {
 public:
  FrameBuilder(const LaidOutTable& after, const std::vector<Movement>& movements, int t)
      : after_(after),
        movements_(movements),
        t_(t),
        of_(after.pictures.size(), nullptr),
        strip_(after.strips.begin()) {
    for (const Movement& m : movements) {
      if (m.target >= 0 && static_cast<std::size_t>(m.target) < of_.size()) {
        of_[static_cast<std::size_t>(m.target)] = &m;
      }
      if (m.stripWidth > 0 && t < m.startMs + m.durationMs) restocking_ = true;
    }
  }

  LaidOutTable Build() {
    const int top = IndexOf(after_, TableThing::kPileTop);
    for (std::size_t i = 0; i < after_.pictures.size(); ++i) {
      StripsUpTo(i);
      if (static_cast<int>(i) == top) UnderTop();
      PutPicture(i);
    }
    StripsUpTo(after_.pictures.size());
    if (top < 0) UnderTop();
    for (const Movement& m : movements_) {
      const MovingPlace p = PlaceAt(m, t_);
      if (m.layer == MotionLayer::kOnTop && p.drawn && (p.moving || m.target < 0)) Put(m, p.at);
    }
    return std::move(frame_);
  }

 private:
  void Put(const Movement& m, Point at) {
    if (m.stripWidth > 0) {
      frame_.strips.push_back({Rect{at.x - m.stripWidth, at.y, at.x, at.y + kCardHeight},
                               kAreaStock, frame_.pictures.size()});
    }
    frame_.pictures.push_back({m.id, at, m.place});
  }

  // Picture i of the after-layout: where it stands, or where its movement has it now (a card
  // flying over everything is drawn last instead).
  void PutPicture(std::size_t i) {
    const Movement* m = of_[i];
    if (m == nullptr) {
      frame_.pictures.push_back(after_.pictures[i]);
      return;
    }
    const MovingPlace p = PlaceAt(*m, t_);
    if (!p.drawn || (p.moving && m->layer == MotionLayer::kOnTop)) return;
    Put(*m, p.at);
  }

  // What lies on the pile beneath its top card: the pile going back to the stock lowest.
  void UnderTop() {
    for (const bool pile : {true, false}) {
      for (const Movement& m : movements_) {
        const MovingPlace p = PlaceAt(m, t_);
        if (m.layer == MotionLayer::kUnderPileTop && (m.stripWidth > 0) == pile && p.drawn) {
          Put(m, p.at);
        }
      }
    }
  }

  void StripsUpTo(std::size_t painted) {
    for (; strip_ != after_.strips.end() && strip_->picturesBefore <= painted; ++strip_) {
      // While the restocked pile travels, the stock's own strip is what it brings.
      if (restocking_ && strip_->pile == kAreaStock) continue;
      frame_.strips.push_back({strip_->rect, strip_->pile, frame_.pictures.size()});
    }
  }

  const LaidOutTable& after_;
  const std::vector<Movement>& movements_;
  const int t_;
  std::vector<const Movement*> of_;
  std::vector<EdgeStrip>::const_iterator strip_;
  bool restocking_ = false;
  LaidOutTable frame_;
};

}  // namespace

LaidOutTable MotionFrame(const LaidOutTable& after, const std::vector<Movement>& movements, int t) {
  return FrameBuilder(after, movements, t).Build();
}

std::vector<Rect> MotionFrameAreas(const std::vector<Movement>& movements, int t0, int t1) {
  std::vector<Rect> areas;
  for (const Movement& m : movements) {
    if (t0 < 0) {
      areas.push_back(AreaOf(m, m.from));
      areas.push_back(AreaOf(m, m.to));
      continue;
    }
    const MovingPlace was = PlaceAt(m, t0);
    const MovingPlace is = PlaceAt(m, t1);
    if (was == is) continue;
    if (was.drawn && is.drawn) {
      // One frame's step is short: the two places overlap, and one rectangle paints faster
      // than the bands of their union.
      areas.push_back(Bounding(AreaOf(m, was.at), AreaOf(m, is.at)));
    } else if (was.drawn || is.drawn) {
      areas.push_back(AreaOf(m, was.drawn ? was.at : is.at));
    }
  }
  return areas;
}

}  // namespace vistra
