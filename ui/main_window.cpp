#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

#include "engine/rules/cards.h"
#include "engine/table/table_geometry.h"
#include "engine/table/table_input.h"
#include "players/dialog_support.h"
#include "players/table_file_words.h"
#include "ui/help_viewer.h"
#include "ui/language.h"
#include "ui/move_log.h"
#include "ui/move_words.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"
#include "ui/sheet_tooltips.h"
#include "ui/side_controls.h"
#include "ui/table_view.h"

namespace vistra {

namespace {

constexpr int kHelpOutsideRound = 1;
constexpr int kHelpInRound = 2;

}  // namespace

TForm1::TForm1(TableFile& table, ClockAndRandom& clock, TurnPacing& pacing, PlayerBook& players,
               QWidget* parent)
    : QMainWindow(parent), table_(table), game_(*this, clock, pacing, players) {
  setObjectName("Form1");
  setWindowTitle("Vistra");
  // Pixels made when the game was built: the window maps with its icon at no cost. The dialogs
  // and menus show the same icon through their parent.
  setWindowIcon(ApplicationIcon());
  // A fixed border: minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  FormCreate();
  BuildMenu();
  RetranslateMenu();
  BuildControls();
  // The window takes exactly the menu bar and the 711 x 431 table, at any pixel ratio.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  PlaceAtShowing(this);
}

// FormDestroy: the loop ends and the table file is let go.
TForm1::~TForm1() {
  game_.pacing.StopTurnTimer();
  QCoreApplication::quit();
  if (table_.fd >= 0) ClosePlayerTable(table_);
}

void TForm1::FormCreate() {
  game_.state.RoundActive = 0;
  game_.state.GameOver = 0;
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // The table lies below the bar in the window itself, wherever the desktop keeps its menus.
  bar->setNativeMenuBar(false);

  QMenu* menu1 = bar->addMenu(QString());
  menu1->setObjectName("Menu1");
  game1_ = menu1->addAction(QString(), this, &TForm1::Game1Click);
  game1_->setObjectName("Game1");
  menu1->addSeparator()->setObjectName("N1");
  menu1->addAction(QString(), this, &TForm1::Exit1Click)->setObjectName("Exit1");
  // After the entries the game has always had, so that they keep their places.
  menu1->addSeparator()->setObjectName("N3");
  continue1_ = menu1->addAction(QString(), this, &TForm1::Continue1Click);
  continue1_->setObjectName("Continue1");
  continue1_->setEnabled(false);
  menu1->addAction(QString(), this, &TForm1::StatisticsRequested)->setObjectName("Statistics1");

  options_ = bar->addMenu(QString());
  options_->setObjectName("Option");
  options_->addAction(QString(), this, &TForm1::ConfigClick)->setObjectName("Config");
  // The views that follow the table add their items here, before the languages (AddOption).
  // Each language under its own name; choosing one switches every window at once.
  QMenu* language = options_->addMenu(QString());
  language->setObjectName("Language");
  language->menuAction()->setObjectName("LanguageItem");
  auto* languages = new QActionGroup(language);
  languages->setExclusive(true);
  for (const Language l : Languages()) {
    QAction* item = language->addAction(LanguageName(l));
    item->setObjectName(LanguageItemName(l));
    item->setCheckable(true);
    item->setActionGroup(languages);
    connect(item, &QAction::triggered, this, [l] { SetLanguage(l); });
  }

  QMenu* help1 = bar->addMenu(QString());
  help1->setObjectName("Help1");
  help1->addAction(QString(), this, &TForm1::Help2Click)->setObjectName("Help2");
  help1->addSeparator()->setObjectName("N2");
  help1->addAction(QString(), this, &TForm1::About1Click)->setObjectName("About1");

  // F1 anywhere in the window, the move log included.
  auto* f1 = new QAction(this);
  f1->setObjectName("HelpKey");
  f1->setShortcut(Qt::Key_F1);
  f1->setShortcutContext(Qt::WindowShortcut);
  connect(f1, &QAction::triggered, this, [this] { OpenHelp(HelpContext()); });
  addAction(f1);
}

// The menu's captions are the game's own English in every language but for a player who
// reads only the other one; the languages keep their own names.
void TForm1::RetranslateMenu() {
  QMenuBar* bar = menuBar();
  //: The menu bar's accessible name.
  bar->setAccessibleName(tr("Menu"));
  const std::pair<const char*, QString> captions[] = {
      {"Menu1", tr("Menu")},          {"Game1", tr("Game")},
      {"Exit1", tr("Exit")},          {"Continue1", tr("Continue")},
      {"Statistics1", tr("Statistics")},
      {"Option", tr("Option")},       {"Config", tr("Configure Game")},
      {"Hints", tr("Hints")},         {"Keyboard", tr("Keyboard")},
      {"Animation", tr("Animation")}, {"LanguageItem", tr("Language")},
      {"StrongOpponents", tr("Strong opponents")},
      {"Help1", tr("Help")},          {"Help2", tr("Help")},
      {"About1", tr("About")},
  };
  for (const auto& [name, caption] : captions) {
    if (auto* menu = bar->findChild<QMenu*>(name)) menu->setTitle(caption);
    if (auto* item = findChild<QAction*>(name)) item->setText(caption);
  }
  for (const Language l : Languages()) {
    findChild<QAction*>(LanguageItemName(l))->setChecked(l == CurrentLanguage());
  }
}

void TForm1::BuildControls() {
  client_ = new QWidget(this);
  client_->setObjectName("Client");
  client_->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client_);
  tableView_ = new TableView(game_, client_);
  tableView_->move(0, 0);
  connect(tableView_, &TableView::LeftButtonPressed, this, &TForm1::TableMouseDown);
  connect(tableView_, &TableView::FirstFramePainted, this, [this] { emit FirstFrameShown(); });
  // The controls lie above the table as its siblings, so a press on them never reaches it.
  grid_ = MakeScoreGrid(client_);
  turn_ = MakeTurnPanel(client_);
  info_ = MakeMoveLog(client_);
  info_->installEventFilter(this);
  tableView_->setFocusPolicy(Qt::StrongFocus);
  tableView_->setFocus();
}

