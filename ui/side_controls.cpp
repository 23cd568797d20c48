#include "ui/side_controls.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

#include <cmath>

#include "ui/move_log.h"
#include "ui/pictures.h"
#include "ui/qt_geometry.h"

namespace vistra {

namespace {

constexpr QColor kPaperColor{0xf4, 0xee, 0xdc};
constexpr QColor kInkColor{0x1c, 0x1c, 0x1c};
constexpr QColor kHeaderColor{0xd9, 0xcf, 0xb6};
constexpr QColor kRuleColor{0x9c, 0x91, 0x78};
constexpr QColor kBevelLight{0xff, 0xff, 0xff};
constexpr QColor kBevelDark{0x7a, 0x72, 0x5f};

// The same colours in every state, so that nothing greys when the window is inactive.
QPalette PaperPalette(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, kPaperColor);
    palette.setColor(group, QPalette::Window, kPaperColor);
    palette.setColor(group, QPalette::Text, kInkColor);
    palette.setColor(group, QPalette::WindowText, kInkColor);
    palette.setColor(group, QPalette::Highlight, kPaperColor);
    palette.setColor(group, QPalette::HighlightedText, kInkColor);
  }
  return palette;
}

class SideControlWords {
  Q_DECLARE_TR_FUNCTIONS(SideControlWords)

 public:
  //: The accessible names of the right-hand column's controls.
  static QString ScoreSheet() { return tr("Счет игры"); }
  static QString TurnCaption() { return tr("Чей ход"); }
  static QString MoveLog() { return tr("Ход игры"); }
};

// How far a text may be narrowed, in per cent of its width, before it is made smaller still.
constexpr int kNarrowestStretch = 55;
constexpr int kStretchStep = 5;

bool Fits(const QFont& type, const QString& text, int room) {
  return QFontMetrics(type).horizontalAdvance(text) <= room;
}

// The type in which text fits room: the largest pixel size from largest down to smallest, and
// at the smallest ever more condensed. When nothing fits it is the smallest and narrowest.
QFont FittingFont(QFont type, const QString& text, int room, int largest, int smallest) {
  for (int size = largest; size >= smallest; --size) {
    type.setPixelSize(size);
    type.setStretch(QFont::Unstretched);
    if (Fits(type, text, room)) return type;
  }
  for (int stretch = QFont::Unstretched - kStretchStep; stretch >= kNarrowestStretch;
       stretch -= kStretchStep) {
    type.setStretch(stretch);
    if (Fits(type, text, room)) return type;
  }
  return type;
}

// A name in the sheet's header: bold while it fits, then plain, smaller and condensed down to
// the smallest type.
QFont NameFont(const QFont& bold, const QString& name, int room) {
  QFont boldFit = bold;
  for (int size = bold.pixelSize(); size >= bold.pixelSize() - 2; --size) {
    boldFit.setPixelSize(size);
    if (Fits(boldFit, name, room)) return boldFit;
  }
  QFont plain = bold;
  plain.setBold(false);
  return FittingFont(plain, name, room, bold.pixelSize(), ScoreGrid::kSmallestNamePixelSize);
}

}  // namespace

// Its captions carry players' names, which are shown as they are, markup or not.
TurnPanel::TurnPanel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

int TurnPanel::TextRoom() const { return width() - 6; }

void TurnPanel::SetCaption(const QString& caption) {
  // The same few captions come back every turn: each is fitted once.
  auto fitted = fitted_.constFind(caption);
  if (fitted == fitted_.constEnd()) {
    if (fitted_.size() >= kFittedCaptionsKept) fitted_.clear();
    // Inside the two bevels on either side, with a pixel to spare.
    fitted = fitted_.insert(
        caption, FittingFont(font(), caption, TextRoom(), kLargestPixelSize, kSmallestPixelSize));
  }
  if (*fitted != font()) setFont(*fitted);
  if (caption != text()) setText(caption);
}

const QImage* TurnPanel::WindowPixels() const {
  QBackingStore* store = window()->backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  return device != nullptr && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                                    : nullptr;
}

