#include "ui/start_up.h"

#include <QMessageBox>

#include <new>

namespace vistra {

TableNotice TableOpenNotice(const TableOpenResult& result) {
  const TableOpenMessage message = TableOpenText(result);
  TableNotice notice;
  switch (message.kind) {
    case TableOpenMessage::Kind::None: return notice;
    case TableOpenMessage::Kind::Information: notice.kind = TableNotice::Kind::Information; break;
    case TableOpenMessage::Kind::Fatal: notice.kind = TableNotice::Kind::Fatal; break;
  }
  notice.text = QString::fromStdString(message.text);
  notice.exitStatus = message.exitStatus;
  return notice;
}

QString ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QString::fromUtf8("Недостаточно памяти.");
  } catch (const std::exception& e) {
    return QString::fromUtf8("Ошибка: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    return QString::fromUtf8("Неизвестная ошибка.");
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

VistraApplication::VistraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VistraApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, ShowErrorBox);
}

void ShowErrorBox(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), "Vistra", text);
}

}  // namespace vistra
