// Vistra: the application, the six windows in their order, the event loop.
#include <QAccessible>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <array>
#include <cstdio>
#include <exception>
#include <thread>

#include "history/core/history_file.h"
#include "history/game_history.h"
#include "history/saved_game_store.h"
#include "players/core/player_table.h"
#include "players/new_player_dialog.h"
#include "players/password_check_dialog.h"
#include "players/selection_dialog.h"
#include "ui/about_box.h"
#include "ui/config_game_dialog.h"
#include "ui/game_keeper.h"
#include "ui/help_viewer.h"
#include "ui/kept_settings.h"
#include "ui/keyboard_play.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/platform_start.h"
#include "ui/start_up.h"
#include "ui/system_clock.h"
#include "ui/wire_parts.h"

namespace {

// F1 in a dialog opens its topic over that dialog, which stays open and modal.
template <class Dialog>
void RouteHelp(Dialog& dialog) {
  QObject::connect(&dialog, &Dialog::HelpRequested, &dialog,
                   [&dialog](int context) { vistra::ShowHelp(context, &dialog); });
}

int RunGame(vistra::VistraApplication& app, bool languageChosen) {
  using namespace vistra;
  KeptSettings kept(KeptSettings::DefaultFile(),
                    app.arguments().contains(QStringLiteral("--defaults")));
  // The command line's language holds for this run alone; without one the kept language does.
  if (!languageChosen) SetLanguage(kept.AtStart().language);
  // The idle table's four portraits are rendered while the windows are being built, and handed
  // to the picture cache here on the GUI thread before the first frame. The worker makes plain
  // images only; pixmaps and the cache belong to this thread.
  const qreal ratio = QGuiApplication::primaryScreen() != nullptr
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : 1.0;
  std::array<QImage, 4> portraits;
  std::jthread portraitRenderer([ratio, &portraits] {
    for (int k = 0; k < 4; ++k) portraits[k] = RenderPictureImage(TurnFramePicture(k), ratio);
  });
  // Opened by the selection dialog and held, locked, until the main window goes.
  TableFile table;
  // The parts of the world the game plays on; each is wired once below, before the loop runs.
  SystemClock clock;
  WindowPacing pacing;
  TablePlayerBook players(table);
  TForm1 form1(table, clock, pacing, players);
  TForm2 form2(table, &form1);
  const TableNotice notice = TableOpenNotice(form2.OpenResult());
  if (notice.kind == TableNotice::Kind::Fatal) {
    QMessageBox::critical(nullptr, "Vistra", notice.text);
    return notice.exitStatus;
  }
  TForm3 form3(&form1);
  TConfigGame config(&form1);
  TNewPlayerForm newPlayer(table, &form1);
  TPassCheck passCheck(table, &form1);
  form2.AttachDialogs(&newPlayer, &passCheck);
  form1.AttachDialogs(&config, &form3);
  WireParts(form1, pacing, players, form2, config);
  // Beside the table, in its folder; the file itself is opened after the first frame, or made
  // for the first game (see WireHistory). Made after the window, so that it has written
  // everything before the window goes.
  GameHistory history(HistoryPathBeside(table.path),
                      [&players](int record) { return players.Rating(record); });
  WireHistory(form1, players, history, table);
  KeepSettings(kept, form1, config);
  // The unfinished game lives in the history. It is taken up once the history's writer has
  // opened the file (and put a damaged one aside), after the first frame; without a file at
  // start none waits. When the file cannot be had the game plays on as always, and says once
  // that it cannot be kept.
  SavedGameSqlStore store(HistoryPathBeside(table.path));
  GameKeeper keeper(form1, pacing, players, table, config, passCheck, store);
  KeepGame(keeper, form1, &kept);
  keeper.onContinued = [&history, &form1](const RoundMoves& round) {
    history.Recorder().Resume(form1.Game(), round);
  };
  // The store opens once the writer has made the file or put a damaged one aside, and the keeper
  // then looks for an unfinished game: the window answers meanwhile (a long history takes a
  // while to check), and only a new game asked for before then waits for them. Without a file at
  // start the keeper opens at once, with no game waiting, and the store before the first save.
  bool storeTried = false;
  const auto openStore = [&history, &store, &storeTried] {
    if (storeTried || !history.Writer().Started()) return;
    storeTried = true;
    history.Writer().Drain();
    store.Open();
  };
  const auto openKeeper = [&openStore, &keeper] {
    openStore();
    keeper.Open();
  };
  history.Writer().onOpened = [&form1, &openKeeper] {
    QMetaObject::invokeMethod(&form1, openKeeper, Qt::QueuedConnection);
  };
  QObject::connect(
      &form1, &TForm1::FirstFrameShown, &form1,
      [&history, &keeper] {
        if (!history.Writer().Started()) keeper.Open();
      },
      Qt::QueuedConnection);
  form1.mayStartNewGame = [&openKeeper, may = std::move(form1.mayStartNewGame)] {
    openKeeper();
    return may();
  };
  form1.afterInput = [&openStore, keep = std::move(form1.afterInput)](const InputRecord& record) {
    openStore();
    keep(record);
  };
  RouteHelp(form2);
  RouteHelp(config);
  RouteHelp(newPlayer);
  // Keyboard play starts on as kept, and also for a screen reader or when the command line asks
  // for it.
  auto* keyboard = form1.findChild<KeyboardPlay*>();
  if (keyboard != nullptr &&
      (QAccessible::isActive() || app.arguments().contains(QStringLiteral("--keyboard")))) {
    keyboard->SetOn(true);
  }

  portraitRenderer.join();
  for (int k = 0; k < 4; ++k) AdoptPictureImage(TurnFramePicture(k), ratio, portraits[k]);
  form1.show();
  if (notice.kind == TableNotice::Kind::Information) {
    // Once the window is up, so that the player sees what it is about.
    QTimer::singleShot(0, &form1, [&form1, text = notice.text] {
      QMessageBox::information(&form1, "Vistra", text);
    });
  }
  if (!kept.StartNotice().isEmpty()) form1.Warn(kept.StartNotice());
  return app.exec();
}

// --language chooses the language at start; the kept one (Russian at a first start, whatever
// the system's locale) otherwise. A value it cannot follow is said in every language the game
// speaks, since whoever typed it may read only one of them, and nothing starts.
vistra::LanguageOption ChooseLanguage(const QStringList& arguments) {
  using namespace vistra;
  LanguageOption option = LanguageFromArguments(arguments);
  if (option.error.isEmpty()) {
    if (option.language) SetLanguage(*option.language);
    return option;
  }
  for (const Language language : Languages()) {
    SetLanguage(language);
    std::fprintf(stderr, "%s\n", LanguageFromArguments(arguments).error.toUtf8().constData());
  }
  return option;
}

}  // namespace

int main(int argc, char** argv) {
  vistra::PlatformStartGuard platform;
  vistra::VistraApplication app(argc, argv);
  platform.Started();
  // Wayland matches the window to its desktop entry, and so to its name and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(VISTRA_APP_ID));
  const vistra::LanguageOption language = ChooseLanguage(app.arguments());
  if (!language.error.isEmpty()) return vistra::kBadCommandLineStatus;
  try {
    return RunGame(app, language.language.has_value());
  } catch (...) {
    QMessageBox::critical(nullptr, "Vistra", vistra::ErrorText(std::current_exception()));
    return vistra::kStartUpFailedStatus;
  }
}
