// TForm2, "Выберите игрока": the player list, the three opponent boxes, and the way into a game
// through the password check. Creating it opens the player table.
#pragma once

#include <QDialog>

#include "players/core/player_table.h"
#include "players/player_selection.h"

namespace vistra {

class TNewPlayerForm;
class TPassCheck;

class TForm2 : public QDialog, public PlayerSelection {
  Q_OBJECT

 public:
  // FormCreate: opens (and when needed rebuilds) the table, sets the opponents Egor, Vadim, Nina.
  explicit TForm2(TableFile& table, QWidget* parent = nullptr);
  ~TForm2() override;

  // What opening the table at creation gave; the start-up reports it to the player.
  const TableOpenResult& OpenResult() const { return openResult_; }
  // The two dialogs it opens, created after it at start-up.
  void AttachDialogs(TNewPlayerForm* newPlayer, TPassCheck* passCheck);

  void ShowPlayerSelection(GameState& state) override;
  std::string ListedName(int record) const override;

 signals:
  // F1: the help at this context, over this dialog.
  void HelpRequested(int context);

 private:
  TableFile& table_;
  TableOpenResult openResult_;
  TNewPlayerForm* newPlayer_ = nullptr;
  TPassCheck* passCheck_ = nullptr;
};

}  // namespace vistra
