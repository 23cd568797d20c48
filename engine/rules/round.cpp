#include "engine/rules/round.h"

#include <algorithm>
#include <vector>

#include "engine/rules/computer.h"
#include "engine/rules/game_table_writes.h"
#include "engine/rules/scoring.h"

namespace vistra {

namespace {

constexpr int kCardsDealt = 4;
constexpr int kSevenPenalty = 2;
constexpr int kSevenOfSpadesPenalty = 4;

// The cards at positions 1..count, the count kept within the array.
std::vector<CardCode> Cards(const CardArray& cards, int count) {
  const auto end = cards.begin() + 1 + std::clamp(count, 0, kCardArrayRoom);
  return std::vector<CardCode>(cards.begin() + 1, end);
}

// Every card of the pile but its top goes to the stock, which is then shuffled.
void Restock(GameTable& t) {
  GameState& g = t.state;
  const int below = g.DiscardCount > 0 ? g.DiscardCount - 1 : 0;
  SawRestock(t.memory, SetOf(g.Discard, below));
  for (int i = 1; i <= below; ++i) g.Deck[i] = g.Discard[i];
  g.DeckCount = below;
  if (g.DiscardCount > 0) {
    g.Discard[1] = g.Discard[g.DiscardCount];
    g.DiscardCount = 1;
  }
  ShuffleCards(g.Deck, g.DeckCount, t.clock);
  Record(t, Restocked{Cards(g.Deck, g.DeckCount)});
  t.view.InvalidateArea(kAreaStock, false);
  t.view.InvalidateArea(kAreaDiscard, false);
}

void ClearTurnFlags(GameState& g, int seat) {
  g.HasDrawn[seat] = 0;
  g.HasPlayed[seat] = 0;
  g.DrewNothing[seat] = 0;
}

}  // namespace

bool DealRound(GameTable& t, int firstSeat) {
  GameState& g = t.state;
  if (g.PlayerCount < 2 || g.PlayerCount > kMaxSeats) return false;
  if (firstSeat < 0 || firstSeat > g.PlayerCount) return false;
  t.view.ClearLog();
  for (int i = 1; i <= kDeckSize; ++i) g.Deck[i] = i;
  g.DeckCount = kDeckSize;
  g.DiscardCount = 0;
  g.OrderedSuit = 0;
  ShuffleCards(g.Deck, g.DeckCount, t.clock);
  ForgetRound(t.memory);
  const std::size_t dealt = t.record.events.size();
  Record(t, RoundDealt{Cards(g.Deck, g.DeckCount)});
  // All four seats, not only the occupied ones, so nothing of an earlier, larger game lingers.
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    g.HandCount[seat] = 0;
    g.TurnMarker[seat] = 0;
    ClearTurnFlags(g, seat);
  }
  for (int pass = 0; pass < kCardsDealt; ++pass) {
    for (int seat = 1; seat <= g.PlayerCount; ++seat) DrawCards(t, seat, 1);
  }
  const int first = firstSeat != 0 ? firstSeat : PickRandomSeat(g.PlayerCount, t.clock);
  g.TurnMarker[first] = 1;
  std::get<RoundDealt>(t.record.events[dealt]).firstSeat = first;
  Record(t, MarkerMoved{0, first});
  PlayCard(t);
  SortHand(g.Hands[1], g.HandCount[1]);
  Record(t, HandSorted{1});
  g.RoundActive = 1;
  t.view.ShowTurnCaption(CurrentSeat(g.TurnMarker));
  t.view.InvalidateTable();
  ArmTurnTimer(t);
  return true;
}

int DrawCards(GameTable& t, int seat, int n) {
  GameState& g = t.state;
  if (seat < 1 || seat > kMaxSeats) return 0;
  int taken = 0;
  for (int k = 0; k < n; ++k) {
    // A stock left empty by an earlier draw is rebuilt from the pile as it stands now;
    // when even that yields nothing, no card is taken.
    if (g.DeckCount == 0 && g.DiscardCount > 1) Restock(t);
    if (g.DeckCount <= 0 || g.HandCount[seat] >= kCardArrayRoom) break;
    const CardSpot from = CardSpot::Stock(g.DeckCount);
    const CardCode card = g.Deck[g.DeckCount--];
    g.Hands[seat][++g.HandCount[seat]] = card;
    Record(t, CardMoved{card, from, CardSpot::Hand(seat, g.HandCount[seat])});
    SawDraw(t.memory, seat);
    ++taken;
    if (g.DeckCount == 0) Restock(t);
  }
  t.view.InvalidateArea(kAreaStock, false);
  const int onTurn = CurrentSeat(g.TurnMarker);
  if (onTurn != 0) t.view.InvalidateArea(onTurn, false);
  return taken;
}

