#include "players/selection_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <utility>

#include "engine/rules/opponents.h"
#include "players/table_file_words.h"
#include "players/dialog_support.h"
#include "players/name_score_grid.h"
#include "players/new_player_dialog.h"
#include "players/password_check_dialog.h"
#include "players/wrap_button.h"

namespace vistra {
namespace {

constexpr int kHelpContext = 3;
constexpr int kClientWidth = 313;
constexpr int kClientHeight = 255;
constexpr int kMargin = 8;
constexpr int kListRowsShown = 6;
constexpr int kEmptyEntry = 3;

}  // namespace

TForm2::TForm2(TableFile& table, QWidget* parent) : QDialog(parent), table_(table) {
  setObjectName("Form2");
  // Created in the focus order: CreatePlayer, Cancel_Button, Forward_Button, NameScore, boxes.
  CreatePlayer = new WrapButton(QString(), this);
  Cancel_Button = new QPushButton(this);
  Forward_Button = new QPushButton(this);
  NameScore = new NameScoreGrid(this);
  for (int box = 0; box < 3; ++box) {
    Oponents[box] = new QComboBox(this);
    Oponents[box]->setObjectName(QString("Oponent%1").arg(box + 1));
    Oponents[box]->setEditable(false);
    // The computer players' own names, and "Empty" for none.
    Oponents[box]->addItems({"Egor", "Vadim", "Nina", QString()});
    OponentLabels[box] = new QLabel(this);
    OponentLabels[box]->setObjectName(QString("Oponent%1Label").arg(box + 1));
    OponentLabels[box]->setBuddy(Oponents[box]);
  }
  CreatePlayer->setObjectName("CreatePlayer");
  Cancel_Button->setObjectName("Cancel_Button");
  Forward_Button->setObjectName("Forward_Button");
  NameScore->setObjectName("NameScore");
  Retranslate();
  QWidget* order[] = {CreatePlayer, Cancel_Button, Forward_Button, NameScore,
                      Oponents[0],  Oponents[1],   Oponents[2]};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  // The first of the order has the focus when the dialog first opens.
  CreatePlayer->setFocus();

  // The list on the left, "Новый игрок" beside it, the boxes below, the two buttons bottom right.
  const int listHeight =
      NameScoreGrid::kRowHeight * (kListRowsShown + 1) + 2 * NameScore->frameWidth();
  NameScore->setGeometry(kMargin, kMargin, NameScore->FullWidth(), listHeight);
  const int besideList = NameScore->geometry().right() + 1 + 6;
  CreatePlayer->setGeometry(besideList, kMargin, kClientWidth - kMargin - besideList, 44);
  int boxTop = NameScore->geometry().bottom() + 1 + 8;
  for (int box = 0; box < 3; ++box, boxTop += 26) {
    OponentLabels[box]->setGeometry(kMargin, boxTop, 82, 22);
    Oponents[box]->setGeometry(kMargin + 86, boxTop, 110, 22);
  }
  const int buttonTop = kClientHeight - kMargin - 25;
  Forward_Button->setGeometry(kClientWidth - kMargin - 75, buttonTop, 75, 25);
  Cancel_Button->setGeometry(Forward_Button->x() - 6 - 75, buttonTop, 75, 25);

  connect(CreatePlayer, &QPushButton::clicked, this, &TForm2::CreatePlayerClick);
  connect(Cancel_Button, &QPushButton::clicked, this, &TForm2::Cancel_ButtonClick);
  connect(Forward_Button, &QPushButton::clicked, this, &TForm2::Forward_ButtonClick);
  // A single border whose only title-bar button is the close box, which means Cancel; no button
  // and no key but that box leaves without a choice.
  FixedDialogRules rules;
  rules.client = {kClientWidth, kClientHeight};
  rules.help = [this] { emit HelpRequested(kHelpContext); };
  MakeFixedDialog(this, std::move(rules));

  // FormCreate.
  openResult_ = OpenPlayerTable(table_);
  NameScore->SetTable(table_);
  for (int box = 0; box < 3; ++box) Oponents[box]->setCurrentIndex(box);
}

TForm2::~TForm2() = default;

void TForm2::Retranslate() {
  //: The player selection dialog's caption.
  setWindowTitle(tr("Выберите игрока"));
  setAccessibleName(windowTitle());
  NameScore->setAccessibleName(windowTitle());
  CreatePlayer->setText(tr("Новый игрок"));
  //: The player selection dialog's button that leaves without a choice; English in Russian too.
  Cancel_Button->setText(tr("Cancel"));
  Forward_Button->setText(tr("Далее>>"));
  for (QPushButton* button : {CreatePlayer, Cancel_Button, Forward_Button}) {
    button->setAccessibleName(button->text());
  }
  for (int box = 0; box < 3; ++box) {
    //: The label of an opponent box: %1 its number, 1 to 3.
    const QString label = tr("Оппонент %1").arg(box + 1);
    //: The opponent boxes' last entry: no opponent. English in Russian too.
    Oponents[box]->setItemText(kEmptyEntry, tr("Empty"));
    Oponents[box]->setAccessibleName(label);
    OponentLabels[box]->setText(label);
    OponentLabels[box]->setAccessibleName(label);
  }
  NameScore->Retranslate();
}

void TForm2::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TForm2::AttachDialogs(TNewPlayerForm* newPlayer, TPassCheck* passCheck) {
  newPlayer_ = newPlayer;
  passCheck_ = passCheck;
}

PlayerChoice TForm2::ChoosePlayers(const PlayerChoice& now) {
  choice_ = now;
  // SeatRecord[2..4] start as the boxes' first entries, Egor, Vadim and Nina.
  if (!seatsSet_) {
    for (int seat = 2; seat <= 4; ++seat) choice_.SeatRecord[seat] = seat - 2;
    seatsSet_ = true;
  }
  choosing_ = true;
  exec();
  choosing_ = false;
  return choice_;
}

std::string TForm2::ListedName(int record) const { return NameScore->NameOf(record).toStdString(); }

void TForm2::FillNameScoreGrid() {
  const TableIoResult read = NameScore->Fill();
  if (!read.ok) {
    ReportListFailure(TableFileWords::Failure(read));
    return;
  }
  listFailureShown_ = false;
}

void TForm2::ReportListFailure(const QString& reason) {
  // Closing the warning activates the dialog again, which reads again: one warning per failure.
  if (listFailureShown_) return;
  listFailureShown_ = true;
  // Not from inside the activation or show that found the failure.
  QTimer::singleShot(0, this, [this, reason] { ShowTableFailure(this, ReadFailedText(), reason); });
}

bool TForm2::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // A new showing reports a failing table again, even if the last showing already did.
  listFailureShown_ = false;
  FormActivate();
}

