// The languages: what the command line asks for, the codes and own names, and that choosing one
// puts its catalog in place (and the one chosen before back).
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/language_scope.h"
#include "tests/support/qt_printers.h"
#include "ui/language.h"

namespace vistra {
namespace {

// One command line and what reading it must give. The flag tells apart the two ways to get no
// language: "vistra" alone asks for none and is no error, while "--language fr" asks for a code
// the game does not take and is one.
struct OptionCase {
  QStringList arguments;
  std::optional<Language> language;
  bool error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OptionCase. A failing case then prints as its command line instead of raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.arguments.join(' ').toStdString(); }

class LanguageOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LanguageOptionTest, ChoosesOrSaysWhyNot) {
  const OptionCase& c = GetParam();
  const LanguageOption option = LanguageFromArguments(c.arguments);
  EXPECT_EQ(option.language, c.language);
  // Only the presence of a message is compared here; its text is streamed so that an unexpected
  // one shows in the failure.
  EXPECT_EQ(!option.error.isEmpty(), c.error) << option.error.toStdString();
  if (c.error) {
    // The message names the codes the game takes.
    EXPECT_TRUE(option.error.contains("ru, en")) << option.error.toStdString();
    EXPECT_TRUE(option.error.startsWith("vistra: ")) << option.error.toStdString();
  }
}

// Codes are matched by case, so "EN" fails where "en" passes. An empty value after the equals sign
// is an error too, not the same as leaving the option out.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LanguageOptionTest,
    ::testing::Values(OptionCase{{"vistra"}, std::nullopt, false},
                      OptionCase{{"vistra", "--keyboard"}, std::nullopt, false},
                      OptionCase{{"vistra", "--language", "en"}, Language::English, false},
                      OptionCase{{"vistra", "--language", "ru"}, Language::Russian, false},
                      OptionCase{{"vistra", "--language=en"}, Language::English, false},
                      OptionCase{{"vistra", "--keyboard", "--language", "en", "--defaults"},
                                 Language::English, false},
                      // The last one given holds.
                      OptionCase{{"vistra", "--language", "en", "--language", "ru"},
                                 Language::Russian, false},
                      OptionCase{{"vistra", "--language", "fr"}, std::nullopt, true},
                      OptionCase{{"vistra", "--language", "EN"}, std::nullopt, true},
                      OptionCase{{"vistra", "--language="}, std::nullopt, true},
                      OptionCase{{"vistra", "--language"}, std::nullopt, true},
                      // Its value is taken whatever it looks like.
                      OptionCase{{"vistra", "--language", "--keyboard"}, std::nullopt, true}));

TEST(LanguageTest, EachLanguageHasItsCodeItsOwnNameAndItsItem) {
  // The order counts as well as the content: Russian comes first.
  ASSERT_EQ(Languages(), (std::vector<Language>{Language::Russian, Language::English}));
  EXPECT_EQ(LanguageCode(Language::Russian), "ru");
  EXPECT_EQ(LanguageCode(Language::English), "en");
  EXPECT_EQ(LanguageOfCode("en"), Language::English);
  // An unknown code gives no language rather than falling back to a default one.
  EXPECT_EQ(LanguageOfCode("de"), std::nullopt);
  EXPECT_EQ(LanguageName(Language::Russian), QString::fromUtf8("Русский"));
  EXPECT_EQ(LanguageItemName(Language::English), "LanguageEnglish");
  // The own names do not change with the language in use.
  const testing::LanguageScope english(Language::English);
  EXPECT_EQ(LanguageName(Language::Russian), QString::fromUtf8("Русский"));
}

TEST(LanguageTest, ChoosingOnePutsItsCatalogInPlaceAndTheOtherBack) {
  // The test needs Russian in use at the start, so a language left switched by an earlier test in
  // the same process stops it here.
  ASSERT_EQ(CurrentLanguage(), Language::Russian);
  const char* source = "Нужна раздача карт";
  // The source texts are themselves Russian, and Qt returns the source when no installed catalog
  // translates it, so under Russian the text comes back unchanged.
  EXPECT_EQ(QCoreApplication::translate("MoveWords", source), QString::fromUtf8(source));
  {
    // The scope ends with this block, and the checks after it expect Russian to be back by then.
    const testing::LanguageScope english(Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("MoveWords", source), "Time to deal");
    // Choosing it again changes nothing.
    SetLanguage(Language::English);
    EXPECT_EQ(QCoreApplication::translate("MoveWords", source), "Time to deal");
  }
  EXPECT_EQ(CurrentLanguage(), Language::Russian);
  // The language alone would not show a catalog left behind: with the English one still installed
  // this would read "Time to deal".
  EXPECT_EQ(QCoreApplication::translate("MoveWords", source), QString::fromUtf8(source));
}

}  // namespace
}  // namespace vistra
