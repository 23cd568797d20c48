/*
 * Turns the command line into a SimOptions, or into one line of error text. ParseOptions walks the
 * arguments once: TakesValue tells whether an option is followed by a value, and ParseValue checks
 * and stores that value, so both have to know such an option. Values are stored as they are met,
 * so a repeated option takes its last value, and after an error the options may be partly filled.
 * Rules that join two options are checked after the walk, so the order on the command line does
 * not matter to them.
 */
#include "tools/vistra_sim/sim_options.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace vistra::sim {

// The defaults in parentheses are only text. Nothing in the parsing sets them; they have to match
// the values a SimOptions starts with.
const char* const kUsage =
    "usage: vistra-sim [--games N] [--players 2|3|4|mixed] [--seats first|random] [--seed S]\n"
    "                  [--human bot|random|keys|standard|hint] [--pacing click|auto|both]\n"
    "                  [--pacing-changes N] [--transcript FILE] [--check] [--max-inputs K]\n"
    "                  [--history FILE] [--opponents WAY[,WAY[,WAY]]] [--duplicate] [--help]\n"
    "Plays whole games headless on the Table.Vistra of the working folder.\n"
    "  --games N           games to play to their end (10)\n"
    "  --players P         seats: 2, 3, 4, or mixed, the three boxes at random (mixed)\n"
    "  --seats S           first: the opponents in the first boxes; random: in any (first)\n"
    "  --seed S            the start of the fake clock and of the tool's own choices (1)\n"
    "  --human H           bot clicks sensibly, random also clicks anywhere, keys makes the\n"
    "                      bot's moves as the keyboard does, standard plays as the Parts'\n"
    "                      computer would, hint clicks the move the hint names (bot)\n"
    "  --pacing P          click, auto (2000 ms), or both: a change from game to game (click)\n"
    "  --pacing-changes N  before one input in N, new pacing settings, as Configure Game gives\n"
    "  --transcript FILE   JSON Lines of every input, call, sheet and state\n"
    "  --check             check the cards and the turn after every input\n"
    "  --max-inputs K      inputs after which a round or a pause counts as stalled (20000)\n"
    "  --history FILE      the game history to write\n"
    "  --opponents WAYS    strong or standard: one for every computer seat, or one each for\n"
    "                      seats 2, 3, 4 (standard)\n"
    "  --duplicate         every deal once per seat, the ways turned a seat on each time;\n"
    "                      needs --players 2, 3 or 4 and --human standard or hint\n"
    "  --help              this text\n"
    "Exit status: 0 all went well, 1 something went wrong, 2 no table, 64 a bad command line.\n";

namespace {

// The whole text has to be a number: "", "12x" and "+5" are refused, and so is a value too large
// for the type or below lowest. On failure out keeps its old value.
template <class Number>
bool ParseNumber(std::string_view text, Number lowest, Number& out) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lowest) return false;
  out = value;
  return true;
}

bool ParseHuman(std::string_view value, HumanMode& human) {
  const std::pair<std::string_view, HumanMode> modes[] = {{"bot", HumanMode::Bot},
                                                          {"random", HumanMode::Random},
                                                          {"keys", HumanMode::Keys},
                                                          {"standard", HumanMode::Standard},
                                                          {"hint", HumanMode::Hint}};
  for (const auto& [name, mode] : modes) {
    if (value != name) continue;
    human = mode;
    return true;
  }
  return false;
}

bool ParseWay(std::string_view text, ComputerWay& way) {
  if (text == "strong") {
    way = ComputerWay::Strong;
  } else if (text == "standard") {
    way = ComputerWay::Standard;
  } else {
    return false;
  }
  return true;
}

