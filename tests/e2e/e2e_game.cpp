// The end-to-end test: the real vistra binary from its first start in an empty folder to "Exit",
// on a private Xvfb, played by mouse (XTEST) and keyboard (xdotool) and read from screenshots.
// usage: vistra-e2e GAME_BINARY FAILURE_FOLDER HELP_FILE
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/table/table_geometry.h"
#include "history/core/history_csv.h"
#include "tests/e2e/game_driver.h"
#include "tests/e2e/rules_oracle.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"
#include "ui/language.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"
#include "ui/result_panel.h"
#include "ui/side_controls.h"
#include "ui/start_up.h"

namespace vistra::e2e {
namespace {

const QString kPlayerName = QStringLiteral("Tester");
const QString kPassword = QStringLiteral("ab1");
const QString kSelection = QString::fromUtf8("Выберите игрока");
const QString kNewPlayer = QString::fromUtf8("Новый игрок");
const QString kPassCheck = QString::fromUtf8("Проверка пароля");
const QString kWarning = QString::fromUtf8("Предупреждение");
const QString kConfigure = QStringLiteral("Configure Game");

// What the window says in each language where the test reads it: the dialogs' captions, the
// wrong password's box, and the turn caption.
struct GameWords {
  QString selection;
  QString passCheck;
  QString warning;
  QString wrongPassword;
  QString dealCaption;
  QString toPlay;  // %1 the player's name
};
const GameWords kRussian{kSelection,
                         kPassCheck,
                         kWarning,
                         QString::fromUtf8("Вы Ввели Неверный Пароль!!!!"),
                         QString::fromUtf8("Нужна раздача карт"),
                         QString::fromUtf8("Ходит %1")};
const GameWords kEnglish{QStringLiteral("Choose a player"), QStringLiteral("Password check"),
                         QStringLiteral("Warning"),         QStringLiteral("The password is wrong."),
                         QStringLiteral("Time to deal"),    QStringLiteral("%1 to play")};
constexpr int kPlayers = 3;
// Lines of "Menu", counted from its bottom: "Game" greys out during a game.
constexpr int kExitLine = -2;
constexpr int kStatisticsLine = -1;
// While a game waits, "Continue" shows between "Exit" and "Statistics"; disabled, it is no line.
constexpr int kContinueLine = -2;
// Seats 2 and 3 are Egor and Vadim (records 0 and 1); the new player is record 3.
const std::array<int, 5> kSeatRecord = {0, 3, 0, 1, 3};

// The delay set for automatic pacing, in ms.
constexpr int kAutomaticDelayMs = 500;
// What a click on a stock that has no card is given to change the table (it changes nothing).
constexpr int kNoChangeMs = 5000;

// Limits of one game; a game not settled within them fails the test.
constexpr int kMaxActions = 2500;
constexpr qint64 kMaxGameMs = 10 * 60 * 1000;

// Places on the table to click (client pixels): the stock, the human's turn marker, the suit
// icon, and a spot of bare felt that no area claims.
constexpr QPoint kStock(185, 228);
constexpr QPoint kMarker(225, 302);
constexpr QPoint kSuitIcon(242, 163);
constexpr QPoint kFelt(470, 20);

const char* SuitName(int suit) {
  static const char* const kNames[] = {"none", "spades", "clubs", "diamonds", "hearts"};
  return kNames[std::clamp(suit, 0, 4)];
}
QString CardText(int card) {
  if (card < 1 || card > 36) return QStringLiteral("?");
  static const char* const kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static const char* const kSuits[] = {"S", "C", "D", "H"};
  return QStringLiteral("%1%2").arg(kRanks[(card - 1) % 9], kSuits[(card - 1) / 9]);
}
// A card as the English log names it: "the queen of spades".
QString EnglishCardName(int card) {
  static const char* const kRanks[] = {"six", "seven", "eight", "nine", "ten",
                                       "jack", "queen", "king", "ace"};
  return QStringLiteral("the %1 of %2").arg(kRanks[(card - 1) % 9], SuitName((card - 1) / 9 + 1));
}
bool IsQueen(int card) { return card >= 1 && (card - 1) % 9 == 6; }
int SuitOf(int card) { return (card - 1) / 9 + 1; }
bool Playable(int card, int top, int ordered) {
  if (IsQueen(card)) return true;
  if (ordered != 0) return SuitOf(card) == ordered;
  return SuitOf(card) == SuitOf(top) || RankOf(card) == RankOf(top);
}

// The bounding box of the felt-coloured pixels of a picture.
QRect FeltExtent(const QImage& image) {
  const QRgb felt = kTableColor.rgb();
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] != felt) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether a message box on the screen says what a box of this kind, caption and text says:
// the test draws one with the same toolkit on the same display and compares every pixel above
// the buttons (which show the keyboard focus only in the real one).
bool ShowsMessage(const QImage& shot, QMessageBox::Icon icon, const QString& caption,
                  const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons);
  box.setAttribute(Qt::WA_DontShowOnScreen);
  box.show();
  QCoreApplication::processEvents();
  const QImage reference = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto* row = box.findChild<QDialogButtonBox*>();
  const int rows = row != nullptr ? row->geometry().top() : reference.height();
  box.hide();
  if (shot.size() != reference.size() || rows < 20) return false;
  return shot.copy(0, 0, shot.width(), rows) == reference.copy(0, 0, shot.width(), rows);
}

// The game's own right-hand controls drawn here, at 1x on the same display, with the texts the
// test expects; a part of the table shows them when every pixel is the same.
bool ShowsDrawn(const QImage& table, const QRect& place, QWidget& drawn) {
  const QImage reference = drawn.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return table.copy(place).convertToFormat(QImage::Format_RGB32) == reference;
}

// Whether the turn caption says `text`: between rounds it asks for a deal.
bool ShowsCaption(const QImage& table, const QString& text) {
  QWidget client;
  client.setAttribute(Qt::WA_DontShowOnScreen);
  client.setFixedSize(kClientWidth, kClientHeight);
  TurnPanel* caption = MakeTurnPanel(&client);
  caption->show();
  client.show();
  caption->SetCaption(text);
  return ShowsDrawn(table, ToQRect(kTurnCaptionRect), *caption);
}

// Whether the caption's and the log's places show the game's result with these texts.
bool ShowsResult(const QImage& table, const QStringList& winner, const QStringList& totals) {
  QWidget client;
  client.setAttribute(Qt::WA_DontShowOnScreen);
  client.setFixedSize(kClientWidth, kClientHeight);
  GameResultPanels panels(&client);
  panels.SetTexts(winner, QString(), totals);
  panels.Winner()->show();
  panels.Totals()->show();
  client.show();
  return ShowsDrawn(table, ToQRect(kTurnCaptionRect), *panels.Winner()) &&
         ShowsDrawn(table, ToQRect(kMoveLogRect), *panels.Totals());
}

// "N очков" with the noun as Russian puts it after N.
QString Points(int n) {
  const int a = std::abs(n) % 100;
  const char* noun = "очков";
  if (a % 10 == 1 && a != 11) noun = "очко";
  if (a % 10 >= 2 && a % 10 <= 4 && (a < 12 || a > 14)) noun = "очка";
  return QStringLiteral("%1 ").arg(n) + QString::fromUtf8(noun);
}

// Adds the time of one part of a game to the whole.
void Add(GameDriver::Timings& whole, const GameDriver::Timings& part) {
  whole.clickMs += part.clickMs;
  whole.changeMs += part.changeMs;
  whole.settleMs += part.settleMs;
  whole.shots += part.shots;
  whole.shotMs += part.shotMs;
  whole.longestPaintMs = std::max(whole.longestPaintMs, part.longestPaintMs);
}