void TurnPanel::KeepDrawn() {
  const QImage* pixels = WindowPixels();
  if (pixels == nullptr || !isVisible()) return;
  if (drawn_.size() >= kFittedCaptionsKept) drawn_.clear();
  const qreal ratio = devicePixelRatioF();
  QImage image(QSize(qRound(width() * ratio), qRound(height() * ratio)), pixels->format());
  image.setDevicePixelRatio(ratio);
  // Painted as the window paints it: the paper the panel fills itself with, then the rest.
  drawing_ = true;
  render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  drawing_ = false;
  drawn_.insert(text(), Drawn{font(), image});
}

void TurnPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange: drawn_.clear(); break;
    default: break;
  }
}

void TurnPanel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  drawn_.clear();
}

void TurnPanel::paintEvent(QPaintEvent* event) {
  const QImage* pixels = drawing_ ? nullptr : WindowPixels();
  if (pixels != nullptr) {
    const auto kept = drawn_.constFind(text());
    if (kept != drawn_.constEnd() && kept->type == font() &&
        kept->pixels.format() == pixels->format() &&
        kept->pixels.devicePixelRatio() == devicePixelRatioF()) {
      QPainter painter(this);
      // Every pixel of it is opaque: copied as it stands.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(QPoint(0, 0), kept->pixels);
      return;
    }
    // Drawn for the next time once the event loop is idle, outside any input.
    if (!keepQueued_) {
      keepQueued_ = true;
      QTimer::singleShot(0, this, [this] {
        keepQueued_ = false;
        const auto kept = drawn_.constFind(text());
        if (kept == drawn_.constEnd() || kept->type != font()) KeepDrawn();
      });
    }
  }
  QLabel::paintEvent(event);
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  // Lowered outside: dark above and left; raised inside: light above and left.
  auto bevel = [&painter](const QRect& r, QColor topLeft, QColor bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  bevel(outer, kBevelDark, kBevelLight);
  bevel(inner, kBevelLight, kBevelDark);
}

ScoreGrid::ScoreGrid(QWidget* parent) : QWidget(parent) { Resize(2, 4); }

QString ScoreGrid::ShownText(const QString& text, const QFont& type, int room) {
  // Cut only what does not fit: the metrics' own elision trims some text that does.
  const QFontMetrics metrics(type);
  return metrics.horizontalAdvance(text) <= room ? text
                                                 : metrics.elidedText(text, Qt::ElideRight, room);
}

QString ScoreGrid::ShownCell(int row, int column) const {
  const QString text = Cell(row, column);
  return ShownText(text, row == 0 ? HeaderFont(text) : font(), NameRoom());
}

QFont ScoreGrid::HeaderFont(const QString& name) const {
  QFont bold = font();
  bold.setBold(true);
  return NameFont(bold, name, NameRoom());
}

QString ScoreGrid::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= columns_) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

QRect ScoreGrid::CellRect(int row, int column) const {
  return QRect(column * (kColumnWidth + kLineWidth), row * (kRowHeight + kLineWidth), kColumnWidth,
               kRowHeight);
}

void ScoreGrid::Resize(int rows, int columns) {
  if (rows == RowCount() && columns == columns_) return;
  columns_ = columns;
  cells_.resize(static_cast<std::size_t>(rows));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(columns));
  update();
}

void ScoreGrid::SetCell(int row, int column, const QString& text) {
  QString& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (cell == text) return;
  cell = text;
  update(CellRect(row, column));
}

void ScoreGrid::Mirror(const ScoreSheet& sheet) {
  Resize(sheet.RowCount(), sheet.Columns());
  QStringList totals;
  for (int c = 0; c < sheet.Columns(); ++c) {
    const QString name = QString::fromStdString(sheet.Names[static_cast<std::size_t>(c)]);
    SetCell(0, c, name);
    for (int r = 1; r < sheet.RowCount(); ++r) {
      const auto& row = sheet.Totals[static_cast<std::size_t>(r - 1)];
      const std::size_t at = static_cast<std::size_t>(c);
      SetCell(r, c, QString::number(at < row.size() ? row[at] : 0));
    }
    totals << QStringLiteral("%1 %2").arg(name, Cell(sheet.RowCount() - 1, c));
  }
  setAccessibleDescription(totals.join(QStringLiteral(", ")));
}

