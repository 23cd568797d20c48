// The game's result in the right-hand column: after the settlement, until the click that clears
// the table, the winner stands in the turn caption's place and every seat's final total with
// the rating change of the whole game in the move log's place (the caption and the log
// themselves stay hidden).
#pragma once

#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>

#include "engine/rules/game_table.h"

namespace vistra {

class TForm1;
class TurnPanel;

class GameResultPanels : public QObject {
  Q_OBJECT

 public:
  explicit GameResultPanels(QWidget* client);

  // Shows the result while the game is settled and its sheet still up, and hides it otherwise.
  void Follow(const GameTable& game);
  // The result on show said again in the language now in use.
  void Retranslate(const GameTable& game);
  // Puts texts on the two panels, fitted to them; `sentence` is what the screen reader adds.
  void SetTexts(const QStringList& winner, const QString& sentence, const QStringList& totals);

  TurnPanel* Winner() const { return winner_; }
  QLabel* Totals() const { return totals_; }

 private:
  void Word(const GameTable& game);

  TurnPanel* winner_;
  QLabel* totals_;
};

// The largest pixel size, from largest down to smallest, at which every line fits the label's
// width (inside `pad` pixels on either side) and the lines its height; smallest when none does.
int FittingLinesPixelSize(const QLabel& label, const QStringList& lines, int largest, int smallest,
                          int pad);

// Puts the result panels in the window's right-hand column, following every input.
void AttachResultPanels(TForm1& window);

}  // namespace vistra
