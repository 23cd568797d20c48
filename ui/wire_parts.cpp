#include "ui/wire_parts.h"

#include <QAction>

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
  // The switches of the views attached, each as kept; triggered comes from the player only,
  // toggled from the program too.
  const struct {
    const char* item;
    bool on;
    void (KeptSettings::*keep)(bool);
  } switches[] = {{"Hints", start.hints, &KeptSettings::SetHints},
                  {"Keyboard", start.keyboard, &KeptSettings::SetKeyboard},
                  {"Animation", start.animation, &KeptSettings::SetAnimation}};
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
  kept.onWriteFailed = [&window](const QString& text) { window.Warn(text); };
}

}  // namespace vistra
