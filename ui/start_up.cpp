#include "ui/start_up.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <new>
#include <system_error>

#include "players/table_file_words.h"
#include "ui/language.h"
#include "ui/readable_palette.h"

namespace vistra {

namespace {

class ErrorWords {
  Q_DECLARE_TR_FUNCTIONS(ErrorWords)

 public:
  static QString OutOfMemory() { return tr("Недостаточно памяти."); }
  static QString System(const QString& reason) { return tr("Ошибка: %1.").arg(reason); }
  static QString Internal() { return tr("Внутренняя ошибка программы."); }
  static QString Unknown() { return tr("Неизвестная ошибка."); }
};

}  // namespace

TableNotice TableOpenNotice(const TableOpenResult& result) {
  const TableOpenMessage message = TableOpenMessageOf(result);
  TableNotice notice;
  switch (message.kind) {
    case TableOpenMessage::Kind::None: return notice;
    case TableOpenMessage::Kind::Information: notice.kind = TableNotice::Kind::Information; break;
    case TableOpenMessage::Kind::Fatal: notice.kind = TableNotice::Kind::Fatal; break;
  }
  notice.text = TableFileWords::OpenText(result);
  notice.exitStatus = message.exitStatus;
  return notice;
}

QString ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return ErrorWords::OutOfMemory();
  } catch (const std::system_error& e) {
    // The library's words for it are English; the error number is worded like the table's.
    return ErrorWords::System(TableFileWords::SystemError(e.code().value()));
  } catch (const std::exception&) {
    // Its text is the library's English and means nothing to a player.
    return ErrorWords::Internal();
  } catch (...) {
    return ErrorWords::Unknown();
  }
}

bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const QString&)>& report) {
  try {
    return deliver();
  } catch (...) {
    report(ErrorText(std::current_exception()));
    return false;
  }
}

VistraApplication::VistraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  SetLanguage(Language::Russian);
  // The desktop's colours, with any text that would not stand out from its ground lifted.
  setPalette(ReadablePalette(palette()));
}

bool VistraApplication::notify(QObject* receiver, QEvent* event) {
  // The qualified call reaches the base class; an unqualified one would come back here without
  // end. While the error box is open its own event loop delivers through this method again.
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, ShowErrorBox);
}

void ShowErrorBox(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), "Vistra", text);
}

}  // namespace vistra
