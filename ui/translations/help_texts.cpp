// vistra-help-texts: writes every text of the help file (the topics' titles, headings, list items
// and paragraphs, as the help window reads them) as QT_TRANSLATE_NOOP entries of the context
// "Help", so that lupdate puts them in the catalogs beside the texts of the code. The help
// window translates each of them whole, as one message.
//
//   vistra-help-texts Vistra.hlp help_texts.cpp
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ui/help_topics.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

const char* KindName(vistra::HelpBlock::Kind kind) {
  switch (kind) {
    case vistra::HelpBlock::Kind::Heading: return "a heading";
    case vistra::HelpBlock::Kind::Item: return "a list item";
    case vistra::HelpBlock::Kind::Paragraph: return "a paragraph";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vistra-help-texts HELP-FILE OUTPUT\n";
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::cerr << "vistra-help-texts: cannot read " << argv[1] << "\n";
    return 1;
  }
  const vistra::HelpFile help = vistra::ParseHelpFile(text);
  for (const std::string& error : help.errors) std::cerr << argv[1] << ": " << error << "\n";
  if (!help.errors.empty()) return 1;

  std::string out =
      "// Written by vistra-help-texts from the help file, for lupdate alone; never compiled.\n";
  for (const vistra::HelpTopic& topic : help.topics) {
    const std::string where = "Help topic " + std::to_string(topic.context);
    out += "//: " + where + ", its title. [[N]] in the topics' texts links to topic N.\n";
    out += "QT_TRANSLATE_NOOP(\"Help\", " + Quoted(topic.title) + ")\n";
    for (const vistra::HelpBlock& block : topic.blocks) {
      out += "//: " + where + ", " + KindName(block.kind) +
             ". Keep each [[N]]: it shows as the title of topic N, as a link.\n";
      out += "QT_TRANSLATE_NOOP(\"Help\", " + Quoted(block.text) + ")\n";
    }
  }
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file) {
    std::cerr << "vistra-help-texts: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
