/*
 * Keeps a growing read-only text of wrapped entries; paints, scrolls, selects and copies it, and
 * reports it to assistive technology. Two measures run through the code: the scroll bar counts
 * wrapped lines, while selection and accessibility use character offsets into the entries joined
 * by single newlines. The scroll value is snapped to an entry's first line and topEntry_ is
 * derived from it, so painting and hit testing start at that entry. Entries added while the
 * viewport is visible are laid out at once, but bring no scrolling or repaint until ShowAdded,
 * which the window's change notices run. A new width or font discards the shaped texts and lays
 * every entry out again.
 */
#include "ui/move_log.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLine>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/main_window.h"

namespace vistra {

namespace {

// The log as assistive technology reads it: a read-only multi-line text with its selection, as
// a read-only text box is.
class MoveLogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit MoveLogAccessible(MoveLog* log) : QAccessibleWidget(log, QAccessible::EditableText) {}

  // The cast holds because the constructor takes nothing but a MoveLog.
  MoveLog* Log() const { return static_cast<MoveLog*>(widget()); }

  // Qt finds the text interface through here. The cast must come before the conversion to void*,
  // since the second base class lies at another address than the object itself.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // The role given to the constructor is that of an editable text, so readOnly is what tells a
  // reader that nothing can be typed.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Log()->toPlainText();
    return QAccessibleWidget::text(t);
  }

