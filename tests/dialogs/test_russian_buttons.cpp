// The standard buttons of the message boxes speak Russian when Qt's translation is there, and
// stay English, with nothing else changed, when it is not.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include "ui/start_up.h"

namespace vistra {
namespace {

constexpr QMessageBox::StandardButtons kButtons =
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Retry | QMessageBox::Cancel;

// The buttons' words without their keyboard marks, in the order Yes, No, Retry, Cancel.
QStringList ButtonWords() {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8("Предупреждение"), "?", kButtons);
  QStringList words;
  for (QMessageBox::StandardButton b :
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry, QMessageBox::Cancel}) {
    words << box.button(b)->text().remove('&');
  }
  return words;
}

TEST(QtRussian, TheStandardButtonsReadRussian) {
  const QString folder = QtTranslationsFolder();
  if (!QFile::exists(folder + "/qtbase_ru.qm")) {
    GTEST_SKIP() << "no qtbase_ru.qm in " << folder.toStdString()
                 << ": the package qt6-translations-l10n is not installed";
  }
  QTranslator* russian = InstallQtRussian(*qApp, folder);
  ASSERT_NE(russian, nullptr);
  const QStringList words = ButtonWords();
  QCoreApplication::removeTranslator(russian);
  delete russian;
  EXPECT_EQ(words, QStringList({QString::fromUtf8("Да"), QString::fromUtf8("Нет"),
                                QString::fromUtf8("Повторить"), QString::fromUtf8("Отмена")}));
  // Taken out again, it leaves the buttons as they were.
  EXPECT_EQ(ButtonWords(), QStringList({"Yes", "No", "Retry", "Cancel"}));
}

TEST(QtRussian, AFolderWithoutTheTranslationInstallsNothing) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_EQ(InstallQtRussian(*qApp, empty.path()), nullptr);
  EXPECT_EQ(ButtonWords(), QStringList({"Yes", "No", "Retry", "Cancel"}));
}

}  // namespace
}  // namespace vistra