// The log of a round played in English, copied from the window: every line one of the log's
// shapes in English words, and each card the human laid named as the human laid it.
void CheckEnglishLog(const QString& log, const std::vector<int>& humanPlays) {
  Check(!log.isEmpty(), "the move log could not be copied");
  static const QRegularExpression line(
      QStringLiteral("^(Tester|Egor|Vadim) (plays the (six|seven|eight|nine|ten|jack|queen|king|ace) "
                     "of (spades|clubs|diamonds|hearts)|takes [24] cards and misses a turn|"
                     "misses a turn)$"));
  const QStringList lines = log.split(QLatin1Char('\n'));
  for (const QString& l : lines) Check(line.match(l).hasMatch(), "a line of the log is not English: " + l);
  for (const int card : humanPlays) {
    const QString played = kPlayerName + " plays " + EnglishCardName(card);
    Check(lines.contains(played), "the log does not say \"" + played + "\"");
  }
  Log(QStringLiteral("the log reads in English: %1 lines, from \"%2\" to \"%3\"")
          .arg(lines.size())
          .arg(lines.front(), lines.back()));
}

// Expected ratings, record by record, kept from what the screen showed and the rules.
struct Ledger {
  std::map<int, int> rating;  // record -> rating
};

// Which part of a game PlayGame plays: all of it, from its start to a moment in the middle when
// the human is to move (in its second round or later), from that moment on in a copy that
// continued it, or its first round alone.
enum class Part { Whole, ToTheBreak, FromTheBreak, FirstRound };

struct GameReport {
  int rounds = 0;
  int actions = 0;
  int humanMoves = 0;
  int queenChances = 0;
  int suitClicks = 0;
  int handsFromTable = 0;
  std::vector<qint64> computerSteps;  // ms between computer moves under automatic pacing
  qint64 ms = 0;
  qint64 readMs = 0;          // reading the table from its pictures
  GameDriver::Timings spent;  // the driver's share of ms
};

class Scenario {
 public:
  Scenario(XSession& x, const PictureBook& book, QString binary, QString root, QString home,
           QString helpFile)
      : x_(x),
        book_(book),
        reader_(std::make_unique<ScreenReader>(book)),
        binary_(std::move(binary)),
        root_(std::move(root)),
        home_(std::move(home)),
        helpFile_(std::move(helpFile)) {}

  void Run();
  GameDriver* Game() { return game_.get(); }

 private:
  QString TablePath() const { return folder_ + "/Table.Vistra"; }
  void FirstStart();
  void CheckSharedEnvironment();
  void TurnAnimationOff();
  void StartFirstGame();
  void EnterPasswordWithOneMistake(const GameWords& words = kRussian);
  void CheckDealtRound(const QImage& table, bool clickPacing);
  // Plays a game to its settlement: under click pacing throughout, or with its first round
  // under automatic pacing and the rest under click pacing; byKeys: every input by the keyboard
  // alone, in a copy started with keyboard play on. Part::FirstRound stops when the first round
  // has been scored, and checks the log the round left (in English).
  void PlayGame(bool automaticFirstRound, GameReport& report, bool byKeys = false,
                Part part = Part::Whole);
  // The window closed by its close box in the middle of the game: the program ends with status
  // 0 and every rating of the rounds played stands written.
  void CloseMidGame();
  // Started again in the same folder: the settings as the first copy left them, "Continue", the
  // password with one mistake, and the table, the sheet, the caption and the log as they were.
  void ContinueFirstGame();
  // A copy started with --language en: the dialogs in English, one round by clicks with the
  // caption and the log read in English, then "Exit".
  void PlayOneRoundInEnglish();
  // The move log's text, copied from the log itself as a player would (a click, Ctrl+A, Ctrl+C).
  QString CopiedLog();
  void RestartWithKeyboard();
  void ChoosePlayersByKeys();
  void ExitByKeys();
  // "Configure Game": automatic pacing at kAutomaticDelayMs alone, or click pacing alone; by
  // keys, from the focus the dialog kept on Delay.
  void SetPacing(bool automatic, bool byKeys = false);
  // Toggles a check box of the Configure Game dialog by a click at `at` (client pixels), or by
  // the keys given.
  void ClickCheckBox(const XWindowInfo& dialog, QPoint at, const QString& name,
                     const QString& keys = {});
  // Whether the computer's moves under automatic pacing came at the delay set, not the default.
  void CheckAutomaticSteps(const GameReport& report);
  // The clock second before the input that deals; the game reseeds from the clock at a deal.
  void NoteDealInput() { dealInputSecond_ = QDateTime::currentSecsSinceEpoch(); }
  void LogDeal(int game, int round);
  void CheckHelp(int expectedTopic);
  void CheckSecondCopyRefused();
  // "Menu" > "Statistics" after the first game, exported by the keyboard to CSV: the game just
  // played, with its seats, rounds, totals, settlement and ratings before and after.
  void CheckStatistics(const GameReport& game, const std::map<int, int>& ratingsBefore);
  void ExitGame();
  void CheckRatings(const QString& when);
  // One round's scoring from the revealed hands; with settlement when the game is over.
  void ScoreRound(const TableRead& read, bool over, GameReport& report);
  // After the settlement: the winner by the rules, and each seat's final total and rating
  // change since `atStart`, in the turn caption's and the move log's places.
  void CheckResult(const QImage& table, const std::map<int, int>& atStart);

  XSession& x_;
  const PictureBook& book_;
  // Reads the table with the Russian deck's pictures, or the English deck's in the English copy.
  std::unique_ptr<ScreenReader> reader_;
  std::unique_ptr<PictureBook> englishBook_;
  QString binary_;
  QString root_;
  QString home_;
  QString helpFile_;
  QString folder_;
  std::unique_ptr<GameDriver> game_;
  Ledger ledger_;
  GameScore score_;
  std::array<int, 5> lastCounts_{};
  QImage idle_;           // the idle screen as last seen
  QImage optionMenuOff_;  // the Option menu with Animation off
  QImage breakTable_;     // the table when the window was closed in the middle of the game
  std::map<int, int> ratingsAtGameStart_;
  int games_ = 0;
  qint64 dealInputSecond_ = 0;
  const GameWords* words_ = &kRussian;
  std::vector<int> humanPlays_;  // the cards the human laid in the round under way
};

void Scenario::Run() {
  folder_ = root_ + "/play";
  Check(QDir().mkpath(folder_), "cannot make the game's folder");

  FirstStart();
  CheckHelp(1);
  TurnAnimationOff();
  StartFirstGame();
  const std::map<int, int> beforeFirst = ledger_.rating;
  GameReport first;
  PlayGame(/*automaticFirstRound=*/false, first, /*byKeys=*/false, Part::ToTheBreak);
  CloseMidGame();
  ContinueFirstGame();
  PlayGame(/*automaticFirstRound=*/false, first, /*byKeys=*/false, Part::FromTheBreak);
  CheckStatistics(first, beforeFirst);
  CheckSecondCopyRefused();
  ExitGame();
  // The second game by the keyboard alone, in a copy started with keyboard play on and the
  // settings' defaults: after the pacing is set, no mouse event reaches the game from its first
  // key to Ctrl+Q.
  RestartWithKeyboard();
  SetPacing(/*automatic=*/true);
  ChoosePlayersByKeys();
  GameReport second;
  PlayGame(/*automaticFirstRound=*/true, second, /*byKeys=*/true);
  ExitByKeys();
  PlayOneRoundInEnglish();

  for (const auto* r : {&first, &second}) {
    const QString queens =
        r->queenChances == 0
            ? QStringLiteral("no queen of the human's own came, so the suit icon had no chance")
            : QStringLiteral(
                  "the human's own queen gave the suit icon its chance %1 time(s), "
                  "%2 click(s) on it")
                  .arg(r->queenChances)
                  .arg(r->suitClicks);
    Log(QStringLiteral("game %1: %2 rounds, %3 inputs on the table (%4 moves of the human), "
                       "%5 s; %6%7")
            .arg(r == &first ? "1 (click pacing, no motion)"
                             : "2 (keyboard alone, the table moving; automatic pacing at 500 ms, "
                               "then click pacing)")
            .arg(r->rounds)
            .arg(r->actions)
            .arg(r->humanMoves)
            .arg(r->ms / 1000.0, 0, 'f', 1)
            .arg(queens)
            .arg(r->handsFromTable ? QStringLiteral(", %1 hidden hand(s) taken from the table")
                                         .arg(r->handsFromTable)
                                   : QString()));
    Log(QStringLiteral("game %1's time: clicks %2 s, waiting for a change %3 s, for the table to "
                       "hold still %4 s, reading %5 s; %6 pictures of the table in %7 s, the "
                       "longest paint %8 ms")
            .arg(r == &first ? 1 : 2)
            .arg(r->spent.clickMs / 1000.0, 0, 'f', 1)
            .arg(r->spent.changeMs / 1000.0, 0, 'f', 1)
            .arg(r->spent.settleMs / 1000.0, 0, 'f', 1)
            .arg(r->readMs / 1000.0, 0, 'f', 1)
            .arg(r->spent.shots)
            .arg(r->spent.shotMs / 1000.0, 0, 'f', 1)
            .arg(r->spent.longestPaintMs));
  }
}

