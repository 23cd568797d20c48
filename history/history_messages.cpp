/*
 * Turns a HistoryProblem into the one translated message for the player. Text returns early when a
 * file was put aside and a new history began; otherwise it picks a reason by kind and sets it into
 * a common closing sentence.
 */
#include "history/history_messages.h"

#include <QFileInfo>

#include "players/table_file_words.h"

namespace vistra {

namespace {

QString FileName(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).fileName();
}

QString Folder(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absolutePath();
}

// The system's own reason in brackets, when it gave one.
QString SystemReason(int error) {
  // Zero means no system error is known. The leading space lets callers append the result
  // directly.
  return error != 0 ? QStringLiteral(" (%1)").arg(TableFileWords::SystemError(error)) : QString();
}

}  // namespace

QString HistoryMessages::Text(const HistoryProblem& problem, bool kept) {
  using Kind = HistoryProblem::Kind;
  const QString file = FileName(problem.detail);
  const QString aside = FileName(problem.keptAside);
  // Only Foreign has its own wording here; with kept set, every other kind is told as damage.
  if (kept && problem.kind == Kind::Foreign) {
    // Both names go into one arg call, so a "%2" inside the first name is not replaced by the
    // second.
    return tr("Файл %1 оказался не историей партий Vistra: он сохранен как %2, и история партий "
              "начата заново.")
        .arg(file, aside);
  }
  if (kept) {
    return tr("Файл истории партий %1 был поврежден: он сохранен как %2, и история партий начата "
              "заново.")
        .arg(file, aside);
  }
  // There is no default case: a new kind needs its own branch, or the reason stays empty.
  QString why;
  switch (problem.kind) {
    case Kind::NoRights:
      why = tr("нет права писать в папку %1").arg(Folder(problem.detail)) +
            SystemReason(problem.error);
      break;
    case Kind::DiskFull: why = tr("на диске нет места для истории партий"); break;
    case Kind::Damaged:
      why = tr("файл истории партий поврежден, и отложить его не удалось") +
            SystemReason(problem.error);
      break;
    case Kind::Foreign:
      why = tr("под именем истории партий лежит файл другой программы, и отложить его не удалось") +
            SystemReason(problem.error);
      break;
    case Kind::Newer:
      why = tr("файл %1 записан более новой версией Vistra и оставлен как есть").arg(file);
      break;
    case Kind::Locked: why = tr("файл истории партий занят другой программой"); break;
    case Kind::Failed:
      // Without a system error the detail itself is shown, such as the store's "journal mode ..."
      // text.
      why = tr("файл истории партий не удалось записать") +
            (problem.error != 0
                 ? SystemReason(problem.error)
                 : QStringLiteral(" (%1)").arg(QString::fromStdString(problem.detail)));
      break;
  }
  return tr("История партий в этот раз не ведется: %1.\nИгра идет как обычно, и рейтинги "
            "записываются в Table.Vistra.")
      .arg(why);
}

}  // namespace vistra
