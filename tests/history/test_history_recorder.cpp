// The history of a game played across two runs: the recorder of the first run follows it to a
// moment in the middle of a round, the recorder of the second takes it up there with the round's
// moves kept with the saved game, and together they leave exactly what one recorder following
// the whole game leaves.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/table/table_input.h"
#include "history/core/history_recorder.h"
#include "tests/support/kept_game_seam.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// Keeps what a game leaves in order, and the recorder of the present run hears every rating
// write from the seam.
struct Kept : HistorySink {
  void BeginGame(const GameBegin& g) override { begun.push_back(g); }
  void AddRound(const RoundRecord& r) override { rounds.push_back(r); }
  void EndGame(const GameEnd& e) override { ended.push_back(e); }
  void ResumeGame() override { ++resumed; }
  std::vector<GameBegin> begun;
  std::vector<RoundRecord> rounds;
  std::vector<GameEnd> ended;
  int resumed = 0;
};

class RecordedSeam : public KeptGameSeam {
 public:
  HistoryRecorder* recorder = nullptr;
  void AdjustPlayerScore(int record, int delta, RatingChange kind) override {
    KeptGameSeam::AdjustPlayerScore(record, delta, kind);
    if (recorder != nullptr) recorder->RatingWritten(record, delta, kind, true);
  }
};

HistoryRecorder RecorderOf(Kept& sink, RecordedSeam& seam) {
  return HistoryRecorder(
      sink, [&seam](int record) -> std::optional<int> { return seam.ratings[record]; },
      [] { return std::int64_t{1798100000}; });
}

struct Game {
  Game() {
    seam.clock = 1798105000;
    seam.ratings = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    ChooseAnnAgainst(seam, 3);
  }
  RecordedSeam seam;
  GameTable t{seam};
};

TEST(HistoryAcrossARestart, IsWhatOneRecorderOfTheWholeGameLeaves) {
  Kept whole;
  Game a;
  HistoryRecorder all = RecorderOf(whole, a.seam);
  a.seam.recorder = &all;

  Kept parts;
  Game b;
  HistoryRecorder first = RecorderOf(parts, b.seam);
  b.seam.recorder = &first;
  RoundMoves kept;  // what the saved game keeps of the round under way
  std::optional<HistoryRecorder> second;
  int inputs = 0;
  bool broken = false;
  while (a.t.sheet.Visible || inputs == 0) {
    ASSERT_LT(++inputs, 5000);
    all.Follow(a.t, OnInput(a.t, BotInput(a.t)));
    const InputRecord record = OnInput(b.t, BotInput(b.t));
    for (const TableEvent& e : record.events) kept.Take(e);
    (second ? *second : first).Follow(b.t, record);
    // The break: in the game's second round, a few moves after its deal.
    if (!broken && b.t.report.rounds.size() == 1 && kept.events.size() > 6) {
      broken = true;
      second.emplace(RecorderOf(parts, b.seam));
      b.seam.recorder = &*second;
      second->Resume(b.t, kept);
    }
  }
  ASSERT_TRUE(broken);
  EXPECT_EQ(parts.resumed, 1);
  ASSERT_EQ(whole.begun.size(), 1u);
  ASSERT_EQ(parts.begun.size(), 1u);
  ASSERT_EQ(whole.ended.size(), 1u);
  EXPECT_GT(whole.rounds.size(), 1u);
  EXPECT_EQ(parts.rounds, whole.rounds) << "the round across the break keeps all its moves";
  EXPECT_EQ(parts.ended, whole.ended);
}

}  // namespace
}  // namespace vistra
