#include "ui/kept_settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

namespace vistra {

namespace {

constexpr const char* kHints = "Option/Hints";
constexpr const char* kKeyboard = "Option/Keyboard";
constexpr const char* kAnimation = "Option/Animation";
constexpr const char* kLanguage = "Option/Language";
constexpr const char* kStrongOpponents = "Option/StrongOpponents";
constexpr const char* kAutomat = "ConfigureGame/Automat";
constexpr const char* kManual = "ConfigureGame/Manual";
constexpr const char* kDelay = "ConfigureGame/Delay";

// A kept value: missing (the default stays), of its form, or of the wrong form (the file is
// damaged).
enum class Found { Missing, Taken, Wrong };

Found ReadSwitch(const QSettings& file, const char* key, bool& value) {
  if (!file.contains(key)) return Found::Missing;
  const QString text = file.value(key).toString();
  if (text == QLatin1String("true")) {
    value = true;
  } else if (text == QLatin1String("false")) {
    value = false;
  } else {
    return Found::Wrong;
  }
  return Found::Taken;
}

// A decimal whole number with an optional sign; nullopt for anything else.
std::optional<int> WholeNumber(const QString& text) {
  const qsizetype sign = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
  if (text.size() == sign || text.size() - sign > 9) return std::nullopt;
  for (qsizetype i = sign; i < text.size(); ++i) {
    if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return std::nullopt;
  }
  return text.toInt();
}

// Whether the file's bytes read as settings: UTF-8 text, no control character but a tab, and every
// line blank, a comment, a [section] or a key=value. Qt's own reading passes over lines it cannot
// use; a file of such lines is no settings file.
bool ReadsAsSettings(const QString& path) {
  QFile file(path);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  if (utf8.hasError()) return false;
  for (QString line : text.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    for (const QChar c : line) {
      if (c.category() == QChar::Other_Control && c != QLatin1Char('\t')) return false;
    }
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) continue;
    if (!t.contains(QLatin1Char('='))) return false;
  }
  return true;
}

// False when a value has the wrong form.
bool ReadValues(const QSettings& file, KeptValues& v) {
  bool automat = v.pacing.automatic;
  bool manual = v.pacing.manual;
  const Found found[] = {ReadSwitch(file, kHints, v.hints), ReadSwitch(file, kKeyboard, v.keyboard),
                         ReadSwitch(file, kAnimation, v.animation),
                         ReadSwitch(file, kStrongOpponents, v.strongOpponents),
                         ReadSwitch(file, kAutomat, automat), ReadSwitch(file, kManual, manual)};
  for (const Found f : found) {
    if (f == Found::Wrong) return false;
  }
  // With neither box ticked no computer would ever move: the pacing stays the first start's.
  if (automat || manual) {
    v.pacing.automatic = automat;
    v.pacing.manual = manual;
  }
  if (const std::optional<Language> language = LanguageOfCode(file.value(kLanguage).toString())) {
    v.language = *language;
  }
  if (file.contains(kDelay)) {
    const std::optional<int> delay = WholeNumber(file.value(kDelay).toString());
    if (!delay) return false;
    if (*delay >= kKeptDelayMin && *delay <= kKeptDelayMax) v.pacing.delayMs = *delay;
  }
  return true;
}

}  // namespace

QString KeptSettings::DefaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/vistra/vistra.conf");
}

KeptSettings::KeptSettings(const QString& path, bool startFromDefaults) : path_(path) {
  if (startFromDefaults) {
    QFile::remove(path_);
    file_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    return;
  }
  Read();
}

KeptSettings::~KeptSettings() = default;

void KeptSettings::Read() {
  auto file = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  KeptValues values;
  if (file->status() == QSettings::NoError && ReadsAsSettings(path_) && ReadValues(*file, values)) {
    atStart_ = values;
    file_ = std::move(file);
    return;
  }
  file.reset();
  // Moved aside, so that the next change writes a sound file and nothing of the old is lost.
  const QString aside = path_ + QStringLiteral(".damaged");
  damaged_ = true;
  movedAside_ =
      std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0;
  file_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

QString KeptSettings::StartNotice() const {
  if (!damaged_) return {};
  const QString path = QDir::toNativeSeparators(path_);
  if (!movedAside_) {
    return tr("Файл настроек %1 поврежден или не читается: игра начинается с настроек по "
              "умолчанию.")
        .arg(path);
  }
  return tr("Файл настроек %1 поврежден или не читается: игра начинается с настроек по "
            "умолчанию. Прежний файл сохранен как %2.")
      .arg(path, QDir::toNativeSeparators(path_ + QStringLiteral(".damaged")));
}

void KeptSettings::SetHints(bool on) { Write(kHints, on); }

void KeptSettings::SetKeyboard(bool on) { Write(kKeyboard, on); }

void KeptSettings::SetAnimation(bool on) { Write(kAnimation, on); }

void KeptSettings::SetLanguage(Language language) { Write(kLanguage, LanguageCode(language)); }
void KeptSettings::SetStrongOpponents(bool on) { Write(kStrongOpponents, on); }

void KeptSettings::SetPacing(const PacingSettings& pacing) {
  file_->setValue(kAutomat, pacing.automatic);
  // A delay the dialog holds unchecked (automatic pacing off) keeps the last one that was good.
  if (pacing.delayMs >= kKeptDelayMin && pacing.delayMs <= kKeptDelayMax) {
    file_->setValue(kDelay, pacing.delayMs);
  }
  Write(kManual, pacing.manual);
}

void KeptSettings::Write(const char* key, const QVariant& value) {
  file_->setValue(key, value);
  // At once: the file is replaced whole, so a kill leaves the old one or the new one.
  file_->sync();
  if (file_->status() != QSettings::NoError) WriteFailed();
}

void KeptSettings::WriteFailed() {
  if (writeFailureTold_) return;
  writeFailureTold_ = true;
  if (onWriteFailed) {
    onWriteFailed(tr("Настройки не удалось записать в файл %1: изменения будут действовать "
                     "только до выхода из игры.")
                      .arg(QDir::toNativeSeparators(path_)));
  }
}

}  // namespace vistra
