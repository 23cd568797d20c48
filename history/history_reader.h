// Reading the history back, read-only, for the statistics window and the export: every game with
// its seats, and a game's rounds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/core/game_record.h"
#include "history/core/history_problem.h"
#include "history/core/statistics.h"

namespace vistra {

class SqlConnection;

class HistoryReader {
 public:
  explicit HistoryReader(std::string path);
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  // A missing or empty file is an empty history. False, with Problem(), when the file cannot be
  // read as a history of this version or an older one.
  bool Open();
  const std::optional<HistoryProblem>& Problem() const { return problem_; }

  // Every game in the order it was played, its seats by seat number. Empty on failure. Without
  // the settlement, the end and the winner when only the figures and the chart need them, which
  // is the cheaper read of a long history.
  enum class Detail { Whole, ForFigures };
  std::vector<GameSummary> Games(Detail detail = Detail::Whole);
  // One game, whole; none when the history holds no such game.
  std::optional<GameSummary> Game(std::int64_t id);
  // The rounds of one game in their order.
  std::vector<RoundRecord> Rounds(std::int64_t game);
  // The rounds of every game, in the order of Games(): rounds[i] belongs to games[i].
  std::vector<std::vector<RoundRecord>> RoundsOf(const std::vector<GameSummary>& games);

 private:
  bool Failed(const HistoryProblem& problem);
  std::vector<GameSummary> Read(Detail detail, std::optional<std::int64_t> only);

  std::string path_;
  std::unique_ptr<SqlConnection> connection_;
  std::optional<HistoryProblem> problem_;
  int version_ = 0;  // the file's schema version
};

}  // namespace vistra