void TForm1::AttachDialogs(QDialog* configGame, QDialog* about) {
  configGame_ = configGame;
  about_ = about;
}

int TForm1::HelpContext() const {
  return game_.state.RoundActive ? kHelpInRound : kHelpOutsideRound;
}

void TForm1::Input(const TableInput& input) {
  // Messages raised inside the engine wait until it has returned, and the views hear of the
  // outermost input only: one made in a dialog's loop inside it is part of its record.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  };
  InputRecord record;
  {
    Depth depth(engineDepth_);
    record = OnInput(game_, input);
    // The kept game is saved first, then the rating writes it names are made, all before the
    // views hear of the input; what they raise waits with the engine's messages.
    if (engineDepth_ == 1 && afterInput) afterInput(record);
  }
  if (engineDepth_ == 0) {
    changes_.Tell(record);
    // Unless a follower already did, once the motion has set up its first frame.
    ShowTableFirst();
    // The column's pixels follow the table's in the same turn of the event loop, well within a
    // frame.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    QueueTableReports();
    ShowQueuedMessages();
  }
}

void TForm1::Game1Click() {
  if (game_.newGameAllowed && mayStartNewGame && !mayStartNewGame()) return;
  // While the player chooses who plays, the pictures of a round are rendered on a worker, so
  // that no move of the game has to render one.
  PrerenderRoundPictures(tableView_->devicePixelRatioF());
  emit GameChosen();
  Input(TableInput::NewGame());
}

void TForm1::ShowTableFirst() {
  tableView_->PaintPending();
  std::vector<std::function<void()>> changes;
  changes.swap(columnChanges_);
  for (const auto& change : changes) change();
}

void TForm1::ColumnChange(std::function<void()> change) {
  if (engineDepth_ == 0) {
    change();
  } else {
    columnChanges_.push_back(std::move(change));
  }
}

void TForm1::Exit1Click() { close(); }

void TForm1::Continue1Click() {
  if (continue1_->isEnabled() && onContinue) onContinue();
}

void TForm1::SetGameWaiting(bool waiting) {
  continue1_->setEnabled(waiting);
  tableView_->SetIdleNote(waiting ? tr("Неоконченная игра ждет: меню Menu, пункт Continue.")
                                  : QString());
  changes_.Tell(InputRecord{});
}

