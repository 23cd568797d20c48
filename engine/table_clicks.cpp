#include "engine/table_clicks.h"

#include "engine/computer.h"
#include "engine/human_moves.h"
#include "engine/opponents.h"
#include "engine/round.h"
#include "engine/scoring.h"
#include "engine/table_geometry.h"

namespace vistra {

namespace {

// Hit areas whose left and top edges are excluded, as the stock, marker and suit icon are.
bool InsideExcludingTopLeft(const Rect& r, int x, int y) {
  return r.Left < x && x <= r.Right && r.Top < y && y <= r.Bottom;
}

// The human's fan takes all four of its edges.
bool InHandArea(const GameState& g, int x, int y) {
  const Rect r = AreaRect(g, 1, true);
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

void HumanTurnClick(GameTable& t, int x, int y) {
  GameState& g = t.state;
  // One reading for all four tests, even after an earlier test has changed the pile.
  const RankCode topRank = TopRank(g);

  if (MayPlay(g, topRank) && InHandArea(g, x, y)) {
    const int i = FanCardAt(g, x);
    if (i != 0 && IsPlayable(g.Hands[1][i], TopCard(g), g.OrderedSuit)) {
      MoveCardToEnd(g.Hands[1], g.HandCount[1], i);
      PlayCard(t);
    }
    ArmTurnTimer(t);
  }

  if (MayDraw(g, topRank) && InsideExcludingTopLeft(kStockCardRect, x, y)) {
    const int taken = DrawCards(t, 1, 1);
    g.HasDrawn[1] = 1;
    if (taken == 0) g.DrewNothing[1] = 1;
  }

  if (MayPass(g, topRank) && InsideExcludingTopLeft(TurnMarkerSpot(1), x, y)) {
    if (PassIsMissedTurn(g)) t.view.LogMove(1, -1, -1);
    PassTurn(t);
    ArmTurnTimer(t);
  }

  if (MayChangeSuit(g, topRank) &&
      InsideExcludingTopLeft(AreaRect(g, kAreaOrderedSuit, true), x, y)) {
    g.OrderedSuit = NextSuit(g.OrderedSuit, kSuitCount);
    t.view.InvalidateArea(kAreaOrderedSuit, false);
  }
}

// The seat that went out in the round just ended leads the next one.
int SeatThatWentOut(const GameState& g) {
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (g.HandCount[s] == 0) return s;
  }
  return 0;
}

// True when the click made a computer step.
bool ClickOutsideHumanTurn(GameTable& t) {
  GameState& g = t.state;
  if (!g.RoundActive && t.sheet.Visible && !g.GameOver) {
    DealRound(t, SeatThatWentOut(g));
  } else if (g.GameOver) {
    AllowNewGame(t, true);
    g.RoundActive = 0;
    g.GameOver = 0;
    t.sheet.Visible = false;
    t.view.SetControlVisible(GameControl::StringGrid1, false);
    t.view.InvalidateTable();
  }
  if (g.RoundActive && t.pacing.Pacing().manual && !g.TurnMarker[1]) {
    ComputerTurn(t);
    ArmTurnTimer(t);
    return true;
  }
  return false;
}

}  // namespace

int FanCardAt(const GameState& g, int x) {
  const int n = g.HandCount[1];
  const int left = AreaRect(g, 1, true).Left;
  for (int i = 1; i <= n; ++i) {
    const int from = left + kFanStepAcross * (i - 1);
    const int to = i < n ? left + kFanStepAcross * i : from + kCardWidth - 1;
    if (from <= x && x <= to) return i;
  }
  return 0;
}

void OnTableClick(GameTable& t, int x, int y) {
  bool computerStepped = false;
  if (t.state.RoundActive && t.state.TurnMarker[1]) {
    HumanTurnClick(t, x, y);
  } else {
    computerStepped = ClickOutsideHumanTurn(t);
  }
  WatchComputerRun(t, computerStepped);
}

void Game1Click(GameTable& t) {
  if (!t.newGameAllowed) return;
  GameState& g = t.state;
  g.RoundActive = 0;
  g.SelectedRow = 0;
  const PlayerChoice choice = t.players.ChoosePlayers(ChoiceOf(g));
  if (!TakePlayerChoice(g, choice, t.players.PlayerRecordCount())) {
    WatchComputerRun(t, false);
    return;
  }
  // A new game: nothing of an earlier run carries over.
  t.run.Clear();
  AllowNewGame(t, false);
  InitScoreSheet(t);
  t.view.SetControlVisible(GameControl::StringTurn, true);
  t.view.SetControlVisible(GameControl::Info, true);
  DealRound(t, 0);
  WatchComputerRun(t, false);
}

}  // namespace vistra
