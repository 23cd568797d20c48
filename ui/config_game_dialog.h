// TConfigGame, "Configure Game": how computer turns are paced. Its controls are the settings.
#pragma once

#include <QDialog>

#include "ui/pacing_source.h"

namespace vistra {

class TConfigGame : public QDialog, public PacingSource {
  Q_OBJECT

 public:
  explicit TConfigGame(QWidget* parent = nullptr);
  ~TConfigGame() override;

  // The Automat, Delay and Manual controls as they stand now.
  PacingSettings Pacing() const override;

 signals:
  void HelpRequested(int context);
};

}  // namespace vistra
