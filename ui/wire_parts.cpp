#include "ui/wire_parts.h"

#include <QAction>

#include <utility>

#include "ui/keyboard_play.h"
#include "ui/move_log.h"
#include "ui/result_panel.h"
#include "ui/table_description.h"
#include "ui/table_hints.h"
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
  AttachTableDescription(window);
  AttachResultPanels(window);
  AttachLogFollower(window);
}

void KeepSettings(KeptSettings& kept, TForm1& window, TConfigGame& config) {
  const KeptValues& start = kept.AtStart();
  auto* hints = window.findChild<QAction*>("Hints");
  auto* keyboard = window.findChild<QAction*>("Keyboard");
  auto* animation = window.findChild<QAction*>("Animation");
  hints->setChecked(start.hints);
  window.findChild<KeyboardPlay*>()->SetOn(start.keyboard);
  animation->setChecked(start.animation);
  config.SetPacing(start.pacing);
  // triggered comes from the player only, toggled from the program too.
  QObject::connect(hints, &QAction::triggered, &window, [&kept](bool on) { kept.SetHints(on); });
  QObject::connect(keyboard, &QAction::triggered, &window,
                   [&kept](bool on) { kept.SetKeyboard(on); });
  QObject::connect(animation, &QAction::triggered, &window,
                   [&kept](bool on) { kept.SetAnimation(on); });
  QObject::connect(&config, &TConfigGame::PacingEdited, &window,
                   [&kept, &config] { kept.SetPacing(config.Pacing()); });
  // The language is put in place before the windows are built (see main.cpp): here it is kept.
  for (const Language language : Languages()) {
    QObject::connect(window.findChild<QAction*>(LanguageItemName(language)), &QAction::triggered,
                     &window, [&kept, language] { kept.SetLanguage(language); });
  }
  kept.onWriteFailed = [&window](const QString& text) { window.Warn(text); };
}

}  // namespace vistra