  // There is one selection at most, numbered 0; any other index, or an empty selection, yields the
  // range 0 to 0.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || Log()->SelectionStart() == Log()->SelectionEnd()) return;
    *startOffset = Log()->SelectionStart();
    *endOffset = Log()->SelectionEnd();
  }
  int selectionCount() const override {
    return Log()->SelectionStart() == Log()->SelectionEnd() ? 0 : 1;
  }
  // The log holds a single range, so adding a selection replaces the one there was.
  void addSelection(int startOffset, int endOffset) override {
    Log()->Select(startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Log()->Select(Log()->SelectionEnd(), Log()->SelectionEnd());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Log()->Select(startOffset, endOffset);
  }
  int cursorPosition() const override { return Log()->SelectionEnd(); }
  void setCursorPosition(int position) override { Log()->Select(position, position); }
  // Offsets out of range are clamped, and the end is kept from falling below the start, so a
  // reversed range gives an empty text.
  QString text(int startOffset, int endOffset) const override {
    const QString all = Log()->toPlainText();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
  }
  // Finds the piece around offset, then the piece around the character just before it. In "ab\ncd"
  // by lines, offset 4 lies in 3 to 5; the second search starts at 2 and gives 0 to 2, "ab". A
  // piece that starts the text has nothing before it: the range is empty.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    Bounds(offset, type, startOffset, endOffset);
    if (*startOffset > 0)
      Bounds(*startOffset - 1, type, startOffset, endOffset);
    else
      *startOffset = *endOffset = 0;
    return text(*startOffset, *endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    Bounds(offset, type, startOffset, endOffset);
    if (*endOffset < characterCount())
      Bounds(*endOffset, type, startOffset, endOffset);
    else
      *startOffset = *endOffset = characterCount();
    return text(*startOffset, *endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    Bounds(offset, type, startOffset, endOffset);
    return text(*startOffset, *endOffset);
  }
  int characterCount() const override { return static_cast<int>(Log()->toPlainText().size()); }
  // Gives the rectangle of the whole entry that holds the character, in screen coordinates. An
  // entry's newline counts as its own: with "ab" and "cd", offset 2 is in the first and 3 in the
  // second. Offsets past the end fall to the last entry.
  QRect characterRect(int offset) const override {
    const QString all = Log()->toPlainText();
    int entry = 0;
    for (int start = 0; entry + 1 < Log()->EntryCount(); ++entry) {
      const int next = start + static_cast<int>(Log()->Entry(entry).size()) + 1;
      if (offset < next) break;
      start = next;
    }
    if (Log()->EntryCount() == 0) return {};
    const QRect r = Log()->EntryRect(entry);
    return QRect(Log()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  // The piece of the text of that kind around offset: a character, a word, an entry (a line or
  // paragraph, which are the same here) or all of it.
  void Bounds(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const QString all = Log()->toPlainText();
    const int size = static_cast<int>(all.size());
    offset = std::clamp(offset, 0, size);
    *start = 0;
    *end = size;
    // The range already spans the whole text, which is what NoBoundary hands back.
    switch (type) {
      case QAccessible::CharBoundary:
        *start = std::min(offset, size);
        *end = std::min(offset + 1, size);
        return;
      case QAccessible::WordBoundary:
      case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(type == QAccessible::WordBoundary
                                       ? QTextBoundaryFinder::Word
                                       : QTextBoundaryFinder::Sentence,
                                   all);
        finder.setPosition(offset);
        // An offset that is already on a boundary starts its own piece; stepping back from there
        // would give the piece before it.
        if (!finder.isAtBoundary()) finder.toPreviousBoundary();
        *start = std::max(0, static_cast<int>(finder.position()));
        // The search for the start may have moved the finder, so the end is sought from offset
        // again. Past the last boundary the finder gives -1, which stands for the end of the text.
        finder.setPosition(offset);
        *end = static_cast<int>(finder.toNextBoundary());
        if (*end < 0) *end = size;
        return;
      }
      // A newline belongs to the line it ends: in "ab\ncd" offset 2 gives 0 to 2 and offset 3
      // gives 3 to 5. The start is therefore sought from offset - 1, and offset 0 is kept apart
      // because a search from -1 would begin at the last character.
      case QAccessible::LineBoundary:
      case QAccessible::ParagraphBoundary:
        *start = offset > 0 ? static_cast<int>(all.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
        *end = static_cast<int>(all.indexOf(u'\n', offset));
        if (*end < 0) *end = size;
        return;
      case QAccessible::NoBoundary: return;
    }
  }
};

// Returns null for objects of other classes, which lets Qt ask its other factories.
QAccessibleInterface* MoveLogAccessibleFactory(const QString& /*className*/, QObject* object) {
  if (auto* log = qobject_cast<MoveLog*>(object)) return new MoveLogAccessible(log);
  return nullptr;
}

}  // namespace

MoveLog::MoveLog(QWidget* parent) : QAbstractScrollArea(parent) {
  // The static initialiser runs once however many logs are made, so the factory is installed a
  // single time.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MoveLogAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // The text can be selected: the pointer says so over it.
  viewport()->setCursor(Qt::IBeamCursor);
  QScrollBar* bar = verticalScrollBar();
  // The bar's unit is a wrapped line, not a pixel.
  bar->setSingleStep(1);
  // Arrows, pages, the wheel and dragging: moved to the entry in the direction of the move.
  connect(bar, &QScrollBar::actionTriggered, this, [this] { SnapMove(); });
  // Anything else that scrolls: back to its entry's first line.
  connect(bar, &QScrollBar::valueChanged, this, [this](int value) { SnapValue(value); });
  AdjustScrollBar();
}

MoveLog::~MoveLog() = default;

qreal MoveLog::TextWidth() const { return viewport()->width() - 2 * kMargin; }

QTextOption MoveLog::Option() const {
  QTextOption option;
  // A long name breaks anywhere rather than run past the edge.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// Returns the kept layout of this text, or shapes and keeps a new one. The key is the text alone,
// so the store must be emptied whenever the font or the width changes, as LayOutAll does. Entries
// with equal text may share one layout, hence the const.
std::shared_ptr<const QTextLayout> MoveLog::Shaped(const QString& text) {
  if (const auto kept = shaped_.constFind(text); kept != shaped_.constEnd()) return *kept;
  auto layout = std::make_shared<QTextLayout>(text, font());
  layout->setTextOption(Option());
  layout->setCacheEnabled(true);
  qreal height = 0;
  // A view narrower than its two margins would give a width of zero or less.
  const qreal width = std::max<qreal>(TextWidth(), 1);
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(kMargin, height));
    height += line.height();
    // Negative leading draws the next line closer: a leading of -2.4 takes 2 pixels off.
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  // A full store is emptied as a whole. Entries hold their layouts by shared pointer, so the ones
  // in use live on.
  if (shaped_.size() >= kShapedKept) shaped_.clear();
  shaped_.insert(text, layout);
  return layout;
}

// Queues texts likely to be added later, so that AddLine finds them shaped already. While the
// queue holds anything a ShapeSome call is pending, so a timer is started only when it was empty.
void MoveLog::Prepare(const QStringList& lines) {
  const bool idle = toShape_.isEmpty();
  for (const QString& line : lines) {
    if (!shaped_.contains(line)) toShape_.append(line);
  }
  if (idle && !toShape_.isEmpty()) QTimer::singleShot(0, this, &MoveLog::ShapeSome);
}

void MoveLog::ShapeSome() {
  // Never so many that the kept lines would be dropped for them.
  for (int n = 0; n < kShapedAtOnce && !toShape_.isEmpty(); ++n) {
    // Once another text would bring the store to its limit the rest of the queue is given up;
    // those texts are shaped when they are added.
    if (shaped_.size() + 1 >= kShapedKept) toShape_.clear();
    if (!toShape_.isEmpty()) Shaped(toShape_.takeFirst());
  }
  // The next batch goes through the event loop, so input and painting get their turn between
  // batches.
  if (!toShape_.isEmpty()) QTimer::singleShot(0, this, &MoveLog::ShapeSome);
}

// Sets the layout and the height without the bottom blank. The entry's start and firstLine are
// left to the caller.
void MoveLog::LayOut(Line& entry) {
  entry.layout = Shaped(entry.text);
  entry.height = entry.layout->boundingRect().bottom();
}

void MoveLog::LayOutAll() {
  // Another width or type: every line is shaped again.
  shaped_.clear();
  lines_ = 0;
  for (Line& entry : entries_) {
    LayOut(entry);
    entry.firstLine = lines_;
    lines_ += entry.layout->lineCount();
  }
  topEntry_ = std::clamp(topEntry_, 0, std::max(0, EntryCount() - 1));
  AdjustScrollBar();
  viewport()->update();
}

// The last entry also carries the blank at the bottom, so an entry's height changes when another
// is added after it.
qreal MoveLog::Height(int entry) const {
  const Line& e = entries_[static_cast<std::size_t>(entry)];
  return e.height + (entry + 1 == EntryCount() ? kMargin : 0);
}

// The blank above the text shows only while the first entry is at the top of the view.
qreal MoveLog::TopOffset() const { return topEntry_ == 0 ? kMargin : 0; }

int MoveLog::LineCount() const { return lines_; }

QString MoveLog::Entry(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return {};
  return entries_[static_cast<std::size_t>(entry)].text;
}

// An entry out of range gives the line after the last, which is 0 in an empty log; ReplaceLines
// relies on this when it passes -1.
int MoveLog::EntryFirstLine(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return lines_;
  return entries_[static_cast<std::size_t>(entry)].firstLine;
}

int MoveLog::EntryLines(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return 0;
  return entries_[static_cast<std::size_t>(entry)].layout->lineCount();
}

// Measured in the viewport from the top entry, downwards or upwards; with entries 16 pixels high
// and entry 2 at the top, entry 0 lies at -32. The result is rounded outwards, so a repaint covers
// partly used pixels too.
QRect MoveLog::EntryRect(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return {};
  qreal y = TopOffset();
  if (entry >= topEntry_) {
    for (int e = topEntry_; e < entry; ++e) y += Height(e);
  } else {
    for (int e = entry; e < topEntry_; ++e) y -= Height(e);
  }
  return QRectF(0, y, viewport()->width(), Height(entry)).toAlignedRect();
}

// Gives -1 in the blank above the first entry and below the last one.
int MoveLog::EntryAt(int y) const {
  qreal top = TopOffset();
  for (int e = topEntry_; e < EntryCount(); ++e) {
    const qreal bottom = top + Height(e);
    if (y >= top && y < bottom) return e;
    top = bottom;
  }
  return -1;
}

int MoveLog::EntryOfLine(int line) const {
  const auto after = std::upper_bound(entries_.begin(), entries_.end(), line,
                                      [](int l, const Line& entry) { return l < entry.firstLine; });
  return std::max(0, static_cast<int>(after - entries_.begin()) - 1);
}

int MoveLog::TopLine() const { return verticalScrollBar()->value(); }

// The largest scroll value: the first line of the earliest entry from which all the rest fits in
// the view. With a view of 50 pixels and heights of 20, 20 and 24, the last two take 44 and the
// third would make 64, so the end is at the second entry.
int MoveLog::EndValue() const {
  const qreal room = viewport()->height();
  // A last entry taller than the view starts the end all the same.
  int end = EntryCount() > 0 ? entries_.back().firstLine : 0;
  qreal used = 0;
  for (int e = EntryCount() - 1; e >= 0; --e) {
    used += Height(e);
    // Only the first entry at the top sits below the top blank.
    const qreal top = e == 0 ? kMargin : 0;
    if (top + used > room) break;
    end = entries_[static_cast<std::size_t>(e)].firstLine;
  }
  return std::max(end, 0);
}

// Compares with the end worked out from the entries, because the bar's own maximum stays as it was
// until AdjustScrollBar runs.
bool MoveLog::AtEnd() const { return verticalScrollBar()->value() >= EndValue(); }

int MoveLog::EntryStart(int line, bool forward) const {
  QScrollBar* bar = verticalScrollBar();
  int start = line;
  if (EntryCount() > 0 && line >= 0 && line < lines_) {
    const int e = EntryOfLine(line);
    start = entries_[static_cast<std::size_t>(e)].firstLine;
    if (forward && start != line && e + 1 < EntryCount()) {
      start = entries_[static_cast<std::size_t>(e) + 1].firstLine;
    }
  }
  return std::clamp(start, bar->minimum(), bar->maximum());
}

void MoveLog::AdjustScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  // Setting the range can change the value; the flag keeps SnapValue from moving it again
  // meanwhile.
  adjusting_ = true;
  const int lineSpacing = fontMetrics().lineSpacing();
  // The page is counted in lines like the bar itself; a font without line spacing must not cause a
  // division by zero.
  bar->setPageStep(lineSpacing != 0 ? viewport()->height() / lineSpacing : 0);
  bar->setRange(0, EndValue());
  adjusting_ = false;
}

// Qt emits actionTriggered when the slider position is new but the value still old. Comparing the
// two gives the direction, and the position can be corrected before the value follows it.
void MoveLog::SnapMove() {
  QScrollBar* bar = verticalScrollBar();
  const int to = bar->sliderPosition();
  const int snapped = EntryStart(to, to > bar->value());
  if (snapped != to) bar->setSliderPosition(snapped);
}

void MoveLog::SnapValue(int value) {
  if (adjusting_) return;
  const int snapped = EntryStart(value, false);
  // This brings the function in once more, but the value is then an entry's first line and the
  // second call changes nothing.
  if (snapped != value) verticalScrollBar()->setValue(snapped);
}

// How far the top of the view lies below the top of the text. Entry 0 gives 0 because its view
// includes the top blank; for later entries that blank is counted with the entries above.
qreal MoveLog::ViewTop(int topEntry) const {
  if (topEntry == 0) return 0;
  qreal y = kMargin;
  for (int e = 0; e < topEntry; ++e) y += Height(e);
  return y;
}

void MoveLog::scrollContentsBy(int /*dx*/, int /*dy*/) {
  const int wasTop = topEntry_;
  const int top = EntryCount() > 0 ? EntryOfLine(verticalScrollBar()->value()) : 0;
  // A value within the same entry moves no pixels, as the view shows whole entries from the top.
  if (top == wasTop) return;
  // The lines keep their pixels, moved by as much as the view's top moved down the entries.
  const int dy = static_cast<int>(std::lround(ViewTop(wasTop) - ViewTop(top)));
  // Painting starts from topEntry_, so it must be right before the strip uncovered by the scroll
  // is painted.
  topEntry_ = top;
  // Going from entry 1 to entry 3 with entries 20 pixels high gives -40: the pixels move up by 40
  // and only the strip below is painted. A move as large as the view leaves nothing to reuse.
  if (std::abs(dy) < viewport()->height()) {
    viewport()->scroll(0, dy);
  } else {
    viewport()->update();
  }
}

void MoveLog::AddLine(const QString& line) {
  // Just the first line added since the last ShowAdded records the view. Later ones must not, or
  // the position would no longer be the one the reader saw before the additions began.
  if (!held_ && viewport()->isVisible()) {
    held_ = Held{AtEnd(), verticalScrollBar()->value(), EntryCount()};
  }
  // One character is counted for the newline between entries: after "ab" at 0 the next entry
  // starts at 3. This must agree with toPlainText.
  const int at = EntryCount() == 0
                     ? 0
                     : entries_.back().start + static_cast<int>(entries_.back().text.size()) + 1;
  Line entry;
  entry.text = line;
  entry.start = at;
  entry.firstLine = lines_;
  LayOut(entry);
  lines_ += entry.layout->lineCount();
  // The entry above loses the bottom blank, which now lies under the new one: the same pixels.
  entries_.push_back(std::move(entry));
  if (!held_) {
    // Hidden: nothing to paint, the view keeps to the end or to its entry.
    const bool atEnd = AtEnd();
    const int value = verticalScrollBar()->value();
    AdjustScrollBar();
    verticalScrollBar()->setValue(atEnd ? verticalScrollBar()->maximum() : value);
  }
  // The newline goes in with the entry that follows it: adding "cd" after "ab" is told as "\ncd"
  // inserted at 2.
  TellTextInserted(EntryCount() == 1 ? 0 : at - 1, EntryCount() == 1 ? line : "\n" + line);
}

// Ends the hold begun by AddLine: the view goes to the new end if it stood at the end before, and
// otherwise stays at its old value. Does nothing when no line is held.
void MoveLog::ShowAdded() {
  if (!held_) return;
  const Held held = *held_;
  held_.reset();
  QScrollBar* bar = verticalScrollBar();
  // The range has to grow first, or the bar would cut the new value to the old maximum.
  AdjustScrollBar();
  bar->setValue(held.atEnd ? bar->maximum() : held.value);
  QRect added;
  // Taken after the scroll, since EntryRect depends on the entry now at the top.
  for (int e = held.firstEntry; e < EntryCount(); ++e) added |= EntryRect(e);
  added &= viewport()->rect();
  if (!added.isEmpty()) viewport()->update(added);
}

void MoveLog::Clear() {
  // The held state counts entries that are about to go.
  held_.reset();
  // Measured while the entries still exist, for the removal told below. The shaped texts are kept,
  // so adding the same lines again does not shape them anew.
  const int length = static_cast<int>(toPlainText().size());
  entries_.clear();
  lines_ = 0;
  topEntry_ = 0;
  anchor_ = position_ = 0;
  AdjustScrollBar();
  verticalScrollBar()->setValue(0);
  viewport()->update();
  if (length > 0 && QAccessible::isActive()) {
    QAccessibleTextRemoveEvent event(this, 0, QString(length, u' '));
    QAccessible::updateAccessibility(&event);
  }
}

// Puts other lines in place of the present ones, keeping the view at the end or at the entry of
// the same number, and the selection at the same offsets.
void MoveLog::ReplaceLines(const QStringList& lines) {
  // Brings the bar and topEntry_ up to date with held lines before they are read.
  ShowAdded();
  const bool atEnd = AtEnd();
  // The entry at the top of the view, found again by its number once the lines are new.
  const int top = topEntry_;
  // Clear sets both to 0.
  const int anchor = anchor_;
  const int position = position_;
  Clear();
  for (const QString& line : lines) AddLine(line);
  // AddLine may have recorded the view of the emptied log; a later ShowAdded would scroll by it.
  held_.reset();
  AdjustScrollBar();
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(atEnd ? bar->maximum() : EntryFirstLine(std::min(top, EntryCount() - 1)));
  Select(anchor, position);
  viewport()->update();
}

void AttachLogFollower(TForm1& window) {
  MoveLog* log = &window.Log();
  // One notice shows every line added before it with a single scroll and repaint. The log is
  // captured as a plain pointer, so it must exist as long as notices come.
  window.Changes().Attach([log](const InputRecord& /*record*/) { log->ShowAdded(); });
}

// This text defines the offsets used throughout: one newline between entries and none after the
// last.
QString MoveLog::toPlainText() const {
  QStringList text;
  for (const Line& entry : entries_) text << entry.text;
  return text.join(u'\n');
}

// The index is not checked; the entry must exist.
int MoveLog::TextStart(int entry) const { return entries_[static_cast<std::size_t>(entry)].start; }

// The anchor stays where the selection began and position_ moves, so after a drag backwards
// position_ is the smaller one.
int MoveLog::SelectionStart() const { return std::min(anchor_, position_); }
int MoveLog::SelectionEnd() const { return std::max(anchor_, position_); }

QString MoveLog::SelectedText() const {
  // Copied text ends its lines as plain text does.
  return toPlainText().mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void MoveLog::Select(int anchor, int position) {
  const int size = static_cast<int>(toPlainText().size());
  // The old range is read before it is overwritten, since SelectionChanged needs both to know what
  // to repaint.
  const int oldStart = SelectionStart();
  const int oldEnd = SelectionEnd();
  anchor_ = std::clamp(anchor, 0, size);
  position_ = std::clamp(position, 0, size);
  SelectionChanged(oldStart, oldEnd);
}

void MoveLog::SelectAll() {
  Select(0, static_cast<int>(toPlainText().size()));
  SetClipboardSelection();
}

void MoveLog::Copy() const {
  // An empty selection leaves the clipboard's contents alone.
  if (SelectionStart() == SelectionEnd()) return;
  QGuiApplication::clipboard()->setText(SelectedText());
}

void MoveLog::SetClipboardSelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Applies where the platform has a separate mouse selection, as X11 does.
  if (SelectionStart() != SelectionEnd() && clipboard->supportsSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

// The entries whose selected part changed are painted again.
void MoveLog::SelectionChanged(int oldStart, int oldEnd) {
  const int newStart = SelectionStart();
  const int newEnd = SelectionEnd();
  if (oldStart == newStart && oldEnd == newEnd) return;
  for (int e = 0; e < EntryCount(); ++e) {
    const int from = TextStart(e);
    const int to = from + static_cast<int>(entries_[static_cast<std::size_t>(e)].text.size()) + 1;
    // The old range counts as well as the new one: an entry that has just lost its selection would
    // otherwise keep the highlight on screen.
    const bool touched = (oldStart < to && oldEnd > from) || (newStart < to && newEnd > from);
    if (touched) viewport()->update(EntryRect(e));
  }
  if (QAccessible::isActive()) {
    QAccessibleTextSelectionEvent event(this, newStart, newEnd);
    event.setCursorPosition(position_);
    QAccessible::updateAccessibility(&event);
  }
}

void MoveLog::TellTextInserted(int at, const QString& text) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextInsertEvent event(this, at, text);
  QAccessible::updateAccessibility(&event);
}

// Turns a viewport point into a text offset. Above the entries it gives the start of the top entry
// and below them the end of the text, so a drag past the edges still selects.
int MoveLog::OffsetAt(QPoint at) const {
  if (EntryCount() == 0) return 0;
  const int e = EntryAt(at.y());
  if (e < 0) {
    return at.y() < TopOffset() ? TextStart(topEntry_) : static_cast<int>(toPlainText().size());
  }
  const Line& entry = entries_[static_cast<std::size_t>(e)];
  const qreal y = at.y() - EntryRect(e).top();
  const QTextLayout& layout = *entry.layout;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    // The last line also takes whatever lies below it in the entry, such as the bottom blank.
    if (y < line.y() + line.height() || i + 1 == layout.lineCount()) {
      // The lines were placed kMargin from the left when shaped and are drawn at x = 0, so the
      // viewport's x can be used as it is.
      return entry.start + line.xToCursor(at.x());
    }
  }
  return entry.start;
}

void MoveLog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const int at = OffsetAt(event->position().toPoint());
  // With Shift the anchor stays and the selection is extended to the point.
  if (event->modifiers() & Qt::ShiftModifier) {
    Select(anchor_, at);
  } else {
    Select(at, at);
  }
  selecting_ = true;
}

