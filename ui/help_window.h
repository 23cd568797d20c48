// The one help window: the topics' contents on the left, the topic on the right, with the
// browser's own history to go back and forth. ShowHelp (ui/help_viewer.h) opens it.
#pragma once

#include <QTextBrowser>
#include <QWidget>

#include "ui/help_topics.h"

class QListWidget;
class QToolButton;

namespace vistra {

// The help file compiled into the program, read once: its texts are the Russian source texts.
const HelpFile& LoadedHelp();
// The help in the language now in use: every title and block through the catalog, whole (a text
// the catalog does not know stays as it is).
HelpFile TranslatedHelp(const HelpFile& help);

// A topic as the help window shows it; an unknown context gives a page that says so.
QString TopicHtml(const HelpFile& help, int context);

// The window title for a topic.
QString HelpWindowTitle(const HelpFile& help, int context);

// Topics are addressed as topic:N, so links and the history work as for any document.
class THelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  THelpBrowser(const HelpFile& help, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const HelpFile& help_;
};

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows help in the language in use, and again in each language chosen while it is open.
  THelpWindow(const HelpFile& help, QWidget* parent);

  void ShowTopic(int context);
  int CurrentContext() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void TopicShown(int context);
  // The texts and the contents in the language now in use, on the same topic.
  void Retranslate();

  const HelpFile& source_;
  HelpFile help_;
  QListWidget* contents_ = nullptr;
  THelpBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
};

// The help window if one has been opened and still exists.
THelpWindow* CurrentHelpWindow();

}  // namespace vistra
