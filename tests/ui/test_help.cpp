/*
 * These tests follow the program's help from its text format to the window the player reads it in.
 * ParseHelpFile turns text into topics or error messages, SplitHelpLinks cuts a block's text at
 * its links, and LoadedHelp gives the topics built into the program. The window tests call
 * ShowHelp with a topic number and an asking widget, then fetch the single shared window through
 * CurrentHelpWindow and look up its controls by object name. That window is a child of its asker,
 * so the asker's lifetime and the order in which windows are shown matter throughout.
 */
#include <gtest/gtest.h>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <set>
#include <string>

#include "tests/support/patient_waits.h"
#include "ui/help_topics.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"

namespace vistra {
namespace {

// --- The file format ---

TEST(HelpFileTest, ReadsTopicsHeadingsItemsAndParagraphs) {
  // The input mixes what the parser must accept: a byte order mark, CRLF and bare LF line ends,
  // and comment lines both before the topics and inside one. Topic 2 comes before topic 1 to tell
  // file order from number order.
  const HelpFile help = ParseHelpFile(
      "\xEF\xBB\xBF; a comment before the topics\r\n"
      "@topic 2  Second topic\r\n"
      "First line of a paragraph\r\n"
      "and its second line.\r\n"
      "\r\n"
      "## A heading\r\n"
      "- one item\r\n"
      "  that goes on\r\n"
      "- another item\r\n"
      "; a comment inside\r\n"
      "A paragraph after the list, see [[1]].\r\n"
      "@topic 1 First\n"
      "Only text.\n");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(help.errors.empty()) << help.errors.front();
  ASSERT_EQ(help.topics.size(), 2u);
  // The topics vector keeps file order, so index 0 is topic 2; Find is the lookup by number.
  const HelpTopic& second = help.topics[0];
  EXPECT_EQ(second.context, 2);
  EXPECT_EQ(second.title, "Second topic");
  // Five blocks: paragraph, heading, two items, paragraph. Comment and blank lines make no block,
  // and a continuation line joins the block before it with a single space, its indent dropped. The
  // unindented line after the list starts a new paragraph instead of extending the last item.
  ASSERT_EQ(second.blocks.size(), 5u);
  using K = HelpBlock::Kind;
  EXPECT_EQ(second.blocks[0].kind, K::Paragraph);
  EXPECT_EQ(second.blocks[0].text, "First line of a paragraph and its second line.");
  EXPECT_EQ(second.blocks[1].kind, K::Heading);
  EXPECT_EQ(second.blocks[1].text, "A heading");
  EXPECT_EQ(second.blocks[2].kind, K::Item);
  EXPECT_EQ(second.blocks[2].text, "one item that goes on");
  EXPECT_EQ(second.blocks[3].kind, K::Item);
  EXPECT_EQ(second.blocks[3].text, "another item");
  EXPECT_EQ(second.blocks[4].kind, K::Paragraph);
  EXPECT_EQ(second.blocks[4].text, "A paragraph after the list, see [[1]].");
  ASSERT_NE(help.Find(1), nullptr);
  EXPECT_EQ(help.Find(1)->title, "First");
  EXPECT_EQ(help.Find(3), nullptr);
}

// One faulty text with the whole message expected for it. Lines count from 1; a bad link is
// reported by its topic, not by a line.
struct BadFileCase {
  const char* name;
  const char* text;
  const char* error;
};

class BadHelpFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadHelpFileTest, SaysWhatIsWrongAndWhere) {
  const HelpFile help = ParseHelpFile(GetParam().text);
  // Exactly one error means a fault must not cause others. In NoNumber the "x" under the refused
  // topic line must not also be reported as text before the first topic.
  ASSERT_EQ(help.errors.size(), 1u);
  EXPECT_EQ(help.errors[0], GetParam().error);
}

// The last argument names each case by its name field, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadHelpFileTest,
    testing::Values(
        BadFileCase{"TextFirst", "stray\n@topic 1 T\nx\n", "line 1: text before the first topic"},
        BadFileCase{"NoNumber", "@topic one T\nx\n",
                    "line 1: a topic needs a context number and a title"},
        BadFileCase{"Zero", "@topic 0 T\nx\n",
                    "line 1: a topic needs a context number and a title"},
        BadFileCase{"NoTitle", "@topic 1 T\nx\n@topic 2\ny\n",
                    "line 3: a topic needs a context number and a title"},
        BadFileCase{"Twice", "@topic 1 T\nx\n@topic 1 U\ny\n", "line 3: topic 1 again"},
        BadFileCase{"Empty", "@topic 1 T\n\n@topic 2 U\ny\n", "line 1: topic 1 has no text"},
        BadFileCase{"LinkToNothing", "@topic 1 T\nsee [[7]]\n",
                    "topic 1: link to a missing topic 7"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST(HelpFileTest, SplitsLinksAndLeavesMalformedBracketsAlone) {
  const auto spans = SplitHelpLinks("see [[2]] and [[x]], [[3, [[]] or [[12]]");
  // Only [[2]] and [[12]] are links. The non-number, the unclosed bracket and the empty pair stay
  // in one plain span between them, so an unclosed "[[3" must not swallow the text up to the next
  // "]]". A link of 0 marks plain text.
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "see ");
  EXPECT_EQ(spans[1].link, 2);
  EXPECT_EQ(spans[2].text, " and [[x]], [[3, [[]] or ");
  EXPECT_EQ(spans[2].link, 0);
  EXPECT_EQ(spans[3].link, 12);
}

// --- The help compiled into the program ---

TEST(HelpResourceTest, HoldsTopicsOneToFiveAndNothingWrong) {
  const HelpFile& help = LoadedHelp();
  EXPECT_TRUE(help.errors.empty()) << help.errors.front();
  std::set<int> contexts;
  for (const HelpTopic& topic : help.topics) {
    contexts.insert(topic.context);
    EXPECT_FALSE(topic.title.empty());
    EXPECT_GE(topic.blocks.size(), 3u) << topic.context;
  }
  // Comparing whole sets fails on a missing number as well as on an extra one; a repeated number
  // would fold into one entry here.
  EXPECT_EQ(contexts, (std::set<int>{1, 2, 3, 4, 5}));
}

// Each topic speaks of what its context is opened for (a shifted number would not).
TEST(HelpResourceTest, EachTopicCoversItsSubject) {
  // The words are matched as exact, case-sensitive bytes. Several are stems, so that any ending
  // fits: "шестёрк" is found in "шестёрка" and in "шестёрки".
  struct Subject {
    int context;
    std::vector<const char*> words;
  };
  const HelpFile& help = LoadedHelp();
  for (const Subject& s : {Subject{1, {"шестёрк", "семёрк", "дам", "туз", "100"}},
                           Subject{2, {"колод", "маркер", "значок", "щелч"}},
                           Subject{3, {"Выберите игрока", "Оппонент", "Далее>>"}},
                           Subject{4, {"Новый игрок", "Пароль", "Вы Ввели Неверный Пароль!!!!"}},
                           Subject{5, {"Automaticaly", "Manual (Click)", "500", "5000"}}}) {
    const HelpTopic* topic = help.Find(s.context);
    ASSERT_NE(topic, nullptr) << s.context;
    std::string all = topic->title;
    // The space keeps a word from matching across the end of one block and the start of the next.
    for (const HelpBlock& b : topic->blocks) all += " " + b.text;
    for (const char* word : s.words) {
      EXPECT_NE(all.find(word), std::string::npos) << "topic " << s.context << ": " << word;
    }
  }
}

// --- The help window ---

QString ShownText(THelpWindow* w) { return w->findChild<QTextBrowser*>("HelpText")->toPlainText(); }

class ShowHelpTest : public testing::TestWithParam<int> {};

TEST_P(ShowHelpTest, OpensAtTheTopicAskedFor) {
  const int context = GetParam();
  QDialog asker;
  asker.show();
  ShowHelp(context, &asker);
  THelpWindow* w = CurrentHelpWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The help has a parent and is still a top-level window: the parent gives it an owner, not a
  // place inside the dialog.
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), &asker);
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  EXPECT_NE(w->minimumSize(), w->maximumSize());  // resizable
  EXPECT_EQ(w->CurrentContext(), context);
  const HelpTopic* topic = LoadedHelp().Find(context);
  ASSERT_NE(topic, nullptr);
  EXPECT_TRUE(ShownText(w).startsWith(QString::fromStdString(topic->title)));
  EXPECT_TRUE(w->windowTitle().contains(QString::fromStdString(topic->title)));
  auto* contents = w->findChild<QListWidget*>("HelpContents");
  ASSERT_NE(contents->currentItem(), nullptr);
  // Each contents row carries its topic number under Qt::UserRole, so the check does not depend on
  // the row's position.
  EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toInt(), context);
}

