// What the player is told about the player table: at start-up, and when a rating write fails
// during play; and that no box opens while the engine is at work.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "players/table_file_words.h"
#include "tests/support/endless_corner.h"
#include "tests/support/modal_answerer.h"
#include "tests/ui/window_test_support.h"
#include "tests/ui/wired_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;

// A file that cannot be opened reads as no bytes, so an absent file and an empty one look the same
// to the comparisons below.
QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncating replaces whatever stood at the path. The QFile is closed when the function returns,
// so the bytes are on file before a test opens the table. The ASSERT leaves only this helper, not
// the test that called it.
void WriteBytes(const std::string& path, const QByteArray& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Takes the place of pwrite in a TableIo and fails as pwrite does, with -1 and the reason in
// errno. Nothing reaches the disk, so a test can compare the file's bytes before and after.
ssize_t WriteOnReadOnlyDisk(int, const void*, size_t, off_t) {
  errno = EROFS;
  return -1;
}

// Fails the way rename does. EIO differs from the errors the other tests provoke, so finding its
// words in a notice shows that this failure was the one reported.
int RenameFails(const char*, const char*) {
  errno = EIO;
  return -1;
}

// The first table stays open for the whole test, and that is what makes the second opening of the
// same path a refusal. The bytes are taken after Ann has been appended, so they are the contents
// the second copy must leave alone.
TEST(TableAtStartUp, ASecondCopyInTheSameFolderIsRefusedAndTheFileUntouched) {
  TableInTempDir first;
  ASSERT_TRUE(first.result.usable());
  const QByteArray before = FileBytes(first.path);
  TableFile second;
  const TableNotice notice = TableOpenNotice(OpenPlayerTable(second, first.path));
  EXPECT_EQ(notice.kind, TableNotice::Kind::Fatal);
  EXPECT_NE(notice.exitStatus, 0);
  EXPECT_TRUE(notice.text.contains(QString::fromUtf8("другой запущенной копией")))
      << notice.text.toStdString();
  // The refused table holds no descriptor, so unlike the rebuilt table of the next test it is not
  // closed here.
  EXPECT_EQ(second.fd, -1);
  EXPECT_EQ(FileBytes(first.path), before);
}

// Rebuilding must not lose the player's old file: the notice has to name the kept copy, and the
// file at that name has to hold the very bytes that were found damaged.
TEST(TableAtStartUp, ADamagedTableIsRebuiltAndTheKeptCopyNamed) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("Table.Vistra").toStdString();
  const QByteArray damaged("not a table of players at all");
  WriteBytes(path, damaged);
  TableFile table;
  const TableOpenResult result = OpenPlayerTable(table, path);
  ASSERT_EQ(result.outcome, TableOpenOutcome::Rebuilt);
  const TableNotice notice = TableOpenNotice(result);
  EXPECT_EQ(notice.kind, TableNotice::Kind::Information);
  EXPECT_TRUE(notice.text.contains(QString::fromStdString(result.damagedCopy)))
      << notice.text.toStdString();
  EXPECT_EQ(FileBytes(result.damagedCopy), damaged);
  ClosePlayerTable(table);
}

// The folder itself is missing, so the opening fails with ENOENT. The notice must give that reason
// in the words made from the error number, and ask for a non-zero exit status.
TEST(TableAtStartUp, ATableThatCannotBeOpenedEndsTheProgramWithTheReason) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("missing-folder/Table.Vistra").toStdString();
  TableFile table;
  const TableOpenResult result = OpenPlayerTable(table, path);
  ASSERT_EQ(result.outcome, TableOpenOutcome::CannotOpen);
  const TableNotice notice = TableOpenNotice(result);
  EXPECT_EQ(notice.kind, TableNotice::Kind::Fatal);
  EXPECT_NE(notice.exitStatus, 0);
  EXPECT_TRUE(notice.text.contains(TableFileWords::SystemError(ENOENT)))
      << notice.text.toStdString();
}

