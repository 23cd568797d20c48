// What assistive technology is told about the table: its accessible interface (the name, with
// the place the keyboard stands on, and the description), and after each input, while a screen
// reader listens, word that the description changed.
#pragma once

#include <QObject>
#include <QString>

#include "engine/rules/game_state.h"
#include "engine/rules/game_table.h"
#include "engine/rules/score_sheet.h"

namespace vistra {

class TForm1;
class TableView;

// Whose turn it is, what a click on the felt does now, the pile's top card, the ordered suit and
// the human's cards.
QString TableDescription(const GameState& g, const ScoreSheet& sheet, bool manualPacing = false);

class TableDescriber : public QObject {
  Q_OBJECT

 public:
  explicit TableDescriber(TableView& view);

  // The description as it stands, built on request (assistive technology asks through the
  // table's accessible interface), so that a move costs nothing while no screen reader listens.
  QString Description() const;
  // Tells assistive technology when the description has changed; nothing when none listens.
  void Refresh();
  // How many times assistive technology has been told that the description changed.
  int DescriptionChanges() const { return descriptionChanges_; }

 private:
  TableView& view_;
  QString told_;
  int descriptionChanges_ = 0;
};

// Gives the window's table its description, told anew after every input.
void AttachTableDescription(TForm1& window);

}  // namespace vistra