void ScoreGrid::SetRowToolTips(const QStringList& tips) { rowTips_ = tips; }

bool ScoreGrid::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int row = help->pos().y() / (kRowHeight + kLineWidth);
  const QString tip = row < RowCount() ? rowTips_.value(row) : QString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // The row's band: the tip goes once the pointer leaves it.
    QToolTip::showText(help->globalPos(), PlainToolTip(tip), this,
                       QRect(0, row * (kRowHeight + kLineWidth), width(), kRowHeight));
  }
  return true;
}

void ScoreGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (int r = 0; r < RowCount(); ++r) {
    for (int c = 0; c < columns_; ++c) {
      const QRect cell = CellRect(r, c);
      const QRect withLines = cell.adjusted(0, 0, kLineWidth, kLineWidth);
      if (!event->region().intersects(withLines)) continue;
      painter.fillRect(withLines, kRuleColor);
      painter.fillRect(cell, r == 0 ? kHeaderColor : kPaperColor);
      // A long name takes a smaller, narrower type rather than losing its end.
      const QString text = Cell(r, c);
      const int room = NameRoom();
      const QFont type = r == 0 ? HeaderFont(text) : font();
      painter.setFont(type);
      painter.setPen(kInkColor);
      painter.drawText(cell, Qt::AlignCenter, ShownText(text, type, room));
    }
  }
  // Beyond its cells the sheet leaves the felt showing.
}

ScoreGrid* MakeScoreGrid(QWidget* parent) {
  auto* grid = new ScoreGrid(parent);
  grid->setObjectName("StringGrid1");
  grid->setAccessibleName(SideControlWords::ScoreSheet());
  grid->setGeometry(ToQRect(kScoreSheetRect));
  QFont font = grid->font();
  font.setPixelSize(12);
  grid->setFont(font);
  // It takes no input; its colours are its own, so it stays as readable as when enabled.
  grid->setEnabled(false);
  grid->setFocusPolicy(Qt::NoFocus);
  // A press on the sheet stops here instead of travelling on to the window.
  grid->setAttribute(Qt::WA_NoMousePropagation);
  grid->hide();
  return grid;
}

TurnPanel* MakeTurnPanel(QWidget* parent) {
  auto* panel = new TurnPanel(parent);
  panel->setObjectName("StringTurn");
  // Its caption is what assistive technology reads as its name; this says what it is.
  panel->setAccessibleDescription(SideControlWords::TurnCaption());
  panel->setGeometry(ToQRect(kTurnCaptionRect));
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  panel->setPalette(PaperPalette(panel->palette()));
  QFont font = panel->font();
  font.setPixelSize(TurnPanel::kLargestPixelSize);
  font.setBold(true);
  panel->setFont(font);
  panel->setAttribute(Qt::WA_NoMousePropagation);
  panel->hide();
  return panel;
}

MoveLog* MakeMoveLog(QWidget* parent) {
  auto* log = new MoveLog(parent);
  log->setObjectName("Info");
  log->setAccessibleName(SideControlWords::MoveLog());
  log->setGeometry(ToQRect(kMoveLogRect));
  log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  log->setPalette(PaperPalette(log->palette()));
  // Its text and scroll bar cover it whole: when they repaint (a line added, a change of
  // focus), the table beneath need not.
  log->setAutoFillBackground(true);
  log->setFrameShape(QFrame::NoFrame);
  // Four whole lines of the log in its 57 pixels, inside its two-pixel blank.
  QFont font = log->font();
  font.setPixelSize(11);
  log->setFont(font);
  log->setAttribute(Qt::WA_NoMousePropagation);
  log->hide();
  return log;
}

void RetranslateSideControls(ScoreGrid& grid, TurnPanel& turn, MoveLog& log) {
  grid.setAccessibleName(SideControlWords::ScoreSheet());
  turn.setAccessibleDescription(SideControlWords::TurnCaption());
  log.setAccessibleName(SideControlWords::MoveLog());
}

QPalette ColumnPalette(const QPalette& palette) { return PaperPalette(palette); }

QString PlainToolTip(const QString& text) {
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

}  // namespace vistra
