#include "players/core/table_messages.h"

#include <cerrno>

namespace vistra {
namespace {

const std::string kFile = PlayerTableFileName;

// What the player can do about a table that could not be made.
std::string CreateAdvice(const TableOpenResult& result) {
  const std::string elsewhere = "запустите игру из другой папки.";
  if (result.cause == TableFailure::System) {
    switch (result.error) {
      case ENOSPC: return "Освободите место на диске или " + elsewhere;
      case EDQUOT: return "Освободите место в пределах дисковой квоты или " + elsewhere;
      case EFBIG: return "Снимите ограничение на размер файлов (ulimit -f) или " + elsewhere;
      default: break;
    }
  }
  return "Запустите игру из другой папки.";
}

}  // namespace

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "превышена дисковая квота";
    case EROFS: return "диск доступен только для чтения";
    case EACCES:
    case EPERM: return "нет доступа";
    case EFBIG: return "превышен предельный размер файла";
    case EIO: return "ошибка ввода-вывода";
    case ENOENT: return "нет такого файла или папки";
    case ENOTDIR: return "часть пути не является папкой";
    case EISDIR: return "на месте файла находится папка";
    case ELOOP: return "на месте файла находится символическая ссылка";
    default: return "системная ошибка " + std::to_string(error);
  }
}

std::string FailureText(TableFailure cause, int error) {
  switch (cause) {
    case TableFailure::System: return SystemErrorText(error);
    case TableFailure::NotOpen: return "файл игроков не открыт";
    case TableFailure::NoSuchRecord: return "в файле нет записи этого игрока (файл стал короче)";
    case TableFailure::DamagedRecord: return "запись игрока в файле повреждена";
    case TableFailure::EndedEarly: return "файл закончился раньше, чем ожидалось";
    case TableFailure::NothingWritten: return "в файл не записан ни один байт";
    case TableFailure::OutOfMemory: return "недостаточно памяти";
    case TableFailure::Replaced:
      return "файл заменен другой программой, и до конца этого запуска игра в него не пишет";
    case TableFailure::NoFreeName: return "все имена для копии файла заняты";
    case TableFailure::NotAFile: return "на месте файла находится не обычный файл";
    case TableFailure::Socket: return "на месте файла находится сокет";
    case TableFailure::Pipe: return "на месте файла находится именованный канал";
    case TableFailure::Device: return "на месте файла находится устройство";
    case TableFailure::NoFailure: break;
  }
  return "причина неизвестна";
}

TableOpenMessage TableOpenText(const TableOpenResult& result) {
  using Kind = TableOpenMessage::Kind;
  const std::string reason = FailureText(result.cause, result.error);
  switch (result.outcome) {
    case TableOpenOutcome::Accepted:
    case TableOpenOutcome::Created: return {};
    case TableOpenOutcome::Rebuilt:
      return {Kind::Information,
              "Файл игроков " + kFile +
                  " был поврежден и создан заново с компьютерными игроками.\nКопия старого "
                  "файла сохранена как " +
                  result.damagedCopy + ".",
              0};
    case TableOpenOutcome::Recovered:
      return {Kind::Information,
              "Файла игроков " + kFile +
                  " в папке не было, но рядом с ним лежала его полная копия: игру остановили, "
                  "когда она возвращала файл на место.\nФайл восстановлен из этой копии со всеми "
                  "игроками и рейтингами.",
              0};
    case TableOpenOutcome::InUse:
      return {Kind::Fatal,
              "Файл игроков " + kFile +
                  " в этой папке занят другой запущенной копией Vistra.\nЗакройте ее или "
                  "запустите игру из другой папки.",
              kTableUnusableStatus};
    case TableOpenOutcome::CannotOpen:
      return {Kind::Fatal, "Не удалось открыть или создать файл игроков " + kFile + ": " + reason +
                               ".",
              kTableUnusableStatus};
    case TableOpenOutcome::WriteFailed: {
      std::string text =
          "Файл игроков " + kFile + " поврежден, а восстановить его не удалось: " + reason + ".";
      if (!result.damagedCopy.empty()) {
        text += "\nКопия поврежденного файла сохранена как " + result.damagedCopy + ".";
      }
      return {Kind::Fatal, text, kTableUnusableStatus};
    }
    case TableOpenOutcome::IsLink:
      return {Kind::Fatal,
              "Файл игроков " + kFile +
                  " в этой папке — символическая ссылка, а не файл. Игра не открывает файл "
                  "игроков по ссылке и ничего не изменила.\nПоложите на место ссылки сам файл "
                  "или запустите игру из другой папки.",
              kTableUnusableStatus};
    case TableOpenOutcome::CreateFailed:
      return {
          Kind::Fatal,
          "Не удалось создать файл игроков " + kFile + ": " + reason + ".\n" + CreateAdvice(result),
          kTableUnusableStatus};
  }
  return {};
}

