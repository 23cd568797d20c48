// The help describes the dialogs as the player sees them: the password boxes' mask and the
// standard buttons' Russian words.
#include <QLineEdit>
#include <QStyle>

#include <string>

#include "tests/dialogs/dialog_test_support.h"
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

}  // namespace
}  // namespace vistra::test