// One way for every computer seat, or a list of up to three for seats 2, 3 and 4 (the rest
// standard).
bool ParseOpponents(std::string_view value, SimOptions& o) {
  // The list is built in a local array and copied to the options only when all of it is good.
  std::array<ComputerWay, kMaxSeats + 1> ways{};
  int seat = 2;
  for (;;) {
    const std::size_t comma = value.find(',');
    // The seat is checked before it is used as an index, so an entry too many is refused and never
    // written past the array. With no comma left, substr takes the rest of the text; a trailing
    // comma leaves an empty piece, which ParseWay refuses.
    if (seat > kMaxSeats || !ParseWay(value.substr(0, comma), ways[static_cast<std::size_t>(seat)]))
      return false;
    ++seat;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  // seat now stands one past the last seat given, so 3 means a single entry: "strong" makes every
  // computer seat strong, while "strong,standard" sets seats 2 and 3 and leaves seat 4 standard.
  if (seat == 3) ways.fill(ways[2]);
  // Slot 0 is no seat and slot 1 is the human's, whose way comes from --human, so what fill put
  // there is taken back.
  ways[0] = ways[1] = ComputerWay::Standard;
  o.opponents = ways;
  return true;
}

bool ParseValue(std::string_view option, std::string_view value, SimOptions& o) {
  if (option == "--opponents") return ParseOpponents(value, o);
  if (option == "--games") return ParseNumber(value, 1, o.games);
  if (option == "--max-inputs") return ParseNumber(value, 1, o.maxInputs);
  if (option == "--pacing-changes") return ParseNumber(value, 1, o.pacingChanges);
  if (option == "--seats") {
    if (value == "first")
      o.seats = SeatsMode::First;
    else if (value == "random")
      o.seats = SeatsMode::Random;
    else
      return false;
    return true;
  }
  // The type is named because the literal 0 is an int and would clash with the 64-bit seed when
  // the compiler deduces Number.
  if (option == "--seed") return ParseNumber<std::int64_t>(value, 0, o.seed);
  if (option == "--transcript") {
    o.transcript = value;
    // An empty name is refused because main takes an empty string to mean that the option was not
    // given.
    return !value.empty();
  }
  if (option == "--history") {
    o.history = value;
    return !value.empty();
  }
  if (option == "--players") {
    if (value == "2")
      o.players = PlayersMode::Two;
    else if (value == "3")
      o.players = PlayersMode::Three;
    else if (value == "4")
      o.players = PlayersMode::Four;
    else if (value == "mixed")
      o.players = PlayersMode::Mixed;
    else
      return false;
    return true;
  }
  if (option == "--human") return ParseHuman(value, o.human);
  if (option == "--pacing") {
    if (value == "click")
      o.pacing = PacingMode::Click;
    else if (value == "auto")
      o.pacing = PacingMode::Auto;
    else if (value == "both")
      o.pacing = PacingMode::Both;
    else
      return false;
    return true;
  }
  return false;
}

// Has to list the same options as ParseValue: one missing here is reported as unknown, and one
// missing there as having a bad value.
bool TakesValue(std::string_view option) {
  return option == "--games" || option == "--players" || option == "--seed" ||
         option == "--human" || option == "--pacing" || option == "--transcript" ||
         option == "--history" || option == "--max-inputs" || option == "--seats" ||
         option == "--pacing-changes" || option == "--opponents";
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, SimOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--check") {
      options.check = true;
      continue;
    }
    if (option == "--duplicate") {
      options.duplicate = true;
      continue;
    }
    // Help ends the walk at once, so later arguments and the joint checks are skipped; an error in
    // an earlier argument is still reported first.
    if (option == "--help" || option == "-h") {
      options.help = true;
      return true;
    }
    if (!TakesValue(option)) {
      error = "unknown option " + std::string(option);
      return false;
    }
    if (i + 1 >= argc) {
      error = std::string(option) + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--games --check" fails as a
    // bad value for --games and does not turn the check on.
    const std::string_view value = argv[++i];
    if (!ParseValue(option, value, options)) {
      error = "bad value for " + std::string(option) + ": " + std::string(value);
      return false;
    }
  }
  // Mixed games have no constant seat count by which to turn the ways.
  if (options.duplicate && options.players == PlayersMode::Mixed) {
    error = "--duplicate needs a fixed number of seats: --players 2, 3 or 4";
    return false;
  }
  // Only standard and hint match a way that a computer seat can take over when the seats turn.
  if (options.duplicate && !PlaysAWay(options.human)) {
    error = "--duplicate turns the human's seat too: --human standard or hint";
    return false;
  }
  return true;
}

}  // namespace vistra::sim
