#include "ui/wire_parts.h"

#include <QAction>

#include <utility>

#include "ui/keyboard_play.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings) {
  pacing.ReadFrom(settings);
  pacing.onTick = [&window] { window.TurnTimerTick(); };
  players.SelectWith(selection);
  players.onWritten = [&window](RatingChange kind, const TableIoResult& result) {
    window.RatingWritten(kind, result);
  };
}

void KeepSettings(KeptSettings& kept, TForm1& window, TConfigGame& config) {
  const KeptValues& start = kept.AtStart();
  auto* hints = window.findChild<QAction*>("Hints");
  auto* keyboard = window.findChild<QAction*>("Keyboard");
  auto* animation = window.findChild<QAction*>("Animation");
  hints->setChecked(start.hints);
  window.Keyboard().SetOn(start.keyboard);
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
  for (const auto& [language, name] : {std::pair{Language::Russian, "LanguageRussian"},
                                       std::pair{Language::English, "LanguageEnglish"}}) {
    QObject::connect(window.findChild<QAction*>(name), &QAction::triggered, &window,
                     [&kept, l = language] { kept.SetLanguage(l); });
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
  keeper.Open();
}

}  // namespace vistra