void TForm2::FormActivate() { FillNameScoreGrid(); }

void TForm2::CreatePlayerClick() {
  if (newPlayer_) newPlayer_->exec();
  // Whether or not the window system gives the activation back, the new player is listed.
  FormActivate();
}

void TForm2::Cancel_ButtonClick() { reject(); }

void TForm2::CollectOpponents() {
  std::array<int, 3> boxes{};
  for (int box = 0; box < 3; ++box) boxes[box] = Oponents[box]->currentIndex();
  vistra::CollectOpponents(boxes, choice_);
  for (int box = 0; box < 3; ++box) Oponents[box]->setCurrentIndex(boxes[box]);
}

void TForm2::Forward_ButtonClick() {
  if (!choosing_) return;
  CollectOpponents();
  // The list never selects a row past the limit, so the row fits SelectedRow's 16 bits.
  const int row = NameScore->SelectedListRow();
  choice_.SelectedRow = static_cast<std::int16_t>(row <= kLastChoosableRow ? row : 0);
  // An unreadable table leaves the list without rows: there is nothing to confirm.
  if (choice_.SelectedRow == 0 || !passCheck_) return;
  passCheck_->CheckPassword(choice_.SelectedRow);
  FormActivate();
  if (choice_.SelectedRow != 0) {
    choice_.SeatRecord[1] = choice_.SelectedRow - 1;
    choice_.RoundActive = 1;
    accept();
  }
}

}  // namespace vistra
