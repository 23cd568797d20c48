/*
 * Rebuilds, on the rules engine alone, the games a saved one can turn into after one more input,
 * and picks the inputs to try. Successors calls Replayed once per way the clock readings can fall,
 * and each run loads the saved game into a fresh GameTable that works through its own ReplaySeam.
 * The kill test matches the results with SameGame, words a mismatch with Differences and turns a
 * report into ratings with RatingAfter.
 */
#include "tests/e2e/saved_game_replay.h"

#include <random>

#include "engine/rules/cards.h"
#include "engine/rules/game_table.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/null_seam.h"
#include "engine/table/hit_areas.h"

namespace vistra::e2e {

namespace {

// The world of one replayed input: the clock reads `first` until its `switchAt`-th reading and
// `first` + 1 from there; the log, the timer and the rating writes are kept as the window and
// the table would keep them.
class ReplaySeam : public NullSeam {
 public:
  ReplaySeam(std::int64_t first, int switchAt, PacingSettings pacing)
      : first_(first), switchAt_(switchAt), pacing_(pacing) {}

  std::vector<LoggedMove> log;
  SavedTimer timer;
  std::vector<DueWrite> writes;
  int reads = 0;

  // With first 10 and switchAt 2 the readings are 10, 10, 11, 11. The count in reads tells
  // Successors where a change of second can fall.
  std::int64_t ClockSeconds() override { return reads++ < switchAt_ ? first_ : first_ + 1; }
  void SeedRandom(std::uint32_t seed) override { generator_.seed(seed); }
  std::uint32_t NextRandom() override { return static_cast<std::uint32_t>(generator_()); }
  void LogMove(int seat, int rank, int extra) override { log.push_back({seat, rank, extra}); }
  void ClearLog() override { log.clear(); }
  PacingSettings Pacing() override { return pacing_; }
  void StartTurnTimer(int periodMs) override { timer = {true, periodMs}; }
  void StopTurnTimer() override { timer.running = false; }
  void AdjustPlayerScore(int record, int delta, RatingChange kind) override {
    writes.push_back({record, delta, kind});
  }

 private:
  std::int64_t first_;
  int switchAt_;
  PacingSettings pacing_;
  std::mt19937 generator_;
};

SavedGame Replayed(const SavedGame& before, const TableInput& input, std::int64_t first,
                   int switchAt, int* reads) {
  ReplaySeam seam(first, switchAt, before.pacing);
  GameTable t(seam);
  OnInput(t, TableInput::Continue(before));
  // Set after Continue, so that whatever Continue logged or cleared is dropped and the input's own
  // lines follow the saved ones.
  seam.log = before.log;
  OnInput(t, input);
  SavedGame after = SnapshotOf(t);
  after.pacing = before.pacing;
  after.timer = seam.timer;
  after.log = seam.log;
  after.seats = before.seats;
  after.dueWrites = seam.writes;
  *reads = seam.reads;
  return after;
}

}  // namespace

// The timer and dueWrites are left out too, so a game saved before its rating writes are made
// equals the same game saved after them.
bool SameGame(const SavedGame& a, const SavedGame& b) {
  return a.state == b.state && a.sheet == b.sheet && a.report == b.report && a.log == b.log &&
         a.runKeys == b.runKeys && a.newGameAllowed == b.newGameAllowed;
}

// The first six checks are those of SameGame and must stay in step with it; the rest only add
// detail.
std::string Differences(const SavedGame& a, const SavedGame& b) {
  std::string parts;
  const auto add = [&parts](bool same, const char* name) {
    if (!same) parts += std::string(parts.empty() ? "" : ", ") + name;
  };
  add(a.state == b.state, "state");
  add(a.sheet == b.sheet, "sheet");
  add(a.report == b.report, "report");
  add(a.log == b.log, "log");
  add(a.runKeys == b.runKeys, "the computer's run");
  add(a.newGameAllowed == b.newGameAllowed, "the Game command");
  if (a.state.TurnMarker != b.state.TurnMarker) parts += "; the turn differs";
  if (a.state.HandCount != b.state.HandCount) parts += "; the hands' sizes differ";
  if (a.state.Deck != b.state.Deck) parts += "; the stock differs";
  if (a.log.size() != b.log.size()) {
    parts += "; log lines " + std::to_string(a.log.size()) + " and " + std::to_string(b.log.size());
  }
  return parts;
}

std::vector<SavedGame> Successors(const SavedGame& before, const TableInput& input,
                                  std::int64_t firstSecond, std::int64_t lastSecond) {
  std::vector<SavedGame> games;
  for (std::int64_t s = firstSecond; s <= lastSecond; ++s) {
    int reads = 0;
    // A switch at 1 << 30 is never reached, so this run stays within second s and also yields the
    // number of readings.
    games.push_back(Replayed(before, input, s, 1 << 30, &reads));
    // A second that ended between two of its readings.
    if (s == lastSecond) continue;
    // Three readings over seconds 10 to 11 give 10 10 10, 10 11 11, 10 10 11 and 11 11 11. A
    // switch at 0 would only repeat the next second's whole run.
    for (int k = 1; k < reads; ++k) {
      int ignored = 0;
      games.push_back(Replayed(before, input, s, k, &ignored));
    }
  }
  return games;
}

TableInput SensibleInput(const GameState& g) {
  const TableInput kFelt = TableInput::ClickAt(470, 20);
  if (!HumanHoldsTurn(g)) return kFelt;
  const auto click = [&g](Move m) {
    const std::optional<Point> at = ClickPointFor(g, m);
    return at ? TableInput::ClickAt(at->x, at->y) : TableInput::ClickAt(0, 0);
  };
  if (MayChangeSuit(g)) return click(Move::Of(MoveKind::Pass));
  if (MayPlay(g)) {
    int choice = 0;
    for (int j = 1; j <= g.HandCount[1]; ++j) {
      // A card without a click point is skipped even if playable.
      if (!IsPlayable(g.Hands[1][j], TopCard(g), g.OrderedSuit) ||
          !ClickPointFor(g, Move::Play(j))) {
        continue;
      }
      const bool queen = DecodeCard(g.Hands[1][j]).rank == kRankQueen && g.HandCount[1] > 1;
      // The first playable card stands unless a later queen replaces it; a queen held alone gets
      // no preference.
      if (choice == 0 || queen) choice = j;
      if (queen) break;
    }
    if (choice != 0) return click(Move::Play(choice));
  }
  if (MayDraw(g) && !g.DrewNothing[1]) return click(Move::Of(MoveKind::Draw));
  return click(Move::Of(MoveKind::Pass));
}

int RatingAfter(const SavedGame& g, int record, int ratingAtStart) {
  int rating = ratingAtStart;
  for (int s = 1; s <= g.state.PlayerCount; ++s) {
    // Seats sharing a record add up: changes of -10 and -5 take 0 to -15. A record at no seat
    // keeps its rating.
    if (g.state.SeatRecord[s] == record) rating += GameRatingChange(g.report, s);
  }
  return rating;
}

}  // namespace vistra::e2e
