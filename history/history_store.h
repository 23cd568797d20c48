// The history in its SQLite file (Qt SQL's driver), written a round and a game at a time, each in
// one transaction. Used on one thread: the one that opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "history/core/game_record.h"
#include "history/core/history_problem.h"

class QSqlQuery;

namespace vistra {

class SqlConnection;

class HistoryStore : public HistorySink {
 public:
  // How long a write waits for another program to let the file go.
  static constexpr int kBusyTimeoutMs = 1500;

  explicit HistoryStore(std::string path);
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Opens the history, creating it, checks it and brings its tables up to this version. A
  // damaged file, or another program's database, is put aside under a new name and a new
  // history begins. False when no history can be kept in this run.
  bool Open();
  bool IsOpen() const { return connection_ != nullptr; }
  // What the player should be told once: why no history is kept (from the first failure on,
  // nothing more is written), or which file was put aside. Taken, it is not given again.
  std::optional<HistoryProblem> TakeNotice();
  const std::string& Path() const { return path_; }

  void BeginGame(const GameBegin& game) override;
  void AddRound(const RoundRecord& round) override;
  void EndGame(const GameEnd& end) override;
  void ResumeGame() override;

 private:
  enum class Step { Opened, PutAside, Failed };
  Step TryOpen();
  Step PutAside(HistoryProblem problem);
  bool Fail(HistoryProblem problem);
  bool Migrate();
  bool Prepare();
  // Runs body in one write transaction; a failure is taken back and stops the history.
  template <class Body>
  void Transaction(Body&& body);
  struct Statements;
  bool Run(QSqlQuery& query);

  std::string path_;
  std::unique_ptr<SqlConnection> connection_;
  // Prepared once the file is open; they go before the connection does.
  std::unique_ptr<Statements> sql_;
  std::optional<HistoryProblem> notice_;
  bool failed_ = false;
  std::int64_t game_ = 0;  // the game being written, 0 for none
  int seats_ = 0;
};

}  // namespace vistra
