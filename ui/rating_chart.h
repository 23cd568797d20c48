// The chosen player's rating over their games, drawn with QPainter: a line through the rating
// after each game, the game's date, opponents and points on hovering a point, and the keyboard
// walking the games. (Qt Charts would draw the same, but linking it slowed every start of the
// game, for a window most starts never open.)
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vistra {

class RatingChart : public QWidget {
  Q_OBJECT

 public:
  explicit RatingChart(QWidget* parent = nullptr);

  // The rating after each game in order (x is the game's number from 1), and what a game's
  // point says, asked for only when it is shown.
  void SetGames(const std::vector<int>& ratings, std::function<QString(int index)> text);
  void SetAxisTitles(const QString& games, const QString& rating);
  int Count() const { return static_cast<int>(ratings_.size()); }
  // The game the keyboard stands on (-1 for none); its point is marked.
  int Current() const { return current_; }
  void SetCurrent(int index);
  // The text of a game's point: what its tooltip shows.
  QString TextOf(int index) const;
  // Where a game's point lies in the widget, and the game nearest to a place (-1 for none).
  QPointF PointOf(int index) const;
  int GameNear(QPointF at) const;

  QSize sizeHint() const override { return {600, 220}; }

 signals:
  void CurrentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The plotting area inside the axes' labels.
  QRectF Plot() const;

  std::vector<int> ratings_;
  std::function<QString(int)> text_;
  QString gamesTitle_;
  QString ratingTitle_;
  int low_ = 0;  // the rating axis's range, on round numbers
  int high_ = 1;
  int ratingStep_ = 1;
  int gameStep_ = 1;
  int current_ = -1;
};

}  // namespace vistra
