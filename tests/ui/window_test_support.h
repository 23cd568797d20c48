// Helpers of the window tests: a player table in a private folder, a clock the test chooses, a
// scripted player selection and pacing, rendering the table into an image, and a player who
// clicks sensibly. Modal boxes are answered by tests/support/modal_answerer.h.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "engine/rules/cards.h"
#include "engine/rules/human_moves.h"
#include "engine/table/hit_areas.h"
#include "engine/table/table_geometry.h"
#include "players/core/player_table.h"
#include "players/player_selection.h"
#include "tests/support/chosen_clock.h"
#include "ui/assistive_technology.h"
#include "ui/pacing_source.h"
#include "ui/pictures.h"
#include "ui/system_clock.h"
#include "ui/table_view.h"

namespace vistra::testing {

// A fresh table of the three computer players and "Ann" (record 3) in a folder of its own.
class TableInTempDir {
 public:
  TableInTempDir() {
    path = dir.filePath("Table.Vistra").toStdString();
    result = OpenPlayerTable(table, path);
    AppendPlayerRecord(table, "Ann", PasswordBytes{'1', 0, 0, 0});
  }
  ~TableInTempDir() { ClosePlayerTable(table); }
  QTemporaryDir dir;
  std::string path;
  TableFile table;
  TableOpenResult result;
};

// Plays the part of the selection dialog: Ann against the first opponents, or a cancel.
class ScriptedSelection : public PlayerSelection {
 public:
  int players = 2;
  bool accept = true;
  std::vector<std::string> names = {"Egor", "Vadim", "Nina", "Ann"};
  std::function<void()> whileShown;

  PlayerChoice ChoosePlayers(const PlayerChoice& now) override {
    if (whileShown) whileShown();
    PlayerChoice g = now;
    if (!accept) return g;
    g.PlayerCount = players;
    g.SeatRecord[1] = 3;
    for (int s = 2; s <= players; ++s) g.SeatRecord[s] = s - 2;
    g.SelectedRow = 4;
    g.RoundActive = 1;
    return g;
  }
  std::string ListedName(int record) const override {
    return record >= 0 && record < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(record)]
               : std::string();
  }
};

class FixedPacing : public PacingSource {
 public:
  PacingSettings settings{};
  PacingSettings Pacing() const override { return settings; }
};

// Runs the tests `filter` names again in a child process of this program at twice the pixel
// ratio (they read VISTRA_TEST_RATIO for the ratio they should see); all `count` must pass.
// While it lives, assistive technology listens as far as the table can tell whenever `listening`
// is true.
class ListeningWhile {
 public:
  explicit ListeningWhile(const bool& listening) {
    AnswerAssistiveTechnologyListens([&listening] { return listening; });
  }
  ~ListeningWhile() { AnswerAssistiveTechnologyListens({}); }
  ListeningWhile(const ListeningWhile&) = delete;
  ListeningWhile& operator=(const ListeningWhile&) = delete;
};

inline void ExpectPassedAt2x(const QString& filter, int count) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_SCALE_FACTOR", "2");
  env.insert("VISTRA_TEST_RATIO", "2");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] %1 test").arg(count))) << out.toStdString();
}

inline QImage RenderTable(const GameState& g, bool sheetVisible, qreal ratio) {
  QImage image(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintTable(painter, g, sheetVisible, QRegion(0, 0, kClientWidth, kClientHeight));
  painter.end();
  return image;
}

// Picture id as it shows on the felt, alone.
inline QImage PictureOnFelt(int id, qreal ratio) {
  QImage image(PictureSize(id) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(kTableColor);
  QPainter painter(&image);
  DrawPicture(painter, id, QPoint(0, 0));
  painter.end();
  return image;
}

// Whether the table shows picture id at `at` over the logical part `part` of the picture
// (the whole picture when part is empty): every device pixel compared.
inline bool ShowsPicture(const QImage& table, int id, QPoint at, QRect part = {}) {
  const qreal ratio = table.devicePixelRatio();
  const QImage expected = PictureOnFelt(id, ratio);
  if (part.isEmpty()) part = QRect(QPoint(0, 0), PictureSize(id));
  const QRect device(part.topLeft() * ratio, part.size() * ratio);
  const QPoint origin = at * ratio;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (table.pixel(origin.x() + x, origin.y() + y) != expected.pixel(x, y)) return false;
    }
  }
  return true;
}

// Whether every device pixel of the logical rectangle has the colour.
inline bool AllOfColour(const QImage& table, QRect logical, QColor colour) {
  const qreal ratio = table.devicePixelRatio();
  const QRect device(logical.topLeft() * ratio, logical.size() * ratio);
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (table.pixel(x, y) != colour.rgb()) return false;
    }
  }
  return true;
}

// What a sensible human does now: lay a playable card, else draw, else pass (also after its own
// queen, whose suit it leaves as ordered).
inline Move SensibleMove(const GameState& g) {
  if (MayPlay(g)) {
    for (int i = 1; i <= g.HandCount[1]; ++i) {
      const Move play = Move::Play(i);
      if (IsPlayable(g.Hands[1][i], TopCard(g), g.OrderedSuit) && ClickPointFor(g, play)) {
        return play;
      }
    }
  }
  if (MayDraw(g) && !g.DrewNothing[1]) return Move::Of(MoveKind::Draw);
  return Move::Of(MoveKind::Pass);
}

// Where the sensible human clicks in its turn: wherever the engine puts its move.
inline QPoint HumanClick(const GameState& g) {
  const Point p = ClickPointFor(g, SensibleMove(g)).value_or(Point{});
  return QPoint(p.x, p.y);
}

}  // namespace vistra::testing
