// The unfinished game through the window: saved after every input that changed it and before the
// rating writes it names, taken up at the next start by "Continue" behind the password exactly as
// the closed window showed it, given up only when a new game starts, refused with its reason when
// the table or its bytes no longer match, and a kill at any point of a round's end writing every
// rating once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/human_moves.h"
#include "players/core/player_table.h"
#include "players/password_check_dialog.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/modal_answerer.h"
#include "tests/ui/window_test_support.h"
#include "ui/config_game_dialog.h"
#include "ui/game_keeper.h"
#include "ui/keyboard_play.h"
#include "ui/main_window.h"
#include "ui/move_log.h"
#include "ui/side_controls.h"
#include "ui/table_hints.h"
#include "ui/table_view.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;
using vistra::test::ModalScript;
using vistra::test::ModalWatchdog;

// The store in memory; every save, removal and rating write lands in one list, in order.
class MemoryStore : public SavedGameStore {
 public:
  std::optional<std::string> bytes;
  std::string aside;
  std::vector<std::string> events;
  bool failSaves = false;
  // Called after each save, with what the disk then holds.
  std::function<void(bool durable)> onSave;

  std::optional<std::string> Waiting() override { return bytes; }
  bool Save(const std::string& b, bool durable) override {
    if (failSaves) return false;
    bytes = b;
    events.push_back(durable ? "save durable" : "save");
    if (onSave) onSave(durable);
    return true;
  }
  bool Remove() override {
    bytes.reset();
    events.push_back("remove");
    return true;
  }
  bool KeepAside(const std::string& reason) override {
    aside = reason;
    bytes.reset();
    events.push_back("aside");
    return true;
  }
  int Saves() const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
      return e.rfind("save", 0) == 0;
    }));
  }
};

constexpr std::int64_t kFirstSecond = 1798105250;

