// The game's languages. Russian is the language of the source texts, so it needs no catalog but
// for its plural forms; English comes from the catalog compiled into the program. Choosing one
// installs its catalogs (and Qt's own texts for the standard buttons) and takes out the other's:
// Qt then tells every window, open or hidden, which says its texts again at once.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace vistra {

enum class Language { Russian, English };

// The language in use; Russian until another is chosen.
Language CurrentLanguage();
// Puts the language's catalogs in place of the present ones; choosing the language in use
// changes nothing.
void SetLanguage(Language language);
// The language's own name, the same whatever language is in use: "Русский", "English".
QString LanguageName(Language language);

// What the command line asks for: --language ru or --language en (also --language=en). No
// option leaves the choice empty; a missing or unknown value gives the message to print.
struct LanguageOption {
  std::optional<Language> language;
  QString error;
};
LanguageOption LanguageFromArguments(const QStringList& arguments);

// Installs Qt's own Russian texts (the standard buttons: "Да", "Нет", "Повторить", "Отмена")
// into app and returns the translator. Without the translation file in folder nothing is
// installed (nullptr): the buttons stay English and nothing else changes.
QTranslator* InstallQtRussian(QCoreApplication& app, const QString& folder);
// Where Qt keeps its translations.
QString QtTranslationsFolder();

}  // namespace vistra
