// Every reason the player is given for a failed read or write is Russian: the errors a player
// meets have words of their own, any other error number is named in a general line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "players/core/table_messages.h"

namespace vistra {
namespace {

// Compares bytes with the two ASCII ranges and nothing else. In UTF-8 every byte of a Cyrillic
// letter is 0x80 or above, so Russian text gives false whether char is signed or not, while digits
// and punctuation pass too: "системная ошибка 18" has no Latin letter.
bool HasLatinLetter(const std::string& text) {
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  }
  return false;
}

struct ErrorWords {
  const char* tag;
  int error;
  const char* words;
};

class SystemErrorWords : public testing::TestWithParam<ErrorWords> {};

// The bare text is compared whole, but the warning is only searched, since it wraps the same words
// in a sentence of its own.
TEST_P(SystemErrorWords, AreRussianAndNotTheSystemsOwn) {
  const ErrorWords& c = GetParam();
  const std::string text = SystemErrorText(c.error);
  EXPECT_EQ(text, c.words);
  EXPECT_FALSE(HasLatinLetter(text)) << text;
  // Also catches a system message that a locale has turned into letters outside the Latin ranges.
  EXPECT_EQ(text.find(std::strerror(c.error)), std::string::npos);
  // The same words stand in the warning of a failed rating write.
  const std::string warning =
      RatingWriteWarning(RatingWrite::Round, {false, "write: x", TableFailure::System, c.error});
  EXPECT_NE(warning.find(c.words), std::string::npos) << warning;
  EXPECT_EQ(warning.find(std::strerror(c.error)), std::string::npos) << warning;
}

// EACCES and EPERM share one wording on purpose of the table below. EXDEV stands for the errors
// without words of their own; it is 18 on Linux, and that number must appear in the text.
INSTANTIATE_TEST_SUITE_P(
    FailureWords, SystemErrorWords,
    testing::Values(ErrorWords{"NoSpace", ENOSPC, "на диске нет места"},
                    ErrorWords{"Quota", EDQUOT, "превышена дисковая квота"},
                    ErrorWords{"ReadOnly", EROFS, "диск доступен только для чтения"},
                    ErrorWords{"AccessDenied", EACCES, "нет доступа"},
                    ErrorWords{"NotPermitted", EPERM, "нет доступа"},
                    ErrorWords{"FileTooLarge", EFBIG, "превышен предельный размер файла"},
                    ErrorWords{"InputOutput", EIO, "ошибка ввода-вывода"},
                    ErrorWords{"AnyOther", EXDEV, "системная ошибка 18"}),
    [](const auto& info) { return std::string(info.param.tag); });

class FailureKindWords : public testing::TestWithParam<TableFailure> {};

// The error number is 0 for each kind, so the words have to come from the kind alone, System
// included. Emptiness is checked first because an empty text would pass the Latin letter check.
TEST_P(FailureKindWords, AreRussian) {
  const std::string text = FailureText(GetParam(), 0);
  EXPECT_FALSE(text.empty());
  EXPECT_FALSE(HasLatinLetter(text)) << text;
}

// The kinds are listed by hand: a value added to TableFailure is not tested until it is added
// here.
INSTANTIATE_TEST_SUITE_P(FailureWords, FailureKindWords,
                         testing::Values(TableFailure::System, TableFailure::NotOpen,
                                         TableFailure::NoSuchRecord, TableFailure::DamagedRecord,
                                         TableFailure::EndedEarly, TableFailure::NothingWritten,
                                         TableFailure::OutOfMemory, TableFailure::Replaced,
                                         TableFailure::NoFreeName, TableFailure::NotAFile,
                                         TableFailure::Socket, TableFailure::Pipe,
                                         TableFailure::Device));

}  // namespace
}  // namespace vistra
