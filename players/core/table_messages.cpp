/*
 * Turns the result of opening the player table, and of each later rating write, into text for the
 * player. A cause and its error number become a short phrase in FailureText, which leaves system
 * errors to SystemErrorText, and the longer messages set that phrase into whole sentences. These
 * functions keep no state. TableWriteReports does: it remembers what it has told, so one object
 * has to serve a whole run for repeats to stay silent.
 */
#include "players/core/table_messages.h"

#include <cerrno>

namespace vistra {
namespace {

// A std::string because the texts below start with a literal + kFile, and two C strings cannot be
// added. It is built during static initialisation, so no static initialiser elsewhere may call
// these functions.
const std::string kFile = PlayerTableFileName;

// Keys of TableWriteReports that belong to no kind of write.
constexpr int kRestoredKey = -1;
constexpr int kReplacedKey = -2;

}  // namespace

// The phrases start in lower case and have no full stop, because callers put them after a colon
// and add the stop themselves. An error not listed still shows its number: 22 gives "системная
// ошибка 22".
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

// The error number counts only for TableFailure::System. The switch has no default label, so a
// compiler that checks enum switches can point out a new cause that has no words yet.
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
      // The path is empty when no copy was kept, and then the sentence about it is left out.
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
      return {Kind::Fatal,
              "Не удалось создать файл игроков " + kFile + ": " + reason +
                  ".\nОсвободите место на диске или запустите игру из другой папки.",
              kTableUnusableStatus};
  }
  return {};
}

// Bytes are swapped one for one, which is harmless in UTF-8: the bytes of a Cyrillic letter are
// all 0x80 or above, so none can equal a line break.
std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

std::string RatingWriteWarning(RatingWrite kind, const TableIoResult& result) {
  const std::string operation = kind == RatingWrite::Settlement ? "расчет за игру" : "очки раунда";
  return "Не удалось записать " + operation + " в файл игроков " + kFile + ": " +
         FailureText(result) + ".\nИгра продолжается, но это изменение рейтинга не сохранено.";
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

// Gives zero, one or two texts, in the order to show them. For example, a Round write that
// restores the table and then fails with ENOSPC (28 on Linux) gives the restored text and a
// warning, stored under {-1, 0, 0} and {0, 1, 28}. The same failure in the next round gives
// nothing, while a settlement has the key {1, 1, 28} and is warned about once more.
std::vector<std::string> TableWriteReports::After(RatingWrite kind, const TableIoResult& result) {
  std::vector<std::string> texts;
  // Tested before ok, since a write can bring the table back and still fail. insert().second is
  // true only when the key is new, and a negative first number cannot clash with a RatingWrite
  // value (0 or 1).
  if (result.restored && told_.insert({kRestoredKey, 0, 0}).second) {
    texts.push_back(TableRestoredText());
  }
  if (result.ok) return texts;
  // One key serves both kinds of write: once the table is replaced every later write fails this
  // way, and the text already says that ratings are no longer written.
  if (result.cause == TableFailure::Replaced) {
    if (told_.insert({kReplacedKey, 0, 0}).second) texts.push_back(TableReplacedText());
    return texts;
  }
  if (told_.insert({static_cast<int>(kind), static_cast<int>(result.cause), result.error}).second) {
    texts.push_back(RatingWriteWarning(kind, result));
  }
  return texts;
}

}  // namespace vistra
