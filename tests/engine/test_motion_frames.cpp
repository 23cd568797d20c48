// Every frame of whole games with the table moving, against the frames these games gave when the
// motion was last changed on purpose: the pictures of each frame at the screen's 16 ms steps,
// their places, the strips and what each frame repaints, folded into one digest a game. A change
// of any frame of any input shows as the game whose digest moved. After a change made on
// purpose, VISTRA_WRITE_MOTION_FRAMES=<file> writes the new digests there.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/table/table_input.h"
#include "engine/table/table_layout.h"
#include "engine/table/table_motion.h"
#include "tests/support/self_play.h"

namespace vistra {
namespace {

using namespace vistra::testing;

constexpr int kFrameMs = 16;

class Digest {
 public:
  void Add(std::int64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xff;
      hash_ *= 1099511628211ull;
    }
  }
  void Add(const Rect& r) {
    for (const int v : {r.Left, r.Top, r.Right, r.Bottom}) Add(v);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// Each frame from the start of the movements to their end, as the window shows them.
void AddFrames(Digest& d, const LaidOutTable& after, const std::vector<Movement>& moves) {
  const int end = MotionEndMs(moves);
  int shown = -1;
  for (int t = 0;; t = std::min(t + kFrameMs, end)) {
    const LaidOutTable frame = MotionFrame(after, moves, t);
    for (const PlacedPicture& p : frame.pictures) {
      for (const int v :
           {p.id, p.at.x, p.at.y, static_cast<int>(p.place.thing), p.place.seat, p.place.card}) {
        d.Add(v);
      }
    }
    for (const EdgeStrip& s : frame.strips) {
      d.Add(s.rect);
      d.Add(s.pile);
      d.Add(static_cast<std::int64_t>(s.picturesBefore));
    }
    for (const Rect& r : MotionFrameAreas(moves, shown, t)) d.Add(r);
    d.Add(-1);
    shown = t;
    if (t == end) break;
  }
}

struct GameCase {
  int players;
  bool manual;
  std::int64_t firstSecond;
};

// The digest of one game, to the click that clears its table, and how many inputs moved.
std::string PlayedGame(const GameCase& c) {
  SelfPlaySeam seam(c.players, c.firstSecond, c.manual);
  GameTable t(seam);
  std::mt19937 chooser(static_cast<std::uint32_t>(c.firstSecond));
  Digest d;
  int moving = 0;
  for (int input = 0; input < 20000; ++input) {
    const LaidOutTable before = TableLayout(t.state, t.sheet.Visible);
    const InputRecord record = OnInput(t, NextInput(t, chooser));
    const LaidOutTable after = TableLayout(t.state, t.sheet.Visible);
    const std::vector<Movement> moves = TableMovements(record, before, after);
    if (!moves.empty()) {
      ++moving;
      AddFrames(d, after, moves);
    }
    if (!record.All<TableCleared>().empty()) break;
  }
  std::ostringstream line;
  line << c.players << (c.manual ? " clicks " : " ticks ") << c.firstSecond << ' ' << moving << ' '
       << std::hex << d.Value();
  return line.str();
}

const GameCase kGames[] = {
    {2, true, 1798105250},  {3, true, 1798105977},  {4, true, 1798106123}, {2, false, 1798106555},
    {3, false, 1798107001}, {4, false, 1798107444}, {4, true, 1798108888}, {3, true, 1798109321},
};

std::string Golden() {
  std::ifstream in(std::string(VISTRA_SOURCE_DIR) + "/tests/engine/motion_frames.txt");
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(MotionFrames, OfWholeGamesAreTheFramesTheyWere) {
  std::string played;
  for (const GameCase& c : kGames) played += PlayedGame(c) + "\n";
  if (const char* out = std::getenv("VISTRA_WRITE_MOTION_FRAMES")) std::ofstream(out) << played;
  // seats, pacing, first second, inputs that moved, digest of their frames
  EXPECT_EQ(played, Golden());
}

}  // namespace
}  // namespace vistra
