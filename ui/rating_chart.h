// The chosen player's rating over their games: a line through the rating after each game, with
// the game's date, opponents and points on hovering a point, and the keyboard walking the games.
#pragma once

#include <QChartView>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace vistra {

class RatingChart : public QChartView {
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

 signals:
  void CurrentChanged(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Hovered(const QPointF& point, bool state);

  QLineSeries* line_ = nullptr;
  QScatterSeries* mark_ = nullptr;
  QValueAxis* x_ = nullptr;
  QValueAxis* y_ = nullptr;
  std::vector<int> ratings_;
  std::function<QString(int)> text_;
  int current_ = -1;
};

}  // namespace vistra
