// What the player is told about the player table, in the words the game always used in Russian
// (the system's reasons never its own English), and wholly in English with English chosen.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "players/table_file_words.h"
#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "tests/support/shown_texts.h"

namespace vistra {
namespace {

using testing::HasCyrillic;
using testing::LanguageScope;

// Checks the texts TableFileWords makes from error numbers, failure causes, opening results and
// reports on rating writes, in both languages. The tests count on starting in Russian and change
// to English with a LanguageScope, which holds until its block ends, so the Russian text is taken
// before the scope is made. Bare reasons in Russian must have no Latin letter, while whole
// messages are tested for Cyrillic instead, since they name Table.Vistra in either language. Some
// messages are compared word for word, others only by the part that depends on the case.
bool HasLatinLetter(const QString& text) {
  for (const QChar c : text) {
    // Only the plain letters a to z count, in either case. Digits and punctuation pass, so
    // "системная ошибка 18" has no Latin letter.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  }
  return false;
}

// Kept by hand: a cause added to the enumeration is tested only once it is added here too.
// NoFailure is among them, so it needs words as well.
const TableFailure kEveryCause[] = {
    TableFailure::System,         TableFailure::NotOpen,    TableFailure::NoSuchRecord,
    TableFailure::DamagedRecord,  TableFailure::EndedEarly, TableFailure::NothingWritten,
    TableFailure::OutOfMemory,    TableFailure::Replaced,   TableFailure::NoFreeName,
    TableFailure::NotAFile,       TableFailure::Socket,     TableFailure::Pipe,
    TableFailure::Device,         TableFailure::NoFailure};

// Kept by hand like the causes. Outcomes that call for no message belong here too, because their
// text has to be empty.
const TableOpenOutcome kEveryOutcome[] = {
    TableOpenOutcome::Accepted,    TableOpenOutcome::Created,   TableOpenOutcome::Rebuilt,
    TableOpenOutcome::Recovered,   TableOpenOutcome::InUse,     TableOpenOutcome::CannotOpen,
    TableOpenOutcome::WriteFailed, TableOpenOutcome::IsLink,    TableOpenOutcome::CreateFailed};

// The tag becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct ErrorCase {
  const char* tag;
  int error;
  const char* words;
};

class SystemErrorWords : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SystemErrorWords, AreRussianAndNotTheSystemsOwn) {
  const ErrorCase& c = GetParam();
  const QString text = TableFileWords::SystemError(c.error);
  // Compared whole, so a change of wording has to be made in the table of cases as well.
  EXPECT_EQ(text, QString::fromUtf8(c.words));
  EXPECT_FALSE(HasLatinLetter(text)) << text.toStdString();
  // Where the system itself speaks Russian, its text would pass the Latin letter test, so it is
  // ruled out separately. strerror answers in the locale's encoding, hence fromLocal8Bit.
  EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(c.error))));
  // The same words stand in the warning of a failed rating write.
  const TableReport failed{TableReport::Kind::WriteFailed, RatingWrite::Round,
                           {false, "write: x", TableFailure::System, c.error}};
  EXPECT_TRUE(TableFileWords::Report(failed).contains(text));
  // English holds from here to the end of the test. The variable text keeps its Russian words, so
  // the reason is asked for anew below.
  const LanguageScope english(Language::English);
  EXPECT_FALSE(HasCyrillic(TableFileWords::SystemError(c.error)));
  EXPECT_TRUE(TableFileWords::Report(failed).contains(TableFileWords::SystemError(c.error)));
}

