#include "ui/result_panel.h"

#include <QFontMetrics>

#include "engine/table/table_geometry.h"
#include "ui/main_window.h"
#include "ui/qt_geometry.h"
#include "ui/round_words.h"
#include "ui/side_controls.h"

namespace vistra {

namespace {

constexpr int kWinnerSmallestPixelSize = 9;
constexpr int kTotalsLargestPixelSize = 12;
constexpr int kTotalsSmallestPixelSize = 9;
// Inside the winner panel's two bevels with a pixel to spare, and the totals' margin.
constexpr int kWinnerPad = 3;
constexpr int kTotalsPad = 4;

void ShowLines(QLabel& label, const QStringList& lines, int largest, int smallest, int pad) {
  QFont type = label.font();
  type.setPixelSize(FittingLinesPixelSize(label, lines, largest, smallest, pad));
  label.setFont(type);
  label.setText(lines.join('\n'));
}

}  // namespace

int FittingLinesPixelSize(const QLabel& label, const QStringList& lines, int largest, int smallest,
                          int pad) {
  // Two pixels above and below: the bevels, or air between the lines and the edge.
  const int height = label.height() - 4;
  const int width = label.width() - 2 * pad;
  QFont type = label.font();
  // The loop stops above smallest, so that size is returned without being measured: with 12 and 9
  // the sizes 12, 11 and 10 are tried and 9 is what remains.
  for (int size = largest; size > smallest; --size) {
    type.setPixelSize(size);
    const QFontMetrics metrics(type);
    // In a label 57 pixels high 53 remain for text: four lines spaced 13 pixels take 52 and fit,
    // spaced 14 they take 56 and do not.
    bool fits = metrics.lineSpacing() * lines.size() <= height;
    for (const QString& line : lines) fits = fits && metrics.horizontalAdvance(line) <= width;
    if (fits) return size;
  }
  return smallest;
}

GameResultPanels::GameResultPanels(QWidget* client) : QObject(client) {
  // The winner in the caption's look, bold and centred.
  winner_ = MakeTurnPanel(client);
  winner_->setObjectName("GameWinner");
  winner_->setWordWrap(false);
  // It is no turn caption: what it says is set with the result (SetTexts).
  winner_->setAccessibleDescription(QString());
  totals_ = new QLabel(client);
  totals_->setObjectName("GameTotals");
  // The lines begin with players' names, shown as they are.
  totals_->setTextFormat(Qt::PlainText);
  totals_->setGeometry(ToQRect(kMoveLogRect));
  totals_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  totals_->setContentsMargins(kTotalsPad, 0, kTotalsPad, 0);
  totals_->setAutoFillBackground(true);
  totals_->setPalette(ColumnPalette(totals_->palette()));
  // Both only show: a click on them is a click on the table below, which clears it.
  for (QWidget* panel : {static_cast<QWidget*>(winner_), static_cast<QWidget*>(totals_)}) {
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->hide();
  }
}

void GameResultPanels::Follow(const GameTable& game) {
  const bool shown = game.state.GameOver && game.report.settled && game.sheet.Visible;
  if (shown && !winner_->isVisible()) Word(game);
  winner_->setVisible(shown);
  totals_->setVisible(shown);
}

void GameResultPanels::Word(const GameTable& game) {
  SetTexts(RoundWords::WinnerLines(game.report, game.sheet),
           RoundWords::WinnerSentence(game.report, game.sheet),
           RoundWords::ResultLines(game.report, game.sheet));
}

void GameResultPanels::Retranslate(const GameTable& game) {
  if (winner_->isVisible()) Word(game);
}

void GameResultPanels::SetTexts(const QStringList& winner, const QString& sentence,
                                const QStringList& totals) {
  ShowLines(*winner_, winner, TurnPanel::kLargestPixelSize, kWinnerSmallestPixelSize, kWinnerPad);
  winner_->setAccessibleName(winner.join(' '));
  winner_->setAccessibleDescription(sentence);
  ShowLines(*totals_, totals, kTotalsLargestPixelSize, kTotalsSmallestPixelSize, kTotalsPad);
  //: The accessible name of the game's result in the move log's place.
  totals_->setAccessibleName(tr("Итоги игры"));
  totals_->setAccessibleDescription(totals.join("; "));
}

void AttachResultPanels(TForm1& window) {
  auto* panels = new GameResultPanels(&window.Client());
  window.Changes().Attach(
      [panels, &window](const InputRecord& /*record*/) { panels->Follow(window.Game()); });
  window.AfterRetranslation([panels, &window] { panels->Retranslate(window.Game()); });
}

}  // namespace vistra
