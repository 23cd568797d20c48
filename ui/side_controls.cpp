#include "ui/side_controls.h"

#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace vistra {

namespace {

constexpr QColor kPaperColor{0xf4, 0xee, 0xdc};
constexpr QColor kInkColor{0x1c, 0x1c, 0x1c};
constexpr QColor kHeaderColor{0xd9, 0xcf, 0xb6};
constexpr QColor kRuleColor{0x9c, 0x91, 0x78};
constexpr QColor kBevelLight{0xff, 0xff, 0xff};
constexpr QColor kBevelDark{0x7a, 0x72, 0x5f};
constexpr int kColumnWidth = 50;
constexpr int kRowHeight = 20;

// The same colours in every state: the grid is disabled to take no input, and a disabled
// widget would otherwise grey its text.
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

QTableWidgetItem* Cell(QTableWidget& grid, int row, int column) {
  QTableWidgetItem* item = grid.item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    if (row == 0) {
      // The fixed row of names.
      item->setBackground(kHeaderColor);
      QFont bold = grid.font();
      bold.setBold(true);
      item->setFont(bold);
    }
    grid.setItem(row, column, item);
  }
  return item;
}

void SetCellText(QTableWidget& grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = Cell(grid, row, column);
  if (item->text() != text) item->setText(text);
}

}  // namespace

TurnPanel::TurnPanel(QWidget* parent) : QLabel(parent) {}

void TurnPanel::paintEvent(QPaintEvent* event) {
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

QTableWidget* MakeScoreGrid(QWidget* parent) {
  auto* grid = new QTableWidget(2, 4, parent);
  grid->setObjectName("StringGrid1");
  grid->setAccessibleName(QString::fromUtf8("Счет игры"));
  grid->setGeometry(482, 16, 225, 210);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setFrameShape(QFrame::NoFrame);
  grid->setShowGrid(true);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; }").arg(kRuleColor.name()));
  grid->setPalette(PaperPalette(grid->palette()));
  QFont font = grid->font();
  font.setPixelSize(12);
  grid->setFont(font);
  grid->setEnabled(false);
  // A press on the sheet stops here instead of travelling on to the window.
  grid->setAttribute(Qt::WA_NoMousePropagation);
  grid->hide();
  return grid;
}

TurnPanel* MakeTurnPanel(QWidget* parent) {
  auto* panel = new TurnPanel(parent);
  panel->setObjectName("StringTurn");
  panel->setAccessibleName(QString::fromUtf8("Чей ход"));
  panel->setGeometry(511, 237, 169, 33);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  panel->setPalette(PaperPalette(panel->palette()));
  QFont font = panel->font();
  font.setPixelSize(15);
  font.setBold(true);
  panel->setFont(font);
  panel->setAttribute(Qt::WA_NoMousePropagation);
  panel->hide();
  return panel;
}

QPlainTextEdit* MakeMoveLog(QWidget* parent) {
  auto* log = new QPlainTextEdit(parent);
  log->setObjectName("Info");
  log->setAccessibleName(QString::fromUtf8("Ход игры"));
  log->setGeometry(483, 368, 225, 57);
  log->setReadOnly(true);
  log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  log->setPalette(PaperPalette(log->palette()));
  log->setFrameShape(QFrame::NoFrame);
  QFont font = log->font();
  font.setPixelSize(11);
  log->setFont(font);
  log->setAttribute(Qt::WA_NoMousePropagation);
  log->hide();
  return log;
}

void MirrorScoreSheet(QTableWidget& grid, const ScoreSheet& sheet) {
  if (grid.columnCount() != sheet.Columns()) grid.setColumnCount(sheet.Columns());
  if (grid.rowCount() != sheet.RowCount()) grid.setRowCount(sheet.RowCount());
  for (int c = 0; c < sheet.Columns(); ++c) {
    SetCellText(grid, 0, c, QString::fromStdString(sheet.Names[static_cast<std::size_t>(c)]));
    for (int r = 1; r < sheet.RowCount(); ++r) {
      const auto& row = sheet.Totals[static_cast<std::size_t>(r - 1)];
      const int value = static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : 0;
      SetCellText(grid, r, c, QString::number(value));
    }
  }
}

}  // namespace vistra
