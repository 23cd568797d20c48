/*
 * Maps the result of opening the table to a message kind and exit status, and condenses write
 * results into reports. Add only collects; Settle compares what was collected with the causes left
 * in failing_ by the previous call, then clears it for the next input.
 */
#include "players/core/table_messages.h"

namespace vistra {

TableOpenMessage TableOpenMessageOf(const TableOpenResult& result) {
  using Kind = TableOpenMessage::Kind;
  switch (result.outcome) {
    case TableOpenOutcome::Accepted:
    case TableOpenOutcome::Created: return {};
    case TableOpenOutcome::Rebuilt:
    case TableOpenOutcome::Recovered: return {Kind::Information, 0};
    case TableOpenOutcome::InUse:
    case TableOpenOutcome::CannotOpen:
    case TableOpenOutcome::WriteFailed:
    case TableOpenOutcome::IsLink:
    case TableOpenOutcome::CreateFailed: return {Kind::Fatal, kTableUnusableStatus};
  }
  return {};
}

std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

void TableWriteReports::Add(RatingWrite kind, const TableIoResult& result) {
  restored_ = restored_ || result.restored;
  if (result.cause == TableFailure::Replaced) {
    replacedNow_ = true;
    // Later results overwrite this one until one names a kept copy, so its path is not lost.
    if (replaced_.keptCopy.empty()) replaced_ = result;
    return;
  }
  Pending& pending = pending_[static_cast<std::size_t>(kind)];
  pending.written = true;
  if (result.ok) return;
  // Three failures with the same cause and errno leave one entry here.
  if (pending.failures.insert({static_cast<int>(result.cause), result.error}).second) {
    pending.firstOfEach.push_back(result);
  }
}

std::vector<TableReport> TableWriteReports::Settle() {
  std::vector<TableReport> reports;
  using Kind = TableReport::Kind;
  if (restored_) reports.push_back({Kind::Restored, RatingWrite::Round, {}});
  if (replacedNow_ && !replacedTold_) {
    reports.push_back({Kind::Replaced, RatingWrite::Round, replaced_});
    replacedTold_ = true;
  }
  for (const RatingWrite kind : {RatingWrite::Round, RatingWrite::Settlement}) {
    Pending& pending = pending_[static_cast<std::size_t>(kind)];
    std::set<Cause>& failing = failing_[static_cast<std::size_t>(kind)];
    // Without a write of this kind, failing stays as it was, so an idle input neither reports
    // recovery nor forgets the failure.
    if (!pending.written) continue;
    if (pending.failures.empty()) {
      if (!failing.empty()) reports.push_back({Kind::WritesBack, kind, {}});
    } else {
      for (const TableIoResult& result : pending.firstOfEach) {
        const Cause cause{static_cast<int>(result.cause), result.error};
        if (!failing.contains(cause)) reports.push_back({Kind::WriteFailed, kind, result});
      }
    }
    // Only this input's causes are remembered: after A, then B, a return of A is reported again.
    failing = std::move(pending.failures);
    pending = Pending{};
  }
  restored_ = false;
  replacedNow_ = false;
  return reports;
}

}  // namespace vistra
