// The corner indices read at a glance at 1x, in either deck's letters: no two ranks of a suit look
// alike, and a six turned upside down does not pass for a nine (nor a nine for a six).
#include "ui/pictures.h"

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>
#include <cstdio>

namespace vistra {
namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
// The index: the rank in its corner cell and the mark below it, inside the card's border and
// clear of the pips beside and under it.
const QRect kIndexArea(1, 1, 13, 14);
// How far one index may be laid over another, in pixels each way, to match their strokes.
constexpr int kReach = 5;
// Ranks that one reads apart at a glance differ in a stroke or more, not a pixel or two.
constexpr int kLeastDifferingPixels = 10;

const char* const kRankNames[] = {"6", "7", "8", "9", "10", "jack", "queen", "king", "ace"};
const char* const kSuitNames[] = {"spades", "clubs", "diamonds", "hearts"};

// A suit in one deck's letters; the marks are put back as the other tests expect them.
class SuitInMarks : public testing::TestWithParam<std::tuple<int, CardMarks>> {
 protected:
  void SetUp() override { SetCardMarks(std::get<1>(GetParam())); }
  void TearDown() override { SetCardMarks(CardMarks::kCyrillic); }
  int Suit() const { return std::get<0>(GetParam()); }
};

std::string CaseName(const testing::TestParamInfo<std::tuple<int, CardMarks>>& info) {
  return std::string(kSuitNames[std::get<0>(info.param) - 1]) +
         (std::get<1>(info.param) == CardMarks::kLatin ? "_latin" : "_cyrillic");
}

const auto kEverySuitInBothDecks = testing::Combine(
    testing::Values(1, 2, 3, 4), testing::Values(CardMarks::kCyrillic, CardMarks::kLatin));

int CardCode(int suit, int position) { return 9 * (suit - 1) + position; }

QImage Face(int card) {
  return PicturePixmap(card, 1).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The top-left index as it stands on the card.
QImage TopIndex(int card) { return Face(card).copy(kIndexArea); }

// The bottom-right index as a reader sees it with the card the right way up: the top index turned
// half round, which is how it is drawn.
QImage BottomIndexAsSeen(int card) {
  return Face(card).copy(QRect(kCardWidth - 1 - kIndexArea.right(),
                               kCardHeight - 1 - kIndexArea.bottom(), kIndexArea.width(),
                               kIndexArea.height()));
}

bool IsRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; }
bool IsDark(QRgb p) { return qGray(p) < 110; }
bool IsLight(QRgb p) { return qGray(p) > 190; }

// What a reader takes in of an index: the strokes, on whatever ground. A red rank is cut out of a
// solid red cell, so inside the cell its strokes are the light pixels and outside it the red ones;
// a black rank is the dark pixels. The cell itself is ground, wherever in the corner it sits.
struct Ink {
  int width = 0;
  int height = 0;
  std::vector<bool> marked;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           marked[static_cast<std::size_t>(y * width + x)];
  }
};

// The bounds of the largest patch of red that hangs together: the cell of a red index.
QRect RedCell(const QImage& index) {
  const int w = index.width();
  std::vector<int> patch(static_cast<std::size_t>(w * index.height()), -1);
  QRect largest;
  int largestSize = 0;
  for (int start = 0; start < static_cast<int>(patch.size()); ++start) {
    if (patch[static_cast<std::size_t>(start)] >= 0 || !IsRed(index.pixel(start % w, start / w))) {
      continue;
    }
    QRect bounds;
    int size = 0;
    std::vector<int> open{start};
    patch[static_cast<std::size_t>(start)] = start;
    while (!open.empty()) {
      const int at = open.back();
      open.pop_back();
      const QPoint p(at % w, at / w);
      bounds |= QRect(p, QSize(1, 1));
      ++size;
      for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint next = p + step;
        const int index1 = next.y() * w + next.x();
        if (index.rect().contains(next) && patch[static_cast<std::size_t>(index1)] < 0 &&
            IsRed(index.pixel(next))) {
          patch[static_cast<std::size_t>(index1)] = start;
          open.push_back(index1);
        }
      }
    }
    if (size > largestSize) {
      largestSize = size;
      largest = bounds;
    }
  }
  return largest;
}

Ink InkOf(const QImage& index) {
  const QRect cell = RedCell(index);
  Ink ink{index.width(), index.height(), {}};
  for (int y = 0; y < index.height(); ++y) {
    for (int x = 0; x < index.width(); ++x) {
      const QRgb p = index.pixel(x, y);
      const bool stroke =
          cell.isEmpty() ? IsDark(p) : (cell.contains(x, y) ? IsLight(p) : IsRed(p));
      ink.marked.push_back(stroke);
    }
  }
  return ink;
}

// Strokes that one index has and the other lacks, with b moved by (dx, dy).
int DifferingPixelsShifted(const Ink& a, const Ink& b, int dx, int dy) {
  int count = 0;
  for (int y = -kReach; y < a.height + kReach; ++y) {
    for (int x = -kReach; x < a.width + kReach; ++x) {
      count += a.At(x, y) != b.At(x - dx, y - dy) ? 1 : 0;
    }
  }
  return count;
}

// How far apart two indices look however they are laid over each other: a reader goes by the
// shape, not by where in the corner it sits.
int DifferingPixels(const QImage& imageA, const QImage& imageB) {
  const Ink a = InkOf(imageA);
  const Ink b = InkOf(imageB);
  int least = a.width * a.height;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      least = std::min(least, DifferingPixelsShifted(a, b, dx, dy));
    }
  }
  return least;
}

class IndicesOfOneSuit : public SuitInMarks {};

TEST_P(IndicesOfOneSuit, AreAllTold) {
  const int suit = Suit();
  for (int first = 1; first <= 9; ++first) {
    for (int second = first + 1; second <= 9; ++second) {
      const int differing =
          DifferingPixels(TopIndex(CardCode(suit, first)), TopIndex(CardCode(suit, second)));
      EXPECT_GE(differing, kLeastDifferingPixels)
          << kRankNames[first - 1] << " and " << kRankNames[second - 1] << " of "
          << kSuitNames[suit - 1];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CardIndices, IndicesOfOneSuit, kEverySuitInBothDecks, CaseName);

class UpsideDownIndex : public SuitInMarks {};

constexpr int kSix = 1;
constexpr int kNine = 4;

// The lower corner of a six, read as if it were a top corner, must not look like a nine's top
// corner, and the other way round.
TEST_P(UpsideDownIndex, OfASixIsNoNineAndOfANineNoSix) {
  const int suit = Suit();
  const int six = CardCode(suit, kSix);
  const int nine = CardCode(suit, kNine);
  EXPECT_GE(DifferingPixels(BottomIndexAsSeen(six), TopIndex(nine)),
            kLeastDifferingPixels)
      << "six of " << kSuitNames[suit - 1] << " turned over";
  EXPECT_GE(DifferingPixels(BottomIndexAsSeen(nine), TopIndex(six)),
            kLeastDifferingPixels)
      << "nine of " << kSuitNames[suit - 1] << " turned over";
}

INSTANTIATE_TEST_SUITE_P(CardIndices, UpsideDownIndex, kEverySuitInBothDecks, CaseName);

}  // namespace
}  // namespace vistra