INSTANTIATE_TEST_SUITE_P(Contexts, ShowHelpTest, testing::Values(1, 2, 3, 4, 5));

// As a plain TEST this belongs to the suite ShowHelpTest, while the parameterised tests run as
// Contexts/ShowHelpTest.
TEST(ShowHelpTest, UnknownTopicShowsAClearLine) {
  QDialog asker;
  asker.show();
  // 0 and 6 lie just outside the range 1 to 5; -1 and 1000 lie far from it.
  for (int context : {0, 6, -1, 1000}) {
    ShowHelp(context, &asker);
    THelpWindow* w = CurrentHelpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ShownText(w).startsWith(QString("Раздела справки с номером %1 нет.").arg(context)))
        << ShownText(w).toStdString();
    EXPECT_EQ(w->findChild<QListWidget*>("HelpContents")->currentItem(), nullptr);
  }
  // And a known topic still opens after them.
  ShowHelp(4, &asker);
  EXPECT_EQ(CurrentHelpWindow()->CurrentContext(), 4);
}

// Where on the browser's viewport the first link to topic target lies.
QPoint LinkPoint(QTextBrowser* browser, int target) {
  // Links are found by their address in the document, "topic:4" for topic 4, so this must match
  // what the window writes there.
  const QString href = QString("topic:%1").arg(target);
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(browser->document());
      // One character into the link, the cursor's rectangle lies inside its text and not on its
      // left edge, where a click could miss.
      cursor.setPosition(f.position() + 1);
      // cursorRect is in viewport coordinates, so the point holds only until the text is scrolled.
      return browser->cursorRect(cursor).center();
    }
  }
  return {-1, -1};
}