void Scenario::CheckSharedEnvironment() {
  // The sanitizer's options for the game name its own suppressions; all else is shared.
  QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
  QProcessEnvironment its = game_->StartedEnvironment();
  mine.remove("LSAN_OPTIONS");
  its.remove("LSAN_OPTIONS");
  QStringList differing;
  QStringList keys = mine.keys() + its.keys();
  keys.removeDuplicates();
  for (const QString& key : keys) {
    if (mine.contains(key) != its.contains(key) || mine.value(key) != its.value(key)) {
      differing << key;
    }
  }
  Check(differing.isEmpty(),
        "the game runs in another environment than the test: " + differing.join(", "));
  Log(QStringLiteral("the game's environment is the test's: %1 variables, HOME %2, LC_ALL %3")
          .arg(keys.size())
          .arg(its.value("HOME"), its.value("LC_ALL")));
}

void Scenario::FirstStart() {
  Log("first start in an empty folder " + folder_);
  game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
  QString error;
  Check(game_->Start(error), "the game does not start: " + error);
  game_->FindWindow();
  CheckSharedEnvironment();
  const QRect w = game_->WindowRect();
  Log(QStringLiteral("window \"Vistra\" %1x%2 at %3,%4; menu bar %5 px")
          .arg(w.width())
          .arg(w.height())
          .arg(w.x())
          .arg(w.y())
          .arg(game_->MenuBarHeight()));
  // The table area: the felt's extent in the window is exactly 711 x 431, below the menu bar,
  // once the window has painted itself.
  QImage window;
  QRect extent;
  const QDeadlineTimer painted(kPatientMs);
  do {
    if (!window.isNull()) QThread::msleep(100);
    window = x_.Grab(w);
    extent = FeltExtent(window);
  } while (extent.size() != QSize(kClientWidth, kClientHeight) && !painted.hasExpired());
  game_->Remember("window", window);
  Check(extent.size() == QSize(kClientWidth, kClientHeight),
        QStringLiteral("the table area is %1 x %2, not 711 x 431")
            .arg(extent.width())
            .arg(extent.height()));
  Check(extent.topLeft() + w.topLeft() == game_->TableOrigin(),
        "the table area does not start right below the menu bar");
  Check(game_->MenuBarHeight() > 10, "no menu bar above the table");

  const TableContents table = ReadTableFile(TablePath());
  Check(table.readable && table.bytes.size() == 51 && table.valid,
        QStringLiteral("Table.Vistra after the first start: %1 bytes, valid %2")
            .arg(table.bytes.size())
            .arg(table.valid));
  const char* names[] = {"Egor", "Vadim", "Nina"};
  for (int i = 0; i < 3; ++i) {
    Check(table.entries[i].name == names[i] && table.entries[i].score == 0,
          QStringLiteral("record %1 is \"%2\" with %3")
              .arg(i)
              .arg(table.entries[i].name)
              .arg(table.entries[i].score));
    Check(table.entries[i].password == table.entries[0].password,
          "the computer players' passwords differ");
    ledger_.rating[i] = 0;
  }
  Check(std::any_of(table.entries[0].password.begin(), table.entries[0].password.end(),
                    [](unsigned char c) { return c < 32; }),
        "the computer players' password could be typed");
  Log("Table.Vistra: 51 bytes, Egor, Vadim and Nina at 0");

  idle_ = game_->SettledTable("idle");
  Check(reader_->IdleFrames(idle_, {}), "the idle screen does not show the four turn frames");
  const TableRead read = reader_->Read(idle_, kPlayers);
  Check(!read.gridVisible && !read.turnVisible && !read.logVisible,
        "the score sheet, turn caption or log shows before the first game");
  Log("idle screen: the four turn frames at (197,320), (10,178), (197,40), (380,178)");
}

// The topics' titles as the help file gives them: "@topic N Title" lines.
QString HelpTopicTitle(const QString& helpFile, int context) {
  QFile file(helpFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString prefix = QStringLiteral("@topic %1 ").arg(context);
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
  }
  return {};
}

void Scenario::CheckHelp(int expectedTopic) {
  // The topic's title and the window's caption in the language the game speaks, from its catalog.
  const QString title = QCoreApplication::translate(
      "Help", HelpTopicTitle(helpFile_, expectedTopic).toUtf8().constData());
  const QString caption = QCoreApplication::translate("HelpWords", "Справка Vistra");
  Check(!title.isEmpty(), QStringLiteral("the help file has no topic %1").arg(expectedTopic));
  x_.Focus(game_->Window());
  x_.Key("F1");
  std::optional<XWindowInfo> help;
  const QDeadlineTimer deadline(kPatientMs);
  while (!help && !deadline.hasExpired()) {
    for (const XWindowInfo& w : game_->OtherWindows()) {
      if (w.name.startsWith(caption)) help = w;
    }
    if (!help) QThread::msleep(50);
  }
  Check(help.has_value(), "F1 opened no help window");
  game_->Remember("help", x_.Grab(help->rect));
  Check(help->name.endsWith(title), QStringLiteral("F1 opened \"%1\", not topic %2 \"%3\"")
                                        .arg(help->name)
                                        .arg(expectedTopic)
                                        .arg(title));
  Log(QStringLiteral("F1: the help window \"%1\" (topic %2)").arg(help->name).arg(expectedTopic));
  x_.RequestClose(help->id);
  game_->WaitDialogGone(help->name);
  x_.Focus(game_->Window());
}

// The first game is played with the table still, switched so through the menu as a player
// would; the game keeps it so, and the copy of the second game, started with --defaults, has
// its motion on again and plays its game with it.
void Scenario::TurnAnimationOff() {
  constexpr int kOptionMenu = 1;
  // Configure Game, Hints, Keyboard, Animation, Language, Strong opponents
  constexpr int kAnimationLine = 3;
  constexpr int kOptionLines = 6;
  Log("Option > Animation: the table's motion off for the first game");
  const QImage on = game_->LookAtMenu(kOptionMenu);
  game_->ChooseMenu(kOptionMenu, kAnimationLine);
  const QImage off = game_->LookAtMenu(kOptionMenu);
  const auto lines = DarkBands(on, /*rows=*/true, /*gap=*/3);
  Check(
      lines.size() == kOptionLines && off.size() == on.size(),
      QStringLiteral("the Option menu shows %1 lines, not %2").arg(lines.size()).arg(kOptionLines));
  // Only the item's own line changes: its check mark goes.
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const QRect band(0, lines[i].first, on.width(), lines[i].second - lines[i].first + 1);
    Check((on.copy(band) != off.copy(band)) == (i == kAnimationLine),
          QStringLiteral("line %1 of the Option menu %2 when Animation was chosen")
              .arg(i)
              .arg(i == kAnimationLine ? "did not change" : "changed"));
  }
  optionMenuOff_ = off;
  game_->SetQuietMs(GameDriver::kStillQuietMs);
}

