// The four parts in one for tests: keeps every outgoing call of all of them in one list, in
// order, as a short text, serves scripted random numbers (0 once the script is used up) and a
// settable clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/rules/game_state.h"
#include "engine/rules/seam.h"

namespace vistra::testing {

class RecordingSeam : public EngineSeam {
 public:
  std::vector<std::string> calls;
  std::deque<std::uint32_t> randomScript;
  std::int64_t clock = 1000;
  PacingSettings pacing{};
  std::map<int, std::string> names = {{0, "Egor"}, {1, "Vadim"}, {2, "Nina"}, {3, "Ann"}};
  int recordCount = 4;  // what PlayerRecordCount answers
  // What the player selection does when shown: fills the shared values as the dialog would.
  std::function<void(PlayerChoice&)> selection;
  bool recordRandom = false;  // random draws are noise in most call lists

  std::int64_t ClockSeconds() override { return clock; }
  void SeedRandom(std::uint32_t seed) override { Add("Seed(" + std::to_string(seed) + ")"); }
  std::uint32_t NextRandom() override {
    std::uint32_t n = 0;
    if (!randomScript.empty()) {
      n = randomScript.front();
      randomScript.pop_front();
    }
    if (recordRandom) Add("Rand(" + std::to_string(n) + ")");
    return n;
  }
  void InvalidateArea(int area, bool forPaint) override {
    Add("InvalidateArea(" + std::to_string(area) + "," + (forPaint ? "1" : "0") + ")");
  }
  void InvalidateTable() override { Add("InvalidateTable"); }
  void LogMove(int seat, int rank, int extra) override {
    Add("LogMove(" + std::to_string(seat) + "," + std::to_string(rank) + "," +
        std::to_string(extra) + ")");
  }
  void ClearLog() override { Add("ClearLog"); }
  void ShowTurnCaption(int seat) override { Add("ShowTurnCaption(" + std::to_string(seat) + ")"); }
  void ScoreSheetChanged(const ScoreSheet&) override { Add("ScoreSheetChanged"); }
  void SetControlVisible(GameControl control, bool visible) override {
    static const char* const kNames[] = {"StringGrid1", "StringTurn", "Info"};
    Add(std::string("Visible(") + kNames[static_cast<int>(control)] + "," + (visible ? "1" : "0") +
        ")");
  }
  void SetGameMenuEnabled(bool enabled) override {
    Add(std::string("Game1(") + (enabled ? "1" : "0") + ")");
  }
  PacingSettings Pacing() override { return pacing; }
  void StartTurnTimer(int periodMs) override {
    Add("StartTimer(" + std::to_string(periodMs) + ")");
  }
  void StopTurnTimer() override { Add("StopTimer"); }
  std::string PlayerName(int record) override { return names[record]; }
  // A round's points show as Adjust, a game's settlement as Settle.
  void AdjustPlayerScore(int record, int delta, RatingChange kind) override {
    Add(std::string(kind == RatingChange::Settlement ? "Settle(" : "Adjust(") +
        std::to_string(record) + "," + std::to_string(delta) + ")");
  }
  int PlayerRecordCount() override { return recordCount; }
  PlayerChoice ChoosePlayers(const PlayerChoice& now) override {
    Add("ChoosePlayers");
    PlayerChoice choice = now;
    if (selection) selection(choice);
    return choice;
  }
  void ReportEndlessGame() override { Add("ReportEndlessGame"); }

  // The calls recorded since the last Take, and forget them.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  // Only the calls whose text starts with one of the prefixes.
  std::vector<std::string> TakeOnly(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const std::string& c : Take()) {
      for (const std::string& p : prefixes) {
        if (c.rfind(p, 0) == 0) {
          out.push_back(c);
          break;
        }
      }
    }
    return out;
  }

 private:
  void Add(std::string s) { calls.push_back(std::move(s)); }
};

}  // namespace vistra::testing
