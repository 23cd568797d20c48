#include "ui/wire_parts.h"

#include <QMetaObject>

#include "history/history_messages.h"
#include "ui/statistics_window.h"

namespace vistra {

void WireParts(TForm1& window, WindowPacing& pacing, TablePlayerBook& players,
               PlayerSelection& selection, const PacingSource& settings) {
  pacing.ReadFrom(settings);
  pacing.onTick = [&window] { window.TurnTimerTick(); };
  players.SelectWith(selection);
  players.onWritten = [&window](RatingChange kind, const TableIoResult& result) {
    window.RatingWritten(kind, result);
  };
}

void WireHistory(TForm1& window, TablePlayerBook& players, GameHistory& history,
                 const TableFile& table) {
  players.onRatingWritten = [&history](int record, int delta, RatingChange kind, bool written) {
    history.Recorder().RatingWritten(record, delta, kind, written);
  };
  QObject::connect(&window, &TForm1::InputDone, &window,
                   [&window, &history] { history.Recorder().Follow(window.Game()); });
  QObject::connect(&window, &TForm1::FirstFrameShown, &window,
                   [&history] { history.Writer().Open(); });
  // The writer's news comes from its own thread: the window takes it on its thread.
  history.Writer().onNotice = [&window](const HistoryProblem& problem, bool kept) {
    QMetaObject::invokeMethod(
        &window,
        [&window, problem, kept] {
          window.HistoryNotice(HistoryMessages::Text(problem, kept), !kept);
        },
        Qt::QueuedConnection);
  };
  history.Writer().onWritten = [&window] {
    QMetaObject::invokeMethod(
        &window, [&window] { emit window.HistoryWritten(); }, Qt::QueuedConnection);
  };
  QObject::connect(&window, &TForm1::StatisticsRequested, &window,
                   [&window, &table, &history] { ShowStatistics(window, table, history); });
}

}  // namespace vistra
