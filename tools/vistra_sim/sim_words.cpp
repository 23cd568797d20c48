/*
 * Turns card codes, seat numbers and player table results into Russian text. FailureText supplies
 * the reason as a short phrase, going to SystemErrorText when the cause is an error of the system,
 * and TableOpenText and ReportText set that phrase into whole sentences. The functions keep no
 * state and print nothing: they return UTF-8 strings, some with line breaks between sentences, and
 * an empty one where there is nothing to tell. Reason phrases carry no capital and no final stop,
 * because the sentences around them add the punctuation.
 */
#include "tools/vistra_sim/sim_words.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "engine/rules/cards.h"

namespace vistra::sim {

namespace {

// The log's accusative of each rank, ending in a blank before the suit.
constexpr std::pair<RankCode, const char*> kRankWords[] = {
    {kRankSix, "шестерку "}, {kRankSeven, "семерку "}, {kRankEight, "восьмерку "},
    {kRankNine, "девятку "}, {kRankTen, "десятку "},   {kRankJack, "вальта "},
    {kRankQueen, "даму "},   {kRankKing, "короля "},   {kRankAce, "туза "},
};

// The log's genitive of each suit (its diamonds are "бубн").
constexpr std::pair<SuitCode, const char*> kSuitWords[] = {
    {kSpades, "пик"}, {kClubs, "треф"}, {kDiamonds, "бубн"}, {kHearts, "червей"}};

// Serves both word tables by a linear search on the code; a code found in neither place, such as
// -1, gives an empty string and not an error.
template <class Table>
std::string WordOf(const Table& table, int code) {
  const auto* found = std::find_if(std::begin(table), std::end(table),
                                   [code](const auto& entry) { return entry.first == code; });
  return found == std::end(table) ? std::string() : found->second;
}

// A std::string and not a plain literal, because the messages below join it to literals with +,
// which two literals do not allow. It is built during start-up, so other static initializers must
// not call these functions.
const std::string kFile = PlayerTableFileName;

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
    // The number is kept so that an unlisted error can still be looked up: EINVAL, 22 on Linux,
    // gives "системная ошибка 22".
    default: return "системная ошибка " + std::to_string(error);
  }
}

// What the player can do about a table that could not be made.
std::string CreateAdvice(const TableOpenResult& result) {
  // The error number is read only under the cause System. Other causes, and system errors not
  // listed here such as EACCES, end at the general advice to use another folder.
  if (result.cause == TableFailure::System) {
    switch (result.error) {
      case ENOSPC: return "Освободите место на диске или запустите игру из другой папки.";
      case EDQUOT:
        return "Освободите место в пределах дисковой квоты или запустите игру из другой папки.";
      case EFBIG:
        return "Снимите ограничение на размер файлов (ulimit -f) или запустите игру из другой "
               "папки.";
      default: break;
    }
  }
  return "Запустите игру из другой папки.";
}

}  // namespace

std::string MoveLogLine(const std::string& name, int rank, int extra) {
  // The rank is tested first because it decides what extra means: a suit after a play, a count
  // after a draw. With the name "Анна", kRankAce and kSpades give "Анна бросает туза пик", while
  // -1 and 2 give "Анна берет 2 карты и пропускает ход".
  if (rank != -1) return name + " бросает " + WordOf(kRankWords, rank) + WordOf(kSuitWords, extra);
  // The count is not inflected: "карты" whatever the number.
  if (extra != -1) return name + " берет " + std::to_string(extra) + " карты и пропускает ход";
  return name + " пропускает ход";
}

std::string TurnCaption(int seat, const std::string& name) {
  return seat < 0 ? "Нужна раздача карт" : "Ходит " + name;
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
    // Shares the closing phrase with values outside the enum, so a sentence that ends in the
    // reason is not left with nothing after its colon.
    case TableFailure::NoFailure: break;
  }
  return "причина неизвестна";
}

