// The game's languages. Russian is the language of the source texts, so it needs no catalog but
// for its plural forms; every other language comes from its catalog compiled into the program
// (ui/translations/vistra_<code>.ts). Choosing one installs its catalogs (and Qt's own texts for
// the standard buttons) and takes out the other's: Qt then tells every window, open or hidden,
// which says its texts again at once.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>
#include <vector>

namespace vistra {

// A language the game speaks. One more is one more entry here, its row in language.cpp's table
// and its catalog: the menu, --language and the kept settings take it from there.
enum class Language { Russian, English };

// Every language the game speaks, in the menu's order.
std::vector<Language> Languages();

// The language in use; Russian until another is chosen.
Language CurrentLanguage();
// Puts the language's catalogs in place of the present ones; choosing the language in use
// changes nothing.
void SetLanguage(Language language);
// The language's own name, the same whatever language is in use: "Русский", "English".
QString LanguageName(Language language);
// The object name of the language's item of the "Language" menu: "LanguageRussian".
QString LanguageItemName(Language language);

// The language's code on the command line and in the kept settings: "ru", "en"; none for a code
// of no language the game speaks.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// What the command line asks for: --language ru or --language en (also --language=en). No
// option leaves the choice empty; a missing or unknown value gives the message to print.
struct LanguageOption {
  std::optional<Language> language;
  QString error;
};
LanguageOption LanguageFromArguments(const QStringList& arguments);

// Installs Qt's own texts in the language of `code` (the standard buttons; for Russian "Да",
// "Нет", "Повторить", "Отмена") into app and returns the translator. Without the translation
// file in folder nothing is installed (nullptr): the buttons stay English and nothing else
// changes.
QTranslator* InstallQtTranslation(QCoreApplication& app, const QString& folder,
                                  const QString& code);
// Where Qt keeps its translations.
QString QtTranslationsFolder();

}  // namespace vistra