void Scenario::StartFirstGame() {
  Log("Menu > Game with the mouse");
  game_->ChooseMenu(0, 0);
  XWindowInfo selection = game_->WaitDialog(kSelection);
  Log(QStringLiteral("\"%1\" %2x%3")
          .arg(kSelection)
          .arg(selection.rect.width())
          .arg(selection.rect.height()));
  // Keyboard focus starts on "Новый игрок"; the order is the dialog's own.
  x_.Focus(selection.id);
  x_.Key("space");
  const XWindowInfo newPlayer = game_->WaitDialog(kNewPlayer);
  x_.Focus(newPlayer.id);
  x_.Type(kPlayerName);
  x_.Key("Tab");
  x_.Type(kPassword);
  x_.Key("Return");
  game_->WaitDialogGone(kNewPlayer);
  const TableContents table = ReadTableFile(TablePath());
  Check(table.valid && table.entries.size() == 4, "no fourth record after \"Ок\"");
  const TableEntry& created = table.entries[3];
  const QByteArray password = kPassword.toLatin1();
  Check(created.name == kPlayerName.toLatin1() && created.score == 0 &&
            std::equal(password.begin(), password.end(), created.password.begin()) &&
            created.password[3] == 0,
        "the new record does not hold the typed name and password");
  ledger_.rating[3] = 0;
  Log(QStringLiteral("created player %1 with a %2-character password: record 3")
          .arg(kPlayerName)
          .arg(kPassword.size()));

  // Back in the selection: the new row, then Egor, Vadim and "Empty" in the boxes.
  x_.Focus(selection.id);
  x_.Key("Tab Tab Tab ctrl+End");  // Cancel, Далее>>, the player list: its last row
  x_.Key("Tab Tab Tab Down");      // Oponent1 Egor, Oponent2 Vadim, Oponent3 Nina -> Empty
  x_.Key("shift+Tab shift+Tab shift+Tab shift+Tab space");  // back to "Далее>>"
  EnterPasswordWithOneMistake();
}

void Scenario::EnterPasswordWithOneMistake(const GameWords& words) {
  XWindowInfo check = game_->WaitDialog(words.passCheck);
  x_.Focus(check.id);
  x_.Type(kPassword + "x");
  x_.Key("Return");
  const XWindowInfo warning = game_->WaitDialog(words.warning);
  const QString& wrong = words.wrongPassword;
  Check(ShowsMessage(x_.Grab(warning.rect), QMessageBox::Warning, words.warning, wrong,
                     QMessageBox::Retry | QMessageBox::Cancel),
        "the wrong password's box does not say \"" + wrong + "\"");
  Log("wrong password: \"" + words.warning + "\" saying \"" + wrong + "\"");
  x_.Focus(warning.id);
  x_.Key("Return");  // Retry
  game_->WaitDialogGone(words.warning);
  check = game_->WaitDialog(words.passCheck);
  x_.Focus(check.id);
  x_.Key("ctrl+a BackSpace");
  x_.Type(kPassword);
  NoteDealInput();
  x_.Key("Return");
  game_->WaitDialogGone(words.passCheck);
  game_->WaitDialogGone(words.selection);
  Log("Retry, then the right password: the selection closes");
}

void Scenario::PlayOneRoundInEnglish() {
  Log("the game started again in the same folder with --language en");
  game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
  QString error;
  Check(game_->Start(error, {QStringLiteral("--language"), QStringLiteral("en")}),
        "the game does not start in English: " + error);
  game_->FindWindow();
  idle_ = game_->SettledTable("idle, in English");
  // Qt's own buttons follow the language too (the wrong password's box compares them), and so
  // do the cards' corner letters, which the table is read by.
  SetLanguage(Language::English);
  words_ = &kEnglish;
  englishBook_ = std::make_unique<PictureBook>();
  reader_ = std::make_unique<ScreenReader>(*englishBook_);
  Log("Menu > Game with the mouse");
  game_->ChooseMenu(0, 0);
  const XWindowInfo selection = game_->WaitDialog(kEnglish.selection);
  Log("\"" + kEnglish.selection + "\": the same row and opponents chosen by keys");
  x_.Focus(selection.id);
  x_.Key("Tab Tab Tab ctrl+End");  // from "New player": Cancel, Next>>, the list's last row
  x_.Key("Tab Tab Tab Down");      // Oponent1 Egor, Oponent2 Vadim, Oponent3 Nina -> Empty
  x_.Key("shift+Tab shift+Tab shift+Tab shift+Tab space");  // back to "Next>>"
  EnterPasswordWithOneMistake(kEnglish);
  GameReport report;
  PlayGame(/*automaticFirstRound=*/false, report, /*byKeys=*/false, Part::FirstRound);
  ExitGame();
  SetLanguage(Language::Russian);
  words_ = &kRussian;
  reader_ = std::make_unique<ScreenReader>(book_);
}

QString Scenario::CopiedLog() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  const QRect log = ToQRect(kMoveLogRect);
  // Into the log's text, clear of its scroll bar: the log takes the keys.
  game_->ClickTable(log.left() + 40, log.center().y());
  x_.Key("ctrl+a ctrl+c");
  QString text;
  QDeadlineTimer deadline(kPatientMs);
  while (text.isEmpty() && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    text = clipboard->text();
    if (text.isEmpty()) QThread::msleep(20);
  }
  return text;
}

void Scenario::CloseMidGame() {
  Log("the window closed by its close box in the middle of the game");
  x_.RequestClose(game_->Window());
  const std::optional<int> status = game_->WaitExit(kPatientMs);
  Check(status.has_value() && *status == 0,
        QStringLiteral("closing the window ended the game with %1: %2")
            .arg(status.value_or(-99))
            .arg(game_->Output()));
  CheckRatings("after the window closed in the middle of the game");
  Log("exit status 0; every rating of the rounds played written");
}

void Scenario::ContinueFirstGame() {
  Log("the game started again in the same folder");
  game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
  QString error;
  Check(game_->Start(error), "the game does not start again: " + error);
  game_->FindWindow();
  game_->SetQuietMs(GameDriver::kStillQuietMs);
  idle_ = game_->SettledTable("idle, a game waiting");
  Check(reader_->IdleFrames(idle_, {}), "the idle screen does not show the four turn frames");
  Check(game_->LookAtMenu(1) == optionMenuOff_,
        "the Option menu does not show Animation off as the last copy left it");
  Log("the Option menu shows Animation off, as kept; Menu > Continue with the mouse");
  game_->ChooseMenu(0, kContinueLine);
  EnterPasswordWithOneMistake();
  dealInputSecond_ = 0;
  const std::optional<QImage> shown = game_->WaitTableChange(idle_, kPatientMs, "continued");
  Check(shown.has_value(), "the table still shows the idle screen after the password");
  Check(game_->SettledTable("continued") == breakTable_,
        "the continued game does not show the table, the sheet, the caption and the log as they "
        "were when the window closed");
  CheckRatings("after Continue");
  Log("the table, the sheet, the caption and the log as they were, the same player to move");
}

