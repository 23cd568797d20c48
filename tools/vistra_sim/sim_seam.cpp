/*
 * Answers the engine's outgoing calls without a window, keeping what later calls need and writing
 * many of the calls as JSON lines. State such as the clock, the generator and the timer flag
 * changes whether or not the transcript is on, so switching it off does not alter the game. Log
 * and caption lines take seat names from the last score sheet received. Failed reads of the player
 * table are printed at once, while the outcomes of rating writes gather in reports_ until
 * TellTableReports is called.
 */
#include "tools/vistra_sim/sim_seam.h"

#include <cstdio>

#include "engine/rules/opponents.h"
#include "engine/table/table_geometry.h"
#include "players/core/cp1251.h"
#include "tools/vistra_sim/sim_words.h"

namespace vistra::sim {

namespace {

const char* ControlName(GameControl control) {
  switch (control) {
    case GameControl::StringGrid1: return "StringGrid1";
    case GameControl::StringTurn: return "StringTurn";
    case GameControl::Info: return "Info";
  }
  // A value outside the three cases gives an empty word, not a null pointer, so callers can pass
  // it on as a string.
  return "";
}

}  // namespace

SimSeam::SimSeam(std::int64_t clockStart, TableFile& table, Transcript& transcript)
    : clock_(clockStart), table_(table), out_(transcript) {}

// The clock moves on a second at every read, so every reseed gives a new deal.
std::int64_t SimSeam::ClockSeconds() { return clock_++; }

void SimSeam::SeedRandom(std::uint32_t seed) {
  generator_.seed(seed);
  if (out_.on()) out_.Write(JsonObject().Str("ev", "seed").Int("value", seed).Line());
}

std::uint32_t SimSeam::NextRandom() {
  // Kept below 2^31 so that the number reads the same wherever it is taken as a signed int.
  const std::uint32_t n = generator_() & 0x7FFFFFFFu;
  if (out_.on()) out_.Write(JsonObject().Str("ev", "rand").Int("value", n).Line());
  return n;
}

void SimSeam::InvalidateArea(int area, bool forPaint) {
  if (!out_.on()) return;
  // Before Watch has given a state there is no layout to measure, so the line goes out with a
  // default rectangle.
  const Rect r = state_ != nullptr ? AreaRect(*state_, area, forPaint) : Rect{};
  out_.Write(JsonObject()
                 .Str("ev", "inval")
                 .Int("area", area)
                 .Bool("forPaint", forPaint)
                 .Raw("rect", JsonIntArray({r.Left, r.Top, r.Right, r.Bottom}))
                 .Line());
}

void SimSeam::InvalidateTable() {
  if (out_.on()) out_.Write(JsonObject().Str("ev", "invaltable").Line());
}

void SimSeam::LogMove(int seat, int rank, int extra) {
  if (out_.on())
    out_.Write(
        JsonObject().Str("ev", "log").Str("text", MoveLogLine(GridName(seat), rank, extra)).Line());
}

void SimSeam::ClearLog() {
  if (out_.on()) out_.Write(JsonObject().Str("ev", "clearlog").Line());
}

void SimSeam::ShowTurnCaption(int seat) {
  if (out_.on())
    out_.Write(
        JsonObject().Str("ev", "caption").Str("text", TurnCaption(seat, GridName(seat))).Line());
}

// Replaces the whole sheet, Visible included: a visibility set earlier by SetControlVisible gives
// way to the sheet's own.
void SimSeam::ScoreSheetChanged(const ScoreSheet& sheet) { grid_ = sheet; }

void SimSeam::SetControlVisible(GameControl control, bool visible) {
  if (control == GameControl::StringGrid1) grid_.Visible = visible;
  if (out_.on()) {
    out_.Write(JsonObject()
                   .Str("ev", "show")
                   .Str("what", ControlName(control))
                   .Bool("visible", visible)
                   .Line());
  }
}

void SimSeam::SetGameMenuEnabled(bool enabled) {
  gameMenuEnabled_ = enabled;
  if (out_.on())
    out_.Write(JsonObject().Str("ev", "show").Str("what", "Game1").Bool("enabled", enabled).Line());
}

// No clock runs here: the flag tells the caller, through TimerRunning, that ticks are due, and the
// period goes no further than the transcript.
void SimSeam::StartTurnTimer(int periodMs) {
  timerRunning_ = true;
  if (out_.on()) out_.Write(JsonObject().Str("ev", "timer").Int("ms", periodMs).Line());
}

void SimSeam::StopTurnTimer() {
  timerRunning_ = false;
  if (out_.on()) out_.Write(JsonObject().Str("ev", "timer").Int("ms", 0).Line());
}

std::string SimSeam::PlayerName(int record) {
  PlayerRecord bytes{};
  const TableIoResult read = ReadPlayerRecord(table_, record, bytes);
  if (!read.ok) {
    ReportTableFailure("reading record " + std::to_string(record), read.reason);
    return {};
  }
  return Cp1251ToUtf8(ListingOf(bytes).name);
}

// The transcript does not tell a round's points from a settlement: the order of the lines does.
void SimSeam::AdjustPlayerScore(int record, int delta, RatingChange change) {
  if (out_.on())
    out_.Write(JsonObject().Str("ev", "adjust").Int("record", record).Int("delta", delta).Line());
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // be found first and hide it.
  const TableIoResult written = vistra::AdjustPlayerScore(table_, record, delta);
  // As the window does: told in its words once the input is over; every failed write counts.
  reports_.Add(change == RatingChange::Settlement ? RatingWrite::Settlement : RatingWrite::Round,
               written);
  if (!written.ok) ++tableFailures_;
  if (onRatingWritten) onRatingWritten(record, delta, change, written.ok);
}

void SimSeam::TellTableReports() {
  for (const TableReport& report : reports_.Settle()) {
    // ReportText can put line breaks in its text, hence OnOneLine before printing.
    std::fprintf(stderr, "vistra-sim: %s\n", OnOneLine(ReportText(report)).c_str());
  }
}

int SimSeam::PlayerRecordCount() {
  int count = 0;
  const TableIoResult counted = CountPlayerRecords(table_, count);
  if (!counted.ok) {
    ReportTableFailure("counting the records", counted.reason);
    // -1 keeps a failed count apart from a table with no records, which gives 0.
    return -1;
  }
  return count;
}

// As the dialog does on a confirmed "Далее>>": the boxes packed into seats, then the checked row.
PlayerChoice SimSeam::ChoosePlayers(const PlayerChoice& now) {
  PlayerChoice choice = now;
  if (script_.cancel) return choice;
  // A copy goes in, so whatever the call does to the boxes, the script stays the same for the next
  // new game.
  std::array<int, 3> boxes = script_.boxes;
  CollectOpponents(boxes, choice);
  // Rows start one above records: row 1 picks record 0, and the script's default row 0 gives -1.
  choice.SeatRecord[1] = script_.row - 1;
  choice.SelectedRow = static_cast<std::int16_t>(script_.row);
  choice.RoundActive = 1;
  return choice;
}

void SimSeam::ReportEndlessGame() {
  ++endlessGames_;
  if (out_.on()) out_.Write(JsonObject().Str("ev", "endless").Line());
}

std::string SimSeam::GridName(int seat) const {
  if (seat < 1 || seat > grid_.Columns()) return {};
  return grid_.SeatName(seat);
}

void SimSeam::ReportTableFailure(const std::string& what, const std::string& reason) {
  ++tableFailures_;
  std::fprintf(stderr, "vistra-sim: player table: %s failed: %s\n", what.c_str(), reason.c_str());
}

}  // namespace vistra::sim