std::string TableOpenText(const TableOpenResult& result) {
  // Worked out before the switch, though only CannotOpen, WriteFailed and CreateFailed use it.
  const std::string reason = FailureText(result.cause, result.error);
  switch (result.outcome) {
    case TableOpenOutcome::Accepted:
    case TableOpenOutcome::Created: return {};
    // The copy's name goes in untested, so this outcome relies on damagedCopy being filled.
    case TableOpenOutcome::Rebuilt:
      return "Файл игроков " + kFile +
             " был поврежден и создан заново с компьютерными игроками.\nКопия старого файла "
             "сохранена как " +
             result.damagedCopy + ".";
    case TableOpenOutcome::Recovered:
      return "Файла игроков " + kFile +
             " в папке не было, но рядом с ним лежала его полная копия: игру остановили, когда "
             "она возвращала файл на место.\nФайл восстановлен из этой копии со всеми игроками и "
             "рейтингами.";
    case TableOpenOutcome::InUse:
      return "Файл игроков " + kFile +
             " в этой папке занят другой запущенной копией Vistra.\nЗакройте ее или запустите "
             "игру из другой папки.";
    case TableOpenOutcome::CannotOpen:
      return "Не удалось открыть или создать файл игроков " + kFile + ": " + reason + ".";
    case TableOpenOutcome::WriteFailed: {
      std::string text =
          "Файл игроков " + kFile + " поврежден, а восстановить его не удалось: " + reason + ".";
      // Here a copy may not have been made, so its sentence is added only when there is a name to
      // give.
      if (!result.damagedCopy.empty()) {
        text += "\nКопия поврежденного файла сохранена как " + result.damagedCopy + ".";
      }
      return text;
    }
    case TableOpenOutcome::IsLink:
      return "Файл игроков " + kFile +
             " в этой папке — символическая ссылка, а не файл. Игра не открывает файл игроков "
             "по ссылке и ничего не изменила.\nПоложите на место ссылки сам файл или запустите "
             "игру из другой папки.";
    case TableOpenOutcome::CreateFailed:
      // Reason and advice come from the same result and so agree: ENOSPC gives "на диске нет
      // места", then the advice to free space.
      return "Не удалось создать файл игроков " + kFile + ": " + reason + ".\n" +
             CreateAdvice(result);
  }
  return {};
}

std::string ReportText(const TableReport& report) {
  // Chooses the nouns for the WriteFailed and WritesBack texts; Restored and Replaced read the
  // same for either kind of write.
  const bool settlement = report.write == RatingWrite::Settlement;
  switch (report.kind) {
    case TableReport::Kind::Restored:
      return "Файл игроков " + kFile +
             " был удален из папки во время игры. Игра восстановила его из открытого файла, со "
             "всеми рейтингами, и продолжает записывать в него.";
    case TableReport::Kind::Replaced: {
      std::string text = "Файл игроков " + kFile +
                         " заменен другой программой. Игра не трогает новый файл: до конца этого "
                         "запуска рейтинги не записываются и новые игроки не создаются.\nЗакройте "
                         "игру и запустите ее снова, чтобы она открыла новый файл.";
      if (!report.failure.keptCopy.empty()) {
        text += "\nФайл, с которым игра работала, больше нигде не лежал: он со всеми игроками и "
                "рейтингами сохранен как " + report.failure.keptCopy + ".";
      }
      return text;
    }
    case TableReport::Kind::WriteFailed:
      // The words chosen by settlement must change together: "этот" agrees with the singular
      // "расчет", "эти" with the plural "очки". The first is wrapped in std::string so that the +
      // after it has a string to join to.
      return "Не удалось записать " + std::string(settlement ? "расчет за игру" : "очки раунда") +
             " в файл игроков " + kFile + ": " + FailureText(report.failure) +
             ".\nИгра продолжается, но пока причина не устранена, " +
             (settlement ? "расчеты за игру" : "очки раундов") + " в рейтинг не записываются: ни " +
             (settlement ? "этот" : "эти") +
             ", ни следующие. Когда запись снова получится, игра скажет об этом.";
    // Keeps the promise that closes the WriteFailed text, to say when writing works again.
    case TableReport::Kind::WritesBack:
      return std::string(settlement ? "Расчеты за игру" : "Очки раундов") +
             " снова записываются в файл игроков " + kFile + ".";
  }
  return {};
}

// A clause and not a sentence, without capital or final stop; why is added as given, so a phrase
// from FailureText fits after the colon.
std::string BotNotAddedText(const std::string& name, const std::string& why) {
  return "не удалось добавить игрока " + name + " в файл игроков " + kFile + ": " + why;
}

}  // namespace vistra::sim