TEST(HelpWindowTest, PlayerMovesBetweenTopics) {
  QDialog asker;
  asker.show();
  ShowHelp(1, &asker);
  THelpWindow* w = CurrentHelpWindow();
  ASSERT_TRUE(vistra::patient::WaitExposed(w));
  auto* contents = w->findChild<QListWidget*>("HelpContents");
  auto* browser = w->findChild<QTextBrowser*>("HelpText");
  auto* back = w->findChild<QToolButton*>("HelpBack");
  auto* forward = w->findChild<QToolButton*>("HelpForward");

  // The contents list.
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                    contents->visualItemRect(contents->item(2)).center());
  // Rows count from 0, so row 2 is the third entry, topic 3.
  EXPECT_EQ(w->CurrentContext(), 3);

  // A link in the text: topic 3 links to topic 4.
  browser->verticalScrollBar()->setValue(0);
  // Taken after the scroll to the top, since scrolling would move the point.
  QPoint link = LinkPoint(browser, 4);
  ASSERT_NE(link, QPoint(-1, -1));
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
  EXPECT_EQ(w->CurrentContext(), 4);
  EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toInt(), 4);

  // Back and forth through the history.
  ASSERT_TRUE(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  // The history is now 1, 3, 4. Two steps back pass 3 and end at 1, where back is disabled; one
  // step forward returns to 3.
  EXPECT_EQ(w->CurrentContext(), 3);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(w->CurrentContext(), 1);
  EXPECT_FALSE(back->isEnabled());
  ASSERT_TRUE(forward->isEnabled());
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(w->CurrentContext(), 3);
}

// The one window follows whoever asks, keeping the size the player gave it.
TEST(HelpWindowTest, OneWindowMovesToEachAsker) {
  QDialog first;
  QDialog second;
  first.show();
  second.show();
  ShowHelp(1, &first);
  THelpWindow* w = CurrentHelpWindow();
  w->resize(500, 420);
  ShowHelp(5, &second);
  EXPECT_EQ(CurrentHelpWindow(), w);
  EXPECT_EQ(w->parentWidget(), &second);
  // Qt hides a widget when its parent changes, so the window has to be shown again after the move.
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(500, 420));
  EXPECT_EQ(w->CurrentContext(), 5);
  // F1 inside the help window itself keeps it where it is.
  ShowHelp(2, w);
  // The asker here is the help window itself, which cannot become its own parent, so the second
  // dialog stays its parent.
  EXPECT_EQ(w->parentWidget(), &second);
  EXPECT_EQ(w->CurrentContext(), 2);
}

// F1 in a dialog opens the help beside it, never over its buttons: narrowed to the room beside
// the dialog, or above or below it when no side has room even for its smallest width.
TEST(HelpWindowTest, BesideADialogItCoversNoneOfIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* what;
    QRect dialog;
  };
  // The first dialog is 313 wide and starts 10 from the left edge, leaving the rest of the width
  // to its right. The second spans the whole width from the top edge, so only the space under it
  // is free.
  const Case cases[] = {
      {"room on the right for a narrower help",
       QRect(screen.left() + 10, screen.top() + 40, 313, 255)},
      {"room below only", QRect(screen.left(), screen.top(), screen.width(), 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDialog dialog;
    dialog.setGeometry(c.dialog);
    dialog.show();
    // Frame sizes are dependable only once the window system has shown the dialog, and the help is
    // placed against them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ShowHelp(3, &dialog);
    THelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->frameGeometry().intersects(dialog.frameGeometry()))
        << "help " << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height();
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << screen.width() << "x" << screen.height() << " help " << help->frameGeometry().x() << ","
        << help->frameGeometry().y() << " " << help->frameGeometry().width() << "x"
        << help->frameGeometry().height();
    EXPECT_GE(help->width(), help->minimumWidth());
    help->close();
  }
}

