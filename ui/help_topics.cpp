/*
 * Reads the help text into topics made of blocks, and splits a block's text into words and links.
 * The parser goes line by line and keeps two pointers: topic_, the topic being filled, and block_,
 * the block that the next line may continue. An error is recorded and reading goes on, so one run
 * can report several. Links are checked after the last line, since a topic may link to a later
 * one.
 */
#include "ui/help_topics.h"

#include <charconv>
#include <cstddef>
#include <utility>

namespace vistra {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A carriage return is cut only at the end, where files with CRLF line ends leave it.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// A positive decimal number and nothing else; 0 when s is not one.
int PositiveNumber(std::string_view s) {
  // from_chars stops at the first character that does not fit, so "12x" is caught by the end check
  // and "-3" by the sign check; an overflow sets ec.
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value <= 0) return 0;
  return value;
}

std::string LineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

class Parser {
 public:
  HelpFile Run(std::string_view text) {
    // A byte order mark left in place would keep a first line "@topic" from being recognised.
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    while (!text.empty()) {
      const std::size_t nl = text.find('\n');
      const std::string_view raw = text.substr(0, nl);
      text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
      Line(++lineNo, raw);
    }
    // The last topic has no following "@topic" line to close it, so its check for missing text is
    // made here.
    CloseTopic();
    CheckLinks();
    // This empties the parser's file_, so a Parser serves for one run.
    return std::move(file_);
  }

 private:
  void Line(int lineNo, std::string_view raw) {
    const std::string_view line = Trim(raw);
    // Returns without touching block_, so a comment between two lines of a paragraph does not
    // split it.
    if (StartsWith(line, ";")) return;
    if (StartsWith(line, "@topic")) {
      StartTopic(lineNo, Trim(line.substr(6)));
      return;
    }
    if (line.empty()) {
      block_ = nullptr;
      return;
    }
    if (topic_ == nullptr) {
      file_.errors.push_back(LineError(lineNo, "text before the first topic"));
      return;
    }
    if (StartsWith(line, "## ")) {
      Add(HelpBlock::Kind::Heading, Trim(line.substr(3)));
      block_ = nullptr;  // a heading is one line
    } else if (StartsWith(line, "- ")) {
      Add(HelpBlock::Kind::Item, Trim(line.substr(2)));
    } else if (block_ != nullptr && (block_->kind == HelpBlock::Kind::Paragraph ||
                                     raw.front() == ' ' || raw.front() == '\t')) {
      // A paragraph takes any plain line, an item only an indented one; that is why the untrimmed
      // line is looked at. After an item, an unindented line starts a new paragraph.
      block_->text += ' ';
      block_->text += line;
    } else {
      Add(HelpBlock::Kind::Paragraph, line);
    }
  }

  void StartTopic(int lineNo, std::string_view rest) {
    CloseTopic();
    const std::size_t gap = rest.find_first_of(" \t");
    const int context = PositiveNumber(rest.substr(0, gap));
    const std::string_view title =
        gap == std::string_view::npos ? std::string_view{} : Trim(rest.substr(gap));
    topicLine_ = lineNo;
    if (context == 0 || title.empty()) {
      file_.errors.push_back(LineError(lineNo, "a topic needs a context number and a title"));
      // With topic_ left null, each line of the body would be reported as text before the first
      // topic.
      topic_ = &scratch_;  // its body is read and dropped
      scratch_ = HelpTopic{};
      return;
    }
    if (file_.Find(context) != nullptr) {
      file_.errors.push_back(LineError(lineNo, "topic " + std::to_string(context) + " again"));
      topic_ = &scratch_;
      scratch_ = HelpTopic{};
      return;
    }
    file_.topics.push_back(HelpTopic{context, std::string(title), {}});
    // push_back may move the topics, so the pointer is taken afterwards; CloseTopic has already
    // dropped the old one.
    topic_ = &file_.topics.back();
  }

  void CloseTopic() {
    if (topic_ != nullptr && topic_ != &scratch_ && topic_->blocks.empty()) {
      // Names the line of the topic's "@topic", not the line where its end was noticed.
      file_.errors.push_back(
          LineError(topicLine_, "topic " + std::to_string(topic_->context) + " has no text"));
    }
    topic_ = nullptr;
    block_ = nullptr;
  }

  void Add(HelpBlock::Kind kind, std::string_view text) {
    topic_->blocks.push_back(HelpBlock{kind, std::string(text)});
    // Taken anew after each push_back, which may move the earlier blocks.
    block_ = &topic_->blocks.back();
  }

  void CheckLinks() {
    for (const HelpTopic& topic : file_.topics) {
      for (const HelpBlock& block : topic.blocks) {
        for (const HelpSpan& span : SplitHelpLinks(block.text)) {
          if (span.link != 0 && file_.Find(span.link) == nullptr) {
            file_.errors.push_back("topic " + std::to_string(topic.context) +
                                   ": link to a missing topic " + std::to_string(span.link));
          }
        }
      }
    }
  }

  HelpFile file_;
  HelpTopic scratch_;
  HelpTopic* topic_ = nullptr;
  HelpBlock* block_ = nullptr;
  int topicLine_ = 0;
};

}  // namespace

// The pointer leads into topics and is good only while that vector is unchanged.
const HelpTopic* HelpFile::Find(int context) const {
  for (const HelpTopic& topic : topics) {
    if (topic.context == context) return &topic;
  }
  return nullptr;
}

HelpFile ParseHelpFile(std::string_view text) { return Parser().Run(text); }

std::vector<HelpSpan> SplitHelpLinks(std::string_view text) {
  std::vector<HelpSpan> spans;
  std::string plain;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "[[") == 0) {
      const std::size_t close = text.find("]]", i + 2);
      // For "[[3]]" at i = 0, close is 3, the number is the one character at 2, and reading goes
      // on at 5.
      const int target =
          close == std::string_view::npos ? 0 : PositiveNumber(text.substr(i + 2, close - i - 2));
      if (target != 0) {
        if (!plain.empty()) spans.push_back(HelpSpan{std::move(plain), 0});
        // A moved-from string has no specified content, so it is cleared before reuse.
        plain.clear();
        spans.push_back(HelpSpan{{}, target});
        i = close + 2;
        continue;
      }
    }
    // Only one character is taken after a failed match, so "[[[3]]" still gives a plain "[" and
    // then the link to 3.
    plain += text[i++];
  }
  if (!plain.empty()) spans.push_back(HelpSpan{std::move(plain), 0});
  return spans;
}

}  // namespace vistra
