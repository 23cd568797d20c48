// The strong computer player. It weighs every step a seat may make by playing the round out many
// times from what that seat may know: each time it deals the cards it cannot see (the other hands
// and the stock) at random, tries every step on that same imagined deal, plays the rest of the
// round the Parts' way, and scores where the round leaves the seat in the game. The step with the
// best average wins. It never looks at a hidden card: all it gets is a SeatView, and its own
// generator is seeded from that view, so the same table always gives the same choice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/rules/card_set.h"
#include "engine/rules/game_state.h"
#include "engine/rules/score_sheet.h"
#include "engine/rules/table_memory.h"

namespace vistra {

// How the computer seats choose: the Parts' way, or the strong one.
enum class ComputerWay : std::uint8_t { Standard, Strong };

// What one seat may know: its own hand, the pile, the counts of every hand and of the stock,
// whose turn it is and what that seat has done in it, the ordered suit, the game's totals and
// what all have seen of the round.
struct SeatView {
  int seat = 0;
  int players = 0;
  CardSet hand = 0;
  CardSet pileBelow = 0;  // every card played since the last restock, under the top
  CardCode top = 0;
  SuitCode ordered = 0;
  std::array<int, kMaxSeats + 1> handCount{};
  int stockCount = 0;
  int turn = 0;
  bool hasDrawn = false;  // of the seat on turn
  bool hasPlayed = false;
  bool drewNothing = false;
  std::array<int, kMaxSeats + 1> totals{};  // the sheet's running totals
  TableMemory memory{};

  bool operator==(const SeatView&) const = default;
};

SeatView ViewOf(const GameState& g, const ScoreSheet& sheet, const TableMemory& memory, int seat);

enum class StepKind : std::uint8_t { Play, Draw, Pass };

struct StrongStep {
  StepKind kind = StepKind::Draw;
  CardCode card = 0;  // the card laid
  // The suit ordered: by a queen laid with cards left, or before the pass after the seat's own
  // queen. 0 otherwise.
  SuitCode suit = 0;
  // A draw after which the seat gives up the turn whatever the card (the search weighs a draw
  // both ways; the seat itself decides once it has seen the card).
  bool thenPass = false;
  bool operator==(const StrongStep&) const = default;
};

// The steps the seat on turn may make now.
struct StepRules {
  bool play = false;       // lay any playable card
  bool draw = false;       // draw one card
  bool pass = false;       // give up the turn
  bool orderSuit = false;  // the seat's own queen lies on top: choose the suit, then pass
  bool drawThenPass = false;  // the draw may be followed by giving up the turn, a card fitting
};

// The steps of a strong computer seat's turn: lay a card that fits, or take the turn's one draw
// though a card fits (weighed with and without the pass after it); over its own six, a card if
// one fits, else a draw.
StepRules ComputerStepRules(const SeatView& v);

// One step and what the imagined rounds made of it.
struct StepValue {
  StrongStep step;
  double value = 0;   // the average standing in the game it led to, 0..1 (higher is better)
  double points = 0;  // the average points the seat ended the round with
};

struct StrongChoice {
  StrongStep step;
  // Every step weighed, in the order tried; one entry when there was no choice to make.
  std::vector<StepValue> weighed;
};

// How hard it thinks: the imagined rounds of one decision, shared among the steps in rounds of
// halving (each round gives every step still in the same new deals, at least fewestDeals, and
// drops the worse half), until one step is left or mostDeals deals have been played.
struct StrongEffort {
  int rounds = 2400;
  int fewestDeals = 20;
  int mostDeals = 1500;
};

StrongChoice ChooseStrongStep(const SeatView& v, const StepRules& allowed,
                              const StrongEffort& effort = {});
// The suit after the seat's own queen, which lies on top with cards left in the hand.
SuitCode ChooseStrongSuit(const SeatView& v, const StrongEffort& effort = {});

}  // namespace vistra
