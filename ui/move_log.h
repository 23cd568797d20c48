// Keeps a wrapped log's view on whole entries: the top line of the view is always the first line
// of an entry, and the end is where the last entries show whole, the first of them at the top
// (with room left below when they do not fill the view).
#pragma once

#include <QObject>

class QPlainTextEdit;
class QScrollBar;

namespace vistra {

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

}  // namespace vistra
