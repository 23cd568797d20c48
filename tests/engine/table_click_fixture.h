// The table-click tests' fixture: a two-seat round laid out by hand with the human on turn,
// automatic pacing on, and points well inside each target.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/hit_areas.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_input.h"
#include "tests/support/call_texts.h"
#include "tests/support/engine_printers.h"
#include "tests/support/recording_seam.h"
#include "tests/support/table_setup.h"

namespace vistra::testing {

using Hand = std::vector<CardCode>;

// Automatic pacing is on in these tests, so every ArmTurnTimer shows as this call.
inline constexpr int kDelay = 1500;
inline const std::string kTimer = "StartTimer(1500)";

// Points well inside each target; the edges have tables of their own.
inline constexpr int kHandY = 360;
inline constexpr Point kStock{185, 230};
inline constexpr Point kMarker{225, 300};
inline constexpr Point kSuitIcon{240, 160};
inline constexpr Point kOffTable{5, 5};

// The calls of the human's pass to seat 2 of two, with or without the line of a missed turn.
inline Calls HumanPass(bool skipLine) {
  return Join({skipLine ? Calls{"LogMove(1,-1,-1)"} : Calls{}, PassTo(2), {kTimer}});
}

class TableClicks : public ::testing::Test {
 protected:
  TableClicks() {
    seam.pacing.automatic = true;
    seam.pacing.delayMs = kDelay;
  }

  RecordingSeam seam;
  GameTable t{seam};
  GameState& g = t.state;

  // Seat 1 on turn in a round of two, nothing done yet this turn; the calls so far are dropped.
  void HumanTurn(std::initializer_list<CardCode> hand, std::initializer_list<CardCode> pile,
                 std::initializer_list<CardCode> stock = {D(Ace), C(Jack), D(King), C(Eight)}) {
    g.PlayerCount = 2;
    g.SeatRecord = {0, 3, 0, 0, 0};
    SetHand(g, 1, hand);
    SetHand(g, 2, {C(Nine), D(Nine), S(Nine)});
    SetCards(g.Discard, g.DiscardCount, pile);
    SetCards(g.Deck, g.DeckCount, stock);
    g.TurnMarker = {0, 1, 0, 0, 0};
    g.RoundActive = 1;
    t.sheet = ScoreSheet{{"Ann", "Egor"}, {{0, 0}}, true};
    seam.Take();
  }

  void Click(Point p) { OnInput(t, TableInput::ClickAt(p.x, p.y)); }

  // From the human's turn: seat 2 on turn instead, with or without click pacing.
  void ComputerOnTurn(bool clickPacing) {
    g.TurnMarker = {0, 0, 1, 0, 0};
    seam.pacing.manual = clickPacing;
  }
  // From the human's turn: seat 2 went out and the round is over; the game too when gameOver,
  // and with the sheet hidden the idle table.
  void RoundOver(bool gameOver, bool sheetVisible) {
    SetHand(g, 2, {});
    g.TurnMarker = {};
    g.RoundActive = 0;
    g.GameOver = gameOver;
    t.sheet.Visible = sheetVisible;
  }

  // A click on the middle of the card's visible strip in the human's fan.
  void ClickCard(CardCode card) {
    const Hand hand = HandOf(g, 1);
    const auto at = std::find(hand.begin(), hand.end(), card);
    ASSERT_NE(at, hand.end()) << "card " << card << " is not in the human's hand";
    const int i = static_cast<int>(at - hand.begin()) + 1;
    OnInput(t, TableInput::ClickAt(FanCardOrigin(g, 1, i).x + kFanStepAcross / 2, kHandY));
  }

  // The click changes nothing and asks nothing of the window.
  void ExpectClickIgnored(Point p) {
    seam.Take();
    const GameState before = g;
    const ScoreSheet sheetBefore = t.sheet;
    Click(p);
    EXPECT_TRUE(seam.Take().empty());
    EXPECT_TRUE(g == before);
    EXPECT_EQ(t.sheet, sheetBefore);
  }
};

}  // namespace vistra::testing
