// No Russian word is left in the program's sources but as a source text of the catalog: every
// literal with a Cyrillic letter is the text argument of tr(), QT_TR_NOOP() or translate(). The
// exceptions are named: vistra-sim's own table of its Russian, and a language's own name.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace vistra {
namespace {

struct Token {
  enum class Kind { Word, Text, Other } kind = Kind::Other;
  std::string text;
  int line = 0;
};

// Cyrillic letters, U+0400 to U+04FF, are two bytes in UTF-8 led by 0xD0 to 0xD3.
bool HasCyrillic(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const auto next = static_cast<unsigned char>(s[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens of a C++ source as far as this check needs them: words, string literals (plain,
// prefixed and raw, each with its prefix), and everything else one character a token. Comments
// and character literals are passed over.
std::vector<Token> Tokens(const std::string& src) {
  std::vector<Token> out;
  int line = 1;
  std::size_t i = 0;
  auto count = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < src.size(); ++k) line += src[k] == '\n';
  };
  while (i < src.size()) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) i = src.size();
    } else if (src.compare(i, 2, "/*") == 0) {
      const std::size_t end = src.find("*/", i + 2);
      const std::size_t to = end == std::string::npos ? src.size() : end + 2;
      count(i, to);
      i = to;
    } else if (IsWordChar(c)) {
      std::size_t j = i;
      while (j < src.size() && IsWordChar(src[j])) ++j;
      const std::string word = src.substr(i, j - i);
      const bool raw = j < src.size() && src[j] == '"' && !word.empty() && word.back() == 'R' &&
                       (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR");
      if (raw) {
        const std::size_t open = src.find('(', j);
        const std::string delimiter = ")" + src.substr(j + 1, open - j - 1) + "\"";
        const std::size_t close = src.find(delimiter, open);
        const std::size_t to = close == std::string::npos ? src.size() : close + delimiter.size();
        out.push_back({Token::Kind::Text, src.substr(open + 1, close - open - 1), line});
        count(i, to);
        i = to;
      } else if (j < src.size() && src[j] == '"' &&
                 (word == "u8" || word == "u" || word == "U" || word == "L")) {
        i = j;  // the prefix belongs to the literal that follows
      } else {
        out.push_back({Token::Kind::Word, word, line});
        i = j;
      }
    } else if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < src.size() && src[j] != c) j += src[j] == '\\' ? 2 : 1;
      if (c == '"') out.push_back({Token::Kind::Text, src.substr(i + 1, j - i - 1), line});
      count(i, j);
      i = j + 1;
    } else {
      out.push_back({Token::Kind::Other, std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

bool Is(const std::vector<Token>& t, std::ptrdiff_t k, const std::set<std::string>& words) {
  return k >= 0 && k < static_cast<std::ptrdiff_t>(t.size()) && words.count(t[k].text) != 0;
}

// The first token of the run of adjacent literals that ends at k.
std::ptrdiff_t RunStart(const std::vector<Token>& t, std::ptrdiff_t k) {
  while (k > 0 && t[k - 1].kind == Token::Kind::Text) --k;
  return k;
}

// Whether the literal at k is (part of) the source text of a translation call.
bool IsSourceText(const std::vector<Token>& t, std::ptrdiff_t k) {
  const std::ptrdiff_t start = RunStart(t, k);
  if (start >= 2 && t[start - 1].text == "(" &&
      Is(t, start - 2, {"tr", "QT_TR_NOOP", "QT_TR_N_NOOP"})) {
    return true;
  }
  // translate(context, text): the text follows the context's literal.
  if (start >= 1 && t[start - 1].text == ",") {
    const std::ptrdiff_t context = start - 2;
    if (context >= 0 && t[context].kind == Token::Kind::Text) {
      const std::ptrdiff_t open = RunStart(t, context) - 1;
      return open >= 1 && t[open].text == "(" &&
             Is(t, open - 1, {"translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP"});
    }
  }
  return false;
}

// Every literal with Cyrillic that is no source text, as "file:line: text".
std::vector<std::string> StrayWords(const QString& root, const QStringList& folders) {
  // vistra-sim has no Qt and so no catalog: its Russian is its own table, held to the catalog's
  // by test_sim_words.cpp. A language's own name is the same in every language.
  const std::set<std::string> ownWords = {"tools/vistra_sim/sim_words.cpp"};
  const std::set<std::string> languageNames = {"Русский"};
  std::vector<std::string> stray;
  for (const QString& folder : folders) {
    QDirIterator files(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      const std::string relative = path.mid(root.size() + 1).toStdString();
      // Tests say what the program must show, in their own words.
      if (relative.find("/tests/") != std::string::npos || ownWords.count(relative) != 0) continue;
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) {
        stray.push_back(relative + ": cannot be read");
        continue;
      }
      const std::vector<Token> tokens = Tokens(file.readAll().toStdString());
      for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(tokens.size()); ++k) {
        const Token& token = tokens[k];
        if (token.kind != Token::Kind::Text || !HasCyrillic(token.text)) continue;
        if (IsSourceText(tokens, k)) continue;
        if (relative == "ui/language.cpp" && languageNames.count(token.text) != 0) continue;
        stray.push_back(relative + ":" + std::to_string(token.line) + ": \"" + token.text + "\"");
      }
    }
  }
  return stray;
}

TEST(SourceWords, TheProgramsRussianIsAllInTheCatalogsSourceTexts) {
  const std::vector<std::string> stray =
      StrayWords(VISTRA_SOURCE_DIR, {"engine", "players", "history", "ui", "tools", "desktop"});
  for (const std::string& s : stray) ADD_FAILURE() << s;
}

// The check itself: what it must find, and what it must let pass.
TEST(SourceWords, TheCheckFindsALiteralOutsideTrAndPassesTheSourceTexts) {
  const std::string source =
      "// комментарий: words in comments are no literal\n"
      "auto a = tr(\"Игра\");\n"
      "auto b = QT_TR_NOOP(\"Ход\");\n"
      "auto c = QCoreApplication::translate(\"Help\", \"Правила\" \"игры\");\n"
      "auto d = QString::fromUtf8(\"Стол\");\n"
      "auto e = tr(\"%1\").arg(\"Счет\");\n"
      "auto f = u8\"Колода\";\n"
      "auto g = R\"x(Сброс)x\";\n"
      "char h = '\\'';\n"
      "auto i = tr(\"ok\", \"Сноска\");\n";
  const std::vector<Token> tokens = Tokens(source);
  std::vector<std::string> found;
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(tokens.size()); ++k) {
    if (tokens[k].kind == Token::Kind::Text && HasCyrillic(tokens[k].text) &&
        !IsSourceText(tokens, k)) {
      found.push_back(tokens[k].text + "@" + std::to_string(tokens[k].line));
    }
  }
  EXPECT_EQ(found, (std::vector<std::string>{"Стол@5", "Счет@6", "Колода@7", "Сброс@8",
                                             "Сноска@10"}));
}

}  // namespace
}  // namespace vistra