TEST(TableAtStartUp, ADamagedTableThatCannotBeRewrittenEndsTheProgramAndStaysAsItWas) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("Table.Vistra").toStdString();
  const QByteArray damaged(40, '\x5a');
  WriteBytes(path, damaged);
  TableIo io = SystemTableIo();
  // Only the replacing rename is made to fail; the other operations stay the system's own, so the
  // damaged file is read as usual and the failure comes at the rewriting.
  io.renameReplace = RenameFails;
  TableFile table;
  // The table keeps a pointer to io and does not own it. Declaring io before the table makes it
  // outlive the table.
  table.io = &io;
  const TableOpenResult result = OpenPlayerTable(table, path);
  ASSERT_EQ(result.outcome, TableOpenOutcome::WriteFailed);
  const TableNotice notice = TableOpenNotice(result);
  EXPECT_EQ(notice.kind, TableNotice::Kind::Fatal);
  EXPECT_NE(notice.exitStatus, 0);
  EXPECT_TRUE(notice.text.contains(TableFileWords::SystemError(EIO)))
      << notice.text.toStdString();
  // The player is told both things: why the write failed and that the table was damaged to begin
  // with.
  EXPECT_TRUE(notice.text.contains(QString::fromUtf8("поврежден"))) << notice.text.toStdString();
  EXPECT_EQ(FileBytes(path), damaged);
}

// The results are written by hand, with no copy named and no error, so the wording is checked
// without opening a file.
TEST(TableAtStartUp, ASoundOrNewTableSaysNothing) {
  EXPECT_EQ(TableOpenNotice({TableOpenOutcome::Accepted, {}, {}}).kind, TableNotice::Kind::None);
  EXPECT_EQ(TableOpenNotice({TableOpenOutcome::Created, {}, {}}).kind, TableNotice::Kind::None);
}

// Runs the wired window on a table whose writes fail. SetUp comes after the WiredWindow base is
// built, so the failing write is put in only once the window's parts exist. Since the table points
// at the io member, a test can change io midway and the next write follows the change.
class RatingWrites : public ::testing::Test, public WiredWindow {
 protected:
  RatingWrites() : WiredWindow(1798105254) {}
  void SetUp() override {
    io = SystemTableIo();
    io.pwrite = WriteOnReadOnlyDisk;
    file.table.io = &io;
  }
  // The io member is destroyed before the WiredWindow base, so the table must stop pointing at it
  // first; otherwise the base's teardown could reach a dead object.
  void TearDown() override { file.table.io = nullptr; }
  TableIo io{};
};

// Seven failing round writes, three seats in two rounds and one more with GameOver set, must give
// one box. Two failing settlement writes then add one more, and the nine failures leave the file
// as it was.
TEST_F(RatingWrites, AFailedWriteIsWarnedOncePerOperationAndReason) {
  const QByteArray before = FileBytes(file.path);
  // Three seats of one round, then another round: one warning.
  for (int round = 0; round < 2; ++round) {
    for (int record : {3, 0, 1}) book.AdjustPlayerScore(record, -7, RatingChange::RoundPoints);
  }
  // The kind of the write says what it is, not the state of the game.
  form->Game().state.GameOver = 1;
  book.AdjustPlayerScore(3, -7, RatingChange::RoundPoints);
  closer.Answered(1);
  // Asserted, not expected, because the lines below index the list of boxes.
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(closer.boxes[0].title, QString::fromUtf8("Предупреждение"));
  EXPECT_TRUE(closer.boxes[0].text.contains(TableFileWords::SystemError(EROFS)))
      << closer.boxes[0].text.toStdString();
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("очки раунда")));
  // The settlement is another operation: warned once more, and then no more.
  form->Game().state.GameOver = 0;
  // With GameOver back at 0 the write must still be worded as the settlement, which is the reverse
  // of the check above.
  book.AdjustPlayerScore(3, 40, RatingChange::Settlement);
  book.AdjustPlayerScore(0, 12, RatingChange::Settlement);
  closer.Answered(2);
  ASSERT_EQ(closer.boxes.size(), 2u);
  EXPECT_TRUE(closer.boxes[1].text.contains(QString::fromUtf8("расчет за игру")));
  EXPECT_EQ(FileBytes(file.path), before);
}

