#include "ui/language.h"

#include <QLibraryInfo>
#include <QPointer>

#include "ui/pictures.h"

namespace vistra {

namespace {

// Each language: its code, its own name and its menu item. The source texts are Russian and
// Qt's own English: neither needs Qt's catalog of its own for them.
struct LanguageRow {
  Language language;
  const char* code;
  const char* ownName;  // UTF-8, in the language itself
  const char* item;
};

constexpr LanguageRow kLanguages[] = {
    {Language::Russian, "ru", "Русский", "LanguageRussian"},
    {Language::English, "en", "English", "LanguageEnglish"},
};

const LanguageRow& RowOf(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return row;
  }
  return kLanguages[0];
}

QString Codes() {
  QStringList codes;
  for (const LanguageRow& row : kLanguages) codes << QString::fromLatin1(row.code);
  return codes.join(QStringLiteral(", "));
}

class LanguageWords {
  Q_DECLARE_TR_FUNCTIONS(LanguageWords)

 public:
  static QString Unknown(const QString& value) {
    //: A bad value of the command line's --language option: %1 the languages' codes, %2 what
    //: was given.
    return tr("vistra: --language ждет один из языков %1, а не «%2»").arg(Codes(), value);
  }
  //: %1 the languages' codes.
  static QString Missing() { return tr("vistra: после --language нужен язык: %1").arg(Codes()); }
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
  const QString code = LanguageCode(language);
  now.ours = InstallCatalog(*app, QStringLiteral("vistra_") + code);
  // Qt speaks English without a catalog of its own.
  now.qt = language == Language::English ? nullptr
                                         : InstallQtTranslation(*app, QtTranslationsFolder(), code);
  // The deck's corner letters follow: Russian ones in Russian, Latin ones in any other language.
  SetCardMarks(language == Language::Russian ? CardMarks::kCyrillic : CardMarks::kLatin);
  now.language = language;
  now.installed = true;
}

std::vector<Language> Languages() {
  std::vector<Language> all;
  for (const LanguageRow& row : kLanguages) all.push_back(row.language);
  return all;
}

QString LanguageCode(Language language) { return QString::fromLatin1(RowOf(language).code); }

std::optional<Language> LanguageOfCode(const QString& code) {
  for (const LanguageRow& row : kLanguages) {
    if (code == QLatin1String(row.code)) return row.language;
  }
  return std::nullopt;
}

// Each in its own language, so that a player finds the one they read whatever is shown now.
QString LanguageName(Language language) { return QString::fromUtf8(RowOf(language).ownName); }

QString LanguageItemName(Language language) { return QString::fromLatin1(RowOf(language).item); }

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
    option.language = LanguageOfCode(value);
    if (!option.language) return {std::nullopt, LanguageWords::Unknown(value)};
  }
  return option;
}

QTranslator* InstallQtTranslation(QCoreApplication& app, const QString& folder,
                                  const QString& code) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_") + code, folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace vistra