void Scenario::RestartWithKeyboard() {
  Log("the game started again in the same folder with --defaults --keyboard");
  game_ = std::make_unique<GameDriver>(x_, binary_, folder_, home_);
  QString error;
  Check(game_->Start(error, {QStringLiteral("--defaults"), QStringLiteral("--keyboard")}),
        "the game does not start again: " + error);
  game_->FindWindow();
  idle_ = game_->SettledTable("idle, keyboard play on");
  Check(reader_->IdleFrames(idle_, {}), "the idle screen does not show the four turn frames");
}

void Scenario::ChoosePlayersByKeys() {
  Log("F2: the same row and opponents chosen by keys");
  x_.Focus(game_->Window());
  x_.Key("F2");
  const XWindowInfo selection = game_->WaitDialog(kSelection);
  x_.Focus(selection.id);
  x_.Key("Tab Tab Tab ctrl+End");  // from "Новый игрок": Cancel, Далее>>, the list's last row
  x_.Key("Tab Tab Tab Down");  // Oponent1 Egor, Oponent2 Vadim, Oponent3 Nina -> Empty
  x_.Key("shift+Tab shift+Tab shift+Tab shift+Tab space");  // back to "Далее>>"
  EnterPasswordWithOneMistake();
}

void Scenario::ExitByKeys() {
  Log("Ctrl+Q");
  x_.Key("ctrl+q");
  const std::optional<int> status = game_->WaitExit(kPatientMs);
  Check(status.has_value(), "the game did not end after Ctrl+Q");
  Check(
      *status == 0,
      QStringLiteral("Ctrl+Q ended the game with status %1: %2").arg(*status).arg(game_->Output()));
  CheckRatings("after Ctrl+Q");
  Log("exit status 0; Table.Vistra valid");
}

void Scenario::CheckDealtRound(const QImage& table, bool clickPacing) {
  const TableRead read = reader_->Read(table, kPlayers);
  Check(read.gridVisible && read.turnVisible && read.logVisible,
        "the score sheet, turn caption and log do not all show after the deal");
  Check(read.markerSeat >= 1 && read.top != 0, "no round on the table after the deal");
  // Under automatic pacing the timer may have moved the computer seats before the table held
  // still (a six led at the deal is covered at the first tick); the human's fan waits for them.
  const int leastComputerFan = clickPacing ? 3 : 1;
  Check(read.fans[1].count >= 3 && read.fans[2].count >= leastComputerFan &&
            read.fans[3].count >= leastComputerFan,
        QStringLiteral("the fans hold %1, %2, %3 cards")
            .arg(read.fans[1].count)
            .arg(read.fans[2].count)
            .arg(read.fans[3].count));
  Check(read.fans[4].count == 0 && ScreenReader::IsFelt(table, QRect(380, 100, 72, 240)),
        "the fourth seat is not empty");
  const int expectedFrame = read.markerSeat == 1 ? 1000 : 1002 + 2 * kSeatRecord[read.markerSeat];
  Check(read.portrait == expectedFrame, "the portrait is not the turn frame of the seat to move");
  Log(QStringLiteral("three seats dealt: hands %1/%2/%3, top %4, seat %5 to move")
          .arg(read.fans[1].count)
          .arg(read.fans[2].count)
          .arg(read.fans[3].count)
          .arg(CardText(read.top))
          .arg(read.markerSeat));
}

void Scenario::CheckRatings(const QString& when) {
  const TableContents table = ReadTableFile(TablePath());
  Check(table.valid, "Table.Vistra is not valid " + when);
  for (const auto& [record, rating] : ledger_.rating) {
    Check(
        record < static_cast<int>(table.entries.size()) && table.entries[record].score == rating,
        QStringLiteral("record %1 holds %2, the rules give %3 %4")
            .arg(record)
            .arg(record < static_cast<int>(table.entries.size()) ? table.entries[record].score : -1)
            .arg(rating)
            .arg(when));
  }
}

void Scenario::ScoreRound(const TableRead& read, bool over, GameReport& report) {
  ++report.rounds;
  std::array<int, 5> points{};
  const TableContents table = ReadTableFile(TablePath());
  QStringList hands;
  for (int s = 1; s <= kPlayers; ++s) {
    const FanRead& fan = read.fans[s];
    lastCounts_[s] = fan.count;
    if (fan.complete()) {
      points[s] = HandPoints(fan.ranks, fan.count == 1 ? fan.cards[0] : 0, read.top);
    } else {
      // Part of the hand lies under another fan: the table says what it scored.
      points[s] = -(table.entries[kSeatRecord[s]].score - ledger_.rating[kSeatRecord[s]]);
      ++report.handsFromTable;
    }
    QStringList cards;
    for (int c : fan.cards) cards << CardText(c);
    hands << QStringLiteral("seat %1 [%2] %3").arg(s).arg(cards.join(' ')).arg(points[s]);
  }
  const std::array<int, 5> change = score_.AddRound(points);
  for (int s = 1; s <= kPlayers; ++s) {
    if (!read.fans[s].complete() && !over) continue;
    ledger_.rating[kSeatRecord[s]] += change[s];
  }
  Check(score_.over == over, over ? "the game ended though no total passed 100"
                                  : "a total passed 100 but the game goes on");
  QString line = QStringLiteral("round %1 (top %2): %3; totals %4/%5/%6")
                     .arg(report.rounds)
                     .arg(CardText(read.top))
                     .arg(hands.join(", "))
                     .arg(score_.totals[1])
                     .arg(score_.totals[2])
                     .arg(score_.totals[3]);
  if (over) {
    const std::array<int, 5> amounts = score_.Settlement();
    for (int s = 1; s <= kPlayers; ++s) ledger_.rating[kSeatRecord[s]] += amounts[s];
    line += QStringLiteral("; settled, seat %1 wins, amounts %2/%3/%4")
                .arg(score_.Winner())
                .arg(amounts[1])
                .arg(amounts[2])
                .arg(amounts[3]);
  }
  Log(line);
  CheckRatings(QStringLiteral("after round %1").arg(report.rounds));
}

// The first card of a fan of n that a key reaches: in a very long fan the first cards lie left
// of the table, and a card is reached when some of its strip lies on it.
int FirstReachableCard(int n) {
  GameState geometry;
  geometry.HandCount[1] = n;
  for (int i = 1; i < n; ++i) {
    if (FanCardOrigin(geometry, 1, i + 1).x >= 0) return i;
  }
  return n;
}

// The keys that act on card j (1-based) of a fan of n, from the marker: its digit among the
// first ten reachable cards (1 to 9, then 0), else Home, Right to it and Return.
QString CardKeys(int n, int j) {
  const int r = j - FirstReachableCard(n) + 1;
  if (r <= 10) return QString::number(r % 10);
  QString keys = "Home";
  for (int i = 1; i < r; ++i) keys += " Right";
  return keys + " Return";
}

void Scenario::CheckResult(const QImage& table, const std::map<int, int>& atStart) {
  const QString names[] = {QString(), kPlayerName, QStringLiteral("Egor"), QStringLiteral("Vadim")};
  const int w = score_.Winner();
  QStringList winner{QString::fromUtf8("Победитель: ") + names[w]};
  for (int s = 1; s <= kPlayers; ++s) {
    if (s != w && score_.totals[s] == score_.totals[w]) {
      winner << QString::fromUtf8("при равном счете");
      break;
    }
  }
  QStringList totals;
  for (int s = 1; s <= kPlayers; ++s) {
    const int change = ledger_.rating[kSeatRecord[s]] - atStart.at(kSeatRecord[s]);
    totals << names[s] + ": " + Points(score_.totals[s]) + QString::fromUtf8(", рейтинг ") +
                  (change > 0 ? "+" : "") + QString::number(change);
  }
  Check(ShowsResult(table, winner, totals),
        "the caption's and the log's places do not show the result: " + winner.join(' ') + " / " +
            totals.join("; "));
  Log("the result shows: " + winner.join(' ') + " / " + totals.join("; "));
}