void MoveLog::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  Select(anchor_, OffsetAt(event->position().toPoint()));
}

void MoveLog::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !selecting_) return;
  selecting_ = false;
  // Set once when the drag ends rather than at every move of the pointer.
  SetClipboardSelection();
}

// A double click takes the word under the pointer.
void MoveLog::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QString text = toPlainText();
  const int at = OffsetAt(event->position().toPoint());
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(at);
  // At the start of a word the finder stays; elsewhere it steps back. In "ab cd" offset 2, the end
  // of "ab", goes back to 0 and takes 0 to 2, while offset 3 stays and takes 3 to 5.
  if (!words.isAtBoundary() || !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
    words.toPreviousBoundary();
  }
  const int start = std::max<int>(0, static_cast<int>(words.position()));
  const int end = static_cast<int>(words.toNextBoundary());
  Select(start, end < 0 ? static_cast<int>(text.size()) : end);
  // Otherwise a small movement before the button is released would replace the word by a dragged
  // range. The release then does nothing, so the mouse selection is set here.
  selecting_ = false;
  SetClipboardSelection();
}

QMenu* MoveLog::CreateContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  // The words and keys of every read-only text box, in the language Qt speaks here.
  const auto shortcut = [](QKeySequence::StandardKey key) {
    return QGuiApplication::styleHints()->showShortcutsInContextMenus()
               ? u'\t' + QKeySequence(key).toString(QKeySequence::NativeText)
               : QString();
  };
  // The translation context is that of Qt's own text control, so its catalogues supply the words.
  QAction* copy = menu->addAction(
      QCoreApplication::translate("QWidgetTextControl", "&Copy") + shortcut(QKeySequence::Copy),
      this, [this] { Copy(); });
  copy->setObjectName("edit-copy");
  copy->setEnabled(SelectionStart() != SelectionEnd());
  menu->addSeparator();
  QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All") +
                                     shortcut(QKeySequence::SelectAll),
                                 this, [this] { SelectAll(); });
  all->setObjectName("select-all");
  all->setEnabled(EntryCount() > 0);
  return menu;
}

