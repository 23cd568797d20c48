/*
 * Turns games and their rounds into CSV text and back. HistoryCsv writes the header and repeats a
 * game's fields in front of each of its rounds; ReadHistoryCsv splits the text with ParseCsv,
 * insists on the same header and full width, and gathers neighbouring lines with the same game
 * number into one game. The writers push fields in the order of the column arrays while the
 * readers address them by offset, so a column added or moved must be changed in all three places.
 * A round's moves have no column and come back empty.
 */
#include "history/core/history_csv.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "engine/rules/cards.h"
#include "history/core/record_names.h"

namespace vistra {

namespace {

constexpr const char* kGameColumns[] = {"game",    "started", "ended", "standing",
                                        "endless", "winner",  "seats"};
constexpr const char* kSeatColumns[] = {"record", "name",       "rating_before",     "rating_after",
                                        "total",  "settlement", "settlement_written"};
constexpr const char* kRoundColumns[] = {"round", "led", "went_out"};
constexpr const char* kRoundSeatColumns[] = {
    "points",      "reason",       "cards",   "back_to_zero",
    "round_total", "rating_delta", "written", "rating_after_round"};
// Offsets into a line, counted from 0. With four seats the game and its seats fill 7 + 4 * 7 = 35
// columns, so the round starts at 35, its seats at 38, and a line is 38 + 4 * 8 = 70 fields wide.
constexpr std::size_t kGameWidth = std::size(kGameColumns);
constexpr std::size_t kSeatWidth = std::size(kSeatColumns);
constexpr std::size_t kRoundAt = kGameWidth + kMaxSeats * kSeatWidth;
constexpr std::size_t kRoundSeatAt = kRoundAt + std::size(kRoundColumns);
constexpr std::size_t kRoundSeatWidth = std::size(kRoundSeatColumns);
constexpr std::size_t kWidth = kRoundSeatAt + kMaxSeats * kRoundSeatWidth;

// Gives names such as seat1_record and seat1_points. ReadHistoryCsv compares a text's first line
// with this list, so renaming or moving a column makes earlier exports unreadable.
std::vector<std::string> Header() {
  std::vector<std::string> h(kGameColumns, kGameColumns + kGameWidth);
  for (int s = 1; s <= kMaxSeats; ++s) {
    for (const char* c : kSeatColumns) h.push_back("seat" + std::to_string(s) + "_" + c);
  }
  h.insert(h.end(), std::begin(kRoundColumns), std::end(kRoundColumns));
  for (int s = 1; s <= kMaxSeats; ++s) {
    for (const char* c : kRoundSeatColumns) h.push_back("seat" + std::to_string(s) + "_" + c);
  }
  return h;
}

// Quotes a text only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: Ann "A" becomes "Ann ""A""". ParseCsv undoes both.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += Field(fields[i]);
  }
  return line + "\r\n";
}

// No value becomes an empty field, which MaybeInt reads back as none, so it stays distinct from a
// real 0.
std::string Number(std::optional<int> v) { return v ? std::to_string(*v) : std::string(); }
std::string Flag(bool b) { return b ? "1" : "0"; }

// The whole text must be the number: from_chars stops early on "12x" and takes neither a leading
// space nor a plus sign, so all of these are refused.
std::optional<long long> ParseNumber(const std::string& text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, v);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return v;
}

// Takes only the 20-character form that UtcTimeText writes. timegm reads the fields as UTC; mktime
// would shift them by the machine's time zone.
std::optional<std::int64_t> ParseUtcTime(const std::string& text) {
  std::tm tm{};
  if (text.size() != 20 || text[19] != 'Z') return std::nullopt;
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
  if (end == nullptr || *end != 'Z') return std::nullopt;
  return static_cast<std::int64_t>(timegm(&tm));
}

// The fields of one line, which must have every column.
class Row {
 public:
  // Keeps a reference, so the fields must outlive the row. Indexes are not checked here: the
  // caller makes sure of kWidth fields first.
  explicit Row(const std::vector<std::string>& fields) : f_(fields) {}
  const std::string& Text(std::size_t i) const { return f_[i]; }
  // A malformed field leaves out untouched and clears ok_, which nothing sets again. Readers can
  // therefore carry on and leave one check of ok() to the end.
  bool Int(std::size_t i, int& out) {
    const auto v = ParseNumber(f_[i]);
    if (!v) return ok_ = false;
    out = static_cast<int>(*v);
    return true;
  }
  // Only an empty field means none; a malformed one fails the row like any other number.
  std::optional<int> MaybeInt(std::size_t i) {
    if (f_[i].empty()) return std::nullopt;
    int v = 0;
    Int(i, v);
    return v;
  }
  bool Flag(std::size_t i) {
    int v = 0;
    Int(i, v);
    return v != 0;
  }
  bool ok() const { return ok_; }
  void Fail() { ok_ = false; }