void Scenario::LogDeal(int game, int round) {
  Log(QStringLiteral("game %1 round %2 dealt within clock seconds %3..%4")
          .arg(game)
          .arg(round)
          .arg(dealInputSecond_)
          .arg(QDateTime::currentSecsSinceEpoch()));
  dealInputSecond_ = 0;
}

void Scenario::PlayGame(bool automaticFirstRound, GameReport& report, bool byKeys, Part part) {
  bool clickPacing = !automaticFirstRound;
  // Right after the switch to click pacing, the first computer turn must wait for a click.
  bool checkNoTimer = false;
  QElapsedTimer clock;
  clock.start();
  game_->TakeSpent();
  QImage table;
  if (part == Part::FromTheBreak) {
    table = game_->SettledTable();
  } else {
    ++games_;
    score_ = GameScore{};
    score_.seats = kPlayers;
    ratingsAtGameStart_ = ledger_.rating;
    // The deal replaces the idle screen.
    const std::optional<QImage> dealt = game_->WaitTableChange(idle_, kPatientMs, "dealt");
    Check(dealt.has_value(), "the table still shows the idle screen after the password");
    table = *dealt;
    LogDeal(games_, 1);
    CheckDealtRound(table, clickPacing);
    if (report.rounds == 0 && clickPacing) CheckHelp(2);
  }
  humanPlays_.clear();
  bool captionRead = false;
  if (byKeys) {
    // The first key takes the focus mark from the first card to the marker's spot, where it
    // rests between the human's moves: clear of every picture the screen reader reads.
    x_.Focus(game_->Window());
    x_.Key("Up");
    const std::optional<QImage> marked = game_->WaitTableChange(table, kPatientMs, "the mark");
    Check(marked.has_value(), "the first key on the table shows no focus mark");
    table = *marked;
  }

  bool drawn = false, ownQueen = false, freshRound = part != Part::FromTheBreak;
  int suitClicksLeft = -1, chosenSuit = 0, expectedSuit = 0;
  int lastMarker = 0;
  qint64 lastComputerMove = -1;
  while (true) {
    Check(report.actions < kMaxActions,
          QStringLiteral("the game was not settled within %1 actions").arg(kMaxActions));
    Check(clock.elapsed() < kMaxGameMs, "the game was not settled within 10 minutes");
    Check(game_->Running(), "the game ended during play: " + game_->Output());
    QElapsedTimer reading;
    reading.start();
    const TableRead read = reader_->Read(table, kPlayers);
    report.readMs += reading.elapsed();
    QPoint click;
    QString what;
    QString keys;  // the same move by the keyboard, from the focus on the marker's spot
    if (read.markerSeat == 1) {
      if (lastMarker != 1) {
        drawn = false;
        ownQueen = false;
        suitClicksLeft = -1;
      }
      if (!captionRead && !byKeys) {
        // The caption names whose turn it is, in the language the game speaks.
        const QString toPlay = words_->toPlay.arg(kPlayerName);
        Check(ShowsCaption(table, toPlay), "the turn caption does not say \"" + toPlay + "\"");
        Log("the turn caption says \"" + toPlay + "\"");
        captionRead = true;
      }
      const FanRead& hand = read.fans[1];
      // A round the human opened with a queen. The click that deals may also make a computer
      // step, so a queen seen then can be an opponent's, laid after the human's ace.
      std::array<int, 5> counts{};
      for (int s = 1; s <= kPlayers; ++s) counts[s] = read.fans[s].count;
      if (freshRound && !drawn && OwnQueenOpened(read.top, counts, kPlayers)) {
        ownQueen = true;
        ++report.queenChances;
        Log("queen chance: the human's queen opened the round");
      }
      freshRound = false;
      // The break: the human about to begin a turn in the game's second round or later.
      if (part == Part::ToTheBreak && report.rounds >= 1 && lastMarker != 1 && !ownQueen) {
        breakTable_ = table;
        Log(QStringLiteral("the break: round %1, the human to move").arg(report.rounds + 1));
        break;
      }
      Check(std::all_of(hand.cards.begin(), hand.cards.end(), [](int c) { return c != 0; }),
            "a card of the human's fan cannot be read");
      GameState geometry;
      geometry.HandCount[1] = hand.count;
      if (ownQueen) {
        // The human's own queen: the icon is clicked round to the suit held most (all the way
        // round to spades again when that is spades), each click showing the next suit.
        if (suitClicksLeft < 0) {
          std::array<int, 5> held{};
          for (int c : hand.cards) ++held[SuitOf(c)];
          chosenSuit = 1;
          for (int s = 2; s <= 4; ++s) chosenSuit = held[s] > held[chosenSuit] ? s : chosenSuit;
          suitClicksLeft = chosenSuit == 1 ? 4 : chosenSuit - 1;
          expectedSuit = 1;
        }
        Check(read.orderedSuit == expectedSuit,
              QStringLiteral("the suit icon shows %1, not %2")
                  .arg(SuitName(read.orderedSuit), SuitName(expectedSuit)));
        if (suitClicksLeft > 0) {
          click = kSuitIcon;
          expectedSuit = expectedSuit % 4 + 1;
          what = QStringLiteral("suit icon: %1 -> %2")
                     .arg(SuitName(read.orderedSuit), SuitName(expectedSuit));
          --suitClicksLeft;
          ++report.suitClicks;
        } else {
          click = kMarker;
          what = QStringLiteral("marker: pass with %1 ordered").arg(SuitName(read.orderedSuit));
          ownQueen = false;
          suitClicksLeft = -1;
        }
      } else {
        const bool mustCover = RankOf(read.top) == 6;
        int choice = -1;
        for (int j = 0; j < hand.count; ++j) {
          if (!Playable(hand.cards[j], read.top, read.orderedSuit)) continue;
          // No key reaches a card off the table.
          if (byKeys && j + 1 < FirstReachableCard(hand.count)) continue;
          // A queen first while other cards remain: it gives the suit icon its chance.
          if (choice < 0 || (IsQueen(hand.cards[j]) && hand.count > 1) ||
              (!IsQueen(hand.cards[choice]) &&
               RankOf(hand.cards[j]) > RankOf(hand.cards[choice]))) {
            if (choice < 0 || !IsQueen(hand.cards[choice])) choice = j;
          }
        }
        if (choice >= 0) {
          const Point at = FanCardOrigin(geometry, 1, choice + 1);
          const int width = choice + 1 == hand.count ? kCardWidth : kFanStepAcross;
          click = QPoint(std::max(at.x + width / 2, 1), 368);
          // The focus stays in the fan after the play, unless the fan is empty: back up.
          keys = CardKeys(hand.count, choice + 1) + (hand.count > 1 ? " Up" : "");
          what =
              QStringLiteral("play %1 on %2").arg(CardText(hand.cards[choice]), CardText(read.top));
          humanPlays_.push_back(hand.cards[choice]);
          if (IsQueen(hand.cards[choice]) && hand.count > 1) {
            ownQueen = true;
            ++report.queenChances;
            Log("queen chance: the human lays " + CardText(hand.cards[choice]));
          }
        } else if (!drawn || mustCover) {
          click = kStock;
          what = QStringLiteral("draw (nothing fits %1)").arg(CardText(read.top));
          drawn = true;
        } else {
          click = kMarker;
          what = QStringLiteral("marker: pass after the draw");
        }
      }
      if (click == kStock) keys = "Up space Down";
      if (click == kMarker) keys = "Return";
      if (click == kSuitIcon) keys = "Up Up space Down Down";
      ++report.humanMoves;
    } else if (read.markerSeat >= 2) {
      freshRound = false;
      if (clickPacing && checkNoTimer) {
        // Automatic pacing is off again: nothing moves without a click, for two delays.
        checkNoTimer = false;
        Check(!game_->WaitTableChange(table, 2 * kAutomaticDelayMs).has_value(),
              "a computer moved without a click after automatic pacing was switched off");
        Log("click pacing again: the computer's turn waits for a click");
      }
      if (clickPacing) {
        click = kFelt;
        what = QStringLiteral("step seat %1").arg(read.markerSeat);
      } else {
        // Automatic pacing alone: the timer moves the computer; the test only watches.
        const std::optional<QImage> next = game_->WaitTableChange(table, 4000);
        Check(next.has_value(), "a computer turn did not go on under automatic pacing");
        if (lastComputerMove >= 0)
          report.computerSteps.push_back(clock.elapsed() - lastComputerMove);
        lastComputerMove = clock.elapsed();
        lastMarker = read.markerSeat;
        table = *next;
        continue;
      }
    } else if (read.gridVisible && read.turnVisible &&
               ShowsCaption(table, words_->dealCaption)) {
      Check(read.faces && read.portrait % 2 == 1, "between rounds, but no out frame");
      QElapsedTimer sinceRoundEnd;
      sinceRoundEnd.start();
      ScoreRound(read, /*over=*/false, report);
      if (part == Part::FirstRound) {
        CheckEnglishLog(CopiedLog(), humanPlays_);
        break;
      }
      humanPlays_.clear();
      // A round is enough to see the steps' spacing, unless it had hardly any computer moves.
      if (!clickPacing && report.computerSteps.size() >= 3) {
        CheckAutomaticSteps(report);
        SetPacing(/*automatic=*/false, byKeys);
        clickPacing = true;
        checkNoTimer = true;
        // Switching automatic pacing off leaves a running timer to its next tick, which finds
        // no round under way and stops it: two delays after the round's end, before the deal.
        const qint64 left = 2 * kAutomaticDelayMs - sinceRoundEnd.elapsed();
        if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
      } else if (!clickPacing) {
        Log(QStringLiteral("only %1 computer steps measured: another round under automatic pacing")
                .arg(report.computerSteps.size()));
      }
      click = kFelt;
      what = "deal the next round";
      freshRound = true;
      lastComputerMove = -1;
      NoteDealInput();
    } else if (read.gridVisible) {
      // The caption and the log are hidden, and the result stands in their places.
      Check(read.turnVisible && read.logVisible, "no result in the caption's or the log's place");
      ScoreRound(read, /*over=*/true, report);
      CheckResult(table, ratingsAtGameStart_);
      if (!clickPacing) CheckAutomaticSteps(report);
      if (byKeys) {
        x_.Key("space");
      } else {
        game_->ClickTable(kFelt.x(), kFelt.y());
      }
      const std::optional<QImage> cleared =
          game_->WaitTableChange(table, kPatientMs, "after the game");
      Check(cleared.has_value(), "the click after the game changes nothing");
      idle_ = *cleared;
      Check(reader_->IdleFrames(idle_, lastCounts_),
            "the click after the game does not bring back the idle screen");
      Log("the click after the settlement shows the idle screen again");
      break;
    } else {
      throw Failure("the table shows neither a round nor a settled game");
    }
    lastMarker = read.markerSeat;
    ++report.actions;
    if (byKeys) {
      x_.Key(keys.isEmpty() ? QStringLiteral("space") : keys);  // the felt: Space
    } else {
      game_->ClickTable(click.x(), click.y());
    }
    // A draw from a stock that has no card changes nothing: there only a short wait is due.
    std::optional<QImage> next =
        game_->WaitTableChange(table, click == kStock ? kNoChangeMs : kPatientMs, what);
    if (!next) {
      // A draw that found no card changes nothing on the table: the turn may then be ended.
      Check(click == kStock, "nothing changed after: " + what);
      next = game_->TableShot();
    }
    table = *next;
    if (dealInputSecond_ != 0) LogDeal(games_, report.rounds + 1);
  }
  report.ms += clock.elapsed();
  Add(report.spent, game_->TakeSpent());
}

