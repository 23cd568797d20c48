// The unfinished game of a folder, kept in the history database beside the player table (its
// tables come with the history's version 3): one row, replaced whole in one transaction at every
// save; a refused game goes to a table of its own with its reason. Used on the thread that
// opened it, with a connection of its own beside the history's writer.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vistra {

// Where the unfinished game of a folder is kept: one waiting game at a time.
class SavedGameStore {
 public:
  virtual ~SavedGameStore() = default;
  // The waiting game's bytes; nullopt when none waits (or none can be read).
  virtual std::optional<std::string> Waiting() = 0;
  // Replaces the waiting game in one transaction. Durable: on the disk when it returns, as a
  // power cut must not take it back behind the rating writes that follow it.
  virtual bool Save(const std::string& bytes, bool durable) = 0;
  // The waiting game is gone: settled, ended, or given up for a new game.
  virtual bool Remove() = 0;
  // The waiting game is refused and kept aside with its reason, never offered again.
  virtual bool KeepAside(const std::string& reason) = 0;
};

class SqlConnection;

class SavedGameSqlStore : public SavedGameStore {
 public:
  explicit SavedGameSqlStore(std::string path);
  ~SavedGameSqlStore() override;
  SavedGameSqlStore(const SavedGameSqlStore&) = delete;
  SavedGameSqlStore& operator=(const SavedGameSqlStore&) = delete;

  // Opens the history (made when missing, brought up to this version when older); false when no
  // game can be kept in it: another program's file or a later version's is left as it is.
  bool Open();
  bool IsOpen() const { return connection_ != nullptr; }
  const std::string& Path() const { return path_; }

  std::optional<std::string> Waiting() override;
  bool Save(const std::string& bytes, bool durable) override;
  bool Remove() override;
  bool KeepAside(const std::string& reason) override;

 private:
  // Runs the statements in one write transaction; any failure takes all of it back.
  template <class Body>
  bool Transaction(Body&& body);

  std::string path_;
  std::unique_ptr<SqlConnection> connection_;
};

}  // namespace vistra
