// The kill test: the real game on a private Xvfb, played by a sensible player through XTEST
// clicks and xdotool keys, killed with SIGKILL at random inputs (and now and then while it
// starts), started again and continued by "Continue" every time. Each saved game the test sees
// is held against a replay of the input that made it from the one before; after every kill the
// game continued is the last one seen or the one its killed input makes, never anything else;
// and the player table always holds exactly the ratings the games so far have earned, each
// written once.
// usage: vistra-kill-resume GAME_BINARY FAILURE_FOLDER [CYCLES [SEED]]
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <signal.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "players/core/player_table.h"
#include "tests/e2e/game_driver.h"
#include "tests/e2e/rules_oracle.h"
#include "tests/e2e/saved_game_replay.h"
#include "tests/e2e/x_session.h"

namespace vistra::e2e {
namespace {

constexpr int kHumanRecord = 3;  // "Kill", with an empty password
const QString kSelection = QString::fromUtf8("Выберите игрока");
const QString kPassCheck = QString::fromUtf8("Проверка пароля");
constexpr int kChangeTimeoutMs = 3000;

// The saved game as the game's database holds it now, read as another program would.
class SavedGameReader {
 public:
  explicit SavedGameReader(QString path) : path_(std::move(path)) {}
  ~SavedGameReader() {
    db_ = QSqlDatabase();
    if (open_) QSqlDatabase::removeDatabase(QStringLiteral("kill-test"));
  }
  std::optional<std::string> Bytes() {
    if (!open_) {
      if (!QFileInfo::exists(path_)) return std::nullopt;
      db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kill-test"));
      db_.setDatabaseName(path_);
      db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
      Check(db_.open(), "the game's database cannot be opened: " + db_.lastError().text());
      open_ = true;
    }
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("SELECT state FROM saved_game WHERE id = 1"))) {
      return std::nullopt;  // no table yet
    }
    if (!query.next()) return std::nullopt;
    return query.value(0).toByteArray().toStdString();
  }

 private:
  QString path_;
  QSqlDatabase db_;
  bool open_ = false;
};

SavedGame Parsed(const std::string& bytes, const QString& when) {
  const ReadSavedGame read = ParseSavedGame(bytes);
  Check(read.fault == SavedGameFault::None,
        QStringLiteral("the saved game %1 is not whole (fault %2)")
            .arg(when)
            .arg(static_cast<int>(read.fault)));
  return read.game;
}

class KillTest {
 public:
  KillTest(XSession& x, QString binary, QString root, QString home, std::uint32_t seed)
      : x_(x),
        binary_(std::move(binary)),
        folder_(root + "/play"),
        home_(std::move(home)),
        random_(seed),
        db_(folder_ + "/Vistra.history") {}

  void Run(int cycles);
  GameDriver* Game() { return game_.get(); }

 private:
  QString TablePath() const { return folder_ + "/Table.Vistra"; }
  void MakeTable();
  void Start();
  void Continue();
  void NewGame();
  // Plays inputs until a kill; false when the game ended instead (the table is idle again).
  bool PlayToKill();
  // After a start: the saved game is the last one seen or its killed input's successor.
  void CheckAfterKill();
  void CheckRatings(const QString& when);
  void Kill();
  // The saved game once it differs from `before`, or `before` when it has not changed within
  // timeoutMs.
  std::optional<std::string> WaitChange(const std::optional<std::string>& before,
                                        int timeoutMs = kChangeTimeoutMs);

  XSession& x_;
  QString binary_;
  QString folder_;
  QString home_;
  std::mt19937 random_;
  SavedGameReader db_;
  std::unique_ptr<GameDriver> game_;

  // The last saved game seen (and its bytes), and the input killed after it (with the clock
  // around it).
  std::optional<SavedGame> seen_;
  std::string seenBytes_;
  std::optional<TableInput> killedInput_;
  std::int64_t killedFrom_ = 0, killedTo_ = 0;
  // The ratings every record held when the game under way began, and the game's last state
  // known (its report says what it has written since).
  std::map<int, int> atGameStart_;
  std::optional<SavedGame> current_;
  int kills_ = 0, startKills_ = 0, inputs_ = 0, checked_ = 0, games_ = 0, settledInKill_ = 0;
};