// Two failures give the first box, two successes the second, which says the writes go through
// again, and the next failure the third. A success therefore ends the silence for that kind of
// write, while repeats of the same result stay quiet.
TEST_F(RatingWrites, AFailingKindIsToldAgainOnceItsWritesGoThroughAndFailAgain) {
  book.AdjustPlayerScore(3, -7, RatingChange::RoundPoints);
  book.AdjustPlayerScore(0, -7, RatingChange::RoundPoints);
  // Assigning to io changes the object the table already points at, so nothing has to be wired
  // again.
  io = SystemTableIo();  // the disk is writable again
  book.AdjustPlayerScore(3, -7, RatingChange::RoundPoints);
  book.AdjustPlayerScore(0, -7, RatingChange::RoundPoints);
  io.pwrite = WriteOnReadOnlyDisk;
  book.AdjustPlayerScore(3, -7, RatingChange::RoundPoints);
  closer.Answered(3);
  ASSERT_EQ(closer.boxes.size(), 3u);
  EXPECT_EQ(closer.boxes[0].title, QString::fromUtf8("Предупреждение"));
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("ни эти, ни следующие")))
      << closer.boxes[0].text.toStdString();
  EXPECT_EQ(closer.boxes[1].title, "Vistra");
  EXPECT_EQ(closer.boxes[1].text, TableFileWords::Report({TableReport::Kind::WritesBack, RatingWrite::Round, {}}));
  EXPECT_EQ(closer.boxes[2].title, QString::fromUtf8("Предупреждение"));
  std::vector<PlayerListing> players;
  ASSERT_TRUE(ReadPlayerListing(file.table, players).ok);
  // Of the three changes to record 3 only the middle one was written, so the score is -7 and not
  // -21: failed changes are not saved up and added later.
  EXPECT_EQ(players.at(3).score, -7);
}

TEST_F(RatingWrites, AGameOnAReadOnlyTableGoesOnAfterOneWarning) {
  // A whole game to its settlement: every rating write of every round fails.
  pacing.settings = {false, 500, true};
  form->show();
  form->Game1Click();
  // A reference, so the loop sees each change the clicks make to the game.
  GameState& g = form->Game().state;
  // The limit turns a game that never ends into a failed assertion below instead of a test that
  // hangs. In the human's turn the click goes where a sensible move lies; otherwise one fixed
  // point of the felt is clicked to move the game on.
  for (int input = 0; input < 20000 && !g.GameOver; ++input) {
    QTest::mouseClick(form->findChild<TableView*>(), Qt::LeftButton, {},
                      HumanHoldsTurn(g) ? HumanClick(g) : QPoint(600, 300));
  }
  ASSERT_TRUE(g.GameOver);
  closer.Answered(2);
  // One for the rounds, one for the settlement, however many seats and rounds there were.
  EXPECT_EQ(closer.boxes.size(), 2u);
}

TEST_F(RatingWrites, MessagesRaisedInsideAnEngineCallWaitUntilItReturns) {
  // The starting value is not 0, so the check below also fails if the callback never runs.
  std::size_t boxesWhileInside = 99;
  // A cancelled selection returns the choice unchanged, so no game starts and the two messages
  // raised in the callback are the only ones expected.
  selection.accept = false;
  selection.whileShown = [&] {
    // Inside Game1Click, as a modal dialog would be: its nested loop runs.
    form->ReportEndlessGame();
    // The fixture's pwrite fails this write, which raises the second message while the first is
    // still waiting.
    book.AdjustPlayerScore(0, -5, RatingChange::RoundPoints);
    // Runs the event loop inside the engine call, giving a box that was wrongly let through the
    // chance to open and be counted.
    QTest::qWait(100);
    boxesWhileInside = closer.boxes.size();
  };
  form->Game1Click();
  closer.Answered(2);
  EXPECT_EQ(boxesWhileInside, 0u);
  // The boxes come in the order the messages were raised: the endless game first, then the failed
  // write.
  ASSERT_EQ(closer.boxes.size(), 2u);
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("никогда бы не закончилась")));
  EXPECT_EQ(closer.boxes[1].title, QString::fromUtf8("Предупреждение"));
}

