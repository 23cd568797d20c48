// Card codes, card arrays and the small helpers every rule of the game is built from.
#pragma once

#include <array>
#include <cstdint>

namespace vistra {

class ClockAndRandom;

// A card is one integer 1..36: nine per suit, suits in the order spades, clubs, diamonds, hearts,
// and inside a suit six, seven, eight, nine, ten, jack, queen, king, ace.
using CardCode = int;
// The rank code doubles as the card's point value, so it is not in rank order.
using RankCode = int;
// 1 spades, 2 clubs, 3 diamonds, 4 hearts.
using SuitCode = int;

inline constexpr int kDeckSize = 36;
inline constexpr int kCardsPerSuit = 9;
inline constexpr int kSuitCount = 4;
// Room in every card array: more than the cards that exist, so none can overflow.
inline constexpr int kCardArrayRoom = 54;
inline constexpr int kMaxSeats = 4;

inline constexpr RankCode kRankNine = 0;
inline constexpr RankCode kRankJack = 2;
inline constexpr RankCode kRankQueen = 3;
inline constexpr RankCode kRankKing = 4;
inline constexpr RankCode kRankSix = 6;
inline constexpr RankCode kRankSeven = 7;
inline constexpr RankCode kRankEight = 8;
inline constexpr RankCode kRankTen = 10;
inline constexpr RankCode kRankAce = 11;
// Belongs to no card: the required rank while a suit is ordered, so nothing matches by rank.
inline constexpr RankCode kRankNone = 12;

inline constexpr SuitCode kSpades = 1;
inline constexpr SuitCode kClubs = 2;
inline constexpr SuitCode kDiamonds = 3;
inline constexpr SuitCode kHearts = 4;

// A hand, the stock or the discard pile: positions 1..count are used, position 0 never is.
using CardArray = std::array<CardCode, kCardArrayRoom + 1>;
// One flag byte per seat, seats 1..4; index 0 is unused.
using SeatFlags = std::array<std::uint8_t, kMaxSeats + 1>;

struct DecodedCard {
  RankCode rank = 0;
  SuitCode suit = 0;
  bool operator==(const DecodedCard&) const = default;
};

// The (rank, suit) a played card must match.
struct RequiredCard {
  RankCode rank = 0;
  SuitCode suit = 0;
  bool operator==(const RequiredCard&) const = default;
};

constexpr CardCode MakeCard(SuitCode suit, int positionInSuit) {
  return kCardsPerSuit * (suit - 1) + positionInSuit;
}

constexpr bool IsCardCode(CardCode code) { return code >= 1 && code <= kDeckSize; }

// A code outside 1..36 is no card: rank kRankNone and suit 0, which match no card.
DecodedCard DecodeCard(CardCode code);

// Reseeds the generator from the clock, then a draw-and-remove shuffle of positions 1..count.
// A count outside 0..54 is kept within the array.
void ShuffleCards(CardArray& cards, int count, ClockAndRandom& random);
// Selection sort by code, so a sorted hand reads spades, clubs, diamonds, hearts, six to ace.
void SortHand(CardArray& cards, int n);
// The card at p goes to position n; the cards behind it close up in order. A p outside 1..n
// (or an n beyond the array) changes nothing.
void MoveCardToEnd(CardArray& cards, int n, int p);
// Where a card about to be played stood before it was brought to the end of its hand, and how
// the hand was left: the cards behind it closed up (MoveCardToEnd), or the hand's last card took
// its place (the computer's swap). Position 0 is the last card itself.
struct PlayedFrom {
  int position = 0;
  bool lastTookItsPlace = false;
};
// Reseeds the generator from the clock and draws a seat 1..count; count is kept within 1..4.
int PickRandomSeat(int count, ClockAndRandom& random);
SuitCode NextSuit(SuitCode s, SuitCode largest);
RequiredCard RequiredMatch(CardCode top, SuitCode orderedSuit);
// A code that is no card is never playable.
bool IsPlayable(CardCode card, CardCode top, SuitCode orderedSuit);
bool HasPlayableCard(const CardArray& hand, int count, CardCode top, SuitCode orderedSuit);
// The lowest seat whose flag is set; 0 when none is.
int CurrentSeat(const SeatFlags& turnMarker);
int PreviousSeat(const SeatFlags& turnMarker, int playerCount);

}  // namespace vistra
