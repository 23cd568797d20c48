// The help file's own plain-text format, read without Qt so that it can be checked anywhere.
//
//   ; a comment line
//   @topic 2 Title of the topic      starts topic 2 (context numbers are positive)
//   ## A heading                     a heading inside the topic
//   - an item                        a list item; indented lines continue it
//   plain lines                      a paragraph, up to the next blank line
//
// Inside any text, [[3]] links to topic 3 and reads as that topic's title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vistra {

struct HelpBlock {
  enum class Kind { Paragraph, Heading, Item };
  Kind kind = Kind::Paragraph;
  std::string text;  // UTF-8, the lines of the block joined by single blanks
};

struct HelpTopic {
  int context = 0;
  std::string title;
  std::vector<HelpBlock> blocks;
};

// A run of a text: plain words, or a link to the topic numbered link.
struct HelpSpan {
  std::string text;
  int link = 0;  // 0: plain text
};

struct HelpFile {
  std::vector<HelpTopic> topics;    // in file order
  std::vector<std::string> errors;  // "line N: what is wrong"; empty for a sound file

  const HelpTopic* Find(int context) const;
};

HelpFile ParseHelpFile(std::string_view text);

// Splits text at its [[N]] links; a malformed bracket stays plain text.
std::vector<HelpSpan> SplitHelpLinks(std::string_view text);

}  // namespace vistra
