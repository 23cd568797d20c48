#include "ui/move_log.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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

}  // namespace vistra