void KillTest::MakeTable() {
  Check(QDir().mkpath(folder_), "cannot make the game's folder");
  TableFile table;
  const TableOpenResult opened = OpenPlayerTable(table, TablePath().toStdString());
  Check(table.fd >= 0, "cannot make the player table");
  (void)opened;
  Check(AppendPlayerRecord(table, "Kill", PasswordBytes{0, 0, 0, 0}).ok, "cannot add the player");
  ClosePlayerTable(table);
  for (int r = 0; r <= kHumanRecord; ++r) atGameStart_[r] = 0;
}

void KillTest::Kill() {
  ::kill(static_cast<pid_t>(game_->Pid()), SIGKILL);
  Check(game_->WaitExit(10000).has_value(), "the killed game did not go");
  ++kills_;
}

void KillTest::Start() {
  game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
  QString error;
  Check(game_->Start(error, {QStringLiteral("--keyboard")}), "the game does not start: " + error);
  // Now and then the start itself is killed: finishing a killed input's rating writes there must
  // be as safe as anywhere.
  if (std::uniform_int_distribution<int>(0, 5)(random_) == 0) {
    QThread::msleep(std::uniform_int_distribution<unsigned>(0, 120)(random_));
    Kill();
    ++startKills_;
    game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
    Check(game_->Start(error, {QStringLiteral("--keyboard")}), "the game does not start: " + error);
  }
  game_->FindWindow();
  game_->SetQuietMs(GameDriver::kMovingQuietMs);
  game_->SettledTable();
  // A start that has to say something (a refused game, a failed write) is a failure here.
  QThread::msleep(100);
  for (const XWindowInfo& w : game_->OtherWindows()) {
    Check(!w.viewable, "the game showed \"" + w.name + "\" at its start");
  }
}

void KillTest::CheckAfterKill() {
  const std::optional<std::string> bytes = db_.Bytes();
  if (!killedInput_) return;
  const TableInput input = *killedInput_;
  killedInput_.reset();
  if (!seen_) {
    // Killed in the "Game" command: a game with its first deal, or none.
    if (bytes) current_ = Parsed(*bytes, "after a kill in the new game");
    return;
  }
  const std::vector<SavedGame> next = Successors(*seen_, input, killedFrom_, killedTo_);
  if (!bytes) {
    // Gone: the killed input settled the game, and the start made its writes.
    const auto settled = std::find_if(next.begin(), next.end(),
                                      [](const SavedGame& g) { return g.state.GameOver == 1; });
    Check(settled != next.end(), "the saved game is gone, but its killed input settles nothing");
    current_ = *settled;
    ++settledInKill_;
    return;
  }
  const SavedGame now = Parsed(*bytes, "after a kill");
  const bool before = SameGame(now, *seen_);
  const bool after = std::any_of(next.begin(), next.end(),
                                 [&now](const SavedGame& g) { return SameGame(now, g); });
  Check(before || after,
        "the continued game is neither the last one saved nor what its killed input makes");
  current_ = now;
  ++checked_;
}

void KillTest::CheckRatings(const QString& when) {
  const TableContents table = ReadTableFile(TablePath());
  Check(table.valid, "Table.Vistra is not valid " + when);
  for (const auto& [record, start] : atGameStart_) {
    const int want = current_ ? RatingAfter(*current_, record, start) : start;
    Check(table.entries[static_cast<std::size_t>(record)].score == want,
          QStringLiteral("record %1 holds %2, the games give %3 %4")
              .arg(record)
              .arg(table.entries[static_cast<std::size_t>(record)].score)
              .arg(want)
              .arg(when));
  }
}