TEST(HelpWindowTest, GoesWithItsAskerAndComesBack) {
  {
    QDialog asker;
    asker.show();
    ShowHelp(3, &asker);
    ASSERT_NE(CurrentHelpWindow(), nullptr);
  }
  // The asker's destructor deletes the help as its child; the shared pointer to it must then read
  // null instead of pointing at a dead window.
  EXPECT_EQ(CurrentHelpWindow(), nullptr);
  QDialog next;
  next.show();
  ShowHelp(3, &next);
  ASSERT_NE(CurrentHelpWindow(), nullptr);
  EXPECT_EQ(CurrentHelpWindow()->CurrentContext(), 3);
}

TEST(HelpWindowTest, EscapePutsItAwayAndF1BringsItBack) {
  QDialog asker;
  asker.show();
  ShowHelp(2, &asker);
  THelpWindow* w = CurrentHelpWindow();
  w->activateWindow();
  // Without an active window QApplication::focusWidget() is null, and the key press would have no
  // target.
  ASSERT_TRUE(vistra::patient::WaitActive(w));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(asker.isVisible());
  ShowHelp(2, &asker);
  // The same object comes back, so Escape hides the window and does not destroy it.
  EXPECT_EQ(CurrentHelpWindow(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->CurrentContext(), 2);
}

TEST(HelpWindowTest, EveryControlHasAnAccessibleName) {
  QDialog asker;
  ShowHelp(1, &asker);
  THelpWindow* w = CurrentHelpWindow();
  for (const char* name : {"HelpContents", "HelpText", "HelpBack", "HelpForward"}) {
    // Looking up by QWidget lets one call serve the list, the text and the buttons, since
    // findChild matches the object name.
    auto* control = w->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
  }
}

// A click delivered the way the window system delivers it, so that a window that a modal dialog
// blocks loses it, as it does for a player (the widget overload of mouseClick skips that path).
void WindowClick(QWidget* widget, QPoint pos) {
  // The handle exists only once the native window has been created, so the widget must be shown
  // first. The assertion leaves only this helper; the calling test goes on.
  QWindow* window = widget->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

// Help asked for from an application-modal dialog takes the mouse while the dialog stays open.
TEST(HelpWindowTest, UsableWhileAModalDialogIsOpen) {
  QWidget main;
  main.resize(300, 200);
  main.show();
  QDialog dialog(&main);
  // The control: a window of the program's own that is not the dialog's loses the click.
  QListWidget outsider;
  outsider.addItems({"a", "b"});
  outsider.show();
  ASSERT_TRUE(vistra::patient::WaitExposed(&outsider));

  int shownContext = 0;
  int clickedContext = 0;
  // currentRow() gives -1 for no row, so -2 tells "never read" from any real answer.
  int outsiderRow = -2;
  bool dialogOpen = false;
  // exec() blocks until the dialog closes, so the steps run from a timer inside its event loop.
  // The captured locals outlive the callback because exec() returns only afterwards.
  QTimer::singleShot(30, &dialog, [&] {
    ShowHelp(5, &dialog);
    THelpWindow* w = CurrentHelpWindow();
    if (w == nullptr || !vistra::patient::WaitExposed(w)) {
      // Without this exec() would never return; the zeros left in the contexts then fail the
      // checks below.
      dialog.reject();
      return;
    }
    shownContext = w->CurrentContext();
    auto* contents = w->findChild<QListWidget*>("HelpContents");
    // Row 1 is topic 2, different from the topic 5 already shown, so a lost click would leave 5.
    WindowClick(contents->viewport(), contents->visualItemRect(contents->item(1)).center());
    clickedContext = w->CurrentContext();
    WindowClick(outsider.viewport(), outsider.visualItemRect(outsider.item(1)).center());
    outsiderRow = outsider.currentRow();
    // Read before reject(), which closes the dialog and ends its modality.
    dialogOpen = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
    dialog.reject();
  });
  // Modality takes effect when a window is shown, so it is set before exec() shows the dialog.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
  EXPECT_EQ(shownContext, 5);
  EXPECT_EQ(clickedContext, 2);
  EXPECT_NE(outsiderRow, 1);
  EXPECT_TRUE(dialogOpen);
}

}  // namespace
}  // namespace vistra
