/*
 * Splits card codes into rank and suit and builds on that the test of what may be laid:
 * RequiredMatch settles what the pile asks for, and IsPlayable and HasPlayableCard hold cards
 * against it. The other helpers reorder card arrays in place or find seats from the turn flags.
 * Shuffling and drawing a seat each reseed from the clock before taking a number.
 */
#include "engine/rules/cards.h"

#include <algorithm>

#include "engine/rules/clock_random.h"

namespace vistra {

namespace {

// Rank codes by position in suit, six to ace; each is also the card's point value.
constexpr std::array<RankCode, kCardsPerSuit + 1> kRankByPosition = {
    0,        kRankSix,  kRankSeven, kRankEight, kRankNine,
    kRankTen, kRankJack, kRankQueen, kRankKing,  kRankAce};

void ReseedFromClock(ClockAndRandom& random) {
  random.SeedRandom(static_cast<std::uint32_t>(random.ClockSeconds()));
}

}  // namespace

DecodedCard DecodeCard(CardCode code) {
  if (!IsCardCode(code)) return {kRankNone, 0};
  // Adding eight before the division rounds up: code 9 gives 17 / 9 = 1, code 10 gives 18 / 9 = 2
  // and so position 1.
  const SuitCode suit = (code + kCardsPerSuit - 1) / kCardsPerSuit;
  const int position = code - kCardsPerSuit * (suit - 1);
  return {kRankByPosition[position], suit};
}

void ShuffleCards(CardArray& cards, int count, ClockAndRandom& random) {
  const int n = std::clamp(count, 0, kCardArrayRoom);
  CardArray scratch;  // positions 1..n are copied in; the rest is never read
  std::copy(cards.begin() + 1, cards.begin() + 1 + n, scratch.begin() + 1);
  ReseedFromClock(random);
  int remaining = n;
  for (int out = 1; out <= n; ++out) {
    int place = 1;  // the one card left is taken without drawing a number
    if (remaining >= 2)
      place = 1 + static_cast<int>(random.NextRandom() % static_cast<std::uint32_t>(remaining));
    cards[out] = scratch[place];
    // Close the gap: the cards behind the taken one move up and keep their order.
    std::copy(scratch.begin() + place + 1, scratch.begin() + remaining + 1,
              scratch.begin() + place);
    // The next place is drawn from the shortened range, which keeps the stale copy left at the old
    // end out of reach.
    --remaining;
  }
}

void SortHand(CardArray& cards, int n) {
  for (int i = 1; i <= n; ++i) {
    int smallest = i;
    for (int k = i + 1; k <= n; ++k) {
      if (cards[k] < cards[smallest]) smallest = k;
    }
    std::swap(cards[i], cards[smallest]);
  }
}

void MoveCardToEnd(CardArray& cards, int n, int p) {
  if (p < 1 || p > n || n > kCardArrayRoom) return;
  // Held aside because the first shift overwrites it: with n 5 and p 2, positions 3 to 5 move to 2
  // to 4 and this card lands at 5.
  const CardCode chosen = cards[p];
  for (int k = p; k < n; ++k) cards[k] = cards[k + 1];
  cards[n] = chosen;
}

int PickRandomSeat(int count, ClockAndRandom& random) {
  const int n = std::clamp(count, 1, kMaxSeats);
  ReseedFromClock(random);
  return 1 + static_cast<int>(random.NextRandom() % static_cast<std::uint32_t>(n));
}

SuitCode NextSuit(SuitCode s, SuitCode largest) { return s + 1 <= largest ? s + 1 : 1; }

RequiredCard RequiredMatch(CardCode top, SuitCode orderedSuit) {
  // An ordered suit replaces the top card's demand altogether, its rank included.
  if (orderedSuit >= kSpades && orderedSuit <= kHearts) return {kRankNone, orderedSuit};
  const DecodedCard d = DecodeCard(top);
  return {d.rank, d.suit};
}

bool IsPlayable(CardCode card, CardCode top, SuitCode orderedSuit) {
  // Needed because a code that is no card decodes to kRankNone, which would equal the required
  // rank while a suit is ordered.
  if (!IsCardCode(card)) return false;
  const RequiredCard need = RequiredMatch(top, orderedSuit);
  const DecodedCard d = DecodeCard(card);
  return d.rank == need.rank || d.suit == need.suit || d.rank == kRankQueen;
}

bool HasPlayableCard(const CardArray& hand, int count, CardCode top, SuitCode orderedSuit) {
  for (int i = 1; i <= count; ++i) {
    if (IsPlayable(hand[i], top, orderedSuit)) return true;
  }
  return false;
}

int CurrentSeat(const SeatFlags& turnMarker) {
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    if (turnMarker[seat]) return seat;
  }
  return 0;
}

int PreviousSeat(const SeatFlags& turnMarker, int playerCount) {
  const int current = CurrentSeat(turnMarker);
  // Seat 1 wraps round to the last player: seat 3 in a game of three.
  return current == 1 ? playerCount : current - 1;
}

}  // namespace vistra
