// What a name or password box accepts: characters that Windows-1251 can hold, no control
// characters, and no more of them than the record field takes. Text that passes is stored one
// byte per character, so what the player typed is what the table keeps.
#pragma once

#include <QString>
#include <QValidator>

#include <optional>
#include <string>

namespace vistra {

inline constexpr int kNameBoxLength = 8;
inline constexpr int kPasswordBoxLength = 4;

// A character the boxes take: one the code page holds, and not a control code (a control byte
// in a password could match the computer players' records).
bool TypeableChar(char32_t ch);
// Every character typeable, and at most maxChars of them (characters of the code page).
bool TypeableText(const QString& text, int maxChars);
// The text's Windows-1251 bytes, or nothing when it is not typeable text.
std::optional<std::string> TypedTextBytes(const QString& text);

// Refuses any edit that would leave the box holding untypeable text, so a refused character
// never appears in the box at all.
class TypedTextValidator : public QValidator {
  Q_OBJECT

 public:
  TypedTextValidator(int maxChars, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxChars_;
};

}  // namespace vistra
