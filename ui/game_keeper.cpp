/*
 * Carries an unfinished game from one run to the next, keeping its saved bytes in step with the
 * players' rating table. Open comes first: it makes the book hold rating writes back and checks a
 * stored game, which then waits in waiting_. After an input AfterInput saves a snapshot naming the
 * held writes, makes them and saves again without them, so a run cut off between these steps
 * leaves writes that Open can finish. Continue hands the waiting game to the window, and from then
 * on AfterInput keeps it like one started in this run.
 */
#include "ui/game_keeper.h"

#include <QMessageBox>

#include <utility>

#include "engine/rules/game_table.h"
#include "players/core/cp1251.h"
#include "players/password_check_dialog.h"
#include "ui/config_game_dialog.h"
#include "ui/main_window.h"
#include "ui/table_player_book.h"
#include "ui/window_pacing.h"

namespace vistra {

GameKeeper::GameKeeper(TForm1& window, WindowPacing& pacing, TablePlayerBook& book,
                       TableFile& table, TConfigGame& config, TPassCheck& passCheck,
                       SavedGameStore& store)
    : window_(window),
      pacing_(pacing),
      book_(book),
      table_(table),
      config_(config),
      passCheck_(passCheck),
      store_(store) {}

void GameKeeper::Open() {
  if (opened_) return;
  opened_ = true;
  // From here on no rating reaches the table before the save that names it.
  book_.HoldWrites(true);
  const std::optional<std::string> bytes = store_.Waiting();
  if (!bytes) return;
  ReadSavedGame read = ParseSavedGame(*bytes);
  SeatCheck check;
  QString reason;
  switch (read.fault) {
    case SavedGameFault::Damaged:
      reason = tr("Сохраненная неоконченная игра повреждена, ее нельзя продолжить.");
      break;
    case SavedGameFault::NewerVersion:
      reason =
          tr("Неоконченная игра сохранена более новой версией Vistra, эта версия не может "
             "ее продолжить.");
      break;
    case SavedGameFault::Impossible:
      reason = tr("Сохраненная неоконченная игра изменена вне игры, ее нельзя продолжить.");
      break;
    case SavedGameFault::None: reason = Refusal(read.game, &check); break;
  }
  if (!reason.isEmpty()) {
    Refuse(reason);
    return;
  }
  SavedGame g = std::move(read.game);
  // The writes the last input asked for that a kill kept from the table are made now, once.
  MakeWrites(check.stillDue);
  if (g.state.GameOver) {
    // Settled before the window went: nothing is left to play.
    store_.Remove();
    return;
  }
  // The due writes are in the table now, so the list is emptied and the ratings are read again: a
  // seat saved at 120 whose write made it 135 must be kept as 135, or the check in Continue would
  // start from the old figure.
  if (!g.dueWrites.empty()) {
    g.dueWrites.clear();
    for (SavedSeat& seat : g.seats) {
      PlayerRecord bytesNow{};
      if (ReadPlayerRecord(table_, seat.record, bytesNow).ok) seat.rating = RecordScore(bytesNow);
    }
    store_.Save(SavedGameBytes(g), false);
  }
  waiting_ = std::move(g);
  window_.SetGameWaiting(true);
}

// Gives two answers: the reason as text and, through check, the writes Open still has to make. A
// record that cannot be read and one that is not sound both reach the check as nullopt.
QString GameKeeper::Refusal(const SavedGame& g, SeatCheck* check) const {
  *check = CheckSeats(g, [this](int record) -> std::optional<RecordNow> {
    PlayerRecord bytes{};
    if (!ReadPlayerRecord(table_, record, bytes).ok || !RecordIsSound(bytes)) return std::nullopt;
    const PlayerListing listing = ListingOf(bytes);
    return RecordNow{listing.name, listing.score};
  });
  if (check->mismatch == SeatMismatch::None) return {};
  // check->seat counts from 1, so seat 1 is g.seats[0].
  const SavedSeat& seat = g.seats[static_cast<std::size_t>(check->seat - 1)];
  const QString name = QString::fromStdString(Cp1251ToUtf8(seat.name));
  switch (check->mismatch) {
    case SeatMismatch::RecordMissing:
      return tr("Неоконченную игру нельзя продолжить: игрока %1 больше нет в таблице игроков.")
          .arg(name);
    case SeatMismatch::Renamed:
      return tr("Неоконченную игру нельзя продолжить: запись игрока %1 в таблице игроков теперь "
                "носит другое имя.")
          .arg(name);
    case SeatMismatch::RatingChanged:
      return tr("Неоконченную игру нельзя продолжить: рейтинг игрока %1 в таблице игроков "
                "изменился вне этой игры.")
          .arg(name);
    case SeatMismatch::None: break;
  }
  return {};
}

void GameKeeper::Refuse(const QString& reason) {
  store_.KeepAside(reason.toStdString());
  waiting_.reset();
  window_.SetGameWaiting(false);
  window_.Warn(tr("%1\nОна сохранена отдельно и больше не предлагается.").arg(reason));
}

// Ratings are read from the table at the moment of the call, so a snapshot taken with writes due
// holds the ratings from before them. A record that cannot be read leaves its seat with an empty
// name and rating 0.
SavedGame GameKeeper::Snapshot(std::vector<DueWrite> due) const {
  const GameTable& t = window_.Game();
  SavedGame g = SnapshotOf(t);
  g.pacing = t.pacing.Pacing();
  QTimer& timer = pacing_.Timer();
  g.timer = timer.isActive() ? SavedTimer{true, timer.interval()} : SavedTimer{};
  g.log = window_.LoggedMoves();
  for (int s = 1; s <= t.state.PlayerCount; ++s) {
    SavedSeat seat{t.state.SeatRecord[s], {}, 0};
    PlayerRecord bytes{};
    if (ReadPlayerRecord(table_, seat.record, bytes).ok) {
      const PlayerListing listing = ListingOf(bytes);
      seat.name = listing.name;
      seat.rating = listing.score;
    }
    g.seats.push_back(std::move(seat));
  }
  g.dueWrites = std::move(due);
  g.roundLed = round_.led;
  g.roundMoves = EncodeEvents(round_.events);
  return g;
}

void GameKeeper::MakeWrites(const std::vector<DueWrite>& writes) {
  for (const DueWrite& w : writes) book_.WriteNow(w);
}

void GameKeeper::Save(const SavedGame& g, bool durable) {
  std::string bytes = SavedGameBytes(g);
  if (!store_.Save(bytes, durable)) {
    // What is kept is older than the table now; once a rating has moved on it no longer matches
    // and is refused rather than played on.
    lastSaved_.clear();
    // The warning comes once a run. The cleared lastSaved_ matches no later snapshot, so the next
    // input of a game under way tries the save again.
    if (!saveFailureTold_) {
      saveFailureTold_ = true;
      window_.Warn(
          tr("Игру не удалось сохранить: если окно закроется, продолжить ее будет "
             "нельзя."));
    }
    return;
  }
  lastSaved_ = std::move(bytes);
  keeping_ = true;
}

void GameKeeper::AfterInput(const InputRecord& record) {
  if (!opened_) return;
  for (const TableEvent& event : record.events) round_.Take(event);
  std::vector<DueWrite> due = book_.TakeHeldWrites();
  const GameTable& t = window_.Game();
  if (!GameUnderWay(t)) {
    MakeWrites(due);
    // Without keeping_ the stored bytes may be an earlier run's game that still waits, and they
    // must stay.
    if (keeping_) store_.Remove();
    keeping_ = false;
    lastSaved_.clear();
    return;
  }
  if (waiting_ && !keeping_) {
    // A new game has started: the one that waited is given up.
    store_.Remove();
    waiting_.reset();
    window_.SetGameWaiting(false);
  }
  const SavedGame now = Snapshot(due);
  // The record tells what the rules moved; the pacing, the timer or a turn flag may change with
  // an empty one, which the bytes tell.
  if (due.empty() && record.empty() && SavedGameBytes(now) == lastSaved_) return;
  // With writes due the save has to be durable and to come before them: once the table has
  // changed, the stored list is what ties the new ratings to this game.
  Save(now, !due.empty());
  if (due.empty()) return;
  MakeWrites(due);
  if (t.state.GameOver) {
    store_.Remove();
    keeping_ = false;
    lastSaved_.clear();
    return;
  }
  Save(Snapshot({}), false);
}

void GameKeeper::Continue() {
  if (!waiting_) return;
  SeatCheck check;
  const QString reason = Refusal(*waiting_, &check);
  if (!reason.isEmpty()) {
    Refuse(reason);
    return;
  }
  // Seat 1 is the human's. Record 0 becomes row 1, which leaves 0 free to mean that the password
  // check failed; the game then goes on waiting.
  auto row = static_cast<std::int16_t>(waiting_->state.SeatRecord[1] + 1);
  passCheck_.CheckPassword(row);
  if (row == 0) return;
  SavedGame g = std::move(*waiting_);
  // Emptied here, and keeping_ set before Input, so that AfterInput does not take the continued
  // game for a new one and remove it from the store.
  waiting_.reset();
  window_.SetGameWaiting(false);
  // The pacing the game was played at wins over the kept one.
  config_.SetPacing(g.pacing);
  if (onPacingRestored) onPacingRestored(g.pacing);
  // Moves that cannot be decoded leave the round with its leader and no events.
  round_ = RoundMoves{g.roundLed, DecodeEvents(g.roundMoves).value_or(std::vector<TableEvent>{})};
  // What the store holds is this game: putting it back saves nothing new.
  keeping_ = true;
  lastSaved_ = SavedGameBytes(g);
  window_.Input(TableInput::Continue(g));
  if (onContinued) onContinued(round_);
}

bool GameKeeper::MayStartNewGame() {
  if (!waiting_) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Vistra"),
                  tr("Начать новую игру? Неоконченная игра будет потеряна."),
                  QMessageBox::Yes | QMessageBox::No, &window_);
  box.setObjectName("NewGameQuestion");
  box.setDefaultButton(QMessageBox::No);
  // Yes removes nothing yet: AfterInput drops the waiting game once a new one is under way.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace vistra