void TForm1::ConfigClick() {
  if (configGame_ != nullptr) configGame_->exec();
  Input(TableInput::PacingChanged());
}

void TForm1::Help2Click() { OpenHelp(kHelpOutsideRound); }

void TForm1::About1Click() {
  if (about_ != nullptr) about_->exec();
}

void TForm1::OpenHelp(int context) {
  emit HelpRequested(context);
  ShowHelp(context, this);
}

void TForm1::TableMouseDown(int x, int y) { Input(TableInput::ClickAt(x, y)); }

void TForm1::TurnTimerTick() { Input(TableInput::TimerTick()); }

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  RetranslateMenu();
  RetranslateSideControls(*grid_, *turn_, *info_);
  // What the engine has told the window so far, said again: the log keeps its place.
  ShowCaption();
  QStringList lines;
  for (const ShownLogLine& m : logged_) lines << MoveWords::LogLine(m.name, m.rank, m.extra);
  info_->ReplaceLines(lines);
  grid_->SetRowToolTips(SheetRowToolTips(game_.report, game_.sheet));
  // Then the views' words, once the window's own are in place.
  for (const std::function<void()>& retranslate : retranslations_) retranslate();
}

QAction* TForm1::AddOption(const char* name) {
  auto* item = new QAction(options_);
  item->setObjectName(name);
  options_->insertAction(findChild<QMenu*>("Language")->menuAction(), item);
  RetranslateMenu();
  return item;
}

QAction* TForm1::AppendOption(const char* name) {
  QAction* item = options_->addAction(QString());
  item->setObjectName(name);
  RetranslateMenu();
  return item;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key());
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == info_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      InfoKeyDown(key);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Escape puts the whole game away; the table stays exactly as it was.
void TForm1::FormKeyDown(int key) {
  if (key != Qt::Key_Escape) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && !w->isMinimized()) w->showMinimized();
  }
}

void TForm1::InfoKeyDown(int key) { FormKeyDown(key); }

void TForm1::closeEvent(QCloseEvent* event) {
  game_.pacing.StopTurnTimer();
  event->accept();
  // The help window may still be open; closing the table window ends the game all the same.
  QCoreApplication::quit();
}

void TForm1::InvalidateArea(int area, bool forPaint) {
  tableView_->Invalidate(UncoveredPart(ToQRect(AreaRect(game_.state, area, forPaint))));
}

void TForm1::InvalidateTable() { tableView_->Invalidate(UncoveredPart(tableView_->rect())); }

// Qt never shows the table under a control that fills its whole rectangle, but it would still
// send those pixels to the screen with the table's; and sent there, they make the column's own
// paint wait for the X server to take the table's. So they are left out.
QRegion TForm1::UncoveredPart(const QRect& area) const {
  QRegion uncovered(area);
  bool above = false;
  for (QObject* child : client_->children()) {
    above = above || child == tableView_;
    auto* control = qobject_cast<QWidget*>(child);
    if (!above || control == nullptr || control == tableView_ || !control->isVisible()) continue;
    const bool opaque = control->autoFillBackground() &&
                        control->palette().brush(control->backgroundRole()).isOpaque() &&
                        control->mask().isEmpty() &&
                        !control->testAttribute(Qt::WA_TranslucentBackground);
    if (opaque) uncovered -= control->geometry().translated(-tableView_->pos());
  }
  return uncovered;
}

std::string TForm1::SeatName(int seat) const {
  if (seat < 1 || seat > game_.sheet.Columns()) return {};
  return game_.sheet.SeatName(seat);
}

void TForm1::LogMove(int seat, int rank, int extra) {
  logged_.push_back(ShownLogLine{QString::fromStdString(SeatName(seat)), seat, rank, extra});
  const ShownLogLine& m = logged_.back();
  ColumnChange(
      [this, line = MoveWords::LogLine(m.name, m.rank, m.extra)] { info_->AddLine(line); });
}

std::vector<LoggedMove> TForm1::LoggedMoves() const {
  std::vector<LoggedMove> moves;
  for (const ShownLogLine& m : logged_) moves.push_back({m.seat, m.rank, m.extra});
  return moves;
}

