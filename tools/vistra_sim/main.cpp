// vistra-sim: plays whole games headless on the Table.Vistra of the working directory and
// checks the game as it goes. Exit status 0 when all went well, 1 when something went wrong,
// 2 when the table cannot be had (in use, a link, neither opened nor created), 64 for a bad
// command line. What it says about the table is the window's wording, one line per message.
#include <cstdio>
#include <string>

#include "players/core/player_table.h"
#include "players/core/table_messages.h"
#include "tools/vistra_sim/self_play.h"
#include "tools/vistra_sim/sim_options.h"
#include "tools/vistra_sim/sim_words.h"
#include "tools/vistra_sim/transcript.h"

#ifdef VISTRA_SIM_HISTORY
#include <QCoreApplication>

#include <optional>

#include "history/history_messages.h"
#include "history/history_store.h"
#endif

namespace {

using namespace vistra;

constexpr int kExitFailed = 1;
constexpr int kExitNoTable = kTableUnusableStatus;
constexpr int kExitUsage = 64;
constexpr const char* kBotName = "Bot";

int NoTable(const std::string& why) {
  std::fprintf(stderr, "vistra-sim: %s\n", why.c_str());
  return kExitNoTable;
}

// The record the human plays: the first human one, or a "Bot" of our own with an empty password
// when the table holds only the computer players. -1 when the table cannot be read or written.
int HumanRecord(TableFile& table, std::string& why) {
  int records = 0;
  TableIoResult listed = CountPlayerRecords(table, records);
  if (listed.ok && records <= kComputerPlayerCount) {
    listed = AppendPlayerRecord(table, kBotName, PasswordBytes{0, 0, 0, 0});
  }
  if (!listed.ok) {
    why = sim::FailureText(listed) + " (" + listed.reason + ")";
    return -1;
  }
  return kComputerPlayerCount;
}

#ifdef VISTRA_SIM_HISTORY
// What the history has to tell, once, in the window's words; the run goes on as without it.
void TellHistory(vistra::HistoryStore& store) {
  if (const std::optional<HistoryProblem> notice = store.TakeNotice()) {
    const bool kept = store.IsOpen();
    std::fprintf(stderr, "vistra-sim: %s\n",
                 OnOneLine(HistoryMessages::Text(*notice, kept).toStdString()).c_str());
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  sim::SimOptions options;
  std::string error;
  if (!sim::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "vistra-sim: %s\n%s", error.c_str(), sim::kUsage);
    return kExitUsage;
  }
  if (options.help) {
    std::fputs(sim::kUsage, stdout);
    return 0;
  }

#ifdef VISTRA_SIM_HISTORY
  // Qt SQL finds its SQLite driver through the application.
  std::optional<QCoreApplication> qt;
  std::optional<HistoryStore> history;
  if (!options.history.empty()) qt.emplace(argc, argv);
#else
  if (!options.history.empty()) {
    std::fprintf(stderr, "vistra-sim: --history needs the build with Qt (VISTRA_WITH_QT=ON)\n");
    return kExitUsage;
  }
#endif

  TableFile table;
  const TableOpenResult opened = OpenPlayerTable(table);
  const TableOpenMessage message = TableOpenMessageOf(opened);
  if (message.kind != TableOpenMessage::Kind::None) {
    std::fprintf(stderr, "vistra-sim: %s\n", OnOneLine(sim::TableOpenText(opened)).c_str());
  }
  if (message.kind == TableOpenMessage::Kind::Fatal) return message.exitStatus;
  // The transcript first, so that a bad path leaves the table as it was found.
  std::string why;
  sim::Transcript transcript;
  if (!options.transcript.empty() && !transcript.Open(options.transcript, why)) {
    ClosePlayerTable(table);
    std::fprintf(stderr, "vistra-sim: cannot write %s: %s\n", options.transcript.c_str(),
                 why.c_str());
    return kExitFailed;
  }
  const int human = HumanRecord(table, why);
  if (human < 0) {
    ClosePlayerTable(table);
    return NoTable(sim::BotNotAddedText(kBotName, why));
  }

  sim::SelfPlay play(options, table, human, transcript);
#ifdef VISTRA_SIM_HISTORY
  if (!options.history.empty()) {
    history.emplace(options.history);
    history->Open();
    TellHistory(*history);
    play.RecordHistory(*history);
  }
#endif
  sim::SimReport report = play.Run();
#ifdef VISTRA_SIM_HISTORY
  if (history) TellHistory(*history);
#endif
  ClosePlayerTable(table);
  if (!transcript.Close()) {
    std::fprintf(stderr, "vistra-sim: writing %s failed\n", options.transcript.c_str());
    if (report.failure.empty()) report.failure = "the transcript could not be written";
  }
  sim::PrintSummary(report, stdout);
  return report.ok() ? 0 : kExitFailed;
}
