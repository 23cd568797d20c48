// What the game keeps between runs: the "Option" menu's switches and Configure Game's pacing, in
// an INI file of the player's configuration folder, each value written the moment it changes, so
// that a logout or a kill loses none.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

#include "engine/rules/seam.h"
#include "ui/language.h"

namespace vistra {

// The values a start begins with. The defaults are a first start's: every switch as it always
// was, the pacing as Configure Game first shows it.
struct KeptValues {
  bool hints = false;
  bool keyboard = false;
  bool animation = true;
  bool strongOpponents = false;
  PacingSettings pacing{};
  Language language = Language::Russian;

  bool operator==(const KeptValues&) const = default;
};

// The delays Configure Game accepts; a kept delay outside them is not taken.
inline constexpr int kKeptDelayMin = 500;
inline constexpr int kKeptDelayMax = 5000;

class KeptSettings {
  Q_DECLARE_TR_FUNCTIONS(KeptSettings)

 public:
  // The file in the player's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
  static QString DefaultFile();

  // Reads the file at path. With startFromDefaults the kept values are forgotten (the file is
  // removed) and the start is a first start. A file that cannot be read as settings, or that
  // holds a value of the wrong form, gives the defaults: it is moved aside to path + ".damaged"
  // and StartNotice says so. A delay outside 500..5000, or automatic and click pacing both off,
  // is not taken: that pacing is the default one, and nothing is said; so is a language this
  // game does not speak (a later one's, say).
  KeptSettings(const QString& path, bool startFromDefaults);
  ~KeptSettings();
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

  const QString& Path() const { return path_; }
  const KeptValues& AtStart() const { return atStart_; }
  // What the player is told once at start-up, in the language in use when it is asked, or
  // empty.
  QString StartNotice() const;

  // Each writes at once. The first failed write of a run goes to onWriteFailed with its text;
  // later ones say nothing more.
  void SetHints(bool on);
  void SetKeyboard(bool on);
  void SetAnimation(bool on);
  void SetStrongOpponents(bool on);
  void SetPacing(const PacingSettings& pacing);
  void SetLanguage(Language language);
  std::function<void(const QString& text)> onWriteFailed;

 private:
  void Read();
  void Write(const char* key, const QVariant& value);
  void WriteFailed();

  QString path_;
  std::unique_ptr<QSettings> file_;
  KeptValues atStart_;
  // A file that could not be read, and whether it was moved aside.
  bool damaged_ = false;
  bool movedAside_ = false;
  bool writeFailureTold_ = false;
};

}  // namespace vistra
