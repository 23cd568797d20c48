/*
 * Turns help topics into HTML pages and shows them in a browser beside a list of titles. The list,
 * the links and ShowTopic all lead to a topic:N address set as the browser's source, and
 * THelpBrowser builds the page for it when the browser asks. The browser's sourceChanged signal
 * then brings the title and the list into step, which also covers its back and forward moves. The
 * window holds one translated copy of the help that the browser reads by reference; a language
 * change refills that copy from the untranslated source before the page is reloaded.
 */
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/resources.h"

namespace vistra {

namespace {

const char* const kHelpResource = ":/help/Vistra.hlp";
// The catalog's context of the help file's texts (see vistra-help-texts).
const char* const kHelpContext = "Help";

class HelpWords {
  Q_DECLARE_TR_FUNCTIONS(HelpWords)

 public:
  static QString Caption() { return tr("Справка Vistra"); }
  //: The help window's caption: %1 the topic's title.
  static QString TopicCaption(const QString& title) { return tr("Справка Vistra — %1").arg(title); }
  //: The page of a topic the help does not have: %1 its number.
  static QString NoTopic(int context) {
    return tr("<p><b>Раздела справки с номером %1 нет.</b></p><p>Выберите раздел в списке "
              "слева.</p>")
        .arg(context);
  }
  //: The help window's buttons, with an arrow each, and their accessible names without it.
  static QString Back() { return tr("Назад"); }
  static QString Forward() { return tr("Вперёд"); }
  static QString Contents() { return tr("Содержание"); }
  static QString Text() { return tr("Текст справки"); }
};

std::string Translated(const std::string& text) {
  return QCoreApplication::translate(kHelpContext, text.c_str()).toStdString();
}
const char* const kTopicScheme = "topic";

QUrl TopicUrl(int context) { return QUrl(QString("%1:%2").arg(kTopicScheme).arg(context)); }

// 0 means no topic: another scheme, the empty address before the first page, or a path that is not
// a number, as in topic:abc.
int TopicContext(const QUrl& url) {
  if (url.scheme() != kTopicScheme) return 0;
  bool ok = false;
  const int context = url.path().toInt(&ok);
  return ok ? context : 0;
}

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString InlineHtml(const HelpFile& help, const std::string& text) {
  QString html;
  for (const HelpSpan& span : SplitHelpLinks(text)) {
    // A link of 0 marks plain text. A real link shows its target's title from the same help, so it
    // is translated along with it; without a target its number stands in.
    if (span.link == 0) {
      html += Escaped(span.text);
      continue;
    }
    const HelpTopic* target = help.Find(span.link);
    const QString words = target ? Escaped(target->title) : QString::number(span.link);
    // Both values go in by one arg call, so a %1 or %2 inside a title is not taken for a
    // placeholder.
    html += QString("<a href=\"%1\">%2</a>").arg(TopicUrl(span.link).toString(), words);
  }
  return html;
}

}  // namespace

const HelpFile& LoadedHelp() {
  // Runs on the first call only. If the resource does not open, the empty help is kept for the
  // rest of the run and no second try is made.
  static const HelpFile help = [] {
    InitResources();
    QFile file(kHelpResource);
    if (!file.open(QIODevice::ReadOnly)) return HelpFile{};
    const QByteArray bytes = file.readAll();
    return ParseHelpFile(std::string_view(bytes.constData(), bytes.size()));
  }();
  return help;
}

HelpFile TranslatedHelp(const HelpFile& help) {
  // Works on a copy because the source texts are the catalog's keys: a text already translated
  // could not be looked up again for the next language.
  HelpFile translated = help;
  for (HelpTopic& topic : translated.topics) {
    topic.title = Translated(topic.title);
    for (HelpBlock& block : topic.blocks) block.text = Translated(block.text);
  }
  return translated;
}

QString TopicHtml(const HelpFile& help, int context) {
  const HelpTopic* topic = help.Find(context);
  if (topic == nullptr) return HelpWords::NoTopic(context);
  QString html = "<h2>" + Escaped(topic->title) + "</h2>";
  bool inList = false;
  for (const HelpBlock& block : topic->blocks) {
    const bool item = block.kind == HelpBlock::Kind::Item;
    // The list opens before the first item of a run and closes before the block that ends it:
    // paragraph, item, item, heading gives one list of two items between the other two.
    if (item && !inList) html += "<ul>";
    if (!item && inList) html += "</ul>";
    inList = item;
    const QString text = InlineHtml(help, block.text);
    switch (block.kind) {
      case HelpBlock::Kind::Heading: html += "<h3>" + text + "</h3>"; break;
      case HelpBlock::Kind::Item: html += "<li>" + text + "</li>"; break;
      case HelpBlock::Kind::Paragraph: html += "<p>" + text + "</p>"; break;
    }
  }
  // A topic that ends in an item has no later block to close its list.
  if (inList) html += "</ul>";
  return html;
}

QString HelpWindowTitle(const HelpFile& help, int context) {
  const HelpTopic* topic = help.Find(context);
  if (topic == nullptr) return HelpWords::Caption();
  return HelpWords::TopicCaption(QString::fromStdString(topic->title));
}

THelpBrowser::THelpBrowser(const HelpFile& help, QWidget* parent)
    : QTextBrowser(parent), help_(help) {}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() == kTopicScheme) return TopicHtml(help_, TopicContext(name));
  return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(const HelpFile& help, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(help), help_(TranslatedHelp(help)) {
  setObjectName("HelpWindow");
  resize(640, 480);
  setMinimumSize(320, 240);

  back_ = new QToolButton(this);
  back_->setObjectName("HelpBack");
  back_->setShortcut(QKeySequence::Back);
  back_->setEnabled(false);
  forward_ = new QToolButton(this);
  forward_->setObjectName("HelpForward");
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);

  contents_ = new QListWidget(this);
  contents_->setObjectName("HelpContents");

  browser_ = new THelpBrowser(help_, this);
  browser_->setObjectName("HelpText");
  // Links only raise anchorClicked; the handler below takes topic addresses and ignores the rest.
  browser_->setOpenLinks(false);
  // Needs all the widgets above. It runs before the signals are connected and before any page is
  // set, so the title starts as the plain caption.
  Retranslate();

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  // Extra width goes to the text; the starting widths 170 and 470 fill the window's 640.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({170, 470});
  splitter->setChildrenCollapsible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item != nullptr) ShowTopic(item->data(Qt::UserRole).toInt());
  });
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (TopicContext(url) != 0) ShowTopic(TopicContext(url));
  });
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { TopicShown(TopicContext(url)); });

  // Escape puts the help away, as in most help windows; it only hides, keeping the topic.
  auto* away = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  away->setContext(Qt::WindowShortcut);
  connect(away, &QShortcut::activated, this, &QWidget::close);

  // The text takes the keys first; the list would pick its first topic on taking the focus.
  setFocusProxy(browser_);
  browser_->setFocus();
}

