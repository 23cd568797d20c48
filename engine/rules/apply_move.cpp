#include "engine/rules/apply_move.h"

#include "engine/rules/computer.h"
#include "engine/rules/game_table_writes.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/opponents.h"
#include "engine/rules/round.h"
#include "engine/rules/scoring.h"

namespace vistra {

namespace {

// The seat that went out in the round just ended leads the next one.
int SeatThatWentOut(const GameState& g) {
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (g.HandCount[s] == 0) return s;
  }
  return 0;
}

// Under click pacing the click that deals a round led by a computer seat also makes its first
// step. True when it did.
bool StepUnderClickPacing(GameTable& t) {
  if (!ComputerHoldsTurn(t.state) || !t.pacing.Pacing().manual) return false;
  ComputerTurn(t);
  ArmTurnTimer(t);
  return true;
}

void ClearTableAfterGame(GameTable& t) {
  GameState& g = t.state;
  AllowNewGame(t, true);
  g.RoundActive = 0;
  g.GameOver = 0;
  t.sheet.Visible = false;
  Record(t, TableCleared{});
  t.view.SetControlVisible(GameControl::StringGrid1, false);
  t.view.InvalidateTable();
}

}  // namespace

bool ApplyMove(GameTable& t, Move m) {
  GameState& g = t.state;
  switch (m.kind) {
    case MoveKind::PlayCard:
      if (t.humanPlaysPartsWay)
        SawPartsPlay(t.memory, 1, g.Hands[1][m.j], TopCard(g), g.OrderedSuit);
      MoveCardToEnd(g.Hands[1], g.HandCount[1], m.j);
      PlayCard(t, PlayedFrom{m.j, false});
      ArmTurnTimer(t);
      return false;
    case MoveKind::FanNoPlay:
      // A click on the fan arms the timer even when it lays nothing.
      ArmTurnTimer(t);
      return false;
    case MoveKind::Draw: {
      const CardSet fits = PlayableSet(TopCard(g), g.OrderedSuit);
      if (t.humanPlaysPartsWay) SawPartsDraw(t.memory, 1, fits);
      const int taken = DrawCards(t, 1, 1);
      if (t.humanPlaysPartsWay && taken > 0) {
        SawPartsDrawn(t.memory, 1, fits,
                      HasPlayableCard(g.Hands[1], g.HandCount[1], TopCard(g), g.OrderedSuit));
      }
      g.HasDrawn[1] = 1;
      if (taken == 0) g.DrewNothing[1] = 1;
      return false;
    }
    case MoveKind::Pass:
      if (PassIsMissedTurn(g)) t.view.LogMove(1, -1, -1);
      PassTurn(t);
      ArmTurnTimer(t);
      return false;
    case MoveKind::NextSuit: {
      const SuitCode was = g.OrderedSuit;
      g.OrderedSuit = NextSuit(g.OrderedSuit, kSuitCount);
      Record(t, SuitOrdered{was, g.OrderedSuit});
      t.view.InvalidateArea(kAreaOrderedSuit, false);
      return false;
    }
    case MoveKind::Deal: DealRound(t, SeatThatWentOut(g)); return StepUnderClickPacing(t);
    case MoveKind::ClearTable: ClearTableAfterGame(t); return false;
    case MoveKind::ComputerStep:
      ComputerTurn(t);
      ArmTurnTimer(t);
      return true;
  }
  return false;
}

void Game1Click(GameTable& t) {
  if (!t.newGameAllowed) return;
  GameState& g = t.state;
  g.RoundActive = 0;
  g.SelectedRow = 0;
  const PlayerChoice choice = t.players.ChoosePlayers(ChoiceOf(g));
  if (!TakePlayerChoice(g, choice, t.players.PlayerRecordCount())) {
    return;
  }
  // A new game: nothing of an earlier run carries over.
  t.run.Clear();
  Record(t, GameStarted{g.PlayerCount, g.SeatRecord});
  AllowNewGame(t, false);
  InitScoreSheet(t);
  t.view.SetControlVisible(GameControl::StringTurn, true);
  t.view.SetControlVisible(GameControl::Info, true);
  DealRound(t, 0);
}

}  // namespace vistra