 private:
  const std::vector<std::string>& f_;
  bool ok_ = true;
};

void AddGameFields(const GameSummary& g, std::vector<std::string>& f) {
  f.push_back(std::to_string(g.id));
  f.push_back(UtcTimeText(g.started));
  f.push_back(g.ended ? UtcTimeText(*g.ended) : std::string());
  f.emplace_back(StandingName(g.standing));
  f.push_back(Flag(g.endless));
  f.push_back(std::to_string(g.winner));
  f.push_back(std::to_string(g.seats.size()));
  for (int s = 0; s < kMaxSeats; ++s) {
    if (static_cast<std::size_t>(s) >= g.seats.size()) {
      // Pads an absent seat with empty fields, so that the round's columns keep their place: a
      // game of three in a four-seat layout gets 7 of them.
      f.insert(f.end(), kSeatWidth, std::string());
      continue;
    }
    const SeatSummary& seat = g.seats[static_cast<std::size_t>(s)];
    f.push_back(std::to_string(seat.record));
    f.push_back(seat.name);
    f.push_back(Number(seat.ratingBefore));
    f.push_back(Number(seat.ratingAfter));
    f.push_back(std::to_string(seat.total));
    f.push_back(Number(seat.settlement));
    // Without a settlement the flag is left empty too, since a 0 would read as a write that was
    // not taken.
    f.push_back(seat.settlement ? Flag(seat.settlementWritten) : std::string());
  }
}

void AddRoundFields(const RoundRecord* r, std::vector<std::string>& f) {
  if (r == nullptr) {
    // Fills the line from the round's first column to its end, so a game without rounds still has
    // the full width that ReadHistoryCsv demands.
    f.insert(f.end(), kWidth - kRoundAt, std::string());
    return;
  }
  f.push_back(std::to_string(r->round));
  f.push_back(std::to_string(r->led));
  f.push_back(std::to_string(r->wentOut));
  for (int s = 0; s < kMaxSeats; ++s) {
    if (static_cast<std::size_t>(s) >= r->seats.size()) {
      f.insert(f.end(), kRoundSeatWidth, std::string());
      continue;
    }
    const RoundSeat& seat = r->seats[static_cast<std::size_t>(s)];
    f.push_back(std::to_string(seat.hand.points));
    f.emplace_back(HandReasonName(seat.hand.reason));
    f.push_back(std::to_string(seat.hand.cards));
    f.push_back(Flag(seat.backToZero));
    f.push_back(std::to_string(seat.total));
    f.push_back(std::to_string(seat.ratingDelta));
    f.push_back(Flag(seat.written));
    f.push_back(Number(seat.ratingAfter));
  }
}

// The value_or defaults below only fill the record: a failed row makes ReadHistoryCsv refuse the
// whole text.
GameSummary GameOfRow(Row& row) {
  GameSummary g;
  int id = 0;
  row.Int(0, id);
  g.id = id;
  const auto started = ParseUtcTime(row.Text(1));
  if (!started) row.Fail();
  g.started = started.value_or(0);
  if (!row.Text(2).empty()) {
    g.ended = ParseUtcTime(row.Text(2));
    if (!g.ended) row.Fail();
  }
  const auto standing = StandingNamed(row.Text(3));
  if (!standing) row.Fail();
  g.standing = standing.value_or(GameStanding::Unfinished);
  g.endless = row.Flag(4);
  row.Int(5, g.winner);
  int seats = 0;
  row.Int(6, seats);
  // Checked before the loop because the count decides which offsets are read: a seat too many
  // would take its fields from the round's columns.
  if (seats < 0 || seats > kMaxSeats) row.Fail();
  for (int s = 0; s < seats && row.ok(); ++s) {
    const std::size_t at = kGameWidth + static_cast<std::size_t>(s) * kSeatWidth;
    SeatSummary seat;
    seat.seat = s + 1;
    row.Int(at, seat.record);
    seat.name = row.Text(at + 1);
    seat.ratingBefore = row.MaybeInt(at + 2);
    seat.ratingAfter = row.MaybeInt(at + 3);
    row.Int(at + 4, seat.total);
    seat.settlement = row.MaybeInt(at + 5);
    // The flag is read only beside a settlement; its field is empty otherwise, and Flag would fail
    // the row on it.
    seat.settlementWritten = seat.settlement && row.Flag(at + 6);
    g.seats.push_back(seat);
  }
  return g;
}

