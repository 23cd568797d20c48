// PaintTable rendered into images at 1x and 2x, for states laid out by hand.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/rules/game_state.h"
#include "engine/table/table_layout.h"
#include "tests/support/painted_tables.h"
#include "tests/ui/window_test_support.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"
#include "ui/table_description.h"
#include "ui/table_view.h"

namespace vistra {
namespace {

using namespace vistra::testing;

class TablePainting : public ::testing::TestWithParam<qreal> {};

// A card's corners and its outermost pixels are partly transparent, so in a fan they show the
// card beneath; inside them a card shows only itself.
constexpr QRect kCardInside(1, 4, 69, 88);
constexpr QRect kStripInside(1, 4, 13, 88);

TEST_P(TablePainting, DealtRoundShowsPilesFansMarkerAndTurnFrame) {
  const GameState g = DealtRound();
  const QImage table = RenderTable(g, true, GetParam());
  ASSERT_EQ(table.size(), QSize(711, 431) * GetParam());

  // The stock's back at (150, 180), its strip of 20 columns to the left, felt beyond.
  EXPECT_TRUE(ShowsPicture(table, kCardBackPicture, QPoint(150, 180)));
  EXPECT_TRUE(AllOfColour(table, QRect(130, 180, 20, 96), kPileEdgeColor));
  EXPECT_TRUE(AllOfColour(table, QRect(129, 180, 1, 96), kTableColor));
  // The pile's top face at (265, 180), a strip for the four cards under it.
  EXPECT_TRUE(ShowsPicture(table, C(King), QPoint(265, 180)));
  EXPECT_TRUE(AllOfColour(table, QRect(261, 180, 4, 96), kPileEdgeColor));
  EXPECT_TRUE(AllOfColour(table, QRect(260, 180, 1, 96), kTableColor));

  // The human's six faces from x 155 in steps of 14, the last one whole.
  EXPECT_TRUE(AllOfColour(table, QRect(154, 320, 1, 96), kTableColor));
  for (int j = 1; j < 6; ++j) {
    EXPECT_TRUE(ShowsPicture(table, g.Hands[1][j], QPoint(155 + 14 * (j - 1), 320), kStripInside))
        << "card " << j;
  }
  EXPECT_TRUE(ShowsPicture(table, H(Ace), QPoint(225, 320), kCardInside));
  // Vadim's fan is face down, from y 220 - (6 * 5 + 42) = 148 in steps of 12.
  EXPECT_TRUE(ShowsPicture(table, kCardBackPicture, QPoint(10, 148 + 48), kCardInside));
  EXPECT_TRUE(ShowsPicture(table, kCardBackPicture, QPoint(10, 148), QRect(1, 4, 69, 8)));

  // The marker on Vadim's spot, none on Ann's; Vadim's turn frame in the portrait spot.
  EXPECT_TRUE(ShowsPicture(table, kTurnMarkerPicture, QPoint(83, 204)));
  EXPECT_TRUE(AllOfColour(table, QRect(209, 286, 32, 32), kTableColor));
  EXPECT_TRUE(ShowsPicture(table, 1004, QPoint(560, 273)));
  // No suit is ordered.
  EXPECT_TRUE(AllOfColour(table, QRect(228, 149, 29, 29), kTableColor));
}

TEST_P(TablePainting, HumanToMoveWithAnOrderedSuit) {
  const GameState g = HumanToMoveWithHeartsOrdered();
  const QImage table = RenderTable(g, true, GetParam());
  EXPECT_TRUE(ShowsPicture(table, kTurnMarkerPicture, QPoint(209, 286)));
  EXPECT_TRUE(AllOfColour(table, QRect(83, 204, 32, 32), kTableColor));
  EXPECT_TRUE(ShowsPicture(table, 1000, QPoint(560, 273)));
  EXPECT_TRUE(ShowsPicture(table, kFirstSuitIcon + 3, QPoint(228, 149)));
}

TEST_P(TablePainting, BetweenRoundsAllFacesAndTheOutFrameOfTheHighestEmptySeat) {
  const GameState g = BetweenRoundsOfFour();
  const QImage table = RenderTable(g, true, GetParam());

  // Nina (seat 3) shows her faces: a two-card fan from 225 - (71*2/5 + 56) / 2 = 183.
  EXPECT_TRUE(ShowsPicture(table, D(Eight), QPoint(183, 40), kStripInside));
  EXPECT_TRUE(ShowsPicture(table, D(King), QPoint(197, 40), kCardInside));
  EXPECT_TRUE(ShowsPicture(table, H(Nine), QPoint(176 + 28, 320), kCardInside));
  // Seats 2 and 4 went out; seat 4 (Egor, record 0) is the highest: his out frame, no marker.
  EXPECT_TRUE(ShowsPicture(table, 1003, QPoint(560, 273)));
  for (int seat = 1; seat <= 4; ++seat) {
    const Rect spot = TurnMarkerSpot(seat);
    if (seat == 3) continue;  // Nina's fan covers her spot's lower rows
    EXPECT_TRUE(AllOfColour(table, QRect(spot.Left, spot.Top, 32, 32), kTableColor)) << seat;
  }
  // The suit ordered by the queen stays on show.
  EXPECT_TRUE(ShowsPicture(table, kFirstSuitIcon + 1, QPoint(228, 149)));
}

TEST_P(TablePainting, IdleScreenBeforeTheFirstGameShowsFourTurnFrames) {
  const GameState g;
  const QImage table = RenderTable(g, false, GetParam());
  EXPECT_TRUE(ShowsPicture(table, 1000, QPoint(197, 320)));
  EXPECT_TRUE(ShowsPicture(table, 1002, QPoint(10, 178)));
  EXPECT_TRUE(ShowsPicture(table, 1004, QPoint(197, 40)));
  EXPECT_TRUE(ShowsPicture(table, 1006, QPoint(380, 178)));
  // Nothing else: the piles' places are bare felt.
  EXPECT_TRUE(AllOfColour(table, QRect(114, 180, 222, 96), kTableColor));
}

TEST_P(TablePainting, IdleScreenAfterAGamePlacesTheFramesByTheLeftoverCounts) {
  const GameState g = IdleAfterAGame();
  const QImage table = RenderTable(g, false, GetParam());
  EXPECT_TRUE(ShowsPicture(table, 1000, QPoint(176, 320)));  // (71*3/5 + 56) / 2 = 49
  EXPECT_TRUE(ShowsPicture(table, 1002, QPoint(10, 178)));
  EXPECT_TRUE(ShowsPicture(table, 1004, QPoint(162, 40)));   // (71*5/5 + 56) / 2 = 63
  EXPECT_TRUE(ShowsPicture(table, 1006, QPoint(380, 166)));  // 220 - (6*2 + 42)
  EXPECT_TRUE(AllOfColour(table, QRect(114, 180, 36, 96), kTableColor));
}

TEST_P(TablePainting, SettledGameWithTheSheetHiddenIsBareFelt) {
  const QImage table = RenderTable(SettledGame(), false, GetParam());
  EXPECT_TRUE(AllOfColour(table, QRect(0, 0, 711, 431), kTableColor));
}

TEST_P(TablePainting, OnlyTheDirtyRegionIsPainted) {
  const GameState g = DealtRound();
  const qreal ratio = GetParam();
  QImage image(QSize(711, 431) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  const QRect stock(130, 180, 91, 96);
  painter.setClipRect(stock);
  PaintTable(painter, g, true, QRegion(stock));
  painter.end();
  EXPECT_TRUE(ShowsPicture(image, kCardBackPicture, QPoint(150, 180)));
  EXPECT_TRUE(AllOfColour(image, QRect(0, 0, 711, 180), Qt::black));
  EXPECT_TRUE(AllOfColour(image, QRect(221, 180, 490, 96), Qt::black));
}

// What `how` paints on black under a clip of dirty, as a paint event clips it.
template <typename How>
QImage PaintedUnder(const QRegion& dirty, qreal ratio, How how,
                    QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
  QImage image(QSize(711, 431) * ratio, format);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setClipRegion(dirty);
  how(painter);
  painter.end();
  return image;
}

// A rectangle at a time draws the very pixels that one clip of many rectangles does, also where
// a picture straddles two of them.
TEST_P(TablePainting, ByRectsPaintsWhatOneClipOfManyRectsPaints) {
  const GameState g = DealtRound();
  const qreal ratio = GetParam();
  QRegion dirty;
  dirty += QRect(10, 136, 71, 170);  // Vadim's fan, one card more
  dirty += QRect(259, 180, 77, 96);  // the discard pile, two columns wider
  dirty += QRect(228, 149, 29, 29);  // the ordered suit
  dirty += QRect(83, 204, 32, 32);   // a marker spot
  dirty += QRect(560, 273, 64, 90);  // the portrait
  dirty += QRect(160, 330, 40, 20);  // two slivers of the human's fan ...
  dirty += QRect(190, 350, 60, 30);  // ... and a card across two rectangles
  ASSERT_GT(dirty.rectCount(), 5);
  const QImage byRects =
      PaintedUnder(dirty, ratio, [&](QPainter& p) { PaintTableByRects(p, g, true, dirty); });
  const QImage oneClip =
      PaintedUnder(dirty, ratio, [&](QPainter& p) { PaintTable(p, g, true, dirty); });
  EXPECT_EQ(byRects, oneClip);
  EXPECT_TRUE(AllOfColour(byRects, QRect(0, 0, 711, 136), Qt::black));
  EXPECT_TRUE(ShowsPicture(byRects, 1004, QPoint(560, 273)));
}

// Leaving out what opaque pictures hide changes no pixel: the painted tables whole and in pieces
// that cut through fans, piles, strips and portraits, at whole ratios, where pictures are cut,
// and at 1.5, where they are not.
TEST(TablePaintingByRects, LeavesOutOnlyWhatNoPixelShows) {
  const GameState states[] = {DealtRound(), HumanToMoveWithHeartsOrdered(), BetweenRoundsOfFour(),
                              IdleAfterAGame(), SettledGame()};
  const QRect areas[] = {QRect(0, 0, 711, 431),     QRect(5, 130, 90, 200),
                         QRect(120, 170, 230, 110), QRect(150, 300, 150, 131),
                         QRect(540, 260, 100, 110), QRect(262, 185, 9, 40)};
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (std::size_t s = 0; s < std::size(states); ++s) {
      for (const bool sheet : {true, false}) {
        for (const QRect& area : areas) {
          const QRegion dirty(area);
          auto paint = [&](auto how) { return PaintedUnder(dirty, ratio, how); };
          EXPECT_EQ(paint([&](QPainter& p) { PaintTableByRects(p, states[s], sheet, dirty); }),
                    paint([&](QPainter& p) { PaintTable(p, states[s], sheet, dirty); }))
              << "state " << s << " sheet " << sheet << " at " << ratio << " over " << area.x()
              << "," << area.y() << " " << area.width() << "x" << area.height();
        }
      }
    }
  }
}

// A window on an X server paints into opaque 32-bit pixels, where a picture's opaque parts are
// copied and the rest blended: the same pixels as blending every picture whole.
TEST(TablePaintingByRects, PaintsTheSamePixelsIntoAnOpaqueBackingStore) {
  const GameState states[] = {DealtRound(), BetweenRoundsOfFour()};
  const QRect areas[] = {QRect(0, 0, 711, 431), QRect(5, 130, 90, 200), QRect(120, 170, 230, 110)};
  for (const qreal ratio : {1.0, 2.0}) {
    for (std::size_t s = 0; s < std::size(states); ++s) {
      for (const QRect& area : areas) {
        const QRegion dirty(area);
        auto paint = [&](auto how) {
          return PaintedUnder(dirty, ratio, how, QImage::Format_RGB32);
        };
        EXPECT_EQ(paint([&](QPainter& p) { PaintTableByRects(p, states[s], true, dirty); }),
                  paint([&](QPainter& p) { PaintTable(p, states[s], true, dirty); }))
            << "state " << s << " at " << ratio << " over " << area.x() << "," << area.y();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TablePainting, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "At1x" : "At2x"; });

TEST(TablePaintingAt2x, IsDrawnAtTwiceTheDetailNotUpscaled) {
  const GameState g = DealtRound();
  const QImage one = RenderTable(g, true, 1.0);
  const QImage two = RenderTable(g, true, 2.0);
  ASSERT_EQ(two.size(), one.size() * 2);
  // Within the human's last card, the 2x picture's own pixels, not 1x pixels doubled.
  const QImage doubled = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QRect card(225 * 2, 320 * 2, 71 * 2, 96 * 2);
  int differing = 0;
  for (int y = card.top(); y <= card.bottom(); ++y) {
    for (int x = card.left(); x <= card.right(); ++x) {
      if (two.pixel(x, y) != doubled.pixel(x, y)) ++differing;
    }
  }
  EXPECT_GT(differing, card.width() * card.height() / 50);
  EXPECT_TRUE(ShowsPicture(two, H(Ace), QPoint(225, 320), kCardInside));
}

// Whether every rectangle of the logical region shows what it should.
bool RegionShows(const QRegion& region, const std::function<bool(const QRect&)>& shows) {
  for (const QRect& r : region) {
    if (!shows(r)) return false;
  }
  return true;
}

// Seat 4 with 54 cards reaches off the top and bottom; the pile's widest strip runs under the
// stock's back, which covers it; no stock strip; an empty seat's marker spot.
GameState DamagedCounts() {
  GameState g;
  g.PlayerCount = 9;
  g.HandCount[1] = 3;
  g.Hands[1] = {0, 5, 17, 40};
  g.HandCount[4] = 70;
  for (int j = 1; j <= kCardArrayRoom; ++j) g.Hands[4][j] = (j - 1) % kDeckSize + 1;
  g.DiscardCount = 80;
  for (int j = 1; j <= kCardArrayRoom; ++j) g.Discard[j] = (j - 1) % kDeckSize + 1;
  g.DeckCount = -5;
  g.RoundActive = 0;
  g.OrderedSuit = kSpades;
  return g;
}

struct LaidOutCase {
  const char* name;
  GameState (*state)();
  bool sheetVisible;
};

void PrintTo(const LaidOutCase& c, std::ostream* os) { *os << c.name; }

const LaidOutCase kLaidOutCases[] = {
    {"DealtRound", DealtRound, true},
    {"HumanToMove", HumanToMoveWithHeartsOrdered, true},
    {"BetweenRounds", BetweenRoundsOfFour, true},
    {"IdleBeforeTheFirstGame", [] { return GameState{}; }, false},
    {"IdleAfterAGame", IdleAfterAGame, false},
    {"SettledGame", SettledGame, false},
    {"DamagedCounts", DamagedCounts, true},
};

class PaintedAsLaidOut : public ::testing::TestWithParam<std::tuple<LaidOutCase, qreal>> {};

// What the layout says shows is what the painting shows: each picture over the part of it that
// shows (inside its outermost four pixels, which are partly transparent) wherever no later
// picture lies, each strip in the edge colour wherever no later picture lies, and the felt
// wherever nothing lies at all.
TEST_P(PaintedAsLaidOut, EachPictureShowsWhereTheLayoutSaysAndTheFeltWhereNothingLies) {
  const auto& [c, ratio] = GetParam();
  const GameState g = c.state();
  const QImage painted = RenderTable(g, c.sheetVisible, ratio);
  const LaidOutTable table = TableLayout(g, c.sheetVisible);
  const auto laterPictures = [&](std::size_t from) {
    QRegion above;
    for (std::size_t k = from; k < table.pictures.size(); ++k) {
      above += ToQRect(PictureRect(table.pictures[k].id, table.pictures[k].at));
    }
    return above;
  };
  QRegion covered;
  for (std::size_t i = 0; i < table.pictures.size(); ++i) {
    const PlacedPicture& p = table.pictures[i];
    covered += ToQRect(PictureRect(p.id, p.at));
    const QRegion own = QRegion(ToQRect(p.shows).adjusted(4, 4, -4, -4)) - laterPictures(i + 1);
    EXPECT_TRUE(RegionShows(own,
                            [&](const QRect& r) {
                              return ShowsPicture(painted, p.id, ToQPoint(p.at),
                                                  r.translated(-p.at.x, -p.at.y));
                            }))
        << c.name << " at " << ratio << "x: picture " << i << " (" << p.id << ")";
  }
  for (const EdgeStrip& strip : table.strips) {
    covered += ToQRect(strip.rect);
    const QRegion own = QRegion(ToQRect(strip.rect)) - laterPictures(strip.picturesBefore);
    EXPECT_TRUE(
        RegionShows(own, [&](const QRect& r) { return AllOfColour(painted, r, kPileEdgeColor); }))
        << c.name << " at " << ratio << "x: the strip of " << strip.pile;
  }
  const QRegion felt = QRegion(0, 0, kClientWidth, kClientHeight) - covered;
  EXPECT_TRUE(
      RegionShows(felt, [&](const QRect& r) { return AllOfColour(painted, r, kTableColor); }))
      << c.name << " at " << ratio << "x: the felt";
}

INSTANTIATE_TEST_SUITE_P(PainterTables, PaintedAsLaidOut,
                         ::testing::Combine(::testing::ValuesIn(kLaidOutCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 1.0 ? "At1x" : "At2x");
                         });

TEST(TableDescription, TellsWhoseTurnThePileAndTheHumansCards) {
  GameState g = DealtRound();
  ScoreSheet sheet;
  sheet.Names = {"Ann", "Vadim"};
  sheet.Totals = {{0, 0}};
  sheet.Visible = true;
  const QString text = TableDescription(g, sheet);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Ходит Vadim"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Сверху сброса: король треф"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8(
      "Ваши карты слева направо: шестерка пик, дама пик, восьмерка треф, десятка бубен, "
      "валет червей, туз червей")))
      << text.toStdString();
  sheet.Visible = false;
  g = GameState{};
  EXPECT_TRUE(TableDescription(g, sheet).contains("Game"));
}

}  // namespace
}  // namespace vistra
