/*
 * Turns the engine's state, the score sheet and the player records into single-line JSON objects
 * and writes such lines to a file. The line builders put nested arrays together as text, hand them
 * to JsonObject as ready JSON, and let Line close the object. Transcript writes the finished bytes
 * as they come. A failed write does not stop a run: it is remembered and reported by Close, whose
 * result the caller therefore has to look at.
 */
#include "tools/vistra_sim/transcript.h"

#include <cerrno>
#include <cstring>

#include "players/core/cp1251.h"

namespace vistra::sim {

namespace {

// The codes 1..count of one card array.
std::string CardsJson(const CardArray& cards, int count) {
  std::vector<int> codes;
  // Entry 0 is not a card and is skipped. The second bound keeps the index inside the array if
  // count is too large; a count of 0 gives "[]".
  for (int i = 1; i <= count && i <= kCardArrayRoom; ++i) codes.push_back(cards[i]);
  return JsonIntArray(codes);
}

// Seats 1..4 of a per-seat array.
template <class SeatArray>
std::string SeatsJson(const SeatArray& perSeat) {
  std::vector<int> values;
  // The cast lets flag arrays and number arrays share this template: a true flag is written as 1.
  for (int seat = 1; seat <= kMaxSeats; ++seat) values.push_back(static_cast<int>(perSeat[seat]));
  return JsonIntArray(values);
}

}  // namespace

std::string JsonString(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    // char may be signed, and a UTF-8 byte such as 0xD0 would then be negative, pass the "below
    // 0x20" test and be escaped by mistake.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

void JsonObject::Key(std::string_view key) {
  // An empty body means no field has been added, so the first key brings the opening brace and
  // later ones a comma. The closing brace is left to Line.
  body_ += body_.empty() ? "{" : ",";
  body_ += JsonString(key);
  body_ += ':';
}

JsonObject& JsonObject::Int(std::string_view key, long long value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Str(std::string_view key, std::string_view text) {
  Key(key);
  body_ += JsonString(text);
  return *this;
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  Key(key);
  // The text goes in unescaped and unchecked, so the caller must pass one complete JSON value.
  body_ += json;
  return *this;
}

// body_ itself stays open, as the brace goes on a copy. An object without fields becomes "{}".
std::string JsonObject::Line() const { return (body_.empty() ? "{" : body_) + "}\n"; }

std::string JsonIntArray(const std::vector<int>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  out += ']';
  return out;
}

std::string StateLine(const GameState& g) {
  std::string hands = "[";
  // All kMaxSeats hands are written whatever PlayerCount says, so a hand's position in the array
  // gives its seat.
  for (int seat = 1; seat <= kMaxSeats; ++seat) {
    if (seat > 1) hands += ',';
    hands += CardsJson(g.Hands[seat], g.HandCount[seat]);
  }
  hands += ']';
  // The order of fields matters to readers that search the text: the duplicate mode test cuts the
  // line from "Hands" up to "OrderedSuit" to compare hands, deck and discard pile.
  return JsonObject()
      .Str("ev", "state")
      .Int("PlayerCount", g.PlayerCount)
      .Raw("Hands", hands)
      .Raw("Deck", CardsJson(g.Deck, g.DeckCount))
      .Raw("Discard", CardsJson(g.Discard, g.DiscardCount))
      .Int("OrderedSuit", g.OrderedSuit)
      .Raw("TurnMarker", SeatsJson(g.TurnMarker))
      .Raw("HasDrawn", SeatsJson(g.HasDrawn))
      .Raw("HasPlayed", SeatsJson(g.HasPlayed))
      .Int("RoundActive", g.RoundActive)
      .Int("GameOver", g.GameOver)
      .Raw("SeatRecord", SeatsJson(g.SeatRecord))
      .Int("SelectedRow", g.SelectedRow)
      .Raw("DrewNothing", SeatsJson(g.DrewNothing))
      .Line();
}

std::string SheetLine(const ScoreSheet& sheet) {
  // The first bracket opens the list of rows, the second the row of names. Names Bot and Vadim
  // with one row of zeros give [["Bot","Vadim"],[0,0]].
  std::string rows = "[[";
  for (std::size_t c = 0; c < sheet.Names.size(); ++c) {
    if (c > 0) rows += ',';
    rows += JsonString(sheet.Names[c]);
  }
  rows += ']';
  for (const std::vector<int>& totals : sheet.Totals) {
    rows += ',';
    rows += JsonIntArray(totals);
  }
  rows += ']';
  return JsonObject().Str("ev", "sheet").Raw("rows", rows).Line();
}

std::string TableLine(const std::vector<PlayerListing>& records) {
  std::string list = "[";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) list += ',';
    list += '[';
    // JsonString copies high bytes unchanged, so the name has to be converted first or the line
    // would not be valid UTF-8.
    list += JsonString(Cp1251ToUtf8(records[i].name));
    list += ',';
    list += std::to_string(records[i].score);
    list += ']';
  }
  list += ']';
  return JsonObject().Str("ev", "table").Raw("records", list).Line();
}

// Harmless after an explicit Close, which clears file_. A failure found here reaches nobody.
Transcript::~Transcript() { Close(); }

bool Transcript::Open(const std::string& path, std::string& reason) {
  // Binary mode keeps each line end a single \n on every platform; an existing file is emptied.
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

bool Transcript::Close() {
  if (file_ == nullptr) return !failed_;
  // fclose flushes what is still buffered, so a full disk may show only now. The stream is gone
  // even when this fails, hence file_ is cleared either way.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

void Transcript::Write(const std::string& line) {
  if (file_ == nullptr) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) failed_ = true;
}

const char* MoveName(MoveKind kind) {
  // Without a default label, a compiler that checks switches over enums can point out a new
  // MoveKind that has no name here.
  switch (kind) {
    case MoveKind::PlayCard: return "play";
    case MoveKind::FanNoPlay: return "fan";
    case MoveKind::Draw: return "draw";
    case MoveKind::Pass: return "pass";
    case MoveKind::NextSuit: return "nextsuit";
    case MoveKind::Deal: return "deal";
    case MoveKind::ClearTable: return "clear";
    case MoveKind::ComputerStep: return "step";
  }
  return "";
}

}  // namespace vistra::sim
