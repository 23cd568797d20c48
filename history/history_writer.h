// The history written off the GUI thread: the records are queued as they come and a worker of
// its own opens the file and writes them in order, so that no click ever waits for the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "history/core/game_record.h"
#include "history/core/history_problem.h"

namespace vistra {

class HistoryStore;

class HistoryWriter : public HistorySink {
 public:
  explicit HistoryWriter(std::string path);
  // Writes everything queued, then closes the file.
  ~HistoryWriter() override;
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Starts the worker, which opens the file first. Records queued before wait for it. The
  // callbacks below are set before this.
  void Open();
  // Whether Open has been called (on the thread that calls it).
  bool Started() const { return worker_.joinable(); }
  const std::string& Path() const { return path_; }

  void BeginGame(const GameBegin& game) override;
  void AddRound(const RoundRecord& round) override;
  void EndGame(const GameEnd& end) override;
  void ResumeGame() override;

  // Called once on the worker with what the player must be told: why no history is kept from
  // now on (kept false), or which damaged file was put aside for a new history (kept true).
  std::function<void(const HistoryProblem& problem, bool kept)> onNotice;
  // Called on the worker after each record is in the file.
  std::function<void()> onWritten;
  // Called once on the worker when the opening is over, the file kept or not (after onNotice),
  // so that what reads the file on another thread need not wait for it.
  std::function<void()> onOpened;

  // Waits until everything queued so far is written (or dropped after a failure).
  void Drain();
  // Why no history is kept, once the worker has met a failure; none while it writes.
  std::optional<HistoryProblem> Failure() const;

 private:
  using Job = std::function<void(HistoryStore&)>;
  void Queue(Job job);
  void Work();

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<HistoryProblem> failure_;
  std::thread worker_;
};

}  // namespace vistra