void PlayCard(GameTable& t, PlayedFrom from) {
  GameState& g = t.state;
  const int s = CurrentSeat(g.TurnMarker);
  // Nobody on turn, or nothing to play: there is no play.
  if (s == 0 || g.HandCount[s] <= 0 || g.HandCount[s] > kCardArrayRoom) return;
  if (g.DiscardCount < 0 || g.DiscardCount >= kCardArrayRoom) return;
  g.HasPlayed[s] = 1;
  // A play changes the pile, so an earlier draw that found nothing no longer says anything.
  g.DrewNothing[s] = 0;
  const int n = g.HandCount[s];
  const CardCode card = g.Hands[s][g.HandCount[s]--];
  g.Discard[++g.DiscardCount] = card;
  SawPlay(t.memory, s, card);
  const int position = from.position >= 1 && from.position <= n ? from.position : n;
  Record(t, CardMoved{card, CardSpot::Hand(s, position), CardSpot::Discard(g.DiscardCount)});
  if (from.lastTookItsPlace && position < n - 1) {
    Record(t,
           CardMoved{g.Hands[s][position], CardSpot::Hand(s, n - 1), CardSpot::Hand(s, position)});
  }
  const DecodedCard d = DecodeCard(card);
  t.view.LogMove(s, d.rank, d.suit);

  const bool queen = d.rank == kRankQueen;
  const bool cardsLeft = g.HandCount[s] > 0;
  if (queen && cardsLeft) {
    const SuitCode was = g.OrderedSuit;
    g.OrderedSuit = s == 1 ? kSpades : ComputerOrderedSuit(t, s);
    Record(t, SuitOrdered{was, g.OrderedSuit});
  }
  t.view.InvalidateArea(kAreaOrderedSuit, false);
  t.view.InvalidateArea(kAreaDiscard, false);
  t.view.InvalidateArea(s, false);

  const bool humanKeepsTurn = s == 1 && queen && cardsLeft;
  if (d.rank != kRankSix && !humanKeepsTurn) PassTurn(t);
  if (d.rank == kRankSeven) {
    const int victim = CurrentSeat(g.TurnMarker);
    const int penalty = d.suit == kSpades ? kSevenOfSpadesPenalty : kSevenPenalty;
    // The log tells what was really taken: less than the penalty only when no card is left.
    const int taken = DrawCards(t, victim, penalty);
    t.view.LogMove(victim, -1, taken);
    PassTurn(t);
  }
  if (d.rank == kRankAce) {
    t.view.LogMove(CurrentSeat(g.TurnMarker), -1, -1);
    PassTurn(t);
  }
  if (!queen && g.OrderedSuit != 0) {
    Record(t, SuitOrdered{g.OrderedSuit, 0});
    g.OrderedSuit = 0;
  }
  if (CheckRoundEnd(t, s)) t.view.ShowTurnCaption(-1);
}

void PassTurn(GameTable& t) {
  GameState& g = t.state;
  const int s = CurrentSeat(g.TurnMarker);
  if (s == 0) return;  // nobody holds the turn, so nobody passes it
  ClearTurnFlags(g, s);
  g.TurnMarker[s] = 0;
  const int next = s >= g.PlayerCount ? 1 : s + 1;
  g.TurnMarker[next] = 1;
  Record(t, MarkerMoved{s, next});
  t.view.InvalidateArea(kAreaTurnMarker, true);
  t.view.InvalidateArea(kAreaTurnMarker, false);
  t.view.InvalidateArea(kAreaPortrait, false);
  t.view.ShowTurnCaption(next);
}

}  // namespace vistra