void KillTest::Continue() {
  x_.Focus(game_->Window());
  x_.Key("alt+m");
  QThread::msleep(150);
  x_.Key("c");
  const XWindowInfo check = game_->WaitDialog(kPassCheck);
  x_.Focus(check.id);
  x_.Key("Return");
  game_->WaitDialogGone(kPassCheck);
  game_->SettledTable();
}

void KillTest::NewGame() {
  // The last game's ratings are its start's for the next one.
  if (current_) {
    for (auto& [record, rating] : atGameStart_) rating = RatingAfter(*current_, record, rating);
  }
  current_.reset();
  seen_.reset();
  x_.Focus(game_->Window());
  x_.Key("F2");
  const XWindowInfo selection = game_->WaitDialog(kSelection);
  x_.Focus(selection.id);
  x_.Key("Tab Tab Tab ctrl+End");  // from "Новый игрок": Cancel, Далее>>, the list's last row
  x_.Key("shift+Tab space");  // "Далее>>", with Egor, Vadim and Nina as they stand
  const XWindowInfo check = game_->WaitDialog(kPassCheck);
  x_.Focus(check.id);
  // Sometimes killed on its way in: the game has begun or has not.
  if (std::uniform_int_distribution<int>(0, 9)(random_) == 0) {
    x_.Key("Return");
    QThread::msleep(std::uniform_int_distribution<unsigned>(0, 10)(random_));
    killedInput_ = TableInput::NewGame();
    Kill();
    return;
  }
  x_.Key("Return");
  game_->WaitDialogGone(kPassCheck);
  const std::optional<std::string> first = WaitChange(std::nullopt);
  Check(first.has_value(), "no saved game after the new game's deal");
  seen_ = Parsed(*first, "after the deal");
  seenBytes_ = *first;
  current_ = seen_;
  ++games_;
}

std::optional<std::string> KillTest::WaitChange(const std::optional<std::string>& before,
                                                int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    std::optional<std::string> now = db_.Bytes();
    if (now != before) return now;
    QThread::msleep(2);
  }
  return before;
}

bool KillTest::PlayToKill() {
  while (true) {
    Check(game_->Running(), "the game ended during play: " + game_->Output());
    const SavedGame& g = *seen_;
    const TableInput input = SensibleInput(g.state);
    // Inputs that may end a round are killed more often: that is where ratings are written.
    const int seat = CurrentSeat(g.state.TurnMarker);
    const bool nearEnd = g.state.RoundActive && seat >= 1 && g.state.HandCount[seat] <= 1;
    const bool kill = std::uniform_int_distribution<int>(0, nearEnd ? 1 : 9)(random_) == 0;
    const std::int64_t from = QDateTime::currentSecsSinceEpoch();
    game_->ClickTable(input.x, input.y);
    ++inputs_;
    if (kill) {
      QThread::msleep(std::uniform_int_distribution<unsigned>(0, 12)(random_));
      Kill();
      killedInput_ = input;
      killedFrom_ = from;
      killedTo_ = QDateTime::currentSecsSinceEpoch();
      return true;
    }
    // An input that changes the game must be saved, however long a loaded machine takes: taking
    // a late save for none would hold the next input against a game already gone by. Only an
    // input that changes nothing the replay compares gets the short wait.
    const std::vector<SavedGame> guess = Successors(g, input, from, from);
    const bool mustSave = std::none_of(guess.begin(), guess.end(),
                                       [&g](const SavedGame& s) { return SameGame(s, g); });
    std::optional<std::string> now =
        WaitChange(seenBytes_, mustSave ? kPatientMs : kChangeTimeoutMs);
    // A save that names rating writes is followed, once they are made, by the same game without
    // them (or, after a settlement, by none).
    if (now && !Parsed(*now, "after an input").dueWrites.empty()) {
      now = WaitChange(now, kPatientMs);
    }
    const std::int64_t to = QDateTime::currentSecsSinceEpoch();
    const std::vector<SavedGame> next = Successors(g, input, from, to);
    if (!now) {
      const auto settled = std::find_if(next.begin(), next.end(),
                                        [](const SavedGame& s) { return s.state.GameOver == 1; });
      Check(settled != next.end(), "the saved game went, but the input settles nothing");
      current_ = *settled;
      CheckRatings("after the settlement");
      // The click that clears the table, then a new game.
      game_->ClickTable(470, 20);
      game_->SettledTable();
      return false;
    }
    const SavedGame after = Parsed(*now, "after an input");
    Check(std::any_of(next.begin(), next.end(),
                      [&after](const SavedGame& s) { return SameGame(after, s); }),
          QStringLiteral("input %1 (a click at %2,%3, seconds %4..%5): the saved game is not what "
                         "the input makes; it differs from the replay in %6")
              .arg(inputs_)
              .arg(input.x)
              .arg(input.y)
              .arg(from)
              .arg(to)
              .arg(QString::fromStdString(Differences(after, next.front()))));
    ++checked_;
    seen_ = after;
    seenBytes_ = *now;
    current_ = after;
  }
}

