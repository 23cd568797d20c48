// The move log Info: read-only entries wrapped to its width, under a vertical scroll bar, scrolled
// by whole entries. Each entry is shaped and laid out once, when it is added; the entries an
// input added are shown once the input is over, painted alone, while the lines above keep their
// pixels (moved when the view follows the end).
//
// The view's top line is always the first line of an entry, and the end is where the last
// entries show whole, the first of them at the top (with room left below when they do not fill
// the view). It follows new entries while it stands at the end and stays where it was otherwise.
// The text can be selected with the mouse and copied (Ctrl+C, the context menu), as in any
// read-only text box.
#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace vistra {

class MoveLog : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The blank around the text, in pixels: left, right and above the first entry, below the last.
  static constexpr int kMargin = 2;

  explicit MoveLog(QWidget* parent = nullptr);
  ~MoveLog() override;

  // Adds an entry at the end, to be shown with the others an input adds (at once while the log
  // is hidden).
  void AddLine(const QString& line);
  // Shows the entries added since the last call: only they (and the strip a scroll uncovers below
  // them) are painted, the lines above keep their pixels, moved by the scroll that keeps the end
  // in view. The view follows them while it stood at the end, and stays where it was otherwise.
  void ShowAdded();
  // Shapes these lines while the event loop is idle, a few at a time, so that adding one later
  // takes it as it was shaped.
  void Prepare(const QStringList& lines);
  bool IsShaped(const QString& line) const { return shaped_.contains(line); }
  // Empties the log, what was not shown yet included.
  void Clear();
  void clear() { Clear(); }
  // Puts these entries in place of the log's, with the view on the same entry as before (or at
  // the end again when it stood there).
  void ReplaceLines(const QStringList& lines);

  // The entries, one a line.
  QString toPlainText() const;
  bool isReadOnly() const { return true; }
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  QString Entry(int entry) const;
  // The wrapped lines: all of them, and an entry's first line and count.
  int LineCount() const;
  int EntryFirstLine(int entry) const;
  int EntryLines(int entry) const;
  // Where an entry lies in the view now (it may reach outside it).
  QRect EntryRect(int entry) const;
  // The entry whose lines cover view row y, or -1.
  int EntryAt(int y) const;
  // The view's top line (the scroll bar's value), the line the end shows at the top, and
  // whether the view stands there.
  int TopLine() const;
  int EndValue() const;
  bool AtEnd() const;

  // The selection, as offsets into toPlainText().
  QString SelectedText() const;
  void SelectAll();
  void Select(int anchor, int position);
  int SelectionStart() const;
  int SelectionEnd() const;
  void Copy() const;
  // The menu the right button opens: Copy and Select All.
  QMenu* CreateContextMenu(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Line;
  // The width lines wrap at, and the options they are shaped with.
  qreal TextWidth() const;
  QTextOption Option() const;
  void LayOut(Line& entry);
  // The text shaped and laid out at the view's width: a line seen before is taken as it was.
  std::shared_ptr<const QTextLayout> Shaped(const QString& text);
  void LayOutAll();
  // The entry's height as it is stacked: its lines, and the bottom blank for the last one.
  qreal Height(int entry) const;
  // Where the top of the view's first entry lies: below the top blank when it is the first
  // entry.
  qreal TopOffset() const;
  // Where the view's top lies when that entry is at the top, in pixels from the top blank.
  qreal ViewTop(int topEntry) const;
  int EntryOfLine(int line) const;
  // The first line of the entry holding `line`, or of the next entry when `forward`, within the
  // scroll bar's range.
  int EntryStart(int line, bool forward) const;
  void AdjustScrollBar();
  void SnapMove();
  void SnapValue(int value);
  int TextStart(int entry) const;
  int OffsetAt(QPoint at) const;
  void SelectionChanged(int oldStart, int oldEnd);
  void SetClipboardSelection() const;
  void TellTextInserted(int at, const QString& text);

  struct Line {
    QString text;
    int start = 0;      // its first character's offset in toPlainText()
    int firstLine = 0;  // its first wrapped line among all
    std::shared_ptr<const QTextLayout> layout;
    qreal height = 0;  // its lines'
  };
  std::vector<Line> entries_;
  // The same few hundred lines come back round after round (a name and a card), each shaped
  // once for the width and type now in use.
  static constexpr int kShapedKept = 256;
  QHash<QString, std::shared_ptr<const QTextLayout>> shaped_;
  static constexpr int kShapedAtOnce = 6;
  void ShapeSome();
  QStringList toShape_;
  int lines_ = 0;
  int topEntry_ = 0;
  bool adjusting_ = false;
  int anchor_ = 0;
  int position_ = 0;
  bool selecting_ = false;
  // Where the view stood before the first entry not shown yet, and that entry.
  struct Held {
    bool atEnd = true;
    int value = 0;
    int firstEntry = 0;
  };
  std::optional<Held> held_;
};

class TForm1;

// The window's log follows what each input added.
void AttachLogFollower(TForm1& window);

}  // namespace vistra