std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

std::string RatingWriteWarning(RatingWrite kind, const TableIoResult& result) {
  const bool settlement = kind == RatingWrite::Settlement;
  return "Не удалось записать " + std::string(settlement ? "расчет за игру" : "очки раунда") +
         " в файл игроков " + kFile + ": " + FailureText(result) +
         ".\nИгра продолжается, но пока причина не устранена, " +
         (settlement ? "расчеты за игру" : "очки раундов") + " в рейтинг не записываются: ни " +
         (settlement ? "этот" : "эти") +
         ", ни следующие. Когда запись снова получится, игра скажет об этом.";
}

std::string RatingWritesBackText(RatingWrite kind) {
  return std::string(kind == RatingWrite::Settlement ? "Расчеты за игру" : "Очки раундов") +
         " снова записываются в файл игроков " + kFile + ".";
}

std::string TableRestoredText() {
  return "Файл игроков " + kFile +
         " был удален из папки во время игры. Игра восстановила его из открытого файла, со "
         "всеми рейтингами, и продолжает записывать в него.";
}

std::string TableReplacedText() {
  return "Файл игроков " + kFile +
         " заменен другой программой. Игра не трогает новый файл: до конца этого запуска "
         "рейтинги не записываются и новые игроки не создаются.\nЗакройте игру и запустите ее "
         "снова, чтобы она открыла новый файл.";
}

void TableWriteReports::Add(RatingWrite kind, const TableIoResult& result) {
  restored_ = restored_ || result.restored;
  if (result.cause == TableFailure::Replaced) {
    replacedNow_ = true;
    return;
  }
  Pending& pending = pending_[static_cast<std::size_t>(kind)];
  pending.written = true;
  if (result.ok) return;
  if (pending.failures.insert({static_cast<int>(result.cause), result.error}).second) {
    pending.firstOfEach.push_back(result);
  }
}

std::vector<TableReport> TableWriteReports::Settle() {
  std::vector<TableReport> reports;
  if (restored_) reports.push_back({true, TableRestoredText()});
  if (replacedNow_ && !replacedTold_) {
    reports.push_back({true, TableReplacedText()});
    replacedTold_ = true;
  }
  for (const RatingWrite kind : {RatingWrite::Round, RatingWrite::Settlement}) {
    Pending& pending = pending_[static_cast<std::size_t>(kind)];
    std::set<Cause>& failing = failing_[static_cast<std::size_t>(kind)];
    if (!pending.written) continue;
    if (pending.failures.empty()) {
      if (!failing.empty()) reports.push_back({false, RatingWritesBackText(kind)});
    } else {
      for (const TableIoResult& result : pending.firstOfEach) {
        const Cause cause{static_cast<int>(result.cause), result.error};
        if (!failing.contains(cause)) reports.push_back({true, RatingWriteWarning(kind, result)});
      }
    }
    failing = std::move(pending.failures);
    pending = Pending{};
  }
  restored_ = false;
  replacedNow_ = false;
  return reports;
}

}  // namespace vistra