// A table of the three computer players and Ann (record 3, password "1") in a folder that
// outlives the runs played on it.
struct Folder {
  Folder() {
    path = dir.filePath("Table.Vistra").toStdString();
    TableFile table;
    OpenPlayerTable(table, path);
    AppendPlayerRecord(table, "Ann", PasswordBytes{'1', 0, 0, 0});
    ClosePlayerTable(table);
  }
  QByteArray Bytes() const {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Put(const QByteArray& bytes) const {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  int Rating(int record) const {
    const QByteArray b = Bytes();
    PlayerRecord r{};
    std::copy_n(b.constData() + kPlayerRecordSize * record, kPlayerRecordSize, r.begin());
    return RecordScore(r);
  }
  QTemporaryDir dir;
  std::string path;
  MemoryStore store;
};

// One run of the program on the folder: the window wired as start-up wires it, its pacing read
// from Configure Game (set to `pacing` as the kept settings would), and the kept game taken up.
struct ProgramRun {
  ProgramRun(Folder& f, std::int64_t second, PacingSettings pacing = {}) : clock(second) {
    OpenPlayerTable(table, f.path);
    form = std::make_unique<TForm1>(table, clock, turnPacing, book);
    selection.players = 3;  // Ann, Egor and Vadim
    WireParts(*form, turnPacing, book, selection, config);
    // A still table: what the window shows is the game as it stands.
    Item("Animation")->setChecked(false);
    config.SetPacing(pacing);
    form->AttachDialogs(&config, nullptr);
    keeper =
        std::make_unique<GameKeeper>(*form, turnPacing, book, table, config, passCheck, f.store);
    // Every rating write joins the store's list, after the window has been told of it.
    const auto told = book.onWritten;
    book.onWritten = [told, &f](RatingChange kind, const TableIoResult& result) {
      told(kind, result);
      f.store.events.push_back("write");
    };
    KeepGame(*keeper, *form, nullptr);
    keeper->Open();
  }
  ~ProgramRun() {
    keeper.reset();
    form.reset();  // closes the table, as the window does when it goes
  }

  const GameTable& Game() const { return form->Game(); }
  QAction* Item(const char* name) { return form->findChild<QAction*>(name); }
  TableView* Table() { return form->findChild<TableView*>(); }
  // What a screen reader is told about the table.
  QString Described() {
    return QAccessible::queryAccessibleInterface(Table())->text(QAccessible::Description);
  }
  void Click(QPoint at) { QTest::mouseClick(Table(), Qt::LeftButton, {}, at); }
  // One input of a sensible player: a new game on the idle table, its move in its turn, the
  // timer's tick when only the timer moves the computer, else a click on the bare felt (a step,
  // a deal, clearing the table).
  void Input() {
    const GameState& g = Game().state;
    if (!Game().sheet.Visible) {
      form->Game1Click();
    } else if (HumanHoldsTurn(g)) {
      Click(HumanClick(g));
    } else if (ComputerHoldsTurn(g) && !Game().pacing.Pacing().manual) {
      form->TurnTimerTick();
    } else {
      Click(QPoint(470, 20));
    }
  }
  void PlayUntil(const std::function<bool(const GameTable&)>& reached) {
    for (int i = 0; !reached(Game()); ++i) {
      ASSERT_LT(i, 5000) << "the moment never came";
      Input();
    }
  }
  // "Continue" with the password typed: the right one, or a wrong one given up with Cancel.
  void Continue(const QString& password = "1") {
    ModalScript script;
    script.On<TPassCheck>([password](TPassCheck* check) {
      auto* edit = check->findChild<QLineEdit*>("Edit1");
      edit->setText(password);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    if (password != "1") {
      script.Answer(QString::fromUtf8("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Cancel);
    }
    script.Start();
    Item("Continue1")->trigger();
    EXPECT_TRUE(script.Done());
  }

  TableFile table;
  ChosenClock clock;
  ScriptedSelection selection;
  WindowPacing turnPacing;
  TablePlayerBook book{table};
  std::unique_ptr<TForm1> form;
  TConfigGame config;
  TPassCheck passCheck{table};
  std::unique_ptr<GameKeeper> keeper;
  ModalWatchdog watchdog{60};
};

// What the window shows of a game.
struct Shown {
  std::vector<QStringList> grid;
  QString caption;
  QString log;
  bool gridVisible, turnVisible, logVisible;
  bool gameEnabled, continueEnabled;
  bool timer;
  int period;
  QImage table;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(ProgramRun& r) {
  Shown s{};
  auto* grid = r.form->findChild<ScoreGrid*>("StringGrid1");
  for (int row = 0; row < grid->RowCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < grid->ColumnCount(); ++c) cells << grid->Cell(row, c);
    s.grid.push_back(cells);
  }
  s.caption = r.form->findChild<QLabel*>("StringTurn")->text();
  s.log = r.form->findChild<MoveLog*>("Info")->toPlainText();
  s.gridVisible = grid->isVisibleTo(r.form.get());
  s.turnVisible = r.form->findChild<QWidget*>("StringTurn")->isVisibleTo(r.form.get());
  s.logVisible = r.form->findChild<QWidget*>("Info")->isVisibleTo(r.form.get());
  s.gameEnabled = r.Item("Game1")->isEnabled();
  s.continueEnabled = r.Item("Continue1")->isEnabled();
  s.timer = r.turnPacing.Timer().isActive();
  s.period = s.timer ? r.turnPacing.Timer().interval() : 0;
  s.table = r.Table()->grab().toImage();
  return s;
}

bool HumanToMove(const GameTable& t) { return HumanHoldsTurn(t.state) && !t.state.HasDrawn[1]; }
bool AfterARound(const GameTable& t) {
  return !t.state.RoundActive && t.sheet.Visible && !t.report.rounds.empty();
}
bool ComputerUnderTheTimer(const GameTable& t) {
  return ComputerHoldsTurn(t.state) && !t.report.rounds.empty();
}
bool QueensOrder(const GameTable& t) { return HumanHoldsTurn(t.state) && MayChangeSuit(t.state); }

struct Moment {
  const char* name;
  PacingSettings pacing;
  std::function<bool(const GameTable&)> reached;
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class ContinuedMoment : public ::testing::TestWithParam<Moment> {};

// Closed at the moment and started again with other settings kept: "Continue" and the password
// show the table, the sheet, the log, the caption, the menu and the timer as they were, with the
// pacing the game was played at; the game then plays on and is saved again.
TEST_P(ContinuedMoment, ShowsWhatTheClosedWindowShowed) {
  Folder f;
  Shown before;
  GameState state;
  {
    ProgramRun first(f, kFirstSecond, GetParam().pacing);
    first.form->Game1Click();
    first.PlayUntil(GetParam().reached);
    before = ShownBy(first);
    state = first.Game().state;
  }
  ProgramRun next(f, kFirstSecond + 500, PacingSettings{true, 3000, true});
  EXPECT_TRUE(next.Item("Continue1")->isEnabled());
  EXPECT_FALSE(next.Game().sheet.Visible);
  next.Continue();
  EXPECT_EQ(next.Game().state, state);
  const Shown after = ShownBy(next);
  EXPECT_EQ(after.grid, before.grid);
  EXPECT_EQ(after.caption, before.caption);
  EXPECT_EQ(after.log, before.log);
  EXPECT_EQ(after.timer, before.timer);
  EXPECT_EQ(after.period, before.period);
  EXPECT_EQ(after, before) << "the table, the controls or the menu differ";
  EXPECT_EQ(next.config.Pacing(), GetParam().pacing);
  EXPECT_FALSE(next.Item("Continue1")->isEnabled());

  const int saves = f.store.Saves();
  next.PlayUntil([&](const GameTable& t) { return t.state != state; });
  EXPECT_GT(f.store.Saves(), saves);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ContinuedMoment,
    ::testing::Values(Moment{"HumanToMove", {false, 2000, true}, HumanToMove},
                      Moment{"BetweenRounds", {false, 2000, true}, AfterARound},
                      Moment{"ComputerUnderTheTimer", {true, 700, false}, ComputerUnderTheTimer},
                      Moment{"DuringAQueensOrder", {true, 900, true}, QueensOrder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptGame, ContinueComesAfterExitBelowASeparatorBeforeStatisticsAndTheIdleTableSaysAGameWaits) {
  Folder f;
  {
    ProgramRun first(f, kFirstSecond);
    EXPECT_FALSE(first.Item("Continue1")->isEnabled());
    const QString idle = first.Described();
    first.form->Game1Click();
    first.Input();
    EXPECT_FALSE(idle.contains("Continue"));
  }
  ProgramRun next(f, kFirstSecond + 100);
  QStringList menu;
  for (const QAction* a : next.form->findChild<QMenu*>("Menu1")->actions()) {
    menu << (a->isSeparator() ? "-" : PlainCaption(a->text()));
  }
  EXPECT_EQ(menu, QStringList({"Game", "-", "Exit", "-", "Continue", "Statistics"}));
  EXPECT_TRUE(next.Item("Continue1")->isEnabled());
  EXPECT_TRUE(next.Described().endsWith(
      QString::fromUtf8("Неоконченная игра ждет: меню Menu, пункт Continue.")))
      << next.Described().toStdString();
  const auto tip = [&next] {
    return next.Table()->findChild<TableHints*>()->TooltipAt(QPoint(470, 20));
  };
  EXPECT_TRUE(
      tip().endsWith(QString::fromUtf8("Неоконченная игра ждет: меню Menu, пункт Continue.")))
      << tip().toStdString();
  next.Continue();
  EXPECT_FALSE(next.Described().contains("Continue"));
  EXPECT_FALSE(tip().contains("Continue"));
}

TEST(KeptGame, AWrongPasswordLeavesTheGameWaitingAndRetryLetsTheRightOneIn) {
  Folder f;
  {
    ProgramRun first(f, kFirstSecond);
    first.form->Game1Click();
  }
  ProgramRun next(f, kFirstSecond + 100);
  next.Continue("2");
  EXPECT_FALSE(next.Game().sheet.Visible);
  EXPECT_TRUE(next.Item("Continue1")->isEnabled());
  ASSERT_TRUE(f.store.bytes.has_value());

  ModalScript script;
  script.On<TPassCheck>([](TPassCheck* check) {
    auto* edit = check->findChild<QLineEdit*>("Edit1");
    edit->setText("11");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  script.Answer(QString::fromUtf8("Вы Ввели Неверный Пароль!!!!"), QMessageBox::Retry);
  script.On<TPassCheck>([](TPassCheck* check) {
    auto* edit = check->findChild<QLineEdit*>("Edit1");
    edit->setText("1");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  script.Start();
  next.Item("Continue1")->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(next.Game().state.RoundActive);
}

// "Game" while a game waits asks once; No keeps it, Yes and a cancelled selection keep it too,
// and only a new game that starts gives it up.
TEST(KeptGame, AGameWaitsUntilANewGameHasActuallyStarted) {
  Folder f;
  std::string waiting;
  {
    ProgramRun first(f, kFirstSecond);
    first.form->Game1Click();
    first.Input();
    waiting = *f.store.bytes;
  }
  ProgramRun next(f, kFirstSecond + 100);
  const QString question =
      QString::fromUtf8("Начать новую игру? Неоконченная игра будет потеряна.");
  std::vector<QString> asked;
  const auto answer = [&asked](QMessageBox::StandardButton button) {
    ModalScript script;
    script.On<QMessageBox>([&asked, button](QMessageBox* box) {
      asked.push_back(box->text());
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      AnswerMessageBox(box, button);
    });
    script.Start();
    return script;
  };
  ModalScript no = answer(QMessageBox::No);
  next.form->Game1Click();
  EXPECT_TRUE(no.Done());
  EXPECT_FALSE(next.Game().sheet.Visible);

  next.selection.accept = false;
  ModalScript yesThenCancel = answer(QMessageBox::Yes);
  next.form->Game1Click();
  EXPECT_TRUE(yesThenCancel.Done());
  EXPECT_FALSE(next.Game().sheet.Visible);
  EXPECT_EQ(f.store.bytes, waiting);
  EXPECT_TRUE(next.Item("Continue1")->isEnabled());

  next.selection.accept = true;
  ModalScript yes = answer(QMessageBox::Yes);
  next.form->Game1Click();
  EXPECT_TRUE(yes.Done());
  EXPECT_TRUE(next.Game().state.RoundActive);
  EXPECT_EQ(asked, std::vector<QString>(3, question));
  ASSERT_TRUE(f.store.bytes.has_value());
  EXPECT_NE(f.store.bytes, waiting) << "the new game is the one kept now";
  EXPECT_FALSE(next.Item("Continue1")->isEnabled());
}

// Nothing asks while no game waits, and an input that changes nothing saves nothing.
TEST(KeptGame, OnlyAnInputThatChangedTheGameIsSaved) {
  Folder f;
  ProgramRun run(f, kFirstSecond);
  ModalAnswerer closer;
  run.form->Game1Click();
  EXPECT_TRUE(closer.boxes.empty());
  run.PlayUntil(HumanToMove);
  const int saves = f.store.Saves();
  run.Click(QPoint(470, 20));  // the bare felt in the human's turn
  run.Click(QPoint(5, 420));
  EXPECT_EQ(f.store.Saves(), saves);
  run.Input();
  EXPECT_GE(f.store.Saves(), saves + 1);
}

// A settled game is gone from the store, and so is one the endless rule ended.
TEST(KeptGame, ASettledGameIsGone) {
  Folder f;
  ProgramRun run(f, kFirstSecond);
  run.form->Game1Click();
  run.PlayUntil([](const GameTable& t) { return t.state.GameOver == 1; });
  EXPECT_FALSE(f.store.bytes.has_value());
  const std::vector<std::string>& e = f.store.events;
  // The settling input: saved durably, its writes, then gone.
  const auto last = std::find(e.rbegin(), e.rend(), "save durable");
  ASSERT_NE(last, e.rend());
  EXPECT_EQ(e.back(), "remove");
  EXPECT_TRUE(std::all_of(e.rbegin() + 1, last, [](const std::string& s) { return s == "write"; }));
  run.Input();  // the click that clears the table
  EXPECT_FALSE(f.store.bytes.has_value());
}

// Every input that scored a round saved the game, naming its writes, before the first of them.
TEST(KeptGame, NoRatingIsWrittenBeforeTheSaveThatNamesIt) {
  Folder f;
  ProgramRun run(f, kFirstSecond);
  run.form->Game1Click();
  run.PlayUntil([](const GameTable& t) { return t.state.GameOver == 1; });
  const std::vector<std::string>& e = f.store.events;
  int writes = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i] != "write") continue;
    ++writes;
    std::size_t j = i;
    while (j > 0 && e[j - 1] == "write") --j;
    ASSERT_GT(j, 0u);
    EXPECT_EQ(e[j - 1], "save durable") << "write " << writes;
  }
  EXPECT_GE(writes, 2 * 3);
}

struct Refusal {
  const char* name;
  // Changes the folder between the runs: the table's bytes or the saved game's.
  std::function<void(Folder&)> change;
  const char* reason;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

// Record `index` of the folder's table replaced by one of this name and score.
void ReplaceRecord(Folder& f, int index, const std::string& name, int score) {
  const PlayerRecord r = WithScoreAdded(MakePlayerRecord(name, PasswordBytes{'1', 0, 0, 0}), score);
  QByteArray bytes = f.Bytes();
  bytes.replace(kPlayerRecordSize * index, kPlayerRecordSize,
                QByteArray(reinterpret_cast<const char*>(r.data()), kPlayerRecordSize));
  f.Put(bytes);
}

const Refusal kRefusals[] = {
    {"ARecordRenamed", [](Folder& f) { ReplaceRecord(f, 3, "Bob", f.Rating(3)); },
     "теперь носит другое имя"},
    {"TheTableReplacedByAnother", [](Folder& f) { ReplaceRecord(f, 3, "Ann", f.Rating(3) + 25); },
     "изменился вне этой игры"},
    {"TheTableRebuilt", [](Folder& f) { f.Put(f.Bytes().left(3 * kPlayerRecordSize)); },
     "больше нет в таблице игроков"},
    {"TheSavedBytesDamaged",
     [](Folder& f) { (*f.store.bytes)[40] = static_cast<char>((*f.store.bytes)[40] ^ 1); },
     "повреждена"},
    {"TheSavedGameAltered",
     [](Folder& f) {
       SavedGame g = ParseSavedGame(*f.store.bytes).game;
       g.state.Deck[1] = g.state.Discard[1];
       f.store.bytes = SavedGameBytes(g);
     },
     "изменена вне игры"},
};

class RefusedGame : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedGame, IsToldWithItsReasonKeptAsideAndNeverPlayedOn) {
  Folder f;
  {
    ProgramRun first(f, kFirstSecond);
    first.form->Game1Click();
    first.PlayUntil(AfterARound);
  }
  GetParam().change(f);
  const QByteArray table = f.Bytes();
  ModalAnswerer closer(QMessageBox::Ok);
  ProgramRun next(f, kFirstSecond + 100);
  QTest::qWait(50);
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(closer.boxes[0].title, QString::fromUtf8("Предупреждение"));
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8(GetParam().reason)))
      << closer.boxes[0].text.toStdString();
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("сохранена отдельно")));
  EXPECT_EQ(QString::fromStdString(f.store.aside), closer.boxes[0].text.section('\n', 0, 0));
  EXPECT_FALSE(f.store.bytes.has_value());
  EXPECT_FALSE(next.Item("Continue1")->isEnabled());
  EXPECT_EQ(f.Bytes(), table) << "no rating written for a refused game";
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedGame, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk at every point of the input that ends a game: the durable save made, then none, some
// or all of its rating writes. The next start writes the rest once, and every rating ends as the
// uninterrupted game left it.
TEST(KeptGame, AKillAnywhereInTheSettlementWritesEveryRatingOnce) {
  Folder f;
  std::vector<QByteArray> tables;  // the table after the durable save, then after each write
  std::string saved;
  std::map<int, int> ratings;
  {
    ProgramRun run(f, kFirstSecond);
    run.form->Game1Click();
    // Every durable save starts a fresh list of the disk's states: the last is the settlement's.
    f.store.onSave = [&](bool durable) {
      if (!durable) return;
      saved = *f.store.bytes;
      tables = {f.Bytes()};
    };
    const auto told = run.book.onWritten;
    run.book.onWritten = [told, &tables, &f](RatingChange kind, const TableIoResult& result) {
      told(kind, result);
      tables.push_back(f.Bytes());
    };
    run.PlayUntil([](const GameTable& t) { return t.state.GameOver == 1; });
    f.store.onSave = nullptr;
    for (int record : {0, 1, 3}) ratings[record] = f.Rating(record);
  }
  ASSERT_GE(tables.size(), 7u) << "three round writes and three settlements";
  for (std::size_t k = 0; k < tables.size(); ++k) {
    f.Put(tables[k]);
    f.store.bytes = saved;
    f.store.events.clear();
    {
      ProgramRun next(f, kFirstSecond + 100);
      EXPECT_FALSE(next.Item("Continue1")->isEnabled()) << "a settled game has nothing to play";
    }
    EXPECT_FALSE(f.store.bytes.has_value()) << k;
    // The writes left, or fewer where two of one record cancel out (a loser's round points and
    // the settlement that gives them back): made or not, they leave the rating where it is.
    const auto made = std::count(f.store.events.begin(), f.store.events.end(), "write");
    EXPECT_LE(made, static_cast<long>(tables.size() - 1 - k)) << "killed after " << k << " writes";
    if (k + 1 == tables.size()) {
      EXPECT_EQ(made, 0) << "all were made";
    }
    for (const auto& [record, rating] : ratings) {
      EXPECT_EQ(f.Rating(record), rating) << "record " << record << ", killed after " << k;
    }
  }
}

// The same inside a round's end that leaves the game going: continued, the game stands where the
// input left it, with each rating written once.
TEST(KeptGame, AKillInsideARoundsEndContinuesAfterItWithEachRatingOnce) {
  Folder f;
  std::vector<QByteArray> tables;
  std::string saved;
  GameState after;
  std::map<int, int> ratings;
  {
    ProgramRun run(f, kFirstSecond);
    run.form->Game1Click();
    f.store.onSave = [&](bool durable) {
      if (!durable || !saved.empty()) return;
      saved = *f.store.bytes;
      tables = {f.Bytes()};
    };
    const auto told = run.book.onWritten;
    run.book.onWritten = [told, &tables, &f](RatingChange kind, const TableIoResult& result) {
      told(kind, result);
      if (tables.size() < 4) tables.push_back(f.Bytes());
    };
    run.PlayUntil(AfterARound);
    after = run.Game().state;
    for (int record : {0, 1, 3}) ratings[record] = f.Rating(record);
  }
  ASSERT_EQ(tables.size(), 4u);
  for (std::size_t k = 0; k < tables.size(); ++k) {
    f.Put(tables[k]);
    f.store.bytes = saved;
    ProgramRun next(f, kFirstSecond + 100);
    ASSERT_TRUE(next.Item("Continue1")->isEnabled());
    for (const auto& [record, rating] : ratings) {
      EXPECT_EQ(f.Rating(record), rating) << "record " << record << ", killed after " << k;
    }
    next.Continue();
    EXPECT_EQ(next.Game().state, after);
  }
}

TEST(KeptGame, AFailedSaveIsToldOnceAndTheRatingsAreStillWritten) {
  Folder f;
  f.store.failSaves = true;
  ModalAnswerer closer(QMessageBox::Ok);
  ProgramRun run(f, kFirstSecond);
  run.form->Game1Click();
  run.PlayUntil(AfterARound);
  QTest::qWait(50);
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("не удалось сохранить")));
  const GameTable& t = run.Game();
  for (int s = 1; s <= t.state.PlayerCount; ++s) {
    EXPECT_EQ(f.Rating(t.state.SeatRecord[s]), GameRatingChange(t.report, s)) << "seat " << s;
  }
}

}  // namespace
}  // namespace vistra
