// The history as CSV for a spreadsheet: UTF-8, a header line, one line per round with its game's
// facts beside it (a game without a scored round gets one line with the round's fields empty).
// The header's column names are English identifiers, like the file's own, in every language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/core/game_record.h"
#include "history/core/statistics.h"

namespace vistra {

// rounds[i] are the rounds of games[i].
std::string HistoryCsv(const std::vector<GameSummary>& games,
                       const std::vector<std::vector<RoundRecord>>& rounds);

// Reads what HistoryCsv wrote back into games and their rounds; false for text it did not write.
bool ReadHistoryCsv(std::string_view text, std::vector<GameSummary>& games,
                    std::vector<std::vector<RoundRecord>>& rounds);

// The fields of every line of a CSV text (quotes, doubled quotes, commas and line breaks inside
// quotes); false when a quote is left open.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& lines);

// Seconds since 1970 as the export writes them: "2026-03-12T14:05:09Z".
std::string UtcTimeText(std::int64_t seconds);

}  // namespace vistra
