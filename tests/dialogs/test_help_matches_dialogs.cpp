// The help describes the dialogs as the player sees them: the password boxes' mask and the
// standard buttons' Russian words.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

#include <string>

#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/language_scope.h"
#include "tests/support/shown_texts.h"
#include "ui/language.h"
#include "ui/config_game_dialog.h"
#include "ui/help_window.h"

namespace vistra::test {
namespace {

std::string TopicText(int context) {
  const HelpTopic* topic = LoadedHelp().Find(context);
  EXPECT_NE(topic, nullptr) << "no topic " << context;
  std::string text;
  if (topic == nullptr) return text;
  for (const HelpBlock& block : topic->blocks) text += block.text + "\n";
  return text;
}

using HelpMatchesDialogs = PlayerDialogsTest;

TEST_F(HelpMatchesDialogs, ThePasswordBoxShowsTheDotsTheHelpNames) {
  for (QLineEdit* box : {Child<QLineEdit>(newPlayer.get(), "Edit2"),
                         Child<QLineEdit>(passCheck.get(), "Edit1")}) {
    ASSERT_EQ(box->echoMode(), QLineEdit::Password);
    const QChar mask(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box));
    // A round dot, large or small, and never an asterisk.
    EXPECT_TRUE(mask == QChar(0x25CF) || mask == QChar(0x2022)) << "U+" << std::hex << static_cast<int>(mask.unicode());
  }
  const std::string topic = TopicText(4);
  EXPECT_NE(topic.find("точки"), std::string::npos);
  EXPECT_EQ(topic.find("звёздочк"), std::string::npos);
}

// With Qt's Russian texts the boxes say "Да", "Нет", "Повторить", "Отмена"; the help uses the same
// words and never the English ones (the selection dialog's own "Cancel" is not a message box's).
TEST_F(HelpMatchesDialogs, TheHelpNamesTheMessageBoxButtonsInRussian) {
  const std::string creation = TopicText(4);
  for (const char* word : {"«Да»", "«Нет»", "«Повторить»", "«Отмена»"}) {
    EXPECT_NE(creation.find(word), std::string::npos) << word;
  }
  for (const char* word : {"«Yes»", "«No»", "«Retry»"}) {
    for (int context = 1; context <= 5; ++context) {
      EXPECT_EQ(TopicText(context).find(word), std::string::npos) << word << " in " << context;
    }
  }
}

// The help in the language in use, topic by topic.
QString TranslatedTopicText(int context) {
  const HelpFile help = TranslatedHelp(LoadedHelp());
  const HelpTopic* topic = help.Find(context);
  QString text;
  if (topic == nullptr) return text;
  for (const HelpBlock& block : topic->blocks) text += QString::fromStdString(block.text) + "\n";
  return text;
}

// The help quotes the words the dialogs show, in the language they show them: their captions,
// buttons and labels as the widgets hold them, and the standard buttons' words.
TEST_F(HelpMatchesDialogs, TheHelpQuotesTheDialogsOwnWordsInEitherLanguage) {
  TConfigGame config;
  for (const Language language : {Language::Russian, Language::English}) {
    const testing::LanguageScope in(language);
    SCOPED_TRACE(language == Language::English ? "English" : "Russian");
    const bool english = language == Language::English;
    auto quoted = [english](const QString& words) {
      return english ? QString::fromUtf8("“") + words + QString::fromUtf8("”")
                     : QString::fromUtf8("«") + words + QString::fromUtf8("»");
    };
    struct Quote {
      int topic;
      QString words;
    };
    const Quote quotes[] = {
        {3, form->windowTitle()},
        {3, Child<QPushButton>(form.get(), "Forward_Button")->text()},
        {3, Child<QPushButton>(form.get(), "CreatePlayer")->text()},
        {3, Child<QPushButton>(form.get(), "Cancel_Button")->text()},
        {3, Child<QLabel>(form.get(), "Oponent1Label")->text()},
        {4, newPlayer->windowTitle()},
        {4, Child<QPushButton>(newPlayer.get(), "Button1")->text()},
        {4, Child<QLabel>(newPlayer.get(), "Label1")->text()},
        {4, Child<QLabel>(newPlayer.get(), "Label2")->text()},
        {4, passCheck->windowTitle()},
        {5, config.windowTitle()},
        {5, Child<QCheckBox>(&config, "Automat")->text()},
        {5, Child<QCheckBox>(&config, "Manual")->text()},
        {5, Child<QLabel>(&config, "Label1")->text()},
    };
    for (const Quote& q : quotes) {
      EXPECT_TRUE(TranslatedTopicText(q.topic).contains(quoted(q.words)))
          << "topic " << q.topic << " does not quote " << quoted(q.words).toStdString();
    }
    // The standard buttons, as Qt names them in that language.
    QMessageBox box(QMessageBox::Warning, "?", "?", QMessageBox::Yes | QMessageBox::No |
                                                        QMessageBox::Retry | QMessageBox::Cancel);
    if (english || QFile::exists(QtTranslationsFolder() + "/qtbase_ru.qm")) {
      for (const QMessageBox::StandardButton b :
           {QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry, QMessageBox::Cancel}) {
        const QString words = box.button(b)->text().remove('&');
        EXPECT_TRUE(TranslatedTopicText(4).contains(quoted(words))) << words.toStdString();
      }
    }
  }
}

// Every title and block of the help has its English, whole, with the same links to the same
// topics, and no Russian left in it.
TEST(HelpTranslation, IsWholeAndKeepsEveryLink) {
  const testing::LanguageScope english(Language::English);
  const HelpFile& russian = LoadedHelp();
  const HelpFile translated = TranslatedHelp(russian);
  ASSERT_EQ(translated.topics.size(), russian.topics.size());
  auto links = [](const std::string& text) {
    std::vector<int> found;
    for (const HelpSpan& span : SplitHelpLinks(text)) {
      if (span.link != 0) found.push_back(span.link);
    }
    return found;
  };
  for (std::size_t t = 0; t < russian.topics.size(); ++t) {
    const HelpTopic& from = russian.topics[t];
    const HelpTopic& to = translated.topics[t];
    EXPECT_NE(to.title, from.title);
    EXPECT_FALSE(testing::HasCyrillic(QString::fromStdString(to.title))) << to.title;
    ASSERT_EQ(to.blocks.size(), from.blocks.size());
    for (std::size_t b = 0; b < from.blocks.size(); ++b) {
      const std::string& text = to.blocks[b].text;
      EXPECT_NE(text, from.blocks[b].text) << "untranslated: " << text;
      EXPECT_FALSE(testing::HasCyrillic(QString::fromStdString(text))) << text;
      EXPECT_EQ(links(text), links(from.blocks[b].text)) << text;
    }
  }
}

}  // namespace
}  // namespace vistra::test