void MoveLog::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu(this);
  // Each request builds a new menu, and popup returns while it is still open, so the menu has to
  // delete itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void MoveLog::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = verticalScrollBar();
  if (event == QKeySequence::Copy) {
    Copy();
  } else if (event == QKeySequence::SelectAll) {
    SelectAll();
  } else if (event->key() == Qt::Key_Space) {
    // Going through triggerAction, unlike setValue, emits actionTriggered, so SnapMove brings the
    // page move to an entry's start.
    bar->triggerAction(event->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                              : QAbstractSlider::SliderPageStepAdd);
  } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Home) {
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_End) {
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
  } else {
    // The base class handles the other keys and decides whether the event is accepted, hence the
    // return before accept.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

// The lines wrap at the view's width, which the scroll bar also changes.
bool MoveLog::viewportEvent(QEvent* event) {
  const bool handled = QAbstractScrollArea::viewportEvent(event);
  if (event->type() == QEvent::Resize) LayOutAll();
  return handled;
}

void MoveLog::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // The kept layouts were shaped with the old font.
  if (event->type() == QEvent::FontChange) LayOutAll();
}

// As a plain text box paints its lines: each entry's layout at its place, over the view's paper,
// the text in the palette's ink and the selection in its highlight.
void MoveLog::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QPointF offset(0, TopOffset());
  QRect exposed = event->rect();
  const QRect view = viewport()->rect();
  exposed.setRight(std::min(exposed.right(), view.width() - kMargin + 1));
  painter.setBrushOrigin(offset);
  painter.setClipRect(exposed);
  painter.setPen(palette().text().color());
  // Without the focus the selection is drawn in the palette's inactive colours.
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette().brush(group, QPalette::Highlight));
  selected.setForeground(palette().brush(group, QPalette::HighlightedText));
  for (int e = topEntry_; e < EntryCount(); ++e) {
    const Line& entry = entries_[static_cast<std::size_t>(e)];
    const QRectF r = QRectF(0, 0, view.width(), Height(e)).translated(offset);
    if (r.bottom() >= exposed.top() && r.top() <= exposed.bottom()) {
      QList<QTextLayout::FormatRange> selections;
      // The selection is given relative to the entry and may reach beyond it: a selection of 1 to
      // 5 in "ab\ncd" becomes -2 to 2 for the second entry, which starts at 3.
      const int from = SelectionStart() - entry.start;
      const int to = SelectionEnd() - entry.start;
      const int length = static_cast<int>(entry.text.size()) + 1;
      if (from < length && to > 0 && to > from) selections.append({from, to - from, selected});
      entry.layout->draw(&painter, offset, selections, exposed);
    }
    // Entries outside the exposed part are not drawn but still move the offset, or those after
    // them would be painted too high.
    offset.ry() += r.height();
    if (offset.y() > view.height()) break;
  }
}

}  // namespace vistra
