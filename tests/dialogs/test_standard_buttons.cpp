// The standard buttons of the message boxes follow the game's language: Russian with Russian
// chosen when Qt's translation is there (and English, with nothing else changed, when it is
// not), English with English chosen.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include "tests/support/language_scope.h"
#include "ui/language.h"

namespace vistra {
namespace {

using testing::LanguageScope;

constexpr QMessageBox::StandardButtons kButtons =
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Retry | QMessageBox::Cancel;

// The buttons' words without their keyboard marks, in the order Yes, No, Retry, Cancel.
QStringList ButtonWords() {
  QMessageBox box(QMessageBox::Warning, "Vistra", "?", kButtons);
  QStringList words;
  for (QMessageBox::StandardButton b :
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry, QMessageBox::Cancel}) {
    words << box.button(b)->text().remove('&');
  }
  return words;
}

const QStringList kEnglish{"Yes", "No", "Retry", "Cancel"};

TEST(QtButtons, ReadRussianWithRussianChosenAndEnglishWithEnglish) {
  if (!QFile::exists(QtTranslationsFolder() + "/qtbase_ru.qm")) {
    GTEST_SKIP() << "no qtbase_ru.qm in " << QtTranslationsFolder().toStdString()
                 << ": the package qt6-translations-l10n is not installed";
  }
  const QStringList russian{QString::fromUtf8("Да"), QString::fromUtf8("Нет"),
                            QString::fromUtf8("Повторить"), QString::fromUtf8("Отмена")};
  ASSERT_EQ(CurrentLanguage(), Language::Russian) << "the game starts in Russian";
  EXPECT_EQ(ButtonWords(), russian);
  {
    const LanguageScope english(Language::English);
    EXPECT_EQ(ButtonWords(), kEnglish);
  }
  EXPECT_EQ(ButtonWords(), russian);
}

TEST(QtButtons, AFolderWithoutTheTranslationInstallsNothing) {
  const LanguageScope english(Language::English);
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_EQ(InstallQtTranslation(*qApp, empty.path(), "ru"), nullptr);
  EXPECT_EQ(ButtonWords(), kEnglish);
}

}  // namespace
}  // namespace vistra
