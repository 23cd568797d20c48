/*
 * Turns each call into a job holding its own copy of the record, and runs the jobs in order on one
 * worker thread, which alone touches the store. The queue and the flags are shared under mutex_:
 * wake_ tells the worker of a job or of the end, idle_ tells Drain that nothing is queued or
 * running. Once the store is no longer kept, later jobs are still taken off the queue but not run.
 */
#include "history/history_writer.h"

#include <utility>

#include "history/history_store.h"

namespace vistra {

HistoryWriter::HistoryWriter(std::string path) : path_(std::move(path)) {}

HistoryWriter::~HistoryWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that the worker cannot miss it between testing its condition and
    // falling asleep.
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void HistoryWriter::Open() {
  if (worker_.joinable()) return;
  {
    // Busy from the start: a drain waits for the opening too.
    std::lock_guard lock(mutex_);
    busy_ = true;
  }
  worker_ = std::thread([this] { Work(); });
}

void HistoryWriter::Queue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void HistoryWriter::BeginGame(const GameBegin& game) {
  Queue([game](HistoryStore& store) { store.BeginGame(game); });
}

void HistoryWriter::AddRound(const RoundRecord& round) {
  Queue([round](HistoryStore& store) { store.AddRound(round); });
}

void HistoryWriter::EndGame(const GameEnd& end) {
  Queue([end](HistoryStore& store) { store.EndGame(end); });
}

void HistoryWriter::ResumeGame() {
  Queue([](HistoryStore& store) { store.ResumeGame(); });
}

void HistoryWriter::Drain() {
  std::unique_lock lock(mutex_);
  if (!worker_.joinable()) return;
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::optional<HistoryProblem> HistoryWriter::Failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

void HistoryWriter::Work() {
  // The store lives and dies on this thread, as its database connection must.
  HistoryStore store(path_);
  bool kept = store.Open();
  const auto tell = [&] {
    if (std::optional<HistoryProblem> notice = store.TakeNotice()) {
      // A file put aside is told as well, but it is no failure: the new history is being written.
      if (!kept) {
        std::lock_guard lock(mutex_);
        failure_ = notice;
      }
      if (onNotice) onNotice(*notice, kept);
    }
  };
  tell();
  if (onOpened) onOpened();
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // Reached only after the job and its callbacks have returned, so a Drain called from a
      // callback would wait for itself.
      busy_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, with everything written
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    if (!kept) continue;
    job(store);
    kept = store.IsOpen();
    tell();
    if (kept && onWritten) onWritten();
  }
}

}  // namespace vistra
