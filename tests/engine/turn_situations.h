// Situations of the table as the human meets them, laid out by hand: the human's turn in each of
// its states, a computer on turn under either pacing, between rounds, after a game and idle. The
// one fixture of them, for the rules of the turn, the hit test, the help, the keys and the hints.
#pragma once

#include <initializer_list>

#include "tests/engine/table_click_fixture.h"

namespace vistra::testing {

// The human's hand in the turn situations below: over a heart only the eight of hearts (card 2)
// may be laid. Three cards: Left 176, Right 275; card 1 takes 176..190, card 2 191..204, card 3
// 205..274, and 275 lies in the fan's area on no card.
const std::initializer_list<CardCode> kHand = {C(King), H(Eight), S(Nine)};
constexpr int kCard1 = 183;
constexpr int kCard2 = 197;

enum class Situation {
  TurnBegun,
  NothingPlayable,
  HasDrawn,
  OwnSix,
  OwnSixDrewNothing,
  OwnQueen,
  OwnQueenOnOwnSix,
  ComputersQueen,
  ComputerOnTurn,
  ComputerOnTurnTimerOnly,
  BetweenRounds,
  AfterTheGame,
  Idle,
};

inline const char* SituationName(Situation s) {
  static const char* const kNames[] = {"TurnBegun",
                                       "NothingPlayable",
                                       "HasDrawn",
                                       "OwnSix",
                                       "OwnSixDrewNothing",
                                       "OwnQueen",
                                       "OwnQueenOnOwnSix",
                                       "ComputersQueen",
                                       "ComputerOnTurn",
                                       "TimerOnly",
                                       "BetweenRounds",
                                       "AfterTheGame",
                                       "Idle"};
  return kNames[static_cast<int>(s)];
}

class TurnSituations : public TableClicks {
 protected:
  void Reach(Situation s) {
    switch (s) {
      case Situation::TurnBegun: HumanTurn(kHand, {H(Ten)}); break;
      case Situation::NothingPlayable: HumanTurn({C(King), S(Nine)}, {H(Ten)}); break;
      case Situation::HasDrawn:
        HumanTurn(kHand, {H(Ten)});
        g.HasDrawn[1] = 1;
        break;
      case Situation::OwnSix:
        HumanTurn(kHand, {H(Ten), H(Six)});
        g.HasPlayed[1] = 1;
        g.HasDrawn[1] = 1;
        break;
      case Situation::OwnSixDrewNothing:
        HumanTurn({C(King), S(Nine)}, {H(Six)}, {});
        g.HasPlayed[1] = g.HasDrawn[1] = g.DrewNothing[1] = 1;
        break;
      case Situation::OwnQueen:
        HumanTurn(kHand, {H(Ten), S(Queen)});
        g.HasPlayed[1] = 1;
        g.OrderedSuit = kSpades;
        break;
      case Situation::OwnQueenOnOwnSix:  // the six, a draw, then the queen on it
        HumanTurn(kHand, {H(Ten), H(Six), S(Queen)});
        g.HasPlayed[1] = g.HasDrawn[1] = 1;
        g.OrderedSuit = kSpades;
        break;
      case Situation::ComputersQueen:
        HumanTurn(kHand, {C(Queen)});
        g.OrderedSuit = kHearts;
        break;
      case Situation::ComputerOnTurn:
      case Situation::ComputerOnTurnTimerOnly:
        HumanTurn(kHand, {H(Ten)});
        g.TurnMarker = {0, 0, 1, 0, 0};
        seam.pacing.manual = s == Situation::ComputerOnTurn;
        break;
      case Situation::BetweenRounds:
      case Situation::AfterTheGame:
      case Situation::Idle:
        HumanTurn(kHand, {H(Ten)});
        SetHand(g, 2, {});
        g.TurnMarker = {};
        g.RoundActive = 0;
        g.GameOver = s == Situation::AfterTheGame;
        t.sheet.Visible = s != Situation::Idle;
        break;
    }
    seam.Take();
  }
};
}  // namespace vistra::testing