TEST_F(RatingWrites, AnEndlessGameIsToldAndTheTableIsIdleWithGameEnabled) {
  io = SystemTableIo();  // the writes succeed here
  // The window has to be shown, because the children of a hidden window are never visible and the
  // checks on them below would pass without proving anything.
  form->show();
  form->Game1Click();
  ASSERT_TRUE(form->Game().state.RoundActive);
  // The computer's loop: the fifth step brings back the state after the first.
  SetUpEndlessCorner(form->Game().state, form->Game().state.SeatRecord[1]);
  // The ticks are called directly, so the test does not wait for the timer. Steps two to five make
  // a loop of four, and the repeat is found on the fifth.
  for (int tick = 0; tick < 5; ++tick) form->TurnTimerTick();
  ASSERT_FALSE(form->Game().state.RoundActive);
  closer.Answered(1);
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8("никогда бы не закончилась")));
  EXPECT_TRUE(form->findChild<QAction*>("Game1")->isEnabled());
  for (const char* name : {"StringGrid1", "StringTurn", "Info"}) {
    EXPECT_FALSE(form->findChild<QWidget*>(name)->isVisible()) << name;
  }
  EXPECT_FALSE(form->Game().sheet.Visible);
  // An endless game is stopped without counting as finished, so GameOver stays 0 although no round
  // is active.
  EXPECT_FALSE(form->Game().state.GameOver);
  // A timer still running would go on making steps in a game that has been stopped.
  EXPECT_FALSE(turnPacing.Timer().isActive());
}

// Another program deletes or replaces the table while the window holds it: one box says so,
// however many ratings are written after it.
struct OutsideAction {
  const char* tag;
  // A plain function pointer, so the lambdas given below cannot capture anything; the path is all
  // they get.
  void (*act)(const std::string& path);
  // A piece of the warning, in UTF-8, that tells this case's message from the other's.
  const char* told;
  // True when the ratings must be found in the file at the path afterwards, false when they must
  // be dropped and that file left alone.
  bool ratingsKept;
};

// GoogleTest finds this by the type's namespace and prints the tag in place of the struct's raw
// bytes.
void PrintTo(const OutsideAction& action, std::ostream* out) { *out << action.tag; }

// Unlike RatingWrites, this fixture puts in no failing io: what goes wrong here comes from the
// change to the file itself.
class TableChangedOutside : public ::testing::TestWithParam<OutsideAction>, public WiredWindow {
 protected:
  TableChangedOutside() : WiredWindow(1798105254) {}
};

