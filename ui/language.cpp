#include "ui/language.h"

#include <QLibraryInfo>
#include <QPointer>

namespace vistra {

namespace {

class LanguageWords {
  Q_DECLARE_TR_FUNCTIONS(LanguageWords)

 public:
  static QString Unknown(const QString& value) {
    //: A bad value of the command line's --language option; %1 is what was given.
    return tr("vistra: --language ждет ru или en, а не «%1»").arg(value);
  }
  static QString Missing() { return tr("vistra: после --language нужен язык: ru или en"); }
};

// The catalogs in place now; they belong to the application and go with it.
struct InstalledCatalogs {
  Language language = Language::Russian;
  QPointer<QTranslator> ours;
  QPointer<QTranslator> qt;
  bool installed = false;
};

InstalledCatalogs& Installed() {
  static InstalledCatalogs catalogs;
  return catalogs;
}

QTranslator* InstallCatalog(QCoreApplication& app, const QString& name) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(name, QStringLiteral(":/i18n")) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

void Remove(QPointer<QTranslator>& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator.data();
}

std::optional<Language> LanguageCode(const QString& code) {
  if (code == QLatin1String("ru")) return Language::Russian;
  if (code == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

}  // namespace

Language CurrentLanguage() { return Installed().language; }

void SetLanguage(Language language) {
  InstalledCatalogs& now = Installed();
  QCoreApplication* app = QCoreApplication::instance();
  // The catalogs went with an application that has ended: put them in place again.
  if (now.installed && now.ours == nullptr && now.qt == nullptr) now.installed = false;
  if (app == nullptr || (now.installed && now.language == language)) return;
  Remove(now.ours);
  Remove(now.qt);
  // Russian texts are the source texts: its catalog holds only their plural forms.
  now.ours = InstallCatalog(*app, language == Language::English ? QStringLiteral("vistra_en")
                                                                : QStringLiteral("vistra_ru"));
  // Qt speaks English without a catalog of its own.
  now.qt = language == Language::Russian ? InstallQtRussian(*app, QtTranslationsFolder()) : nullptr;
  now.language = language;
  now.installed = true;
}

QString LanguageName(Language language) {
  // Each in its own language, so that a player finds the one they read whatever is shown now.
  return language == Language::English ? QStringLiteral("English") : QString::fromUtf8("Русский");
}

LanguageOption LanguageFromArguments(const QStringList& arguments) {
  LanguageOption option;
  const QString flag = QStringLiteral("--language");
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    QString value;
    if (argument == flag) {
      if (i + 1 >= arguments.size()) return {std::nullopt, LanguageWords::Missing()};
      value = arguments[++i];
    } else if (argument.startsWith(flag + QLatin1Char('='))) {
      value = argument.mid(flag.size() + 1);
    } else {
      continue;
    }
    option.language = LanguageCode(value);
    if (!option.language) return {std::nullopt, LanguageWords::Unknown(value)};
  }
  return option;
}

QTranslator* InstallQtRussian(QCoreApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace vistra