void TForm1::ClearLog() {
  logged_.clear();
  ColumnChange([this] { info_->Clear(); });
  // Every line the round can bring is shaped while the player looks at the deal, a seat at a
  // time, so that a move's line is only drawn.
  for (int seat = 1; seat <= game_.sheet.Columns(); ++seat) {
    QTimer::singleShot(0, info_, [this, seat] {
      const QString name = QString::fromStdString(SeatName(seat));
      if (name.isEmpty()) return;
      QStringList lines;
      for (const RankCode rank : {kRankSix, kRankSeven, kRankEight, kRankNine, kRankTen,
                                  kRankJack, kRankQueen, kRankKing, kRankAce}) {
        for (SuitCode suit = kSpades; suit <= kHearts; ++suit) {
          lines << MoveWords::LogLine(name, rank, suit);
        }
      }
      lines << MoveWords::LogLine(name, -1, 2) << MoveWords::LogLine(name, -1, 4)
            << MoveWords::LogLine(name, -1, -1);
      info_->Prepare(lines);
    });
  }
}

void TForm1::ShowTurnCaption(int seat) {
  captionSeat_ = seat;
  ShowCaption();
}

void TForm1::ShowCaption() {
  const int seat = captionSeat_;
  if (!seat) return;
  ColumnChange([this,
                caption = MoveWords::TurnCaption(seat, QString::fromStdString(SeatName(seat))),
                tip = PlainToolTip(TurnCaptionToolTip(seat, game_.report, game_.sheet, game_.ways[kMaxSeats]))] {
    turn_->SetCaption(caption);
    turn_->setToolTip(tip);
  });
}

void TForm1::ScoreSheetChanged(const ScoreSheet& sheet) {
  ColumnChange([this, sheet, tips = SheetRowToolTips(game_.report, sheet)] {
    grid_->Mirror(sheet);
    grid_->SetRowToolTips(tips);
  });
}

void TForm1::SetControlVisible(GameControl control, bool visible) {
  ColumnChange([this, control, visible] {
    switch (control) {
      case GameControl::StringGrid1: grid_->setVisible(visible); break;
      case GameControl::StringTurn: turn_->setVisible(visible); break;
      case GameControl::Info: info_->setVisible(visible); break;
    }
  });
}

void TForm1::SetGameMenuEnabled(bool enabled) { game1_->setEnabled(enabled); }

void TForm1::RatingWritten(RatingChange kind, const TableIoResult& result) {
  const RatingWrite write =
      kind == RatingChange::Settlement ? RatingWrite::Settlement : RatingWrite::Round;
  tableReports_.Add(write, result);
  // The writes of an input are told together once it is over; one made outside any input is
  // told at once.
  if (engineDepth_ == 0) QueueTableReports();
}

void TForm1::QueueTableReports() {
  for (const TableReport& report : tableReports_.Settle()) {
    QueueMessage(report.Warning(), TableFileWords::Report(report));
  }
}

void TForm1::ReportEndlessGame() {
  QueueMessage(false, tr("Партия остановлена: компьютерные игроки повторяли одни и те же ходы, и "
                         "игра никогда бы не закончилась.\nНовая игра: меню Menu, пункт Game."));
}

void TForm1::QueueMessage(bool warning, const QString& text) {
  messages_.push_back(Message{warning, text});
  // Raised outside any engine call (say, from a test or a dialog): shown once control returns
  // to the event loop.
  if (engineDepth_ == 0) QTimer::singleShot(0, this, [this] { ShowQueuedMessages(); });
}

// Only at the outermost level, and one box at a time: a box runs a nested loop in which ticks
// still step the engine, and messages they raise join the queue.
void TForm1::ShowQueuedMessages() {
  if (engineDepth_ != 0 || showingMessages_) return;
  struct Showing {
    bool& flag;
    explicit Showing(bool& f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(showingMessages_);
  while (!messages_.empty()) {
    const Message message = messages_.front();
    messages_.pop_front();
    if (message.warning) {
      QMessageBox::warning(this, WarningCaption(), message.text);
    } else {
      QMessageBox::information(this, "Vistra", message.text);
    }
  }
}

}  // namespace vistra
