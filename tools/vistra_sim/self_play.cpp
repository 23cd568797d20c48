/*
 * Drives a game table with a loop that picks one input, applies it, then counts and checks what it
 * changed. ChooseInput reads the state and the pacing, Apply writes the input to the transcript
 * and hands it to the engine, and AfterInput compares the new state with flags copied before the
 * input. The choices made here draw on one seeded generator, so adding, dropping or reordering a
 * draw changes every later choice of a run with the same seed. The loop ends early when AfterInput
 * returns false or the human's record is gone, and the ratings are read after it in either case.
 */
#include "tools/vistra_sim/self_play.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/rules/human_moves.h"
#include "engine/rules/opponents.h"
#include "engine/table/table_input.h"
#include "players/core/cp1251.h"
#include "players/core/table_messages.h"
#include "tools/vistra_sim/invariants.h"
#include "tools/vistra_sim/sim_words.h"

namespace vistra::sim {

namespace {

constexpr int kPacingDelayMs = 2000;

// The three values are automatic, the delay in milliseconds, and manual, in that order.
PacingSettings ClickPacing() { return PacingSettings{false, kPacingDelayMs, true}; }
PacingSettings AutoPacing() { return PacingSettings{true, kPacingDelayMs, false}; }
PacingSettings BothPacing() { return PacingSettings{true, kPacingDelayMs, true}; }

bool SamePacing(const PacingSettings& a, const PacingSettings& b) {
  return a.automatic == b.automatic && a.manual == b.manual && a.delayMs == b.delayMs;
}

// Both starts out as click pacing; ChoosePacing draws again before each new game.
PacingSettings FixedPacing(PacingMode mode) {
  return mode == PacingMode::Auto ? AutoPacing() : ClickPacing();
}

}  // namespace

SelfPlay::SelfPlay(const SimOptions& options, TableFile& table, int humanRecord,
                   Transcript& transcript)
    : options_(options),
      tableFile_(table),
      humanRecord_(humanRecord),
      out_(transcript),
      seam_(options.seed, table, transcript),
      table_(seam_),
      random_(static_cast<std::uint64_t>(options.seed)),
      seatings_(options) {
  // The table is built on the seam, so the seam exists first and can be shown the table's state
  // only here, once both are built.
  seam_.Watch(table_.state);
}

// The recorder's clock is the number of inputs counted so far, so the first input of a run is
// recorded at kHistoryEpoch itself and the sixth five seconds later. The callbacks keep a pointer
// to this object, which therefore has to stay where it is while they are in use.
void SelfPlay::RecordHistory(HistorySink& sink) {
  history_ = std::make_unique<HistoryRecorder>(
      sink,
      [this](int record) -> std::optional<int> {
        PlayerRecord bytes{};
        // A score that cannot be read is passed on as no value, not as 0, which could be taken for
        // a real score.
        if (!ReadPlayerRecord(tableFile_, record, bytes).ok) return std::nullopt;
        return RecordScore(bytes);
      },
      [this] { return kHistoryEpoch + report_.inputs; });
  // Set only after history_ has been created, because the callback uses it without a check.
  seam_.onRatingWritten = [this](int record, int delta, RatingChange change, bool written) {
    history_->RatingWritten(record, delta, change, written);
  };
}

void SelfPlay::Resume(const GameState& state, const ScoreSheet& sheet) {
  table_.state = state;
  table_.sheet = sheet;
  seam_.ScoreSheetChanged(sheet);
  // A disabled menu marks a game as under way: ChooseInput then plays on instead of starting a new
  // one, and AfterInput counts the game as ended when the menu comes back.
  seam_.SetGameMenuEnabled(false);
  // Set by hand, since AfterInput raises this count only when it sees the menu go from enabled to
  // disabled.
  report_.gamesStarted = 1;
}

SimReport SelfPlay::Run() {
  const auto start = std::chrono::steady_clock::now();
  WriteTable();
  // Announced even if it equals the initial settings, so that the transcript states the pacing
  // from the start.
  ApplyPacing(FixedPacing(options_.pacing), true);
  // In duplicate mode the last deal is played out at all its seatings: with 3 seats and 10 games
  // asked for, the run goes on to 12.
  while (gamesEnded_ < options_.games || !seatings_.MayStopAt(gamesEnded_)) {
    Input input = ChooseInput();
    // A table cut short under the run no longer holds the row the selection would choose.
    if (input.kind == InputKind::NewGame && !HumanRecordStillThere()) break;
    // Settings changed between two inputs, as the Configure Game dialog changes them: the
    // engine is told first, and the input chosen comes after.
    if (options_.pacingChanges > 0 && random_.OneIn(options_.pacingChanges)) {
      ApplyPacing(AnyPacing(), false);
      Input change;
      change.kind = InputKind::PacingChanged;
      const GameState& g = table_.state;
      // g refers to the live state, so the flags have to be copied before Apply changes them.
      const Before before{g.RoundActive != 0, g.GameOver != 0, seam_.GameMenuEnabled()};
      const ScoreSheet sheetBefore = out_.on() ? table_.sheet : ScoreSheet{};
      Apply(change);
      seam_.TellTableReports();
      if (!AfterInput(before, sheetBefore)) break;
      // The input chosen before was picked under the old pacing and the old state, so it is
      // dropped and a new one is chosen.
      input = ChooseInput();
      if (input.kind == InputKind::NewGame && !HumanRecordStillThere()) break;
    }
    const GameState& g = table_.state;
    const Before before{g.RoundActive != 0, g.GameOver != 0, seam_.GameMenuEnabled()};
    // The sheet is compared only for the transcript, which shows it after every change.
    const ScoreSheet sheetBefore = out_.on() ? table_.sheet : ScoreSheet{};
    const InputRecord record = Apply(input);
    seam_.TellTableReports();
    // Follow comes before AfterInput, which raises the input count that serves as the history's
    // clock.
    if (history_) history_->Follow(table_, record);
    if (!AfterInput(before, sheetBefore)) break;
  }
  report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // These failures do not end the loop, but a count above 0 makes the report not ok.
  report_.tableFailures = seam_.TableFailures();
  const TableIoResult listed = ReadPlayerListing(tableFile_, report_.ratings);
  if (!listed.ok) Fail("reading the player table at the end: " + listed.reason);
  WriteTable();
  report_.ways = seatings_.Lines();
  return report_;
}

// Chooses by the state of the game: a new game between games, otherwise a tick, a key move or a
// click. This is more than a question: it draws random numbers and, before a new game, also turns
// the seating, may change the pacing and may tell the engine the ways. Calling it an extra time
// therefore changes the run.
SelfPlay::Input SelfPlay::ChooseInput() {
  const GameState& g = table_.state;
  // A running timer ticks between the player's inputs, as a real one would.
  const bool tick = seam_.TimerRunning() && random_.OneIn(2);
  Input input;
  // Both conditions are needed: with no round active but the menu still disabled, the game is in
  // the pause between two rounds and has to be moved on by a click, a key or a tick.
  if (!g.RoundActive && seam_.GameMenuEnabled()) {
    if (tick) {
      input.kind = InputKind::Tick;
      return input;
    }
    ChoosePacing();
    input.kind = InputKind::NewGame;
    seatings_.ForGame(gamesEnded_);
    // The bot that plays the Parts' way says so, as the computer seats' way is known.
    const bool partsWay = seatings_.Human() == HumanMode::Standard;
    // Sent straight to the engine and only when something differs. It bypasses Apply and
    // AfterInput, so it is not counted as an input and gets no input line in the transcript.
    if (table_.ways != seatings_.Ways() || table_.humanPlaysPartsWay != partsWay)
      OnInput(table_, TableInput::Ways(seatings_.Ways(), partsWay));
    if (!options_.duplicate) {
      input.selection = ScriptSelection();
    } else {
      // The same players at every seating of a deal, and no cancelled selection among them.
      if (seatings_.BeginsDeal(gamesEnded_)) {
        dealSelection_ = ScriptSelection();
        dealSelection_.cancel = false;
      }
      input.selection = dealSelection_;
    }
    return input;
  }
  const bool humanOnTurn = HumanHoldsTurn(g);
  // Without click pacing only the timer moves the computer seats: a click then is a stray one.
  const bool onlyTimerMoves = !humanOnTurn && !pacing_.manual && seam_.TimerRunning() &&
                              !(options_.human == HumanMode::Random && random_.OneIn(8));
  // With the random human, one in eight of the turns that only the timer can move still goes on to
  // a stray click.
  if (tick || onlyTimerMoves) {
    input.kind = InputKind::Tick;
    return input;
  }
  // This reads the option and not the seating, because a seating in duplicate mode is only ever
  // Standard or Hint.
  if (options_.human == HumanMode::Keys) {
    input.kind = InputKind::Move;
    input.move = KeyMove();
    return input;
  }
  input.kind = InputKind::Click;
  const HumanMode human = seatings_.Human();
  if (humanOnTurn) {
    input.at = PlaysAWay(human) ? WayClick(table_, human)
                                : HumanTurnClick(g, human, random_);
  } else {
    // A way of playing only names clicks for the human's own turn; at other times such a human
    // clicks as the plain bot does.
    input.at = OtherClick(SituationOf(table_), PlaysAWay(human) ? HumanMode::Bot : human, random_);
  }
  return input;
}

vistra::Move SelfPlay::KeyMove() {
  const GameState& g = table_.state;
  if (HumanHoldsTurn(g)) return BotMove(g, random_);
  // Space on the felt: what a click there would do now; a step that is not allowed (no click
  // pacing, a computer on turn) does nothing, as the key does.
  return FeltMove(SituationOf(table_)).value_or(vistra::Move::Of(MoveKind::ComputerStep));
}

// Each draw is a statement of its own, which fixes their order and keeps the run repeatable.
PacingSettings SelfPlay::AnyPacing() {
  PacingSettings pacing;
  pacing.automatic = random_.OneIn(2);
  pacing.manual = random_.OneIn(2);
  pacing.delayMs = random_.Between(500, 5000);
  return pacing;
}

bool SelfPlay::HumanRecordStillThere() {
  int records = 0;
  const TableIoResult counted = CountPlayerRecords(tableFile_, records);
  // Records count from 0, so record 3 needs at least 4 records in the table. A count that fails
  // stops the run just as a missing record does.
  if (counted.ok && humanRecord_ < records) return true;
  Fail(counted.ok ? "the player table was cut short under the run: it holds " +
                        std::to_string(records) + " records, and the human's, record " +
                        std::to_string(humanRecord_) + ", is gone (" +
                        FailureText(TableFailure::NoSuchRecord, 0) + "); no game is started"
                  : "counting the player table's records: " + counted.reason);
  return false;
}

SelectionScript SelfPlay::ScriptSelection() {
  SelectionScript s;
  // Rows are numbered one above the records: record 3 is asked for as row 4.
  s.row = humanRecord_ + 1;
  s.cancel = random_.OneIn(10);
  // Distinct opponents in a random order; "Empty" fills the boxes left over.
  std::array<int, 3> opponents = {kOpponentEgor, kOpponentVadim, kOpponentNina};
  // A shuffle from the back: each place, from the last down to the second, swaps with a random
  // place at or before it, so no opponent is lost or doubled.
  for (std::size_t i = opponents.size() - 1; i > 0; --i) {
    std::swap(opponents[i],
              opponents[static_cast<std::size_t>(random_.Between(0, static_cast<int>(i)))]);
  }
  int wanted = 0;
  switch (options_.players) {
    case PlayersMode::Two: wanted = 1; break;
    case PlayersMode::Three: wanted = 2; break;
    case PlayersMode::Four: wanted = 3; break;
    case PlayersMode::Mixed:
      // Anything the boxes offer, repeats and "Empty" included: CollectOpponents sorts it out.
      for (int& box : s.boxes) box = random_.Between(kOpponentEgor, kOpponentEmpty);
      return s;
  }
  s.boxes = {kOpponentEmpty, kOpponentEmpty, kOpponentEmpty};
  // Which boxes they sit in: the first ones, or any, as the dialog allows (it packs them).
  std::array<int, 3> places = {0, 1, 2};
  if (options_.seats == SeatsMode::Random) {
    for (std::size_t i = places.size() - 1; i > 0; --i) {
      std::swap(places[i],
                places[static_cast<std::size_t>(random_.Between(0, static_cast<int>(i)))]);
    }
  }
  // With wanted 2 and places {2, 0, 1}, the first opponent goes to box 2, the second to box 0, and
  // box 1 stays "Empty".
  for (int next = 0; next < wanted; ++next) {
    s.boxes[static_cast<std::size_t>(places[static_cast<std::size_t>(next)])] =
        opponents[static_cast<std::size_t>(next)];
  }
  return s;
}

void SelfPlay::ChoosePacing() {
  // With click or auto pacing the settings made in Run stay until a change drawn for
  // --pacing-changes replaces them.
  if (options_.pacing != PacingMode::Both) return;
  const int pick = random_.Between(0, 2);
  ApplyPacing(pick == 0 ? ClickPacing() : pick == 1 ? AutoPacing() : BothPacing(), false);
}

void SelfPlay::ApplyPacing(const PacingSettings& pacing, bool announce) {
  // Compared before pacing_ is overwritten. The seam is told every time, the transcript only of a
  // change or when announce is set.
  const bool changed = announce || !SamePacing(pacing, pacing_);
  pacing_ = pacing;
  seam_.SetPacing(pacing);
  if (changed && out_.on()) {
    out_.Write(JsonObject()
                   .Str("ev", "pacing")
                   .Bool("automatic", pacing.automatic)
                   .Bool("manual", pacing.manual)
                   .Int("delay", pacing.delayMs)
                   .Line());
  }
}

InputRecord SelfPlay::Apply(const Input& input) {
  // A deal of duplicate mode comes from the same clock second at every seating of the deal.
  if (options_.duplicate && !table_.state.RoundActive) {
    const bool first = input.kind == InputKind::NewGame;
    // A new game takes round 0 without looking at the report, which does not describe that game
    // yet. Later deals use the number of rounds already reported: with two in the report, the next
    // deal is round 2.
    const int round = first ? 0 : static_cast<int>(table_.report.rounds.size());
    seam_.SetClock(seatings_.DealClock(gamesEnded_, round));
  }
  switch (input.kind) {
    case InputKind::NewGame: {
      const SelectionScript& s = input.selection;
      // Here and in the cases below, the input's line is written before the engine is called, so
      // that whatever the seam writes during the call follows the input that caused it.
      if (out_.on()) {
        JsonObject line;
        line.Str("ev", "input")
            .Str("kind", "newgame")
            .Raw("boxes", JsonIntArray({s.boxes[0], s.boxes[1], s.boxes[2]}));
        line.Int("row", s.row);
        if (s.cancel) line.Bool("cancel", true);
        out_.Write(line.Line());
      }
      // The scripted selection has to be in place before the command that will ask for it.
      seam_.Script(s);
      return OnInput(table_, TableInput::NewGame());
    }
    case InputKind::Click:
      if (out_.on())
        out_.Write(JsonObject()
                       .Str("ev", "input")
                       .Str("kind", "click")
                       .Int("x", input.at.x)
                       .Int("y", input.at.y)
                       .Line());
      return OnInput(table_, TableInput::ClickAt(input.at.x, input.at.y));
    case InputKind::Tick:
      if (out_.on()) out_.Write(JsonObject().Str("ev", "input").Str("kind", "tick").Line());
      return OnInput(table_, TableInput::TimerTick());
    case InputKind::Move:
      if (out_.on()) {
        JsonObject line;
        line.Str("ev", "input").Str("kind", "move").Str("move", MoveName(input.move.kind));
        // Only these two moves carry a card, so the other moves are written without the field.
        if (input.move.kind == MoveKind::PlayCard || input.move.kind == MoveKind::FanNoPlay) {
          line.Int("card", input.move.j);
        }
        out_.Write(line.Line());
      }
      return OnInput(table_, TableInput::Make(input.move));
    case InputKind::PacingChanged:
      if (out_.on()) out_.Write(JsonObject().Str("ev", "input").Str("kind", "pacing").Line());
      return OnInput(table_, TableInput::PacingChanged());
  }
  return {};
}

bool SelfPlay::AfterInput(const Before& before, const ScoreSheet& sheetBefore) {
  const GameState& g = table_.state;
  const long long n = ++report_.inputs;
  // The engine ends a game whose computer steps came back to a state of their run.
  const bool endless = seam_.EndlessGames() > static_cast<long long>(report_.endless.size());
  // The seam keeps a running total, so a total above the number of notes means that this input
  // ended a game as endless.
  if (endless) report_.endless.push_back(EndlessNote{n, report_.gamesStarted});
  if (out_.on()) {
    if (table_.sheet.Names != sheetBefore.Names || table_.sheet.Totals != sheetBefore.Totals) {
      out_.Write(SheetLine(table_.sheet));
    }
    out_.Write(StateLine(g));
  }

  if (!before.roundActive && g.RoundActive) ++report_.rounds;
  // A round broken off by an endless game has no score, so it counts as dealt but not as scored.
  if (before.roundActive && !g.RoundActive && !endless) {
    ++report_.roundsScored;
    if (!table_.report.rounds.empty()) seatings_.RoundScored(table_.report.rounds.back());
  }
  if (before.menuEnabled && !seam_.GameMenuEnabled()) ++report_.gamesStarted;
  if (!before.gameOver && g.GameOver) {
    ++report_.gamesSettled;
    seatings_.GameSettled(table_.report);
  }
  // This follows the menu and not GameOver, so a game that ends without being settled counts too.
  // Run stops by this number, and the next seating and deal clock are taken from it.
  if (!before.menuEnabled && seam_.GameMenuEnabled()) ++gamesEnded_;

  // Checked after the state line is written, so the transcript already shows the state that broke
  // the rule.
  if (options_.check) {
    const std::string broken = BrokenInvariant(g);
    if (!broken.empty()) {
      ++report_.violations;
      Fail("violation at input " + std::to_string(n) + ": " + broken);
      return false;
    }
  }

  const bool samePhase = before.roundActive == (g.RoundActive != 0) &&
                         before.gameOver == (g.GameOver != 0) &&
                         before.menuEnabled == seam_.GameMenuEnabled();
  // Any change of round, game or menu starts the count again at 0. With a limit of 20000, the
  // 20001st input in a row that changes none of them is reported as a stall.
  phaseInputs_ = samePhase ? phaseInputs_ + 1 : 0;
  if (phaseInputs_ > options_.maxInputs) {
    ++report_.stalls;
    Fail("stall at input " + std::to_string(n) + ": more than " +
         std::to_string(options_.maxInputs) +
         " inputs without the round (or the pause after it) coming to an end, seat " +
         std::to_string(CurrentSeat(g.TurnMarker)) + " on turn");
    return false;
  }
  return true;
}

void SelfPlay::Fail(const std::string& what) {
  // The report keeps the first message only, as later ones may just follow from it; stderr gets
  // them all.
  if (report_.failure.empty()) report_.failure = what;
  std::fprintf(stderr, "vistra-sim: %s\n", what.c_str());
}

// Without a transcript the table is not read at all. A failed read marks the run as failed but
// does not stop it.
void SelfPlay::WriteTable() {
  if (!out_.on()) return;
  std::vector<PlayerListing> records;
  const TableIoResult listed = ReadPlayerListing(tableFile_, records);
  if (!listed.ok) {
    Fail("reading the player table: " + listed.reason);
    return;
  }
  out_.Write(TableLine(records));
}

void PrintSummary(const SimReport& r, std::FILE* to) {
  std::fprintf(to, "games: %lld (settled %lld, ended as endless %zu)\n", r.gamesStarted,
               r.gamesSettled, r.endless.size());
  std::fprintf(to, "rounds: %lld dealt, %lld scored\n", r.rounds, r.roundsScored);
  std::fprintf(to, "inputs: %lld\n", r.inputs);
  // A run too short to measure prints 0.0 instead of dividing by zero.
  std::fprintf(to, "rounds per second: %.1f\n",
               r.seconds > 0 ? static_cast<double>(r.rounds) / r.seconds : 0.0);
  std::fprintf(to, "games per second: %.1f\n",
               r.seconds > 0 ? static_cast<double>(r.gamesStarted) / r.seconds : 0.0);
  std::fprintf(to, "elapsed: %.2f s\n", r.seconds);
  std::fprintf(to, "stalls: %d\n", r.stalls);
  std::fprintf(to, "endless games: %zu", r.endless.size());
  // At most 20 endless games are listed; from the 21st on, ", ..." stands for the rest.
  for (std::size_t i = 0; i < r.endless.size() && i < 20; ++i) {
    std::fprintf(to, "%s game %lld input %lld", i == 0 ? " at" : ",", r.endless[i].game,
                 r.endless[i].input);
  }
  std::fprintf(to, "%s\n", r.endless.size() > 20 ? ", ..." : "");
  std::fprintf(to, "violations: %d\n", r.violations);
  std::fprintf(to, "table failures: %d\n", r.tableFailures);
  for (const std::string& line : r.ways) std::fprintf(to, "%s\n", line.c_str());
  std::fprintf(to, "ratings:\n");
  for (const PlayerListing& p : r.ratings)
    std::fprintf(to, "  %s %d\n", Cp1251ToUtf8(p.name).c_str(), p.score);
  // Stalls and violations always leave a failure text, so the bare "failed" is for a run whose
  // only trouble was table failures.
  std::fprintf(to, "result: %s\n",
               r.ok()              ? "ok"
               : r.failure.empty() ? "failed"
                                   : r.failure.c_str());
}

}  // namespace vistra::sim