void KillTest::Run(int cycles) {
  MakeTable();
  Start();
  NewGame();
  for (int cycle = 0; cycle < cycles; ++cycle) {
    if (killedInput_ == std::nullopt && game_->Running()) {
      if (!PlayToKill()) {
        NewGame();
        continue;
      }
    }
    Start();
    CheckAfterKill();
    CheckRatings(QStringLiteral("after kill %1").arg(kills_));
    if (const std::optional<std::string> waiting = db_.Bytes()) {
      Continue();
      seenBytes_ = db_.Bytes().value_or(std::string());
      Check(seenBytes_ == *waiting, "Continue changed the saved game");
      seen_ = Parsed(seenBytes_, "after Continue");
      Check(current_ && SameGame(*seen_, *current_), "the game continued is not the one checked");
    } else {
      NewGame();
    }
  }
  if (game_->Running()) game_->Stop();
  Log(QStringLiteral("%1 kills (%2 at a start, %3 inside a settlement), %4 inputs, %5 saved games "
                     "checked against the replay, %6 games begun; every rating as the games "
                     "give it")
          .arg(kills_)
          .arg(startKills_)
          .arg(settledInKill_)
          .arg(inputs_)
          .arg(checked_)
          .arg(games_));
}

}  // namespace
}  // namespace vistra::e2e

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  using namespace vistra::e2e;
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: %s GAME_BINARY FAILURE_FOLDER [CYCLES [SEED]]\n", argv[0]);
    return 64;
  }
  const QString binary = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString failures = QString::fromLocal8Bit(argv[2]);
  const int cycles = argc > 3 ? std::atoi(argv[3]) : 40;
  const auto seed = argc > 4 ? static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10))
                             : static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
  QDir(failures).removeRecursively();
  XSession x;
  QString error;
  if (!x.Start(error)) {
    std::fprintf(stderr, "FAIL: %s\n", error.toUtf8().constData());
    return 1;
  }
  const TestFolder folder(QStringLiteral("vistra-kill"));
  const QString home = folder.Home();
  if (!folder.ok()) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  UseEnvironment(x.Environment(home));
  auto app = std::make_unique<QApplication>(argc, argv);
  Log(QStringLiteral("Xvfb on %1 (pid %2); %3 cycles, seed %4 (give it to replay this run)")
          .arg(x.DisplayName())
          .arg(x.ServerPid())
          .arg(cycles)
          .arg(seed));
  int status = 0;
  KillTest test(x, binary, folder.Root(), home, seed);
  try {
    test.Run(cycles);
    Log("PASS");
  } catch (const std::exception& e) {
    Log(QStringLiteral("FAIL: %1").arg(QString::fromUtf8(e.what())));
    if (GameDriver* game = test.Game()) {
      game->KeepScreenshots(failures);
      Log("the last screenshots are in " + failures);
      const QString output = game->Output();
      if (!output.isEmpty()) Log("the game wrote:\n" + output);
    }
    status = 1;
  }
  if (GameDriver* game = test.Game()) game->Stop();
  app.reset();
  x.Stop();
  return status;
}
