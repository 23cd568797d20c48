// A game kept between runs: saved at a moment, read back and continued, it plays on exactly as
// the same game played on without a break; damaged or altered bytes are refused, and the seats'
// records are checked against the table with the rating writes still due.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/human_moves.h"
#include "engine/rules/saved_game.h"
#include "engine/table/table_input.h"
#include "tests/support/kept_game_seam.h"

namespace vistra {
namespace {

using namespace ::vistra::testing;

// A game of `players` seats played by the bot from the idle table, one input at a time.
struct Play {
  Play(int players, PacingSettings pacing, std::int64_t firstSecond) {
    seam.clock = firstSecond;
    seam.pacing = pacing;
    seam.ratings = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    ChooseAnnAgainst(seam, players);
  }
  void Step() { OnInput(t, BotInput(t)); }

  KeptGameSeam seam;
  GameTable t{seam};
};

// Everything of two tables that a player, the rules or the table file could tell apart.
void ExpectSameGame(const Play& a, const Play& b, const std::string& when) {
  EXPECT_EQ(a.t.state, b.t.state) << when;
  EXPECT_EQ(a.t.sheet, b.t.sheet) << when;
  EXPECT_EQ(a.t.report, b.t.report) << when;
  EXPECT_EQ(a.t.newGameAllowed, b.t.newGameAllowed) << when;
  EXPECT_EQ(a.t.run.Keys(), b.t.run.Keys()) << when;
  EXPECT_EQ(a.seam.log, b.seam.log) << when;
  EXPECT_EQ(a.seam.timer, b.seam.timer) << when;
  EXPECT_EQ(a.seam.ratings, b.seam.ratings) << when;
  EXPECT_EQ(a.seam.clock, b.seam.clock) << when;
}

struct Moment {
  const char* name;
  int players;
  PacingSettings pacing;
  std::function<bool(const GameTable&)> reached;
};

bool HumanToMove(const GameTable& t) {
  const GameState& g = t.state;
  return HumanHoldsTurn(g) && !g.HasDrawn[1] && !g.HasPlayed[1];
}
bool ComputerMidRun(const GameTable& t) { return ComputerHoldsTurn(t.state) && t.run.size() >= 2; }
bool BetweenRounds(const GameTable& t) {
  return !t.state.RoundActive && t.sheet.Visible && !t.state.GameOver && !t.report.rounds.empty();
}
bool SheetWithRows(const GameTable& t) { return t.state.RoundActive && t.sheet.RowCount() >= 4; }
bool QueensOrder(const GameTable& t) {
  return HumanHoldsTurn(t.state) && MayChangeSuit(t.state) && t.state.OrderedSuit == kClubs;
}
bool OwnSixToCover(const GameTable& t) {
  const GameState& g = t.state;
  return HumanHoldsTurn(g) && g.HasPlayed[1] && TopRank(g) == kRankSix;
}

constexpr PacingSettings kClicks{false, 2000, true};
constexpr PacingSettings kTimer{true, 800, false};
constexpr PacingSettings kBoth{true, 1200, true};

const Moment kMoments[] = {
    {"HumanToMove", 3, kClicks, HumanToMove},
    {"HumanToMoveAfterADraw", 2, kClicks,
     [](const GameTable& t) { return HumanHoldsTurn(t.state) && t.state.HasDrawn[1]; }},
    {"ComputerToMoveUnderClickPacing", 4, kClicks, ComputerMidRun},
    {"ComputerToMoveUnderAutomaticPacing", 4, kTimer, ComputerMidRun},
    {"ComputerToMoveUnderBothPacings", 3, kBoth, ComputerMidRun},
    {"BetweenRounds", 3, kClicks, BetweenRounds},
    {"BetweenRoundsUnderAutomaticPacing", 2, kTimer, BetweenRounds},
    {"TheSheetWithRoundsOnIt", 2, kClicks, SheetWithRows},
    {"DuringAQueensOrder", 3, kClicks, QueensOrder},
    {"OwnSixToCover", 2, kTimer, OwnSixToCover},
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class SavedMoment : public ::testing::TestWithParam<Moment> {};

// The game is saved at the moment, the bytes read back into a fresh table with a fresh seam
// (the clock where it stood, the ratings as the table holds them, nothing else), and both games
// then take the same inputs to the end of the game.
TEST_P(SavedMoment, ContinuedEqualsTheGamePlayedOnWithoutABreak) {
  const Moment& m = GetParam();
  Play whole(m.players, m.pacing, 1798105000);
  int inputs = 0;
  while (!m.reached(whole.t)) {
    ASSERT_LT(++inputs, 20000) << "the moment never came";
    whole.Step();
  }
  const std::string bytes = SavedGameBytes(SaveOf(whole.t, whole.seam));
  const ReadSavedGame read = ParseSavedGame(bytes);
  ASSERT_EQ(read.fault, SavedGameFault::None);
  EXPECT_EQ(read.game, SaveOf(whole.t, whole.seam));

  Play continued(m.players, read.game.pacing, whole.seam.clock);
  for (const SavedSeat& s : read.game.seats) continued.seam.ratings[s.record] = s.rating;
  OnInput(continued.t, TableInput::Continue(read.game));
  ExpectSameGame(whole, continued, "right after the restore");
  // What the window is told: the sheet, the controls, the log again, the caption, the table.
  std::vector<std::string> told = continued.seam.Take();
  ASSERT_GE(told.size(), 6u);
  EXPECT_EQ(told[0], "Game1(0)");
  EXPECT_EQ(told[1], "ScoreSheetChanged");
  EXPECT_EQ(told.back(), whole.seam.timer.running
                             ? "StartTimer(" + std::to_string(whole.seam.timer.periodMs) + ")"
                             : "StopTimer");
  whole.seam.Take();

  const int games = static_cast<int>(whole.t.report.rounds.size());
  for (int i = 1; whole.t.sheet.Visible && i < 5000; ++i) {
    whole.Step();
    continued.Step();
    ExpectSameGame(whole, continued, "input " + std::to_string(i) + " after the restore");
    ASSERT_EQ(whole.seam.Take(), continued.seam.Take()) << "input " << i;
    if (HasFailure()) return;
  }
  EXPECT_FALSE(whole.t.sheet.Visible) << "the game did not end, " << games << " rounds in";
}

INSTANTIATE_TEST_SUITE_P(Moments, SavedMoment, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// A game in the middle of its third round, with a log and a timer.
SavedGame SampleGame() {
  Play play(3, kBoth, 1798105400);
  while (play.t.report.rounds.size() < 2 || !ComputerHoldsTurn(play.t.state)) play.Step();
  return SaveOf(play.t, play.seam);
}

TEST(SavedGameBytes, ReadBackWholeAndAlike) {
  const SavedGame g = SampleGame();
  const std::string bytes = SavedGameBytes(g);
  EXPECT_EQ(bytes.substr(0, 4), "VSTG");
  EXPECT_EQ(SavedGameBytes(g), bytes) << "the same game gives the same bytes";
  const ReadSavedGame read = ParseSavedGame(bytes);
  EXPECT_EQ(read.fault, SavedGameFault::None);
  EXPECT_EQ(read.game, g);
}

// Every single byte changed, and every shorter or longer file, is caught as damage or as a
// later version; nothing half read is ever given back as a game.
TEST(SavedGameBytes, AnyChangedOrMissingByteIsRefused) {
  const std::string bytes = SavedGameBytes(SampleGame());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    changed[i] = static_cast<char>(changed[i] ^ 0x5A);
    const SavedGameFault fault = ParseSavedGame(changed).fault;
    EXPECT_TRUE(fault == SavedGameFault::Damaged ||
                (fault == SavedGameFault::NewerVersion && i >= 4 && i < 8))
        << "byte " << i;
  }
  for (std::size_t n = 0; n < bytes.size(); n += 7) {
    EXPECT_EQ(ParseSavedGame(bytes.substr(0, n)).fault, SavedGameFault::Damaged) << n << " bytes";
  }
  EXPECT_EQ(ParseSavedGame(bytes + '\0').fault, SavedGameFault::Damaged);
  EXPECT_EQ(ParseSavedGame("").fault, SavedGameFault::Damaged);
}

TEST(SavedGameBytes, ALaterVersionIsToldAsSuch) {
  std::string bytes = SavedGameBytes(SampleGame());
  bytes[4] = static_cast<char>(kSavedGameVersion + 1);
  EXPECT_EQ(ParseSavedGame(bytes).fault, SavedGameFault::NewerVersion);
}

struct Alteration {
  const char* name;
  std::function<void(SavedGame&)> change;
};

class AlteredGame : public ::testing::TestWithParam<Alteration> {};

// Whole bytes with a good checksum, written by someone else than the game: refused when no game
// of the rules could be so.
TEST_P(AlteredGame, IsRefusedAsImpossible) {
  SavedGame g = SampleGame();
  GetParam().change(g);
  EXPECT_EQ(ParseSavedGame(SavedGameBytes(g)).fault, SavedGameFault::Impossible);
}

const Alteration kAlterations[] = {
    {"ACardTwice", [](SavedGame& g) { g.state.Deck[1] = g.state.Discard[1]; }},
    {"ACardGone", [](SavedGame& g) { --g.state.DeckCount; }},
    {"NoCardAtAll", [](SavedGame& g) { g.state.Hands[1][1] = 40; }},
    {"FiveSeats", [](SavedGame& g) { g.state.PlayerCount = 5; }},
    {"TwoSeatsToMove",
     [](SavedGame& g) {
       g.state.TurnMarker = {0, 1, 1, 0, 0};
     }},
    {"AnOpponentNotAComputer", [](SavedGame& g) { g.state.SeatRecord[2] = 3; }},
    {"ASuitBeyondTheFour", [](SavedGame& g) { g.state.OrderedSuit = 5; }},
    {"AFlagOfTwo", [](SavedGame& g) { g.state.HasDrawn[1] = 2; }},
    {"TheSheetHidden", [](SavedGame& g) { g.sheet.Visible = false; }},
    {"ASheetColumnShort", [](SavedGame& g) { g.sheet.Totals.back().pop_back(); }},
    {"ElevenRows", [](SavedGame& g) { g.sheet.Totals.resize(10, g.sheet.Totals.back()); }},
    {"GameOpenInAGameUnderWay", [](SavedGame& g) { g.newGameAllowed = true; }},
    {"SettledWithoutGameOver",
     [](SavedGame& g) {
       g.report.settled = true;
       g.report.winner = 1;
       g.report.settlement = {0, 0, 0};
     }},
    {"ALogLineOfNoSeat",
     [](SavedGame& g) {
       g.log.push_back({7, 3, 1});
     }},
    {"ALogLineOfNoCard",
     [](SavedGame& g) {
       g.log.push_back({1, 5, 1});
     }},
    {"ASeatOfAnotherRecord", [](SavedGame& g) { g.seats[1].record = 2; }},
    {"ANameTooLong", [](SavedGame& g) { g.seats[0].name = "ninechars"; }},
    {"AWriteToNoSeat",
     [](SavedGame& g) {
       g.dueWrites.push_back({2, 5, RatingChange::RoundPoints});
     }},
    {"ATimerOfNoDelay",
     [](SavedGame& g) {
       g.timer = {true, 0};
     }},
};

INSTANTIATE_TEST_SUITE_P(Alterations, AlteredGame, ::testing::ValuesIn(kAlterations),
                         [](const auto& info) { return std::string(info.param.name); });

// The seats' records against the table: Ann on record 3, Egor and Vadim on 0 and 1.
struct SeatCase {
  const char* name;
  std::vector<DueWrite> due;
  std::map<int, RecordNow> table;  // what the table holds now; a record left out is missing
  SeatMismatch mismatch;
  int seat;
  std::vector<DueWrite> stillDue;
};

constexpr DueWrite kAnnRound{3, -14, RatingChange::RoundPoints};
constexpr DueWrite kEgorRound{0, -6, RatingChange::RoundPoints};
constexpr DueWrite kAnnSettled{3, 14, RatingChange::Settlement};
constexpr DueWrite kEgorSettled{0, 40, RatingChange::Settlement};

const std::map<int, RecordNow> kSaved = {{3, {"Ann", 50}}, {0, {"Egor", -10}}, {1, {"Vadim", 7}}};

std::map<int, RecordNow> With(std::map<int, RecordNow> table, int record, int rating) {
  table[record].rating = rating;
  return table;
}

const SeatCase kSeatCases[] = {
    {"AllAsSaved", {}, kSaved, SeatMismatch::None, 0, {}},
    {"NoneOfTheDueWritesMade",
     {kAnnRound, kEgorRound},
     kSaved,
     SeatMismatch::None,
     0,
     {kAnnRound, kEgorRound}},
    {"TheFirstMadeTheSecondNot",
     {kAnnRound, kEgorRound},
     With(kSaved, 3, 36),
     SeatMismatch::None,
     0,
     {kEgorRound}},
    {"AllMade",
     {kAnnRound, kEgorRound},
     With(With(kSaved, 3, 36), 0, -16),
     SeatMismatch::None,
     0,
     {}},
    // The round's points and the settlement to one record: its rating after one of them.
    {"RoundMadeSettlementNot",
     {kAnnRound, kEgorRound, kEgorSettled},
     With(With(kSaved, 3, 36), 0, -16),
     SeatMismatch::None,
     0,
     {kEgorSettled}},
    // Two writes that cancel out leave the rating where it was: made or not, nothing is left to
    // make, and the table ends as the game would have left it.
    {"CancellingWritesNeedNothingMore",
     {kAnnRound, kAnnSettled},
     kSaved,
     SeatMismatch::None,
     0,
     {}},
    {"ARecordGone", {}, {{3, {"Ann", 50}}, {0, {"Egor", -10}}}, SeatMismatch::RecordMissing, 3, {}},
    {"ARecordRenamed",
     {},
     {{3, {"Anna", 50}}, {0, {"Egor", -10}}, {1, {"Vadim", 7}}},
     SeatMismatch::Renamed,
     1,
     {}},
    {"ARatingNoWriteExplains",
     {kAnnRound},
     With(kSaved, 3, 49),
     SeatMismatch::RatingChanged,
     1,
     {}},
    {"ATableRebuiltWithoutTheHuman",
     {},
     {{0, {"Egor", 0}}, {1, {"Vadim", 0}}, {2, {"Nina", 0}}},
     SeatMismatch::RecordMissing,
     1,
     {}},
};

class SeatsAgainstTheTable : public ::testing::TestWithParam<SeatCase> {};

TEST_P(SeatsAgainstTheTable, MatchOnlyWhatTheGameAndItsDueWritesExplain) {
  const SeatCase& c = GetParam();
  SavedGame g;
  g.seats = {{3, "Ann", 50}, {0, "Egor", -10}, {1, "Vadim", 7}};
  g.dueWrites = c.due;
  const SeatCheck check = CheckSeats(g, [&c](int record) -> std::optional<RecordNow> {
    const auto at = c.table.find(record);
    return at == c.table.end() ? std::nullopt : std::optional<RecordNow>(at->second);
  });
  EXPECT_EQ(check.mismatch, c.mismatch);
  EXPECT_EQ(check.seat, c.seat);
  if (c.mismatch == SeatMismatch::None) {
    EXPECT_EQ(check.stillDue, c.stillDue);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SeatsAgainstTheTable, ::testing::ValuesIn(kSeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A record seated twice (the same opponent in two seats) gets both seats' writes in order.
TEST(SeatsAgainstTheTable, ARecordInTwoSeatsTakesBothSeatsWrites) {
  SavedGame g;
  g.seats = {{3, "Ann", 0}, {0, "Egor", 10}, {0, "Egor", 10}};
  g.dueWrites = {{3, -5, RatingChange::RoundPoints},
                 {0, -4, RatingChange::RoundPoints},
                 {0, -9, RatingChange::RoundPoints}};
  const auto lookup = [](int egor) {
    return [egor](int record) -> std::optional<RecordNow> {
      return record == 3 ? RecordNow{"Ann", -5} : RecordNow{"Egor", egor};
    };
  };
  EXPECT_EQ(CheckSeats(g, lookup(6)).stillDue, (std::vector<DueWrite>{g.dueWrites[2]}));
  EXPECT_TRUE(CheckSeats(g, lookup(-3)).stillDue.empty());
  EXPECT_EQ(CheckSeats(g, lookup(10)).stillDue.size(), 2u);
  EXPECT_EQ(CheckSeats(g, lookup(1)).mismatch, SeatMismatch::RatingChanged);
}

}  // namespace
}  // namespace vistra