void THelpWindow::Retranslate() {
  // Comes first, since the list, the reloaded page and the title are all made from help_.
  help_ = TranslatedHelp(source_);
  setAccessibleName(HelpWords::Caption());
  back_->setText(QStringLiteral("\u2190 ") + HelpWords::Back());
  back_->setAccessibleName(HelpWords::Back());
  forward_->setText(HelpWords::Forward() + QStringLiteral(" \u2192"));
  forward_->setAccessibleName(HelpWords::Forward());
  contents_->setAccessibleName(HelpWords::Contents());
  browser_->setAccessibleName(HelpWords::Text());
  {
    // Clearing and refilling can change the current item, which would otherwise call ShowTopic and
    // leave the page being read.
    const QSignalBlocker quiet(contents_);
    contents_->clear();
    for (const HelpTopic& topic : help_.topics) {
      auto* entry = new QListWidgetItem(QString::fromStdString(topic.title), contents_);
      entry->setData(Qt::UserRole, topic.context);
    }
  }
  // The page on show, in the new words; its place in the history stays.
  if (!browser_->source().isEmpty()) browser_->reload();
  TopicShown(CurrentContext());
}

void THelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void THelpWindow::ShowTopic(int context) {
  const QUrl url = TopicUrl(context);
  // Asking for the topic on show keeps its scroll position.
  if (browser_->source() == url) return;
  // The type is given because topic:N has no file ending to tell it by.
  browser_->setSource(url, QTextDocument::HtmlResource);
}

int THelpWindow::CurrentContext() const { return TopicContext(browser_->source()); }

// Keeps the contents list and the title in step with the page, however it was reached.
void THelpWindow::TopicShown(int context) {
  setWindowTitle(HelpWindowTitle(help_, context));
  QListWidgetItem* match = nullptr;
  for (int row = 0; row < contents_->count(); ++row) {
    if (contents_->item(row)->data(Qt::UserRole).toInt() == context) match = contents_->item(row);
  }
  // The row follows the page here; unblocked, it would be taken as a request for a topic.
  const QSignalBlocker quiet(contents_);
  // A null match, for no topic or one outside the list, leaves no row current.
  contents_->setCurrentItem(match);
  if (match == nullptr) contents_->clearSelection();
}

}  // namespace vistra