void Scenario::CheckAutomaticSteps(const GameReport& report) {
  Check(!report.computerSteps.empty(), "no two computer moves came under automatic pacing");
  std::vector<qint64> steps = report.computerSteps;
  std::sort(steps.begin(), steps.end());
  const qint64 median = steps[steps.size() / 2];
  Log(QStringLiteral("automatic pacing: %1 computer moves, median %2 ms apart")
          .arg(steps.size() + 1)
          .arg(median));
  // 2000 ms is the default delay: the 500 set in the dialog must be the one in force.
  Check(median < 1500, "the computer moves are not paced by the 500 ms delay");
}

void Scenario::SetPacing(bool automatic, bool byKeys) {
  Log(automatic ? QStringLiteral("Option > Configure Game: Automat on at %1 ms, Manual off")
                      .arg(kAutomaticDelayMs)
                : QStringLiteral("Option > Configure Game: Manual on, Automat off"));
  if (byKeys) {
    x_.Key("alt+o c");
  } else {
    game_->ChooseMenu(1, 0);
  }
  const XWindowInfo config = game_->WaitDialog(kConfigure);
  // The dialog's controls stand where the form puts them: Automat at (16, 32), Manual at
  // (16, 56), Delay at (168, 32), in client pixels. The box to be checked comes first: with
  // both clear, the dialog would check the other one again. By keys the dialog still holds the
  // focus in Delay, where the mouse left it: Manual and Automat lie before it in its order.
  const QPoint automat(24, 40), manual(24, 64);
  if (byKeys) x_.Focus(config.id);
  ClickCheckBox(config, automatic ? automat : manual, automatic ? "Automat" : "Manual",
                byKeys ? QStringLiteral("shift+Tab space") : QString());
  ClickCheckBox(config, automatic ? manual : automat, automatic ? "Manual" : "Automat",
                byKeys ? QStringLiteral("shift+Tab space") : QString());
  if (automatic) {
    x_.Click(config.rect.x() + 190, config.rect.y() + 42);
    x_.Focus(config.id);
    x_.Key("ctrl+a BackSpace");
    x_.Type(QString::number(kAutomaticDelayMs));
  }
  game_->Remember("configure", x_.Grab(config.rect));
  x_.RequestClose(config.id);
  game_->WaitDialogGone(kConfigure);
  if (byKeys) x_.Focus(game_->Window());
}

void Scenario::ClickCheckBox(const XWindowInfo& dialog, QPoint at, const QString& name,
                             const QString& keys) {
  // The boxes' column of the dialog: a click toggles one of them for all to see. The dialog
  // must have taken the click before anything else is sent to it.
  const QRect boxes(dialog.rect.topLeft() + QPoint(14, 28), QSize(100, 48));
  const QImage before = x_.Grab(boxes);
  if (keys.isEmpty()) {
    x_.Click(dialog.rect.x() + at.x(), dialog.rect.y() + at.y());
  } else {
    x_.Key(keys);
  }
  Check(
      game_->WaitChange(boxes, before, kPatientMs).has_value(),
      (keys.isEmpty() ? "a click on " : "the keys to ") + name + " did not change the check boxes");
}

