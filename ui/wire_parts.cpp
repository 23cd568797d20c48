#include "ui/wire_parts.h"

#include <QAction>
#include <QMetaObject>

#include <utility>

#include "history/core/history_file.h"
#include "history/history_messages.h"
#include "ui/keyboard_play.h"
#include "ui/move_log.h"
#include "ui/result_panel.h"
#include "ui/statistics_window.h"
#include "ui/table_description.h"
#include "ui/table_hints.h"
#include "ui/strong_opponents.h"
#include "ui/table_motion.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings) {
  pacing.ReadFrom(settings);
  pacing.onTick = [&window] { window.TurnTimerTick(); };
  players.SelectWith(selection);
  players.onWritten = [&window](RatingChange kind, const TableIoResult& result) {
    window.RatingWritten(kind, result);
  };
  // The views that follow the table; "Option" lists their items in this order.
  AttachHints(window);
  AttachKeyboard(window);
  AttachMotion(window);
  // The table's pixels go out as soon as the motion has set up its first frame, before the
  // views that follow paint anything.
  window.Changes().Attach([&window](const InputRecord& /*record*/) { window.ShowTableFirst(); });
  AttachTableDescription(window);
  AttachResultPanels(window);
  AttachLogFollower(window);
  // Last of all, after the languages.
  AttachStrongOpponents(window);
}

void WireHistory(TForm1& window, TablePlayerBook& players, GameHistory& history,
                 const TableFile& table) {
  players.onRatingWritten = [&history](int record, int delta, RatingChange kind, bool written) {
    history.Recorder().RatingWritten(record, delta, kind, written);
  };
  window.Changes().Attach(
      [&window, &history](const InputRecord& r) { history.Recorder().Follow(window.Game(), r); });
  QObject::connect(&window, &TForm1::FirstFrameShown, &window, [&history] {
    if (HistoryNeededAtStart(history.Path())) history.Writer().Open();
  });
  // Without a file at start it is made while the player chooses who plays.
  QObject::connect(&window, &TForm1::GameChosen, &window, [&history] { history.Writer().Open(); });
  // The writer's news comes from its own thread: the window takes it on its thread.
  history.Writer().onNotice = [&window](const HistoryProblem& problem, bool kept) {
    QMetaObject::invokeMethod(
        &window,
        [&window, problem, kept] {
          window.HistoryNotice(HistoryMessages::Text(problem, kept), !kept);
        },
        Qt::QueuedConnection);
  };
  history.Writer().onWritten = [&window] {
    QMetaObject::invokeMethod(
        &window, [&window] { emit window.HistoryWritten(); }, Qt::QueuedConnection);
  };
  QObject::connect(&window, &TForm1::StatisticsRequested, &window,
                   [&window, &table, &history] { ShowStatistics(window, table, history); });
}

void KeepSettings(KeptSettings& kept, TForm1& window, TConfigGame& config) {
  const KeptValues& start = kept.AtStart();
  // The switches of the views attached, each as kept; triggered comes from the player only,
  // toggled from the program too.
  const struct {
    const char* item;
    bool on;
    void (KeptSettings::*keep)(bool);
  } switches[] = {{"Hints", start.hints, &KeptSettings::SetHints},
                  {"Keyboard", start.keyboard, &KeptSettings::SetKeyboard},
                  {"Animation", start.animation, &KeptSettings::SetAnimation},
                  {"StrongOpponents", start.strongOpponents, &KeptSettings::SetStrongOpponents}};
  for (const auto& s : switches) {
    auto* item = window.findChild<QAction*>(s.item);
    if (item == nullptr) continue;
    item->setChecked(s.on);
    QObject::connect(item, &QAction::triggered, &window,
                     [&kept, keep = s.keep](bool on) { (kept.*keep)(on); });
  }
  config.SetPacing(start.pacing);
  QObject::connect(&config, &TConfigGame::PacingEdited, &window,
                   [&kept, &config] { kept.SetPacing(config.Pacing()); });
  // The language is put in place before the windows are built (see main.cpp): here it is kept.
  for (const Language language : Languages()) {
    QObject::connect(window.findChild<QAction*>(LanguageItemName(language)), &QAction::triggered,
                     &window, [&kept, language] { kept.SetLanguage(language); });
  }
  kept.onWriteFailed = [&window](const QString& text) { window.Warn(text); };
}

void KeepGame(GameKeeper& keeper, TForm1& window, KeptSettings* kept) {
  window.mayStartNewGame = [&keeper] { return keeper.MayStartNewGame(); };
  window.onContinue = [&keeper] { keeper.Continue(); };
  window.afterInput = [&keeper](const InputRecord& record) { keeper.AfterInput(record); };
  if (kept != nullptr) {
    keeper.onPacingRestored = [kept](const PacingSettings& pacing) { kept->SetPacing(pacing); };
  }
}

}  // namespace vistra
