#include "engine/table/table_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/rules/table_area.h"
#include "engine/table/picture_ids.h"

namespace vistra {

namespace {

using Indices = std::vector<int>;

// The gap between two dealt cards is the longest that still lets the deal end in time.
constexpr int kLongestDealGapMs = 50;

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

bool IsRound(const LaidOutTable& table) { return IndexOf(table, TableThing::kStock) >= 0; }

Point Offset(Point p, int dx, int dy) { return Point{p.x + dx, p.y + dy}; }

// Where one more card would lie after the last one of a seat's fan.
Point NextFanPlace(Point last, int seat) {
  const bool across = seat == 1 || seat == 3;
  return across ? Offset(last, kFanStepAcross, 0) : Offset(last, 0, kFanStepDown);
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

// The cards of a fan that stay in it go from their places before to their places after, in
// their order (a fan closing up, opening or centring itself anew).
void CloseUp(Plan& plan, const LaidOutTable& before, const Indices& was, const Indices& is,
             int startMs) {
  for (std::size_t k = 0; k < was.size() && k < is.size(); ++k) {
    plan.To(is[k], before.pictures[static_cast<std::size_t>(was[k])].at, startMs, kCardFlightMs,
            MotionLayer::kInPlace, true);
  }
}

bool IsPlay(const CardMoved& m) { return m.from.pile == Pile::Hand && m.to.pile == Pile::Discard; }
bool IsTakeBack(const CardMoved& m) {
  return m.from.pile == Pile::Discard && m.to.pile == Pile::Hand;
}
bool IsDraw(const CardMoved& m) { return m.from.pile == Pile::Stock && m.to.pile == Pile::Hand; }

// The picture of a fan at a 1-based position of its hand, or -1.
int FanAt(const Indices& fan, int position) {
  return position >= 1 && position <= static_cast<int>(fan.size())
             ? fan[static_cast<std::size_t>(position - 1)]
             : -1;
}

// The card laid flies from its fan to the pile over the covered top, which stays until it lands,
// and the fan closes up beneath it. A card on a fan of faces leaves from its own place; on a fan
// of backs, which shows nothing of which card it was, from the fan's end.
void Laid(Plan& plan, const CardMoved& m, const LaidOutTable& before, const LaidOutTable& after) {
  const int top = IndexOf(after, TableThing::kPileTop);
  Indices was = Fan(before, m.from.seat);
  if (top < 0 || was.empty()) return;
  auto from = std::find_if(was.begin(), was.end(), [&](int b) {
    return before.pictures[static_cast<std::size_t>(b)].id == m.card;
  });
  if (from == was.end()) from = was.end() - 1;
  plan.To(top, before.pictures[static_cast<std::size_t>(*from)].at, 0, kCardFlightMs,
          MotionLayer::kOnTop, true);
  was.erase(from);
  if (const int oldTop = IndexOf(before, TableThing::kPileTop); oldTop >= 0) {
    const PlacedPicture& covered = before.pictures[static_cast<std::size_t>(oldTop)];
    plan.Passing({covered.id, covered.at, covered.at, 0, kCardFlightMs, -1, covered.place, true, 0,
                  MotionLayer::kUnderPileTop});
  }
  CloseUp(plan, before, was, Fan(after, m.from.seat), 0);
}

// A card taken back from the pile flies to its place in the fan, which opens for it, uncovering
// the card beneath it: a play run backwards.
void TakenBack(Plan& plan, const CardMoved& m, const LaidOutTable& before,
               const LaidOutTable& after) {
  const int oldTop = IndexOf(before, TableThing::kPileTop);
  Indices is = Fan(after, m.to.seat);
  const int target = FanAt(is, m.to.position);
  if (oldTop < 0 || target < 0) return;
  plan.To(target, before.pictures[static_cast<std::size_t>(oldTop)].at, 0, kCardFlightMs,
          MotionLayer::kOnTop, true);
  is.erase(is.begin() + (m.to.position - 1));
  CloseUp(plan, before, Fan(before, m.to.seat), is, 0);
}

// The cards drawn come from the stock one after another, and where the stock ran out the pile's
// lower cards go back to it as one pile, after which the draws come from the new stock.
void DrawsFromTheStock(Plan& plan, const InputRecord& record, const LaidOutTable& after,
                       bool draws, int at) {
  for (const TableEvent& e : record.events) {
    if (const auto* restock = std::get_if<Restocked>(&e)) {
      if (restock->stock.empty() || !draws) continue;
      plan.Passing({kCardBackPicture, kDiscardCardOrigin, kStockCardOrigin, at, kCardFlightMs, -1,
                    TablePlace{TableThing::kStock}, true, static_cast<int>(restock->stock.size()),
                    MotionLayer::kUnderPileTop});
      at += kCardFlightMs;
      continue;
    }
    const auto* m = std::get_if<CardMoved>(&e);
    if (m == nullptr || !IsDraw(*m) || m->to.seat < 1 || m->to.seat > kMaxSeats) continue;
    const int target = FanAt(Fan(after, m->to.seat), m->to.position);
    if (target < 0) continue;
    plan.To(target, kStockCardOrigin, at, kCardFlightMs, MotionLayer::kOnTop, false);
    at += kDrawGapMs;
  }
}

// The marker moves on once every card has arrived.
void MarkerOnceLanded(Plan& plan, const InputRecord& record, const LaidOutTable& before,
                      const LaidOutTable& after) {
  const bool turned = !record.All<MarkerMoved>().empty();
  const int marker = IndexOf(after, TableThing::kTurnMarker);
  const int oldMarker = IndexOf(before, TableThing::kTurnMarker);
  if (turned && marker >= 0 && oldMarker >= 0) {
    const Point from = before.pictures[static_cast<std::size_t>(oldMarker)].at;
    if (from != after.pictures[static_cast<std::size_t>(marker)].at) {
      plan.To(marker, from, plan.EndMs(), kMarkerMoveMs, MotionLayer::kOnTop, true);
    }
  }
}

std::vector<Movement> PlayMovements(const InputRecord& record, const LaidOutTable& before,
                                    const LaidOutTable& after) {
  // What went between a fan and the pile (one card in an input), and which fans grew.
  const CardMoved* laid = nullptr;
  std::vector<bool> grew(kMaxSeats + 1, false);
  for (const TableEvent& e : record.events) {
    const auto* m = std::get_if<CardMoved>(&e);
    if (m == nullptr) continue;
    if (laid == nullptr && (IsPlay(*m) || IsTakeBack(*m))) laid = m;
    if (IsDraw(*m) && m->to.seat >= 1 && m->to.seat <= kMaxSeats) {
      grew[static_cast<std::size_t>(m->to.seat)] = true;
    }
  }
  const int laidBy = laid == nullptr ? 0 : IsPlay(*laid) ? laid->from.seat : laid->to.seat;
  const int drawsFromMs = laid == nullptr ? 0 : kCardFlightMs;

  // Seat by seat: the card laid (or taken back) and its fan, and each fan that grows centring
  // itself anew, a seat before the one that laid at once, one after it once the card has landed.
  Plan plan(after);
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    if (seat == laidBy) {
      if (IsPlay(*laid)) {
        Laid(plan, *laid, before, after);
      } else {
        TakenBack(plan, *laid, before, after);
      }
    } else if (grew[static_cast<std::size_t>(seat)]) {
      CloseUp(plan, before, Fan(before, seat), Fan(after, seat), seat < laidBy ? 0 : drawsFromMs);
    }
  }

  const bool draws = std::find(grew.begin(), grew.end(), true) != grew.end();
  DrawsFromTheStock(plan, record, after, draws, drawsFromMs);
  MarkerOnceLanded(plan, record, before, after);
  return plan.Take();
}

// A deal in the order the record gives: each card from the stock to the next place of its
// seat's fan; a card dealt and laid in the same input stops where one more card of its fan would
// lie and goes on to the pile once the cards before it are dealt, the cards laid one after
// another; what their effects (and a computer's step that follows) draw comes last.
struct DealtCard {
  int target = -1;  // the end picture, or -1 for a card laid
  int seat = 0;
  CardCode card = 0;
};

struct LaidCard {
  int seat = 0;
  CardCode card = 0;
  int position = 0;  // in its hand, when it was laid
  Point stopover;
  int dealtAt = -1;  // its index among the dealt cards
};

struct DealOrder {
  std::vector<DealtCard> dealt;
  std::vector<LaidCard> laid;
  Indices drawn;  // the end pictures of the cards drawn after the deal, in their order
};

DealOrder OrderOfDeal(const InputRecord& record, const LaidOutTable& after) {
  DealOrder order;
  std::vector<Indices> fans(kMaxSeats + 1);
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    fans[static_cast<std::size_t>(seat)] = Fan(after, seat);
  bool dealing = true;
  for (const TableEvent& e : record.events) {
    const auto* m = std::get_if<CardMoved>(&e);
    if (m == nullptr) continue;
    if (IsPlay(*m) && m->from.seat >= 1 && m->from.seat <= kMaxSeats) {
      dealing = false;
      const Indices& fan = fans[static_cast<std::size_t>(m->from.seat)];
      // Where one more card of the fan would lie after its last.
      const Point last =
          fan.empty() ? kStockCardOrigin : after.pictures[static_cast<std::size_t>(fan.back())].at;
      order.laid.push_back({m->from.seat, m->card, m->from.position,
                            fan.empty() ? last : NextFanPlace(last, m->from.seat), -1});
    } else if (IsDraw(*m) && m->to.seat >= 1 && m->to.seat <= kMaxSeats) {
      if (dealing) {
        order.dealt.push_back({-1, m->to.seat, m->card});
      } else if (const int target =
                     FanAt(fans[static_cast<std::size_t>(m->to.seat)], m->to.position);
                 target >= 0) {
        order.drawn.push_back(target);
      }
    }
  }
  // Each dealt card that stays takes the next place of its fan; a laid one its stopover.
  std::vector<std::size_t> next(kMaxSeats + 1, 0);
  for (std::size_t i = 0; i < order.dealt.size(); ++i) {
    DealtCard& d = order.dealt[i];
    const auto laid = std::find_if(order.laid.begin(), order.laid.end(),
                                   [&](const LaidCard& l) { return l.card == d.card; });
    if (laid != order.laid.end()) {
      laid->dealtAt = static_cast<int>(i);
      continue;
    }
    const Indices& fan = fans[static_cast<std::size_t>(d.seat)];
    std::size_t& k = next[static_cast<std::size_t>(d.seat)];
    if (k < fan.size()) d.target = fan[k++];
  }
  return order;
}

// What a card laid in the deal shows on its way: its face where its seat's fan shows faces (the
// human's), else a back.
int LaidLook(const LaidOutTable& after, const LaidCard& card) {
  const Indices fan = Fan(after, card.seat);
  const bool faces =
      fan.empty() ? card.seat == 1
                  : after.pictures[static_cast<std::size_t>(fan.front())].id != kCardBackPicture;
  return faces ? card.card : kCardBackPicture;
}

std::vector<Movement> DealAt(const LaidOutTable& after, const DealOrder& order, int gapMs) {
  Plan plan(after);
  const int top = IndexOf(after, TableThing::kPileTop);
  if (top < 0) return {};
  int lastStart = 0;
  std::vector<int> arrives(order.laid.size(), 0);
  for (std::size_t i = 0; i < order.dealt.size(); ++i) {
    lastStart = static_cast<int>(i) * gapMs;
    const DealtCard& d = order.dealt[i];
    if (d.target >= 0) {
      plan.To(d.target, kStockCardOrigin, lastStart, kDealtCardFlightMs, MotionLayer::kOnTop,
              false);
      continue;
    }
    for (std::size_t l = 0; l < order.laid.size(); ++l) {
      const LaidCard& card = order.laid[l];
      if (card.dealtAt != static_cast<int>(i)) continue;
      plan.Passing({LaidLook(after, card), kStockCardOrigin, card.stopover, lastStart,
                    kDealtCardFlightMs, -1,
                    TablePlace{TableThing::kFanCard, card.seat, card.position}, false, 0,
                    MotionLayer::kOnTop});
      arrives[l] = lastStart + kDealtCardFlightMs;
    }
  }
  // The cards laid go on one after another, each once it has stopped and the one before it has
  // landed, and a card landed lies on the pile until the next one covers it. A card laid after
  // another waits where it stopped; the first goes on from there after the last card dealt.
  std::vector<int> leaves(order.laid.size(), 0);
  int at = lastStart + gapMs;
  for (std::size_t l = 0; l < order.laid.size(); ++l) {
    leaves[l] = at = std::max(at, arrives[l]);
    at += kDealtCardFlightMs + gapMs;
  }
  for (std::size_t l = 0; l < order.laid.size(); ++l) {
    const LaidCard& card = order.laid[l];
    if (l > 0 && card.dealtAt >= 0 && arrives[l] < leaves[l]) {
      plan.Passing({LaidLook(after, card), card.stopover, card.stopover, arrives[l],
                    leaves[l] - arrives[l], -1,
                    TablePlace{TableThing::kFanCard, card.seat, card.position}, false, 0,
                    MotionLayer::kOnTop});
    }
  }
  at = lastStart + gapMs;
  for (std::size_t l = 0; l < order.laid.size(); ++l) {
    const LaidCard& card = order.laid[l];
    const Point from = card.dealtAt >= 0 ? card.stopover : kStockCardOrigin;
    at = leaves[l] + kDealtCardFlightMs;
    if (l + 1 == order.laid.size()) {
      plan.To(top, from, leaves[l], kDealtCardFlightMs, MotionLayer::kOnTop, false);
      break;
    }
    const TablePlace onPile{TableThing::kPileTop};
    plan.Passing({card.card, from, kDiscardCardOrigin, leaves[l], kDealtCardFlightMs, -1, onPile,
                  false, 0, MotionLayer::kOnTop});
    plan.Passing({card.card, kDiscardCardOrigin, kDiscardCardOrigin, at,
                  leaves[l + 1] + kDealtCardFlightMs - at, -1, onPile, false, 0,
                  MotionLayer::kUnderPileTop});
  }
  for (const int target : order.drawn) {
    plan.To(target, kStockCardOrigin, at, kDealtCardFlightMs, MotionLayer::kOnTop, false);
    at += gapMs;
  }
  return plan.Take();
}

std::vector<Movement> DealMovements(const InputRecord& record, const LaidOutTable& after) {
  const DealOrder order = OrderOfDeal(record, after);
  for (int gap = kLongestDealGapMs; gap > 0; --gap) {
    std::vector<Movement> deal = DealAt(after, order, gap);
    if (MotionEndMs(deal) <= kDealMs) return deal;
  }
  return DealAt(after, order, 0);
}

Rect AreaOf(const Movement& m, Point at) {
  Rect r = PictureRect(m.id, at);
  r.Left -= m.stripWidth;
  return r;
}

Rect Bounding(const Rect& a, const Rect& b) {
  return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}

// The suit a queen orders shows once the queen has landed on the pile, the icon of the suit
// ordered before it (if one was) staying until then.
void SuitOnceTheQueenLands(std::vector<Movement>& movements, const LaidOutTable& before,
                           const LaidOutTable& after) {
  const int icon = IndexOf(after, TableThing::kOrderedSuit);
  const int top = IndexOf(after, TableThing::kPileTop);
  if (icon < 0 || top < 0) return;
  const auto landing = std::find_if(movements.begin(), movements.end(),
                                    [top](const Movement& m) { return m.target == top; });
  if (landing == movements.end()) return;
  const int landed = landing->startMs + landing->durationMs;
  if (const int old = IndexOf(before, TableThing::kOrderedSuit); old >= 0) {
    const PlacedPicture& was = before.pictures[static_cast<std::size_t>(old)];
    movements.push_back({was.id, was.at, was.at, 0, landed, -1, was.place, true, 0,
                         MotionLayer::kUnderPileTop});
  }
  const PlacedPicture& is = after.pictures[static_cast<std::size_t>(icon)];
  movements.push_back(
      {is.id, is.at, is.at, landed, 0, icon, is.place, false, 0, MotionLayer::kInPlace});
}

}  // namespace

std::vector<Movement> TableMovements(const InputRecord& record, const LaidOutTable& before,
                                     const LaidOutTable& after) {
  if (!IsRound(after)) return {};
  std::vector<Movement> movements;
  if (!record.All<RoundDealt>().empty()) {
    movements = DealMovements(record, after);
  } else if (IsRound(before)) {
    movements = PlayMovements(record, before, after);
  }
  SuitOnceTheQueenLands(movements, before, after);
  return movements;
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
    // Arrived, it shows as in the end layout; on its way, whole.
    const bool arrived = m.target >= 0 && at == m.to;
    frame_.pictures.push_back({m.id, at, m.place,
                               arrived ? after_.pictures[static_cast<std::size_t>(m.target)].shows
                                       : Intersection(PictureRect(m.id, at), kClientRect)});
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

std::vector<Rect> JoinedAreas(std::vector<Rect> areas, int slackPixels) {
  std::erase_if(areas, [](const Rect& r) { return r.Empty(); });
  // Few areas move at once (a deal's cards at most), so pairs are simply tried until no two
  // join; each join leaves one rectangle less.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size();) {
        const Rect both = Bounding(areas[i], areas[j]);
        const int covered = PixelCount(areas[i]) + PixelCount(areas[j]) -
                            PixelCount(Intersection(areas[i], areas[j]));
        if (PixelCount(both) - covered > slackPixels) {
          ++j;
          continue;
        }
        areas[i] = both;
        areas[j] = areas.back();
        areas.pop_back();
        joined = true;
      }
    }
  }
  return areas;
}

}  // namespace vistra