void Scenario::CheckSecondCopyRefused() {
  const QByteArray before = ReadTableFile(TablePath()).bytes;
  Log("a second copy in the same folder while the first runs");
  GameDriver second(x_, binary_, folder_, home_);
  QString error;
  Check(second.Start(error), "the second copy does not start: " + error);
  std::optional<XWindowInfo> box;
  const QDeadlineTimer deadline(kPatientMs);
  while (!box && !deadline.hasExpired()) {
    for (const XWindowInfo& w : x_.TopLevelWindows()) {
      if (w.pid == second.Pid()) box = w;
    }
    if (!second.Running()) break;
    QThread::msleep(50);
  }
  Check(box.has_value(), "the second copy showed no message");
  Check(box->rect.width() != kClientWidth, "the second copy opened a game window");
  // Shown and painted.
  QImage shot = x_.Grab(box->rect);
  for (int i = 0; i < 40; ++i) {
    QThread::msleep(50);
    QImage next = x_.Grab(box->rect);
    if (next == shot && !ScreenReader::IsFelt(shot, shot.rect())) break;
    shot = std::move(next);
  }
  game_->Remember("second copy", shot);
  TableOpenResult inUse;
  inUse.outcome = TableOpenOutcome::InUse;
  const QString text = TableOpenNotice(inUse).text;
  Check(ShowsMessage(shot, QMessageBox::Critical, "Vistra", text, QMessageBox::Ok),
        "the second copy's box does not say that the table is in use");
  x_.Focus(box->id);
  x_.Key("Return");
  const std::optional<int> status = second.WaitExit(kPatientMs);
  Check(status.has_value() && *status == kTableUnusableStatus,
        QStringLiteral("the second copy ended with %1: %2")
            .arg(status.value_or(-99))
            .arg(second.Output()));
  Check(ReadTableFile(TablePath()).bytes == before, "the second copy changed Table.Vistra");
  Check(game_->Running(), "the first copy ended too");
  Log(QStringLiteral("refused with the message \"%1\", exit status %2; Table.Vistra untouched")
          .arg(text.section('\n', 0, 0))
          .arg(*status));
}

void Scenario::CheckStatistics(const GameReport& game, const std::map<int, int>& ratingsBefore) {
  Log("Menu > Statistics with the mouse, then its CSV export by the keyboard");
  game_->ChooseMenu(0, kStatisticsLine);
  const QString title = QString::fromUtf8("Статистика");
  const XWindowInfo window = game_->WaitDialog(title);
  Check(QRect(0, 0, 1280, 1024).contains(window.rect),
        "the statistics window does not fit the screen");
  // From the players' table, where it opens, past the chart and the games to the export.
  x_.Focus(window.id);
  x_.Key("Tab Tab Tab space");
  const QString save = QString::fromUtf8("Сохранить историю партий");
  // Without a window manager the new dialog has the keyboard only once it is given it: on a
  // busy machine Return could otherwise reach the statistics window behind it.
  x_.Focus(game_->WaitDialog(save).id);
  x_.Key("Return");
  game_->WaitDialogGone(save);
  QFile csv(folder_ + "/Vistra-history.csv");
  const QDeadlineTimer written(kPatientMs);
  while (!csv.exists() && !written.hasExpired()) QThread::msleep(50);
  Check(csv.open(QIODevice::ReadOnly), "the export wrote no Vistra-history.csv");
  std::vector<GameSummary> games;
  std::vector<std::vector<RoundRecord>> rounds;
  Check(ReadHistoryCsv(csv.readAll().toStdString(), games, rounds),
        "Vistra-history.csv is not the game's export");
  Check(games.size() == 1, QStringLiteral("the history holds %1 games, not 1").arg(games.size()));
  const GameSummary& g = games[0];
  Check(g.standing == GameStanding::Finished && !g.endless, "the game is not kept as finished");
  Check(static_cast<int>(rounds[0].size()) == game.rounds,
        QStringLiteral("the history keeps %1 rounds, the game had %2")
            .arg(rounds[0].size())
            .arg(game.rounds));
  const QStringList names = {kPlayerName, "Egor", "Vadim"};
  const std::array<int, 5> settlement = score_.Settlement();
  Check(g.seats.size() == static_cast<std::size_t>(kPlayers),
        "the history's seats are not the game's");
  for (int s = 1; s <= kPlayers; ++s) {
    const SeatSummary& seat = g.seats[static_cast<std::size_t>(s - 1)];
    const int record = kSeatRecord[s];
    const bool right = QString::fromStdString(seat.name) == names[s - 1] && seat.record == record &&
                       seat.total == score_.totals[s] && seat.settlement == settlement[s] &&
                       seat.ratingBefore == ratingsBefore.at(record) &&
                       seat.ratingAfter == ledger_.rating.at(record);
    Check(right, QStringLiteral("seat %1 in the history: %2 (record %3), total %4, settlement %5, "
                                "rating %6 to %7")
                     .arg(s)
                     .arg(QString::fromStdString(seat.name))
                     .arg(seat.record)
                     .arg(seat.total)
                     .arg(seat.settlement.value_or(-1))
                     .arg(seat.ratingBefore.value_or(-1))
                     .arg(seat.ratingAfter.value_or(-1)));
  }
  x_.Focus(window.id);
  x_.Key("Escape");
  game_->WaitDialogGone(title);
  // No window manager gives the focus back.
  x_.Focus(game_->Window());
  Log(QStringLiteral(
          "Statistics: the game's %1 rounds, totals and ratings read back from its export")
          .arg(game.rounds));
}

void Scenario::ExitGame() {
  Log("Menu > Exit with the mouse");
  game_->ChooseMenu(0, kExitLine);
  const std::optional<int> status = game_->WaitExit(kPatientMs);
  Check(status.has_value(), "the game did not end after \"Exit\"");
  Check(*status == 0, QStringLiteral("\"Exit\" ended the game with status %1: %2")
                          .arg(*status)
                          .arg(game_->Output()));
  CheckRatings("after \"Exit\"");
  const TableContents table = ReadTableFile(TablePath());
  Log(QStringLiteral("exit status 0; Table.Vistra valid, %1 records, ratings Egor %2, Vadim %3, "
                     "Nina %4, %5 %6")
          .arg(table.entries.size())
          .arg(table.entries[0].score)
          .arg(table.entries[1].score)
          .arg(table.entries[2].score)
          .arg(kPlayerName)
          .arg(table.entries[3].score));
}

}  // namespace
}  // namespace vistra::e2e

// The system's D-Bus library never frees a buffer to the end of a run; a sanitized build of the
// test would report it as a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  using namespace vistra::e2e;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GAME_BINARY FAILURE_FOLDER HELP_FILE\n", argv[0]);
    return 64;
  }
  const QString binary = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString failures = QString::fromLocal8Bit(argv[2]);
  QDir(failures).removeRecursively();
  XSession x;
  QString error;
  if (!x.Start(error)) {
    std::fprintf(stderr, "FAIL: %s\n", error.toUtf8().constData());
    return 1;
  }
  const TestFolder folder(QStringLiteral("vistra-e2e"));
  const QString home = folder.Home();
  if (!folder.ok()) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  // The test draws its reference pictures on its own X server with the game's toolkit, in the
  // environment the game gets (locale, home, fonts), and talks to no desktop session's bus.
  UseEnvironment(x.Environment(home));
  auto app = std::make_unique<QApplication>(argc, argv);
  vistra::SetLanguage(vistra::Language::Russian);  // as the game does
  auto book = std::make_unique<PictureBook>();
  Log(QStringLiteral("Xvfb on %1 (pid %2)").arg(x.DisplayName()).arg(x.ServerPid()));
  int status = 0;
  Scenario scenario(x, *book, binary, folder.Root(), home, QString::fromLocal8Bit(argv[3]));
  try {
    scenario.Run();
    Log("PASS");
  } catch (const std::exception& e) {
    Log(QStringLiteral("FAIL: %1").arg(QString::fromUtf8(e.what())));
    if (GameDriver* game = scenario.Game()) {
      game->KeepScreenshots(failures);
      Log("the last screenshots are in " + failures);
      const QString output = game->Output();
      if (!output.isEmpty()) Log("the game wrote:\n" + output);
    }
    status = 1;
  }
  // Everything started is stopped by its pid; the temporary folder goes with `folder`. The
  // toolkit lets go of the X server before the server goes.
  if (GameDriver* game = scenario.Game()) game->Stop();
  book.reset();
  app.reset();
  x.Stop();
  return status;
}
