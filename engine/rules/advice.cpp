#include "engine/rules/advice.h"

#include "engine/rules/human_moves.h"
#include "engine/rules/round_model.h"

namespace vistra {

namespace {

constexpr CardCode kQueenOfSpades = MakeCard(kSpades, 7);
constexpr int kFewInStock = 3;
constexpr int kHighPoints = 8;
constexpr std::size_t kMostReasons = 3;

// The highest points among the cards that may be laid now.
int MostPointsPlayable(const SeatView& v) {
  int most = 0;
  for (CardSet rest = v.hand & PlayableSet(v.top, v.ordered); rest != 0; rest &= rest - 1) {
    const RankCode r = RankOf(LowestCard(rest));
    if (r != kRankQueen && r > most) most = r;
  }
  return most;
}

void PlayReasons(const SeatView& v, const StrongStep& step, std::vector<AdviceReason>& out) {
  const RankCode rank = RankOf(step.card);
  if (CardCount(v.hand) == 1) {
    if (rank != kRankQueen) {
      out.push_back(AdviceReason::GoesOut);
    } else {
      out.push_back(step.card == kQueenOfSpades ? AdviceReason::GoesOutOnQueenOfSpades
                                                : AdviceReason::GoesOutOnQueen);
    }
    return;
  }
  if (CardCount(v.hand & PlayableSet(v.top, v.ordered)) == 1) {
    out.push_back(AdviceReason::OnlyCardFits);
  }
  if (rank == kRankSeven) {
    out.push_back(SuitOf(step.card) == kSpades ? AdviceReason::SevenOfSpadesPenalty
                                               : AdviceReason::SevenPenalty);
  }
  if (rank == kRankAce) out.push_back(AdviceReason::AceSkipsNext);
  if (rank == kRankSix) out.push_back(AdviceReason::SixKeepsTurn);
  if (rank == kRankQueen) out.push_back(AdviceReason::OrdersStrongSuit);
  if (rank != kRankQueen && rank >= kHighPoints && rank == MostPointsPlayable(v))
    out.push_back(AdviceReason::ShedsPoints);
  const CardSet queens = v.hand & RankSet(kRankQueen);
  if (rank != kRankQueen && queens != 0) {
    out.push_back((queens & CardBit(kQueenOfSpades)) != 0 ? AdviceReason::KeepsQueenOfSpades
                                                          : AdviceReason::KeepsQueen);
  }
}

}  // namespace

std::vector<AdviceReason> ReasonsFor(const SeatView& v, const StrongChoice& choice) {
  std::vector<AdviceReason> out;
  const StrongStep& step = choice.step;
  const bool anyFits = (v.hand & PlayableSet(v.top, v.ordered)) != 0;
  switch (step.kind) {
    case StepKind::Play: PlayReasons(v, step, out); break;
    case StepKind::Draw:
      out.push_back(anyFits ? AdviceReason::DrawForChoice : AdviceReason::NothingFits);
      break;
    case StepKind::Pass:
      if (step.suit != 0) {
        out.push_back(AdviceReason::OrdersStrongSuit);
      } else if (anyFits) {
        out.push_back(AdviceReason::PassKeepsHand);
      }
      break;
  }
  if (choice.weighed.size() <= 1 && out.empty()) out.push_back(AdviceReason::OnlyMove);
  if (v.stockCount <= kFewInStock) out.push_back(AdviceReason::StockNearlyOut);
  const int next = v.seat >= v.players ? 1 : v.seat + 1;
  if (v.handCount[static_cast<std::size_t>(next)] == 1) out.push_back(AdviceReason::NextNearlyOut);
  if (out.size() > kMostReasons) out.resize(kMostReasons);
  return out;
}

std::optional<HumanAdvice> AdviseHuman(const GameState& g, const ScoreSheet& sheet,
                                       const TableMemory& memory, const StrongEffort& effort) {
  if (!HumanHoldsTurn(g)) return std::nullopt;
  StepRules rules;
  if (MayChangeSuit(g)) {
    rules.orderSuit = true;
  } else {
    rules.play = MayPlay(g);
    // A draw that found nothing would find nothing again.
    rules.draw = MayDraw(g) && !g.DrewNothing[1];
    rules.pass = MayPass(g);
    // A draw at the turn's start may be followed by the pass as well as by a play.
    rules.drawThenPass = rules.draw && rules.play && !g.HasDrawn[1] && !g.HasPlayed[1];
  }
  if (!rules.orderSuit && !rules.play && !rules.draw && !rules.pass) return std::nullopt;
  SeatView v = ViewOf(g, sheet, memory, 1);
  // The suit showing after the human's own queen is the choice being made, not a fact of the
  // table: weighed from it, every click on the icon would weigh the suits afresh.
  if (rules.orderSuit) v.ordered = 0;
  const StrongChoice choice = ChooseStrongStep(v, rules, effort);
  HumanAdvice advice;
  advice.step = choice.step;
  switch (choice.step.kind) {
    case StepKind::Play:
      for (int j = 1; j <= g.HandCount[1]; ++j) {
        if (g.Hands[1][j] == choice.step.card) advice.move = Move::Play(j);
      }
      break;
    case StepKind::Draw: advice.move = Move::Of(MoveKind::Draw); break;
    case StepKind::Pass:
      // The suit icon steps the suit round; the pass comes once the wanted suit shows.
      advice.move = rules.orderSuit && g.OrderedSuit != choice.step.suit
                        ? Move::Of(MoveKind::NextSuit)
                        : Move::Of(MoveKind::Pass);
      break;
  }
  advice.reasons = ReasonsFor(v, choice);
  return advice;
}

}  // namespace vistra
