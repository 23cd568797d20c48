#include "ui/move_log.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "ui/main_window.h"

namespace vistra {

WholeEntryScroll::WholeEntryScroll(QPlainTextEdit* log)
    : QObject(log), log_(log), bar_(log->verticalScrollBar()) {
  // The log's own range then reaches past the last whole entry; it is cut back to the end here,
  // which may leave room below the last entries rather than a part of one at the top.
  log->setCenterOnScroll(true);
  connect(bar_, &QScrollBar::rangeChanged, this, [this] { ClampRange(); });
  // Arrows, pages, the wheel and dragging: moved to the entry in the direction of the move.
  connect(bar_, &QScrollBar::actionTriggered, this, [this] { SnapMove(); });
  // Anything else that scrolls (a cursor kept in view): back to its entry's first line.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { SnapValue(value); });
  ClampRange();
}

int WholeEntryScroll::EndValue() const {
  const QTextDocument* doc = log_->document();
  const QAbstractTextDocumentLayout* layout = doc->documentLayout();
  const qreal room = log_->viewport()->height();
  // A last entry taller than the view starts the end all the same.
  int end = doc->lastBlock().firstLineNumber();
  qreal used = 0;
  for (QTextBlock b = doc->lastBlock(); b.isValid(); b = b.previous()) {
    used += layout->blockBoundingRect(b).height();
    // Only the first entry at the top sits below the document's margin.
    const qreal top = b == doc->firstBlock() ? doc->documentMargin() : 0;
    if (top + used > room) break;
    end = b.firstLineNumber();
  }
  return std::max(end, 0);
}

bool WholeEntryScroll::AtEnd() const { return bar_->value() >= EndValue(); }

WholeEntryScroll::Place WholeEntryScroll::Current() const { return {AtEnd(), bar_->value()}; }

void WholeEntryScroll::Restore(const Place& place) {
  ClampRange();
  bar_->setValue(place.atEnd ? bar_->maximum() : place.value);
}

int WholeEntryScroll::EntryStart(int line, bool forward) const {
  const QTextBlock block = log_->document()->findBlockByLineNumber(line);
  int start = line;
  if (block.isValid()) {
    start = block.firstLineNumber();
    if (forward && start != line && block.next().isValid()) start = block.next().firstLineNumber();
  }
  return std::clamp(start, bar_->minimum(), bar_->maximum());
}

void WholeEntryScroll::ClampRange() {
  if (adjusting_) return;
  const int end = EndValue();
  if (bar_->minimum() == 0 && bar_->maximum() == end) return;
  adjusting_ = true;
  bar_->setRange(0, end);
  adjusting_ = false;
}

void WholeEntryScroll::SnapMove() {
  const int to = bar_->sliderPosition();
  const int snapped = EntryStart(to, to > bar_->value());
  if (snapped != to) bar_->setSliderPosition(snapped);
}

void WholeEntryScroll::SnapValue(int value) {
  if (adjusting_) return;
  const int snapped = EntryStart(value, false);
  if (snapped != value) bar_->setValue(snapped);
}

MoveLog::MoveLog(QWidget* parent) : QPlainTextEdit(parent), entries_(new WholeEntryScroll(this)) {}

void MoveLog::AddLine(const QString& line) {
  QWidget* view = viewport();
  if (!added_ && (!view->isVisible() || !view->updatesEnabled())) {
    const WholeEntryScroll::Place place = entries_->Current();
    appendPlainText(line);
    entries_->Restore(place);
    return;
  }
  if (!added_) {
    // Appending relays the last line out and asks for it and the new one to be painted, and a
    // scroll may repaint the whole view. Updates are held back until the input is over, and
    // then the pixels are moved by exactly as much as the lines did.
    const QTextBlock before = document()->lastBlock();
    added_ = Added{entries_->Current(), before, document()->isEmpty(),
                   blockBoundingGeometry(before).translated(contentOffset()).top()};
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
  }
  appendPlainText(line);
}

void MoveLog::ShowAdded() {
  if (!added_) return;
  const Added added = *added_;
  added_.reset();
  QWidget* view = viewport();
  entries_->Restore(added.place);
  view->setAttribute(Qt::WA_UpdatesDisabled, false);
  const qreal shift =
      blockBoundingGeometry(added.before).translated(contentOffset()).top() - added.oldTop;
  const int dy = static_cast<int>(std::lround(shift));
  if (std::abs(shift - dy) > 1e-6) {
    // Lines of fractional height: moved pixels would not land where the text now lies.
    view->update();
    return;
  }
  if (dy != 0) view->scroll(0, dy);
  // Into an empty log the first line goes into its one empty block.
  QRectF lines;
  for (QTextBlock b = added.wasEmpty ? added.before : added.before.next(); b.isValid();
       b = b.next()) {
    lines |= blockBoundingGeometry(b).translated(contentOffset());
  }
  view->update(lines.toAlignedRect() & view->rect());
}

void MoveLog::Clear() {
  if (added_) {
    added_.reset();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
  }
  clear();
}

void MoveLog::ReplaceLines(const QStringList& lines) {
  ShowAdded();
  const WholeEntryScroll::Place place = entries_->Current();
  // The entry at the top of the view, found again by its number once the lines are new.
  const int top = document()->findBlockByLineNumber(place.value).blockNumber();
  clear();
  for (const QString& line : lines) appendPlainText(line);
  const QTextBlock again = document()->findBlockByNumber(std::max(top, 0));
  entries_->Restore({place.atEnd, again.isValid() ? again.firstLineNumber() : 0});
}

void AttachLogFollower(TForm1& window) {
  MoveLog* log = &window.Log();
  window.Changes().Attach([log](const InputRecord& /*record*/) { log->ShowAdded(); });
}

}  // namespace vistra
