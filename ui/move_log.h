// The move log Info, and the rule it scrolls by: the view stands on whole entries, and follows
// the entries an input added once the input is over.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextBlock>

#include <optional>

class QScrollBar;

namespace vistra {

class TForm1;

// Keeps a wrapped log's view on whole entries: the top line of the view is always the first line
// of an entry, and the end is where the last entries show whole, the first of them at the top
// (with room left below when they do not fill the view).
class WholeEntryScroll : public QObject {
 public:
  // Watches the log's vertical scroll bar for as long as the log lives.
  explicit WholeEntryScroll(QPlainTextEdit* log);

  // The scroll value of the end, and whether the view stands there.
  int EndValue() const;
  bool AtEnd() const;

  // Where the view stands before an entry is added, and putting it back after: at the end
  // again when it was there, else on the same entry.
  struct Place {
    bool atEnd = true;
    int value = 0;
  };
  Place Current() const;
  void Restore(const Place& place);

 private:
  // The first line of the entry holding `line`, or of the next entry when `forward`; within
  // the scroll bar's range.
  int EntryStart(int line, bool forward) const;
  void ClampRange();
  void SnapMove();
  void SnapValue(int value);

  QPlainTextEdit* log_;
  QScrollBar* bar_;
  bool adjusting_ = false;
};

// The move log Info: read-only wrapped lines with a vertical scroll bar, scrolled by whole
// entries.
class MoveLog : public QPlainTextEdit {
 public:
  explicit MoveLog(QWidget* parent);

  // Adds a line at the end, to be shown with the others an input adds.
  void AddLine(const QString& line);
  // Shows the lines added since the last call: only they (and the strip a scroll uncovers below
  // them) are painted, the lines above keep their pixels, moved by the scroll that keeps the end
  // in view. The view follows them while it stood at the end, and stays where it was otherwise.
  void ShowAdded();
  // Empties the log, what was not shown yet included.
  void Clear();
  // Puts these lines in place of the log's, with the view on the same entry as before (or at
  // the end again when it stood there).
  void ReplaceLines(const QStringList& lines);

 private:
  // Where the view stood before the first line not shown yet, and the line above it.
  struct Added {
    WholeEntryScroll::Place place;
    QTextBlock before;
    bool wasEmpty = false;
    qreal oldTop = 0;
  };

  WholeEntryScroll* entries_;
  std::optional<Added> added_;
};

// The window's log follows what each input added.
void AttachLogFollower(TForm1& window);

}  // namespace vistra
