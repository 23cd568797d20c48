/*
 * Turns a SavedGame into a checksummed byte string and back, takes a snapshot of a table and puts
 * one back, and compares the saved seats with the player records of today. SavedGameBytes wraps
 * what WritePayload produces in a header and a checksum; ParseSavedGame undoes this in stages,
 * from header to checksum to payload to the checks gathered in Sound, and stops at the first stage
 * that fails. The payload carries no field names or tags, so every Write function and its Read
 * partner must handle the same fields in the same order. CheckSeats works on a game already parsed
 * and finds which rating writes are still to be made.
 */
#include "engine/rules/saved_game.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/rules/game_table.h"
#include "engine/rules/game_table_writes.h"
#include "engine/rules/saved_game_restore.h"

namespace vistra {

namespace {

constexpr char kMagic[4] = {'V', 'S', 'T', 'G'};
constexpr std::size_t kHeaderSize = 12;  // the mark, the version and the payload's length
constexpr std::size_t kChecksumSize = 4;
// Bounds that no game reaches; a count beyond them is damage.
constexpr std::uint32_t kMostItems = 4096;
// Limits Text alone; a Blob may be as long as the input left to read.
constexpr std::uint32_t kMostBytes = 4096;

// The common reflected CRC-32, as zip and PNG use it: the nine bytes "123456789" give 0xCBF43926.
// The table is built on the first call and kept for later ones.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Appends values to one growing string, low byte first whatever the machine's own order, so 300
// becomes the bytes 2C 01 00 00.
class Writer {
 public:
  void U32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<char>(v >> shift));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void Text(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  // Writes the elements without their number. A fixed array needs none, as its type gives the
  // length; a vector must have its Count written first, or the reader cannot size it.
  template <class Array>
  void Ints(const Array& a) {
    for (const auto v : a) I32(static_cast<std::int32_t>(v));
  }
  void Count(std::size_t n) { U32(static_cast<std::uint32_t>(n)); }
  void Blob(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  // Hands out the buffer itself, not a copy, so that SavedGameBytes can fill in the length
  // afterwards and move the string out.
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote; any read past the end, or a count beyond the bounds, leaves it failed
// and every later read gives zeros.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ == in_.size(); }
  // For a value that was read whole but is out of range: it has the same lasting effect as running
  // out of input.
  void Reject() { failed_ = true; }

  std::uint32_t U32() {
    if (!Take(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      // Take has already moved past the four bytes, so they lie just behind at_. The inner cast
      // drops the sign of a char; without it a byte such as 0xFF would spread ones over the higher
      // bits.
      v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[at_ - 4 + i])) << (8 * i);
    }
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::uint8_t U8() { return Take(1) ? static_cast<std::uint8_t>(in_[at_ - 1]) : 0; }
  bool Bool() {
    const std::uint8_t v = U8();
    // Writer puts only 0 or 1 here, so any other byte counts as damage instead of passing for
    // true.
    if (v > 1) failed_ = true;
    return v == 1;
  }
  std::string Text() {
    const std::uint32_t n = U32();
    // After an earlier failure n is 0, but Take still refuses, so the result is the empty string
    // either way.
    if (n > kMostBytes || !Take(n)) return Fail(std::string());
    return std::string(in_.substr(at_ - n, n));
  }
  // Bytes of any length the input holds.
  std::string Blob() {
    const std::uint32_t n = U32();
    // The length is held against the bytes left before a string is made, so a false length fails
    // without a large allocation.
    if (!Take(n)) return Fail(std::string());
    return std::string(in_.substr(at_ - n, n));
  }
  template <class Array>
  void Ints(Array& a) {
    // Fills the elements the array already has, so a vector must be resized from its Count before
    // the call. Values are narrowed to the element's type.
    for (auto& v : a) v = static_cast<std::remove_reference_t<decltype(v)>>(I32());
  }
  std::size_t Count() {
    const std::uint32_t n = U32();
    // 4096 passes and 4097 fails. A failed count is 0, so the resize that follows in the callers
    // makes nothing.
    return n > kMostItems ? Fail(std::size_t{0}) : n;
  }

 private:
  bool Take(std::size_t n) {
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + n might for a huge
    // n. On failure at_ stays where it was.
    if (failed_ || in_.size() - at_ < n) {
      failed_ = true;
      return false;
    }
    at_ += n;
    return true;
  }
  template <class T>
  T Fail(T value) {
    failed_ = true;
    return value;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// The order of these lines is the format. A field added, dropped or moved needs the same change in
// ReadState, and a new kSavedGameVersion if older saves are to be told apart.
void WriteState(Writer& w, const GameState& g) {
  w.I32(g.PlayerCount);
  for (const CardArray& hand : g.Hands) w.Ints(hand);
  w.Ints(g.Deck);
  w.Ints(g.Discard);
  w.Ints(g.HandCount);
  w.I32(g.DeckCount);
  w.I32(g.DiscardCount);
  w.Ints(g.SeatRecord);
  w.I32(g.OrderedSuit);
  w.Ints(g.TurnMarker);
  w.Ints(g.HasDrawn);
  w.Ints(g.HasPlayed);
  w.I32(g.RoundActive);
  w.I32(g.GameOver);
  w.I32(g.SelectedRow);
  w.Ints(g.DrewNothing);
}

// Mirrors WriteState line by line. The small fields were stored as 32 bits and are narrowed again
// here; whether the values make sense is left to StateSound.
void ReadState(Reader& r, GameState& g) {
  g.PlayerCount = r.I32();
  for (CardArray& hand : g.Hands) r.Ints(hand);
  r.Ints(g.Deck);
  r.Ints(g.Discard);
  r.Ints(g.HandCount);
  g.DeckCount = r.I32();
  g.DiscardCount = r.I32();
  r.Ints(g.SeatRecord);
  g.OrderedSuit = r.I32();
  r.Ints(g.TurnMarker);
  r.Ints(g.HasDrawn);
  r.Ints(g.HasPlayed);
  g.RoundActive = static_cast<std::uint8_t>(r.I32());
  g.GameOver = static_cast<std::uint8_t>(r.I32());
  g.SelectedRow = static_cast<std::int16_t>(r.I32());
  r.Ints(g.DrewNothing);
}

void WriteSheet(Writer& w, const ScoreSheet& sheet) {
  w.Count(sheet.Names.size());
  for (const std::string& name : sheet.Names) w.Text(name);
  w.Count(sheet.Totals.size());
  for (const std::vector<int>& row : sheet.Totals) {
    // Each row carries its own length, so rows of unequal length can be read back; SheetSound then
    // insists on one column per seat.
    w.Count(row.size());
    w.Ints(row);
  }
  w.Bool(sheet.Visible);
}

void ReadSheet(Reader& r, ScoreSheet& sheet) {
  sheet.Names.resize(r.Count());
  for (std::string& name : sheet.Names) name = r.Text();
  sheet.Totals.resize(r.Count());
  for (std::vector<int>& row : sheet.Totals) {
    // Must come before Ints, which fills only the elements that exist.
    row.resize(r.Count());
    r.Ints(row);
  }
  sheet.Visible = r.Bool();
}

void WriteReport(Writer& w, const GameReport& report) {
  w.Count(report.rounds.size());
  for (const RoundReport& round : report.rounds) {
    w.I32(round.round);
    w.I32(round.wentOut);
    w.Count(round.seats.size());
    for (const SeatRoundScore& s : round.seats) {
      w.I32(s.hand.points);
      w.I32(static_cast<std::int32_t>(s.hand.reason));
      w.I32(s.hand.cards);
      w.Bool(s.backToZero);
      w.I32(s.total);
      w.I32(s.ratingDelta);
    }
  }
  w.Bool(report.settled);
  w.I32(report.winner);
  w.Count(report.settlement.size());
  w.Ints(report.settlement);
}

// Nested counts are read as they come up: the rounds first, then each round's seats. Once the
// reader has failed every further count is 0, so the loops over what was already sized soon run
// out.
void ReadReport(Reader& r, GameReport& report) {
  report.rounds.resize(r.Count());
  for (RoundReport& round : report.rounds) {
    round.round = r.I32();
    round.wentOut = r.I32();
    round.seats.resize(r.Count());
    for (SeatRoundScore& s : round.seats) {
      s.hand.points = r.I32();
      const std::int32_t reason = r.I32();
      // Checked as a number before it becomes an enum. OutOnQueenOfSpades serves as the highest
      // reason, so a reason placed after it would be refused until this bound is moved.
      if (reason < 0 || reason > static_cast<std::int32_t>(HandReason::OutOnQueenOfSpades)) {
        r.Reject();
      }
      s.hand.reason = static_cast<HandReason>(reason);
      s.hand.cards = r.I32();
      s.backToZero = r.Bool();
      s.total = r.I32();
      s.ratingDelta = r.I32();
    }
  }
  report.settled = r.Bool();
  report.winner = r.I32();
  report.settlement.resize(r.Count());
  r.Ints(report.settlement);
}

// The state goes first and the round's moves last. As in WriteState, the order is the format and
// ReadPayload must follow it.
void WritePayload(Writer& w, const SavedGame& g) {
  WriteState(w, g.state);
  WriteSheet(w, g.sheet);
  WriteReport(w, g.report);
  w.Bool(g.newGameAllowed);
  w.Count(g.runKeys.size());
  for (const std::string& key : g.runKeys) w.Text(key);
  w.Bool(g.pacing.automatic);
  w.I32(g.pacing.delayMs);
  w.Bool(g.pacing.manual);
  w.Bool(g.timer.running);
  w.I32(g.timer.periodMs);
  w.Count(g.log.size());
  for (const LoggedMove& m : g.log) {
    w.I32(m.seat);
    w.I32(m.rank);
    w.I32(m.extra);
  }
  w.Count(g.seats.size());
  for (const SavedSeat& s : g.seats) {
    w.I32(s.record);
    w.Text(s.name);
    w.I32(s.rating);
  }
  w.Count(g.dueWrites.size());
  for (const DueWrite& d : g.dueWrites) {
    w.I32(d.record);
    w.I32(d.delta);
    // The kind is kept as one flag, true for a settlement and false for round points; a third kind
    // would not fit in it.
    w.Bool(d.kind == RatingChange::Settlement);
  }
  w.I32(g.roundLed);
  w.Blob(g.roundMoves);
}

// Fills g in place and reports nothing itself: the caller must ask the reader for Failed and AtEnd
// before it uses the game.
void ReadPayload(Reader& r, SavedGame& g) {
  ReadState(r, g.state);
  ReadSheet(r, g.sheet);
  ReadReport(r, g.report);
  g.newGameAllowed = r.Bool();
  g.runKeys.resize(r.Count());
  for (std::string& key : g.runKeys) key = r.Text();
  g.pacing.automatic = r.Bool();
  g.pacing.delayMs = r.I32();
  g.pacing.manual = r.Bool();
  g.timer.running = r.Bool();
  g.timer.periodMs = r.I32();
  g.log.resize(r.Count());
  for (LoggedMove& m : g.log) {
    m.seat = r.I32();
    m.rank = r.I32();
    m.extra = r.I32();
  }
  g.seats.resize(r.Count());
  for (SavedSeat& s : g.seats) {
    s.record = r.I32();
    s.name = r.Text();
    s.rating = r.I32();
  }
  g.dueWrites.resize(r.Count());
  for (DueWrite& d : g.dueWrites) {
    d.record = r.I32();
    d.delta = r.I32();
    d.kind = r.Bool() ? RatingChange::Settlement : RatingChange::RoundPoints;
  }
  g.roundLed = r.I32();
  g.roundMoves = r.Blob();
}

// The table adds a rating change with 32-bit wrap-around, and so does this.
int WrappedSum(int rating, int delta) {
  // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 plus 1 gives
  // -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(rating) + static_cast<std::uint32_t>(delta));
}

bool IsFlag(std::uint8_t v) { return v <= 1; }

bool FlagsSound(const SeatFlags& flags) { return std::all_of(flags.begin(), flags.end(), IsFlag); }

bool IsRankCode(int rank) {
  return rank == kRankNine || rank == kRankJack || rank == kRankQueen || rank == kRankKing ||
         rank == kRankSix || rank == kRankSeven || rank == kRankEight || rank == kRankTen ||
         rank == kRankAce;
}

// Whether the cards are the 36 once each, split between the seats' hands, the stock and the pile.
bool CardsSound(const GameState& g) {
  // Indexed by card code, with entry 0 unused, as the codes and the card arrays count from 1.
  std::array<int, kDeckSize + 1> seen{};
  int total = 0;
  const auto take = [&](const CardArray& cards, int count) {
    if (count < 0 || count > kDeckSize) return false;
    for (int i = 1; i <= count; ++i) {
      // IsCardCode has to come first, since it keeps a wrong code from indexing outside seen. The
      // count is raised after the comparison, so the first sight of a card passes and the second
      // fails.
      if (!IsCardCode(cards[i]) || seen[cards[i]]++ != 0) return false;
    }
    total += count;
    return true;
  };
  for (int s = 1; s <= g.PlayerCount; ++s) {
    if (!take(g.Hands[s], g.HandCount[s])) return false;
  }
  // With no card twice, a total of 36 means that none is missing: three hands of 5, a stock of 20
  // and a pile of 1, for example. The pile needs at least one card, because its top is the card to
  // be played on.
  return take(g.Deck, g.DeckCount) && take(g.Discard, g.DiscardCount) && total == kDeckSize &&
         g.DiscardCount >= 1;
}

bool StateSound(const GameState& g) {
  // The player count is checked before CardsSound, which uses it to index the hands.
  if (g.PlayerCount < 2 || g.PlayerCount > kMaxSeats || !CardsSound(g)) return false;
  if (g.OrderedSuit < 0 || g.OrderedSuit > kSuitCount || !IsFlag(g.RoundActive) ||
      !IsFlag(g.GameOver) || g.SelectedRow < 0) {
    return false;
  }
  if (!FlagsSound(g.TurnMarker) || !FlagsSound(g.HasDrawn) || !FlagsSound(g.HasPlayed) ||
      !FlagsSound(g.DrewNothing)) {
    return false;
  }
  // Seat 1 may have any record from 0 up, while the other seats are held to records 0 to 2.
  if (g.SeatRecord[1] < 0) return false;
  for (int s = 2; s <= g.PlayerCount; ++s) {
    if (g.SeatRecord[s] < 0 || g.SeatRecord[s] > 2) return false;
  }
  int holders = 0;
  // Adding the markers counts the seats that have the turn only because FlagsSound has shown each
  // to be 0 or 1.
  for (int s = 1; s <= g.PlayerCount; ++s) holders += g.TurnMarker[s];
  // An active round needs exactly one seat at turn and a game not over. Between rounds the markers
  // may stand in any way.
  return !g.RoundActive || (holders == 1 && !g.GameOver);
}

bool SheetSound(const ScoreSheet& sheet, int seats) {
  const auto columns = static_cast<std::size_t>(seats);
  // RowCount includes the names row, so at most nine rows of totals pass, which is as many as
  // CheckRoundEnd leaves. An empty Totals is refused because CurrentTotal reads the last row.
  if (!sheet.Visible || sheet.Names.size() != columns || sheet.Totals.empty() ||
      sheet.RowCount() > kScoreSheetMaxRows) {
    return false;
  }
  return std::all_of(sheet.Totals.begin(), sheet.Totals.end(),
                     [columns](const std::vector<int>& row) { return row.size() == columns; });
}

bool ReportSound(const GameReport& report, int seats) {
  const auto columns = static_cast<std::size_t>(seats);
  for (const RoundReport& round : report.rounds) {
    if (round.seats.size() != columns || round.wentOut < 1 || round.wentOut > seats) return false;
  }
  // SettleGame sets the winner, the amounts and the settled mark together, so an unsettled report
  // must have neither of the others.
  if (!report.settled) return report.settlement.empty() && report.winner == 0;
  return report.settlement.size() == columns && report.winner >= 1 && report.winner <= seats;
}

bool LogSound(const std::vector<LoggedMove>& log, int seats) {
  return std::all_of(log.begin(), log.end(), [seats](const LoggedMove& m) {
    if (m.seat < 1 || m.seat > seats) return false;
    // A rank of -1 marks an entry without a card: its extra is -1 or a number from 1 to 36.
    // Otherwise the entry names a card, and extra is its suit.
    if (m.rank == -1) return m.extra == -1 || (m.extra >= 1 && m.extra <= kDeckSize);
    return IsRankCode(m.rank) && m.extra >= 1 && m.extra <= kSuitCount;
  });
}

// The seats' records are the state's, a record seated twice was saved alike both times, and the
// writes due go to those records.
bool SeatsSound(const SavedGame& g) {
  if (g.seats.size() != static_cast<std::size_t>(g.state.PlayerCount)) return false;
  std::map<int, const SavedSeat*> byRecord;
  for (std::size_t i = 0; i < g.seats.size(); ++i) {
    const SavedSeat& s = g.seats[i];
    // The list of seats counts from 0 and SeatRecord from 1.
    if (s.record != g.state.SeatRecord[i + 1] || s.name.size() > 8) return false;
    const auto [at, added] = byRecord.emplace(s.record, &s);
    if (!added && !(*at->second == s)) return false;
  }
  // A round's end asks for at most two writes per seat, one for its points and one for the
  // settlement, so three seats allow six.
  return g.dueWrites.size() <= 2 * g.seats.size() &&
         std::all_of(g.dueWrites.begin(), g.dueWrites.end(),
                     [&byRecord](const DueWrite& d) { return byRecord.contains(d.record); });
}

// StateSound runs first, since the other checks rely on its player count, and SeatsSound also
// reads the seat records up to it.
bool Sound(const SavedGame& g) {
  const int seats = g.state.PlayerCount;
  if (!StateSound(g.state) || !SheetSound(g.sheet, seats) || !ReportSound(g.report, seats) ||
      !LogSound(g.log, seats) || !SeatsSound(g)) {
    return false;
  }
  // A game under way keeps "Game" closed; a settled one is kept only until its writes are made.
  if (g.newGameAllowed || g.state.GameOver != (g.report.settled ? 1 : 0)) return false;
  if (g.runKeys.size() > EndlessGameDetector::kMaxStates ||
      !std::is_sorted(g.runKeys.begin(), g.runKeys.end())) {
    return false;
  }
  const bool delayOk = g.timer.periodMs >= 1 && g.timer.periodMs <= 5000;
  // The period matters only while the timer runs; a stopped one may hold any number, 0 included.
  if (g.timer.running && !delayOk) return false;
  return g.roundLed >= 0 && g.roundLed <= seats &&
         (g.roundMoves.empty() || DecodeEvents(g.roundMoves).has_value());
}

}  // namespace

// The seats are left empty here, and SeatsSound refuses a game without them, so they must be
// filled in before the bytes can be read back as sound.
SavedGame SnapshotOf(const GameTable& t) {
  SavedGame g;
  g.state = t.state;
  g.sheet = t.sheet;
  g.report = t.report;
  g.newGameAllowed = t.newGameAllowed;
  g.runKeys = t.run.Keys();
  return g;
}

// Both conditions are also demanded by Sound, so a game kept while this is false would be refused
// on reading.
bool GameUnderWay(const GameTable& t) { return t.sheet.Visible && !t.newGameAllowed; }

// The table's own data is put back first, because the calls to the window below take their values
// from it.
void RestoreSavedGame(GameTable& t, const SavedGame& saved) {
  t.state = saved.state;
  t.sheet = saved.sheet;
  t.report = saved.report;
  t.run.Restore(saved.runKeys);
  AllowNewGame(t, saved.newGameAllowed);
  t.view.ScoreSheetChanged(t.sheet);
  // SettleGame hides these two controls, so a settled game comes back with them hidden.
  const bool panels = !t.state.GameOver;
  t.view.SetControlVisible(GameControl::StringGrid1, t.sheet.Visible);
  t.view.SetControlVisible(GameControl::StringTurn, panels);
  t.view.SetControlVisible(GameControl::Info, panels);
  // Without this the saved entries would be added below whatever the log already showed.
  t.view.ClearLog();
  for (const LoggedMove& m : saved.log) t.view.LogMove(m.seat, m.rank, m.extra);
  t.view.ShowTurnCaption(t.state.RoundActive ? CurrentSeat(t.state.TurnMarker) : -1);
  t.view.InvalidateTable();
  if (saved.timer.running) {
    t.pacing.StartTurnTimer(saved.timer.periodMs);
  } else {
    // A timer left running from the table's earlier game would otherwise tick into this one.
    t.pacing.StopTurnTimer();
  }
}

std::string SavedGameBytes(const SavedGame& g) {
  Writer w;
  for (const char c : kMagic) w.U8(static_cast<std::uint8_t>(c));
  w.U32(kSavedGameVersion);
  w.U32(0);  // the payload's length, once it is known
  WritePayload(w, g);
  std::string& bytes = w.Bytes();
  const auto length = static_cast<std::uint32_t>(bytes.size() - kHeaderSize);
  // Overwrites the four zeros at bytes 8 to 11, behind the mark and the version, low byte first as
  // U32 writes them.
  for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>(length >> (8 * i));
  // Comes after the length is filled in, since the checksum covers the header as well as the
  // payload.
  w.U32(Crc32(bytes));
  // bytes is a reference, so a plain return would copy the whole string.
  return std::move(bytes);
}

// A fault does not clear the game: after a failed payload it may be half filled, so the caller
// must look at fault before using it.
ReadSavedGame ParseSavedGame(std::string_view bytes) {
  ReadSavedGame read;
  Reader header(bytes);
  std::array<char, 4> magic{};
  for (char& c : magic) c = static_cast<char>(header.U8());
  const std::uint32_t version = header.U32();
  const std::uint32_t length = header.U32();
  if (header.Failed() || !std::equal(magic.begin(), magic.end(), kMagic)) {
    read.fault = SavedGameFault::Damaged;
    return read;
  }
  // Asked before the size and the checksum, so that a later version with another layout is
  // reported as newer and not as damaged.
  if (version > kSavedGameVersion) {
    read.fault = SavedGameFault::NewerVersion;
    return read;
  }
  // The size must match exactly: a length of 100 calls for 12 + 100 + 4 = 116 bytes.
  if (version == 0 || bytes.size() != kHeaderSize + length + kChecksumSize) {
    read.fault = SavedGameFault::Damaged;
    return read;
  }
  Reader sum(bytes.substr(kHeaderSize + length));
  if (sum.U32() != Crc32(bytes.substr(0, kHeaderSize + length))) {
    read.fault = SavedGameFault::Damaged;
    return read;
  }
  Reader payload(bytes.substr(kHeaderSize, length));
  ReadPayload(payload, read.game);
  // Bytes left over are a fault too, as they show that the payload and ReadPayload disagree on the
  // layout.
  if (payload.Failed() || !payload.AtEnd()) {
    read.fault = SavedGameFault::Damaged;
    return read;
  }
  if (!Sound(read.game)) read.fault = SavedGameFault::Impossible;
  return read;
}

// Lists the ratings each record passes through as its due writes are made, then finds today's
// rating in that list. With 1000 saved and -20 and +50 due, the list is 1000, 980, 1030; a rating
// of 980 means one write is made and +50 is still due.
SeatCheck CheckSeats(const SavedGame& g, const RecordLookup& lookup) {
  SeatCheck check;
  // Each record's ratings after 0, 1, 2, ... of its due writes.
  std::map<int, std::vector<int>> steps;
  for (const SavedSeat& s : g.seats) steps.emplace(s.record, std::vector<int>{s.rating});
  for (const DueWrite& d : g.dueWrites) {
    // Every due write must belong to a seated record, as SeatsSound demands, because back() needs
    // the saved rating to be there.
    std::vector<int>& ratings = steps[d.record];
    ratings.push_back(WrappedSum(ratings.back(), d.delta));
  }
  // How many of each record's due writes the table already holds.
  std::map<int, std::size_t> made;
  for (std::size_t i = 0; i < g.seats.size(); ++i) {
    const SavedSeat& s = g.seats[i];
    // A record seated twice is looked up once; its writes were already gathered in one list.
    if (made.contains(s.record)) continue;
    const auto fail = [&check, i](SeatMismatch why) {
      check.mismatch = why;
      check.seat = static_cast<int>(i) + 1;
      return check;
    };
    const std::optional<RecordNow> now = lookup(s.record);
    if (!now) return fail(SeatMismatch::RecordMissing);
    if (now->name != s.name) return fail(SeatMismatch::Renamed);
    const std::vector<int>& ratings = steps[s.record];
    // The latest point that explains it: any point of equal rating leaves the same writes to
    // make, as they add up to the same end.
    const auto at = std::find(ratings.rbegin(), ratings.rend(), now->rating);
    if (at == ratings.rend()) return fail(SeatMismatch::RatingChanged);
    // Turns the reverse position into a forward index, which equals the number of writes made: in
    // a list of three, a match on the middle one gives 2 - 1 = 1.
    made[s.record] = static_cast<std::size_t>(ratings.rend() - at) - 1;
  }
  std::map<int, std::size_t> passed;
  for (const DueWrite& d : g.dueWrites) {
    // Skips the first writes of each record, as many as were found made, and keeps the others in
    // their order. Reached only when all seats match, so a mismatch comes back with an empty list.
    if (passed[d.record]++ >= made[d.record]) check.stillDue.push_back(d);
  }
  return check;
}

}  // namespace vistra
