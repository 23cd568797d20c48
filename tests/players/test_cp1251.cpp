// The Windows-1251 conversion, checked against the system's iconv for every byte.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "players/core/cp1251.h"

namespace vistra {
namespace {

// Converts with iconv; nothing when iconv refuses the input.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input) {
  // iconv_open takes the target encoding first, as this helper does.
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = input;
  // Sixteen bytes for each input byte plus 16 leave ample room even for empty input, so a full
  // buffer is not mistaken for a refusal.
  std::string out(16 * input.size() + 16, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  ::iconv_close(cd);
  // iconv returns -1 for a character it cannot convert and for a sequence that is ill-formed or
  // cut short.
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  // outLeft counts the unused tail, so the difference is the length converted.
  out.resize(out.size() - outLeft);
  return out;
}

TEST(Cp1251, EveryByteDecodesAsIconvDoes) {
  // Without this check, a system lacking the code page would look like 256 undefined bytes.
  ASSERT_TRUE(Iconv("UTF-8", "WINDOWS-1251", "A").has_value()) << "iconv lacks WINDOWS-1251";
  int defined = 0;
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::optional<std::string> expected = Iconv("UTF-8", "WINDOWS-1251", byte);
    if (!expected) {
      // Only 0x98 has no character; it reads as the replacement character.
      EXPECT_EQ(value, 0x98);
      EXPECT_EQ(DecodeCp1251(static_cast<std::uint8_t>(value)), U'\uFFFD');
      EXPECT_EQ(Cp1251ToUtf8(byte), "\xEF\xBF\xBD");
      continue;
    }
    ++defined;
    EXPECT_EQ(Cp1251ToUtf8(byte), *expected) << "byte " << value;
    if (value == 0) continue;  // decodes, but is never written: it would end a name early
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(static_cast<std::uint8_t>(value))),
              std::optional<std::uint8_t>(static_cast<std::uint8_t>(value)))
        << "byte " << value;
    EXPECT_EQ(Utf8ToCp1251(*expected), std::optional<std::string>(byte)) << "byte " << value;
    // Going back through iconv checks the UTF-8 without relying on the encoder under test.
    EXPECT_EQ(Iconv("WINDOWS-1251", "UTF-8", Cp1251ToUtf8(byte)), std::optional<std::string>(byte));
  }
  EXPECT_EQ(defined, 255);
}

TEST(Cp1251, CharactersOutsideTheCodePageAreRefused) {
  // Several of these are near misses: U+0098 has the number of the undefined byte, U+0400 and
  // U+0450 stand just before Ё and ё, and U+20AD follows the euro sign.
  for (char32_t ch : {U'\u0098', U'\u00C0', U'\u00E9', U'\u0100', U'\u0400', U'\u0450', U'\u20AD',
                      U'\u4E00', U'\uFFFD', U'\U0001F600'}) {
    EXPECT_EQ(EncodeCp1251(ch), std::nullopt) << static_cast<unsigned>(ch);
  }
  // Nothing at all encodes to the undefined byte.
  for (char32_t ch = 0; ch < 0x10000; ++ch)
    EXPECT_NE(EncodeCp1251(ch), std::optional<std::uint8_t>(0x98));
}

TEST(Cp1251, AZeroCharacterIsRefused) {
  EXPECT_EQ(EncodeCp1251(U'\0'), std::nullopt);
  // The explicit lengths keep the zero inside the strings. In the last one a valid two-byte letter
  // comes first, so the letter alone must not be returned.
  for (const std::string& text :
       {std::string("a\0b", 3), std::string(1, '\0'), std::string("\xD0\x95\0", 3)}) {
    EXPECT_EQ(Utf8ToCp1251(text), std::nullopt);
  }
}

TEST(Cp1251, WholeTexts) {
  EXPECT_EQ(Utf8ToCp1251("Егор"), std::optional<std::string>("\xC5\xE3\xEE\xF0"));
  // The literal is split before the 1 because a hex escape takes in all the hex digits that follow
  // it.
  EXPECT_EQ(Utf8ToCp1251("Ёлка №1"), std::optional<std::string>("\xA8\xEB\xEA\xE0 \xB9"
                                                                "1"));
  EXPECT_EQ(Utf8ToCp1251(""), std::optional<std::string>(""));
  EXPECT_EQ(Cp1251ToUtf8("\xCD\xE8\xED\xE0"), "Нина");
  EXPECT_EQ(Utf8ToCp1251("Zoë"), std::nullopt);
}

TEST(Cp1251, IllFormedUtf8IsRefused) {
  // In order: a cut sequence, two stray continuation bytes, two overlong forms of a slash, a
  // surrogate, a value past U+10FFFF, a five-byte form, and a lead byte followed by a plain
  // letter.
  for (const char* text : {"\xC3", "\x80", "a\xBF", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                           "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xD0\x41"}) {
    EXPECT_EQ(Utf8ToCp1251(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace vistra
