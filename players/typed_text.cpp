#include "players/typed_text.h"

#include "players/core/cp1251.h"

namespace vistra {

bool TypeableChar(char32_t ch) {
  // C0 codes and DEL; the C1 codes have no byte in the code page anyway.
  if (ch < 0x20 || ch == 0x7F) return false;
  return EncodeCp1251(ch).has_value();
}

bool TypeableText(const QString& text, int maxChars) {
  return TypedTextBytes(text).has_value() && text.size() <= maxChars;
}

std::optional<std::string> TypedTextBytes(const QString& text) {
  std::string bytes;
  // By code point: a character beyond the BMP (or a lone surrogate) is one refused character.
  for (const char32_t ch : text.toUcs4()) {
    if (!TypeableChar(ch)) return std::nullopt;
    bytes += static_cast<char>(*EncodeCp1251(ch));
  }
  return bytes;
}

TypedTextValidator::TypedTextValidator(int maxChars, QObject* parent)
    : QValidator(parent), maxChars_(maxChars) {}

QValidator::State TypedTextValidator::validate(QString& input, int& pos) const {
  (void)pos;
  return TypeableText(input, maxChars_) ? Acceptable : Invalid;
}

}  // namespace vistra
