// What the name and password boxes take: characters of Windows-1251 only, no control codes, and
// no more of them than the record field holds.
#include "players/typed_text.h"

#include "tests/dialogs/dialog_test_support.h"

namespace vistra::test {
namespace {

// Checks the text rules first as plain functions, for one character and for whole strings, and
// then through the line edits of the two dialogs that apply them. The dialog test feeds each box
// both by typing and by insertion, since the two are refused differently: typing loses just the
// bad characters, an insertion is dropped whole.
TEST(TypeableChar, TakesTheCodePageAndRefusesControlsAndEverythingElse) {
  const std::pair<char32_t, bool> cases[] = {
      {U'A', true},           {U' ', true},       {U'~', true},       {U'\u20AC', true},  // €
      {U'\u0401', true},      {U'\u044F', true},  {U'\u00A0', true},  {U'\u2116', true},  // №
      {U'\0', false},         {U'\x07', false},   {U'\t', false},     {U'\x1F', false},
      {U'\x7F', false},       {U'\u0098', false}, {U'\uFFFD', false}, {U'\u00E9', false},  // é
      {U'\U0001F600', false},                                                              // 😀
  };
  for (const auto& [ch, typeable] : cases) {
    EXPECT_EQ(TypeableChar(ch), typeable) << "U+" << std::hex << static_cast<unsigned>(ch);
  }
}

TEST(TypedTextBytes, GivesOneByteACharacterAndNothingForRefusedText) {
  // Each of these takes several bytes in UTF-8 but one in Windows-1251, so three characters give
  // three bytes.
  EXPECT_EQ(TypedTextBytes(U("Ёж€")), std::string("\xA8\xE6\x88"));
  // Empty text is valid and gives an empty string, unlike refused text, which gives no value.
  EXPECT_EQ(TypedTextBytes(""), std::string());
  EXPECT_FALSE(TypedTextBytes(U("a😀")).has_value());
  EXPECT_FALSE(TypedTextBytes(QString("a") + QChar(0xD83D)).has_value());  // a lone surrogate
  // Владимир has exactly 8 letters and fits; the added ъ makes 9.
  EXPECT_TRUE(TypeableText(U("Владимир"), 8));
  EXPECT_FALSE(TypeableText(U("Владимиръ"), 8));
}

using TypedBoxesTest = PlayerDialogsTest;

struct BoxCase {
  const char* dialog;
  const char* box;
  int length;
};

TEST_F(TypedBoxesTest, EveryBoxRefusesWhatTheCodePageCannotHoldAndCountsItsCharacters) {
  const BoxCase boxes[] = {
      {"NewPlayerForm", "Edit1", 8}, {"NewPlayerForm", "Edit2", 4}, {"PassCheck", "Edit1", 4}};
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(std::string(c.dialog) + "." + c.box);
    QWidget* dialog = std::string(c.dialog) == "PassCheck" ? static_cast<QWidget*>(passCheck.get())
                                                           : newPlayer.get();
    auto* edit = Child<QLineEdit>(dialog, c.box);
    edit->clear();
    TypeText(edit, U("€😀ж"));
    // U+0085 is a control character, though the byte 0x85 is a printable one in Windows-1251, so
    // the test has to go by the character and not by the byte.
    TypeText(edit, QString(QChar(0x01)) + QChar(0x7F) + QChar(0x1B) + QChar(0x85));
    EXPECT_EQ(edit->text(), U("€ж"));
    // A paste holding one refused character is refused whole.
    edit->insert(U("a😀"));
    EXPECT_EQ(edit->text(), U("€ж"));
    // Two characters are already in the box, so a length of 8 leaves room for six more and a
    // length of 4 for two.
    TypeText(edit, U("ЯЯЯЯЯЯЯЯЯЯ"));
    EXPECT_EQ(edit->text().size(), c.length);
    EXPECT_TRUE(edit->text().startsWith(U("€ж")));
  }
}

}  // namespace
}  // namespace vistra::test
