// The history of the games played in one run: the recorder that follows the game and the writer
// that keeps its records off the GUI thread, in the file beside the player table.
#pragma once

#include <ctime>
#include <string>
#include <utility>

#include "history/core/history_recorder.h"
#include "history/history_writer.h"

namespace vistra {

class GameHistory {
 public:
  GameHistory(std::string path, HistoryRecorder::RatingOf rating)
      : writer_(std::move(path)), recorder_(writer_, std::move(rating), [] {
          return static_cast<std::int64_t>(std::time(nullptr));
        }) {}

  HistoryWriter& Writer() { return writer_; }
  HistoryRecorder& Recorder() { return recorder_; }
  const std::string& Path() const { return writer_.Path(); }

 private:
  HistoryWriter writer_;
  HistoryRecorder recorder_;
};

}  // namespace vistra