// EACCES and EPERM share their words on purpose of the table: two numbers may give one text. EXDEV
// has no words of its own and shows the form used for such errors, the number itself, which is 18
// on Linux.
INSTANTIATE_TEST_SUITE_P(
    FailureWords, SystemErrorWords,
    ::testing::Values(ErrorCase{"NoSpace", ENOSPC, "на диске нет места"},
                      ErrorCase{"Quota", EDQUOT, "превышена дисковая квота"},
                      ErrorCase{"ReadOnly", EROFS, "диск доступен только для чтения"},
                      ErrorCase{"AccessDenied", EACCES, "нет доступа"},
                      ErrorCase{"NotPermitted", EPERM, "нет доступа"},
                      ErrorCase{"FileTooLarge", EFBIG, "превышен предельный размер файла"},
                      ErrorCase{"InputOutput", EIO, "ошибка ввода-вывода"},
                      ErrorCase{"NoSuchFile", ENOENT, "нет такого файла или папки"},
                      ErrorCase{"NotAFolder", ENOTDIR, "часть пути не является папкой"},
                      ErrorCase{"AFolder", EISDIR, "на месте файла находится папка"},
                      ErrorCase{"ALink", ELOOP, "на месте файла находится символическая ссылка"},
                      ErrorCase{"AnyOther", EXDEV, "системная ошибка 18"}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST(TableFileWordsTest, EveryCauseHasWordsInEitherLanguage) {
  for (const TableFailure cause : kEveryCause) {
    // The same error number goes with every cause, so one call serves both the cause that reads it
    // and those with words of their own.
    const QString russian = TableFileWords::Failure(cause, EIO);
    EXPECT_FALSE(russian.isEmpty());
    EXPECT_FALSE(HasLatinLetter(russian)) << russian.toStdString();
    // Made inside the loop, the scope ends with each turn, and the next cause is asked for in
    // Russian again.
    const LanguageScope english(Language::English);
    const QString text = TableFileWords::Failure(cause, EIO);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
  }
  // The loop's scopes are gone, so this is Russian. Error 0 shows that the words come from the
  // cause and need no system error.
  EXPECT_EQ(TableFileWords::Failure(TableFailure::Socket, 0),
            QString::fromUtf8("на месте файла находится сокет"));
  EXPECT_EQ(TableFileWords::Failure(TableFailure::Pipe, 0),
            QString::fromUtf8("на месте файла находится именованный канал"));
}

TEST(TableFileWordsTest, StartUpNamesTheFileTheCopyAndTheReason) {
  for (const TableOpenOutcome outcome : kEveryOutcome) {
    // Each outcome gets the same cause, error and copy name, even where they do not fit it. The
    // checks below can then tell which texts use them and which leave them out.
    TableOpenResult result;
    result.outcome = outcome;
    result.cause = TableFailure::System;
    result.error = EACCES;
    result.damagedCopy = "Table.Vistra.damaged-20270102-101500";
    // The text has to be empty exactly when the kind is None, so the decision to speak and the
    // words cannot drift apart.
    const bool says = TableOpenMessageOf(result).kind != TableOpenMessage::Kind::None;
    for (const Language language : {Language::Russian, Language::English}) {
      const LanguageScope in(language);
      const QString text = TableFileWords::OpenText(result);
      EXPECT_EQ(text.isEmpty(), !says) << static_cast<int>(outcome);
      if (!says) continue;
      EXPECT_TRUE(text.contains("Table.Vistra")) << text.toStdString();
      // One comparison covers both languages: Cyrillic must be there in Russian and must be
      // missing in English.
      EXPECT_EQ(HasCyrillic(text), language == Language::Russian) << text.toStdString();
      // WriteFailed gives both the reason and the copy, Rebuilt only the copy, CannotOpen and
      // CreateFailed only the reason. Other outcomes that have a text give neither.
      const bool withReason =
          outcome == TableOpenOutcome::CannotOpen || outcome == TableOpenOutcome::WriteFailed ||
          outcome == TableOpenOutcome::CreateFailed;
      // SystemError is called inside the same scope, so the reason looked for is in the language
      // of the text.
      EXPECT_EQ(text.contains(TableFileWords::SystemError(EACCES)), withReason) << text.toStdString();
      const bool withCopy =
          outcome == TableOpenOutcome::Rebuilt || outcome == TableOpenOutcome::WriteFailed;
      EXPECT_EQ(text.contains(".damaged-20270102-101500"), withCopy) << text.toStdString();
    }
  }
  // Only the outcome is set, as this message depends on no cause, error or copy.
  TableOpenResult inUse;
  inUse.outcome = TableOpenOutcome::InUse;
  EXPECT_EQ(TableFileWords::OpenText(inUse),
            QString::fromUtf8("Файл игроков Table.Vistra в этой папке занят другой запущенной "
                              "копией Vistra.\nЗакройте ее или запустите игру из другой папки."));
}

// What the player is told to do about a table that could not be made depends on why.
TEST(TableFileWordsTest, TheAdviceOnATableThatCannotBeMadeFitsTheCause) {
  // Holds pieces of the advice, one for each language, that tell its cause from the others.
  struct Case {
    int error;
    const char* russian;
    const char* english;
  };
  for (const Case& c : {Case{ENOSPC, "Освободите место на диске", "Free some disk space"},
                        Case{EDQUOT, "дисковой квоты", "disk quota"},
                        Case{EFBIG, "ограничение на размер файлов", "ulimit -f"},
                        Case{EIO, "Запустите игру из другой папки", "Start the game from another"}}) {
    TableOpenResult result;
    result.outcome = TableOpenOutcome::CreateFailed;
    result.cause = TableFailure::System;
    result.error = c.error;
    const QString text = TableFileWords::OpenText(result);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.russian))) << text.toStdString();
    // Must be found for ENOSPC and for none of the others: freeing space is no help against a
    // quota. The reason itself reads "на диске нет места", which does not match, so it is the
    // advice that is found here.
    EXPECT_EQ(text.contains(QString::fromUtf8("место на диске")), c.error == ENOSPC);
    const LanguageScope english(Language::English);
    // The text is made again from the same result, because the words are chosen when OpenText is
    // called.
    EXPECT_TRUE(TableFileWords::OpenText(result).contains(c.english))
        << TableFileWords::OpenText(result).toStdString();
  }
}

