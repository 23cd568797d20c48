// What the kill test holds a continued game against: the game a saved game becomes after one
// more input, replayed on the engine alone. The program reseeds its generator from the clock
// in whole seconds at every shuffle, so the replay tries every second the input can have read
// (the clock before it to the clock after it), and a change of second between two readings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/saved_game.h"
#include "engine/table/table_input.h"

namespace vistra::e2e {

// The parts of two saved games the rules and the window show: the state, the sheet and its
// report, the log, the watch and the "Game" command (not the seats' ratings, which the table
// holds, nor the pacing, which stays as it was).
bool SameGame(const SavedGame& a, const SavedGame& b);
// The parts in which they differ, for a failure's message.
std::string Differences(const SavedGame& a, const SavedGame& b);

// The games `before` can become by `input` when the input read the clock between firstSecond
// and lastSecond (at most a few seconds apart), one per way its readings can have fallen. Not
// for the "Game" command, whose selection is the dialogs'.
std::vector<SavedGame> Successors(const SavedGame& before, const TableInput& input,
                                  std::int64_t firstSecond, std::int64_t lastSecond);

// The input a sensible player makes on this table: its move in its turn (a queen first while
// other cards remain, else the first card the pile takes, else a draw, else a pass), and a click
// on the bare felt at any other time (a computer's step, a deal). Click pacing.
TableInput SensibleInput(const GameState& g);

// The rating the table should hold for `record` once the game's writes are made: its rating at
// the game's start plus what the report says every seat on that record won or lost.
int RatingAfter(const SavedGame& g, int record, int ratingAtStart);

}  // namespace vistra::e2e