// The number of seats comes from the game's fields, as the round's columns carry none of their
// own.
RoundRecord RoundOfRow(Row& row, std::size_t seats) {
  RoundRecord r;
  row.Int(kRoundAt, r.round);
  row.Int(kRoundAt + 1, r.led);
  row.Int(kRoundAt + 2, r.wentOut);
  for (std::size_t s = 0; s < seats && row.ok(); ++s) {
    const std::size_t at = kRoundSeatAt + s * kRoundSeatWidth;
    RoundSeat seat;
    row.Int(at, seat.hand.points);
    const auto reason = HandReasonNamed(row.Text(at + 1));
    if (!reason) row.Fail();
    seat.hand.reason = reason.value_or(HandReason::CardsInHand);
    row.Int(at + 2, seat.hand.cards);
    seat.backToZero = row.Flag(at + 3);
    row.Int(at + 4, seat.total);
    row.Int(at + 5, seat.ratingDelta);
    seat.written = row.Flag(at + 6);
    seat.ratingAfter = row.MaybeInt(at + 7);
    r.seats.push_back(seat);
  }
  return r;
}

}  // namespace

// Falls back to the bare number of seconds when the time has no calendar form or its text would
// not fit the buffer.
std::string UtcTimeText(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  char text[32] = {};
  if (gmtime_r(&t, &tm) == nullptr ||
      std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm) == 0) {
    return std::to_string(seconds);
  }
  return text;
}

std::string HistoryCsv(const std::vector<GameSummary>& games,
                       const std::vector<std::vector<RoundRecord>>& rounds) {
  std::string csv = Line(Header());
  for (std::size_t i = 0; i < games.size(); ++i) {
    std::vector<std::string> game;
    AddGameFields(games[i], game);
    // Serves a game for which rounds has no entry, so that it still gets its one line. It is
    // declared outside the expression because its is a reference to it.
    const std::vector<RoundRecord> none;
    const std::vector<RoundRecord>& its = i < rounds.size() ? rounds[i] : none;
    if (its.empty()) {
      std::vector<std::string> f = game;
      AddRoundFields(nullptr, f);
      csv += Line(f);
    }
    for (const RoundRecord& r : its) {
      std::vector<std::string> f = game;
      AddRoundFields(&r, f);
      csv += Line(f);
    }
  }
  return csv;
}

// Walks the text once, either inside quotes or outside. Inside, commas and line breaks are plain
// text and a doubled quote stands for one, so a,"b""c" gives the fields a and b"c. The lines read
// so far stay in lines even when the result is false.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& lines) {
  lines.clear();
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  bool any = false;  // the line has begun
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CR LF counts as one line break; taken singly, the LF would add a line with one empty
      // field.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      fields.push_back(std::move(field));
      field.clear();
      lines.push_back(std::move(fields));
      fields.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // Keeps a last line that has no line break, while a text that ends in one gets no extra empty
  // line.
  if (any) {
    fields.push_back(std::move(field));
    lines.push_back(std::move(fields));
  }
  return !quoted;
}

bool ReadHistoryCsv(std::string_view text, std::vector<GameSummary>& games,
                    std::vector<std::vector<RoundRecord>>& rounds) {
  games.clear();
  rounds.clear();
  std::vector<std::vector<std::string>> lines;
  // Compares every column name in order, so a text with other columns is refused before a field is
  // read by its offset.
  if (!ParseCsv(text, lines) || lines.empty() || lines[0] != Header()) return false;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].size() != kWidth) return false;
    Row row(lines[n]);
    GameSummary game = GameOfRow(row);
    // A new game number opens a new game with its own list of rounds. Further lines of that game
    // only add rounds; its facts are those of its first line.
    if (games.empty() || games.back().id != game.id) {
      games.push_back(game);
      rounds.emplace_back();
    }
    // An empty round number marks the single line of a game without scored rounds, whose list
    // stays empty.
    if (!row.Text(kRoundAt).empty()) {
      const RoundRecord r = RoundOfRow(row, game.seats.size());
      for (std::size_t s = 0; s < r.seats.size(); ++s) {
        // These sums have no column, so they are counted again from the rounds: points of 12 and 5
        // give roundPoints 17 and rounds 2.
        games.back().seats[s].roundPoints += r.seats[s].hand.points;
        ++games.back().seats[s].rounds;
      }
      rounds.back().push_back(r);
    }
    // Checked once the line's data has been added, so after false the two lists may hold part of
    // the text and must not be used.
    if (!row.ok()) return false;
  }
  return true;
}

}  // namespace vistra