TEST(TableFileWordsTest, TheReportsAfterRatingWritesTellTheKindOfWrite) {
  using Kind = TableReport::Kind;
  // Both failed reports share this result, so their texts can differ only through the kind of
  // write.
  const TableIoResult full{false, "x", TableFailure::System, ENOSPC, false};
  const TableReport roundFailed{Kind::WriteFailed, RatingWrite::Round, full};
  const TableReport settlementFailed{Kind::WriteFailed, RatingWrite::Settlement, full};
  EXPECT_EQ(TableFileWords::Report(roundFailed),
            QString::fromUtf8("Не удалось записать очки раунда в файл игроков Table.Vistra: на "
                              "диске нет места.\nИгра продолжается, но пока причина не устранена, "
                              "очки раундов в рейтинг не записываются: ни эти, ни следующие. "
                              "Когда запись снова получится, игра скажет об этом."));
  // The ending follows the noun: "ни этот" for a settlement, where the round's text has "ни эти"
  // for its points.
  EXPECT_TRUE(TableFileWords::Report(settlementFailed)
                  .contains(QString::fromUtf8("расчеты за игру в рейтинг не записываются: ни этот")));
  // The result is left empty: news that writing works again has no reason to give.
  EXPECT_EQ(TableFileWords::Report({Kind::WritesBack, RatingWrite::Round, {}}),
            QString::fromUtf8("Очки раундов снова записываются в файл игроков Table.Vistra."));
  EXPECT_EQ(TableFileWords::Report({Kind::WritesBack, RatingWrite::Settlement, {}}),
            QString::fromUtf8("Расчеты за игру снова записываются в файл игроков Table.Vistra."));
  EXPECT_TRUE(TableFileWords::Report({Kind::Restored, RatingWrite::Round, {}})
                  .contains(QString::fromUtf8("восстановила")));
  EXPECT_TRUE(TableFileWords::Report({Kind::Replaced, RatingWrite::Round, {}})
                  .contains(QString::fromUtf8("заменен другой программой")));
  const LanguageScope english(Language::English);
  // The two failed reports were made while Russian was chosen and still read English here, since a
  // report holds data and no words.
  for (const TableReport& report :
       {roundFailed, settlementFailed, TableReport{Kind::WritesBack, RatingWrite::Round, {}},
        TableReport{Kind::WritesBack, RatingWrite::Settlement, {}},
        TableReport{Kind::Restored, RatingWrite::Round, {}},
        TableReport{Kind::Replaced, RatingWrite::Round, {}}}) {
    const QString text = TableFileWords::Report(report);
    EXPECT_TRUE(text.contains("Table.Vistra")) << text.toStdString();
    EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
  }
  // The comparison minds the case, so the word has to stand in small letters somewhere in the
  // sentence.
  EXPECT_TRUE(TableFileWords::Report(roundFailed).contains("round"));
  EXPECT_TRUE(TableFileWords::Report(settlementFailed).contains("settlement"));
}

}  // namespace
}  // namespace vistra
