// Windows-1251: 0x00 to 0x7F are ASCII, 0x80 to 0xFF come from the table below.
#include "players/core/cp1251.h"

#include <algorithm>
#include <array>

namespace vistra {
namespace {

// Byte 0x98 has no character in this code page. It decodes to U+FFFD, the replacement character,
// and nothing ever encodes to it (U+FFFD itself is refused), so a name read with it cannot be
// written back unchanged by mistake.
constexpr char32_t kUndefined = U'\uFFFD';

constexpr std::array<char32_t, 128> kHighHalf = {
    // 0x80
    U'\u0402', U'\u0403', U'\u201A', U'\u0453', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u20AC', U'\u2030', U'\u0409', U'\u2039', U'\u040A', U'\u040C', U'\u040B', U'\u040F',
    // 0x90
    U'\u0452', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    kUndefined, U'\u2122', U'\u0459', U'\u203A', U'\u045A', U'\u045C', U'\u045B', U'\u045F',
    // 0xA0
    U'\u00A0', U'\u040E', U'\u045E', U'\u0408', U'\u00A4', U'\u0490', U'\u00A6', U'\u00A7',
    U'\u0401', U'\u00A9', U'\u0404', U'\u00AB', U'\u00AC', U'\u00AD', U'\u00AE', U'\u0407',
    // 0xB0
    U'\u00B0', U'\u00B1', U'\u0406', U'\u0456', U'\u0491', U'\u00B5', U'\u00B6', U'\u00B7',
    U'\u0451', U'\u2116', U'\u0454', U'\u00BB', U'\u0458', U'\u0405', U'\u0455', U'\u0457',
    // 0xC0 to 0xFF: А to я in alphabetical order, filled in below
};

constexpr std::array<char32_t, 128> MakeHighHalf() {
  std::array<char32_t, 128> table = kHighHalf;
  for (int i = 0x40; i < 0x80; ++i) table[i] = U'\u0410' + static_cast<char32_t>(i - 0x40);
  return table;
}

constexpr std::array<char32_t, 128> kHigh = MakeHighHalf();

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    // Every character of the code page lies in the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// The next character of well-formed UTF-8 from position i, or nothing for an ill-formed sequence
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t ch = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[i++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
  return ch;
}

}  // namespace

std::optional<std::uint8_t> EncodeCp1251(char32_t ch) {
  // A zero byte ends a name in its field: "a\0b" would be stored whole and listed as "a".
  if (ch == 0) return std::nullopt;
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  if (ch == kUndefined) return std::nullopt;
  const auto found = std::find(kHigh.begin(), kHigh.end(), ch);
  if (found == kHigh.end()) return std::nullopt;
  return static_cast<std::uint8_t>(0x80 + (found - kHigh.begin()));
}

char32_t DecodeCp1251(std::uint8_t byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> ch = NextUtf8(utf8, i);
    if (!ch) return std::nullopt;
    const std::optional<std::uint8_t> byte = EncodeCp1251(*ch);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string utf8;
  for (char byte : bytes) AppendUtf8(utf8, DecodeCp1251(static_cast<std::uint8_t>(byte)));
  return utf8;
}

}  // namespace vistra
