#include "players/table_file_words.h"

#include <cerrno>

namespace vistra {

namespace {

const QString kFile = QString::fromLatin1(PlayerTableFileName);

}  // namespace

QString TableFileWords::SystemError(int error) {
  //: The system's reasons a read or write of the player table failed.
  switch (error) {
    case ENOSPC: return tr("на диске нет места");
    case EDQUOT: return tr("превышена дисковая квота");
    case EROFS: return tr("диск доступен только для чтения");
    case EACCES:
    case EPERM: return tr("нет доступа");
    case EFBIG: return tr("превышен предельный размер файла");
    case EIO: return tr("ошибка ввода-вывода");
    case ENOENT: return tr("нет такого файла или папки");
    case ENOTDIR: return tr("часть пути не является папкой");
    case EISDIR: return tr("на месте файла находится папка");
    case ELOOP: return tr("на месте файла находится символическая ссылка");
    //: Any other error number: %1 the number.
    default: return tr("системная ошибка %1").arg(error);
  }
}

QString TableFileWords::Failure(TableFailure cause, int error) {
  switch (cause) {
    case TableFailure::System: return SystemError(error);
    //: Why a read or write of the player table failed.
    case TableFailure::NotOpen: return tr("файл игроков не открыт");
    case TableFailure::NoSuchRecord: return tr("в файле нет записи этого игрока (файл стал короче)");
    case TableFailure::DamagedRecord: return tr("запись игрока в файле повреждена");
    case TableFailure::EndedEarly: return tr("файл закончился раньше, чем ожидалось");
    case TableFailure::NothingWritten: return tr("в файл не записан ни один байт");
    case TableFailure::OutOfMemory: return tr("недостаточно памяти");
    case TableFailure::Replaced:
      return tr("файл заменен другой программой, и до конца этого запуска игра в него не пишет");
    case TableFailure::NoFreeName: return tr("все имена для копии файла заняты");
    case TableFailure::NotAFile: return tr("на месте файла находится не обычный файл");
    case TableFailure::Socket: return tr("на месте файла находится сокет");
    case TableFailure::Pipe: return tr("на месте файла находится именованный канал");
    case TableFailure::Device: return tr("на месте файла находится устройство");
    case TableFailure::NoFailure: break;
  }
  return tr("причина неизвестна");
}

QString TableFileWords::OpenText(const TableOpenResult& result) {
  const QString reason = Failure(result.cause, result.error);
  const QString copy = QString::fromStdString(result.damagedCopy);
  switch (result.outcome) {
    case TableOpenOutcome::Accepted:
    case TableOpenOutcome::Created: return {};
    case TableOpenOutcome::Rebuilt:
      //: %1 the table file's name, %2 the name of the copy of the damaged one.
      return tr("Файл игроков %1 был поврежден и создан заново с компьютерными игроками.\nКопия "
                "старого файла сохранена как %2.")
          .arg(kFile, copy);
    case TableOpenOutcome::Recovered:
      return tr("Файла игроков %1 в папке не было, но рядом с ним лежала его полная копия: игру "
                "остановили, когда она возвращала файл на место.\nФайл восстановлен из этой "
                "копии со всеми игроками и рейтингами.")
          .arg(kFile);
    case TableOpenOutcome::InUse:
      return tr("Файл игроков %1 в этой папке занят другой запущенной копией Vistra.\nЗакройте ее "
                "или запустите игру из другой папки.")
          .arg(kFile);
    case TableOpenOutcome::CannotOpen:
      //: %1 the table file's name, %2 the reason.
      return tr("Не удалось открыть или создать файл игроков %1: %2.").arg(kFile, reason);
    case TableOpenOutcome::WriteFailed: {
      QString text =
          tr("Файл игроков %1 поврежден, а восстановить его не удалось: %2.").arg(kFile, reason);
      if (!copy.isEmpty()) {
        text += QLatin1Char('\n') + tr("Копия поврежденного файла сохранена как %1.").arg(copy);
      }
      return text;
    }
    case TableOpenOutcome::IsLink:
      return tr("Файл игроков %1 в этой папке — символическая ссылка, а не файл. Игра не "
                "открывает файл игроков по ссылке и ничего не изменила.\nПоложите на место "
                "ссылки сам файл или запустите игру из другой папки.")
          .arg(kFile);
    case TableOpenOutcome::CreateFailed: {
      // What the player can do about it depends on why.
      QString advice = tr("Запустите игру из другой папки.");
      if (result.cause == TableFailure::System) {
        switch (result.error) {
          case ENOSPC: advice = tr("Освободите место на диске или запустите игру из другой папки."); break;
          case EDQUOT:
            advice = tr("Освободите место в пределах дисковой квоты или запустите игру из другой "
                        "папки.");
            break;
          case EFBIG:
            advice = tr("Снимите ограничение на размер файлов (ulimit -f) или запустите игру из "
                        "другой папки.");
            break;
          default: break;
        }
      }
      return tr("Не удалось создать файл игроков %1: %2.").arg(kFile, reason) + QLatin1Char('\n') +
             advice;
    }
  }
  return {};
}

QString TableFileWords::Restored() {
  return tr("Файл игроков %1 был удален из папки во время игры. Игра восстановила его из "
            "открытого файла, со всеми рейтингами, и продолжает записывать в него.")
      .arg(kFile);
}

QString TableFileWords::Report(const TableReport& report) {
  const bool settlement = report.write == RatingWrite::Settlement;
  switch (report.kind) {
    case TableReport::Kind::Restored: return Restored();
    case TableReport::Kind::Replaced: {
      QString text = tr("Файл игроков %1 заменен другой программой. Игра не трогает новый файл: до "
                        "конца этого запуска рейтинги не записываются и новые игроки не "
                        "создаются.\nЗакройте игру и запустите ее снова, чтобы она открыла новый "
                        "файл.")
                         .arg(kFile);
      if (!report.failure.keptCopy.empty()) {
        //: The file the game held had no name left when another took its place: %1 its copy.
        text += QLatin1Char('\n') +
                tr("Файл, с которым игра работала, больше нигде не лежал: он со всеми игроками и "
                   "рейтингами сохранен как %1.")
                    .arg(QString::fromStdString(report.failure.keptCopy));
      }
      return text;
    }
    case TableReport::Kind::WriteFailed: {
      const QString reason = Failure(report.failure);
      //: A failed write of a game's settlement: %1 the table file's name, %2 the reason.
      if (settlement) {
        return tr("Не удалось записать расчет за игру в файл игроков %1: %2.\nИгра продолжается, "
                  "но пока причина не устранена, расчеты за игру в рейтинг не записываются: ни "
                  "этот, ни следующие. Когда запись снова получится, игра скажет об этом.")
            .arg(kFile, reason);
      }
      //: A failed write of a round's points: %1 the table file's name, %2 the reason.
      return tr("Не удалось записать очки раунда в файл игроков %1: %2.\nИгра продолжается, но "
                "пока причина не устранена, очки раундов в рейтинг не записываются: ни эти, ни "
                "следующие. Когда запись снова получится, игра скажет об этом.")
          .arg(kFile, reason);
    }
    case TableReport::Kind::WritesBack:
      return settlement ? tr("Расчеты за игру снова записываются в файл игроков %1.").arg(kFile)
                        : tr("Очки раундов снова записываются в файл игроков %1.").arg(kFile);
  }
  return {};
}

}  // namespace vistra
