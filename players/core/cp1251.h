// Windows-1251, the one-byte code page of names and passwords on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vistra {

// The byte for a character, or nothing when the code page has none for it. U+0000 is refused
// too: on disk a zero byte ends a name.
std::optional<std::uint8_t> EncodeCp1251(char32_t ch);
char32_t DecodeCp1251(std::uint8_t byte);
// Whole texts: UTF-8 in, bytes out; nothing when any character cannot be encoded.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace vistra