TEST_P(TableChangedOutside, IsToldOnceAndTheRatingsGoWhereTheySay) {
  GetParam().act(file.path);
  // Read after the action, so for the replaced table these are the bytes of the new file, which
  // must stay untouched. For the deleted one there is nothing to read, and the value is not used.
  const QByteArray after = FileBytes(file.path);
  for (int round = 0; round < 3; ++round) {
    for (int record : {3, 0}) book.AdjustPlayerScore(record, -7, RatingChange::RoundPoints);
  }
  // The seventh write, and of another kind than the six before it. It still brings no second box,
  // because the warning is about the file and not about one kind of write.
  book.AdjustPlayerScore(3, 40, RatingChange::Settlement);
  closer.Answered(1);
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(closer.boxes[0].title, QString::fromUtf8("Предупреждение"));
  EXPECT_TRUE(closer.boxes[0].text.contains(QString::fromUtf8(GetParam().told)))
      << closer.boxes[0].text.toStdString();
  std::vector<PlayerListing> players;
  ASSERT_TRUE(ReadPlayerListing(file.table, players).ok);
  if (GetParam().ratingsKept) {
    // Three rounds at -7 and a settlement of 40 make 19, so the ratings written before and after
    // the warning are all kept.
    EXPECT_EQ(players.at(3).score, 3 * -7 + 40);
    EXPECT_EQ(FileBytes(file.path).size(), 68);
  } else {
    EXPECT_EQ(players.at(3).score, 0);
    EXPECT_EQ(FileBytes(file.path), after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, TableChangedOutside,
    ::testing::Values(OutsideAction{"Deleted",
                                    [](const std::string& path) { std::filesystem::remove(path); },
                                    "восстановила", true},
                      OutsideAction{"Replaced",
                                    [](const std::string& path) {
                                      // Copying and then renaming over the path leaves equal
                                      // contents there but a different file from the one the
                                      // window holds open, so only the file's identity can give
                                      // the change away.
                                      std::filesystem::copy_file(path, path + ".new");
                                      std::filesystem::rename(path + ".new", path);
                                    },
                                    "заменен другой программой", false}),
    [](const auto& info) { return std::string(info.param.tag); });

// A handler's own answer is passed on without a report. One that throws counts as false and adds
// exactly one report.
TEST(EventLoopErrors, AnExceptionFromAHandlerIsReportedAndTheEventCountsUnhandled) {
  QStringList reports;
  const auto report = [&](const QString& text) { reports << text; };
  EXPECT_TRUE(DeliverGuarded([] { return true; }, report));
  EXPECT_TRUE(reports.isEmpty());
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("the deck fell"); }, report));
  // An int is not a std::exception, so this passes only if exceptions of any type are caught.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }, report));
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports[0], ErrorText(std::make_exception_ptr(std::runtime_error("the deck fell"))));
  EXPECT_FALSE(reports[1].isEmpty());
}

struct EscapedError {
  const char* tag;
  // Holding the exception by pointer keeps its exact type and lets one table carry standard
  // exceptions and a thrown int alike.
  std::exception_ptr error;
  QString expected;
};

class EscapedErrorText : public ::testing::TestWithParam<EscapedError> {};

// The library's English never reaches the player: a system error is worded from its number.
TEST_P(EscapedErrorText, IsRussianWithoutTheLibrarysWords) {
  const QString text = ErrorText(GetParam().error);
  EXPECT_EQ(text, GetParam().expected);
  // The cases that carry a text of their own all mention the deck, so the word would show if
  // what() were passed on. A system error's what() also holds the system's message, which the next
  // check looks for.
  EXPECT_FALSE(text.contains("deck")) << text.toStdString();
  EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << text.toStdString();
}

// Builds the expected sentence from the same wording by number that the table's notices use, so
// both must describe an error alike.
QString RussianSystemError(int error) {
  return QString::fromUtf8("Ошибка: %1.").arg(TableFileWords::SystemError(error));
}

// The first three cases carry an error number and are worded from it, even when the number is
// unknown or the exception is a filesystem_error, which derives from system_error. The other three
// carry none and get a fixed sentence according to their type.
INSTANTIATE_TEST_SUITE_P(
    EventLoopErrors, EscapedErrorText,
    ::testing::Values(
        EscapedError{"NoSpace",
                     std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category(),
                                                               "the deck fell")),
                     RussianSystemError(ENOSPC)},
        EscapedError{"AccessDenied",
                     std::make_exception_ptr(std::filesystem::filesystem_error(
                         "the deck fell", std::error_code(EACCES, std::generic_category()))),
                     RussianSystemError(EACCES)},
        EscapedError{"UnknownNumber",
                     std::make_exception_ptr(std::system_error(4242, std::system_category(),
                                                               "the deck fell")),
                     RussianSystemError(4242)},
        EscapedError{"Logic", std::make_exception_ptr(std::out_of_range("the deck fell")),
                     QString::fromUtf8("Внутренняя ошибка программы.")},
        EscapedError{"Memory", std::make_exception_ptr(std::bad_alloc()),
                     QString::fromUtf8("Недостаточно памяти.")},
        EscapedError{"NotAnException", std::make_exception_ptr(42),
                     QString::fromUtf8("Неизвестная ошибка.")}),
    [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace vistra
