// Whole games through the one way in, for the tests of the computer players: the self-play seam,
// the computer seats playing the way each test gives, and seat 1 moved by keys, playing as the
// Parts' computer would or as the hint says. Every step can be looked at before and after, or
// made by the test itself.
#pragma once

#include <functional>

#include <gtest/gtest.h>
#include <optional>

#include "engine/rules/advice.h"
#include "engine/rules/computer.h"
#include "engine/rules/human_moves.h"
#include "engine/table/table_input.h"
#include "tests/support/self_play.h"

namespace vistra::testing {

// The self-play seam, counting the skip lines the log is asked for.
class PlaySeam : public SelfPlaySeam {
 public:
  PlaySeam(int players, std::uint32_t seed) : SelfPlaySeam(players, seed) {}
  void LogMove(int /*seat*/, int rank, int extra) override {
    if (rank == -1 && extra == -1) ++skipLines;
  }
  int skipLines = 0;
};

// How seat 1 moves.
enum class HumanPlays { PartsWay, Hint };

// The human's move as the Parts' computer would make it, by the human's own rules.
inline Move PartsWayMove(GameState& g) {
  if (MayChangeSuit(g)) {
    const SuitCode wanted = ChooseOrderedSuit(g.Hands[1], g.HandCount[1]);
    return Move::Of(g.OrderedSuit != wanted ? MoveKind::NextSuit : MoveKind::Pass);
  }
  if (MayPlay(g)) {
    ChooseComputerCard(g, g.Hands[1], g.HandCount[1]);
    return Move::Play(g.HandCount[1]);
  }
  if (MayDraw(g) && !g.DrewNothing[1]) return Move::Of(MoveKind::Draw);
  return Move::Of(MoveKind::Pass);
}

class SelfPlayGames {
 public:
  SelfPlayGames(int players, std::uint32_t seed) : seam(players, seed) {}

  // A new game; the computer seats play `way`.
  void NewGame(ComputerWay way, HumanPlays human) {
    human_ = human;
    TableInput ways = TableInput::AllComputers(way);
    ways.humanPlaysPartsWay = human == HumanPlays::PartsWay;
    OnInput(t, ways);
    // A settled game is cleared from the table first, as a player's click does.
    if (t.state.GameOver) OnInput(t, TableInput::Make(Move::Of(MoveKind::ClearTable)));
    OnInput(t, TableInput::NewGame());
  }

  // Plays `rounds` rounds of games, calling `look` before every step with the seat about to
  // move; a look that makes the step itself says so. A game that ends starts again.
  void Play(int rounds, ComputerWay way, HumanPlays human,
            const std::function<bool(int seat)>& look) {
    NewGame(way, human);
    for (int r = 0; r < rounds; ++r) {
      for (int steps = 0; t.state.RoundActive && steps < 5000; ++steps) {
        const int seat = CurrentSeat(t.state.TurnMarker);
        // A failed check ends the games.
        if (look && look(seat)) {
          if (::testing::Test::HasFatalFailure()) return;
          continue;
        }
        OnInput(t, seat == 1 ? TableInput::Make(HumanMove()) : TableInput::TimerTick());
      }
      if (t.state.GameOver || !t.sheet.Visible) {
        NewGame(way, human);
      } else {
        OnInput(t, TableInput::Make(Move::Of(MoveKind::Deal)));
      }
    }
  }

  Move HumanMove() {
    if (human_ == HumanPlays::Hint) {
      if (const std::optional<HumanAdvice> a = AdviseHuman(t.state, t.sheet, t.memory)) {
        return a->move;
      }
    }
    return PartsWayMove(t.state);
  }

  PlaySeam seam;
  GameTable t{seam};

 private:
  HumanPlays human_ = HumanPlays::PartsWay;
};

// All 36 cards once each between the hands, the stock and the pile.
inline bool EveryCardOnce(const GameState& g) {
  CardSet seen = 0;
  int n = 0;
  auto take = [&](const CardArray& a, int count) {
    for (int i = 1; i <= count; ++i) {
      if ((seen & CardBit(a[i])) != 0 || !IsCardCode(a[i])) return false;
      seen |= CardBit(a[i]);
      ++n;
    }
    return true;
  };
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (!take(g.Hands[s], g.HandCount[s])) return false;
  }
  return take(g.Deck, g.DeckCount) && take(g.Discard, g.DiscardCount) && n == kDeckSize;
}

}  // namespace vistra::testing
