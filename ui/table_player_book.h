// The program's player book: names as the player list shows them, the record count and the
// rating writes through the table core, and the player selection dialog for a new game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/saved_game.h"
#include "engine/rules/seam.h"
#include "players/core/player_table.h"
#include "players/player_selection.h"

namespace vistra {

class TablePlayerBook : public PlayerBook {
 public:
  explicit TablePlayerBook(TableFile& table) : table_(table) {}

  // The selection dialog, set once at start-up (it is created after the main window). Until
  // then nothing is chosen and names come from the records themselves.
  void SelectWith(PlayerSelection& selection) { selection_ = &selection; }
  // Every rating write's result, failed or not (a write may also have had to put the table back
  // under its name); wired once at start-up to the window, which says what the player must know.
  std::function<void(RatingChange kind, const TableIoResult& result)> onWritten;
  // The same write as the history keeps it: which record, by how much, and whether it was taken.
  std::function<void(int record, int delta, RatingChange kind, bool written)> onRatingWritten;

  // A record's rating as the table holds it now; none when it cannot be read.
  std::optional<int> Rating(int record) const;

  std::string PlayerName(int record) override;
  int PlayerRecordCount() override;
  // Written at once, or, while writes are held, kept in order for WriteNow.
  void AdjustPlayerScore(int record, int delta, RatingChange kind) override;
  PlayerChoice ChoosePlayers(const PlayerChoice& now) override;

  // While held, the engine's rating writes wait, so that a kept game can name them as due
  // before any of them reaches the table.
  void HoldWrites(bool hold) { holding_ = hold; }
  std::vector<DueWrite> TakeHeldWrites();
  void WriteNow(const DueWrite& write);

 private:
  TableFile& table_;
  PlayerSelection* selection_ = nullptr;
  bool holding_ = false;
  std::vector<DueWrite> held_;
};

}  // namespace vistra
