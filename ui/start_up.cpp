#include "ui/start_up.h"

#include <QMessageBox>

#include <new>

namespace vistra {

TableNotice TableOpenNotice(const TableOpenResult& result) {
  const QString file = QString::fromUtf8(PlayerTableFileName);
  const QString reason = QString::fromStdString(result.reason);
  switch (result.outcome) {
    case TableOpenOutcome::Accepted:
    case TableOpenOutcome::Created: return {};
    case TableOpenOutcome::Rebuilt:
      return {TableNotice::Kind::Information,
              QString::fromUtf8("Файл игроков %1 был поврежден и создан заново с компьютерными "
                                "игроками.\nКопия старого файла сохранена как %2.")
                  .arg(file, QString::fromStdString(result.damagedCopy)),
              0};
    case TableOpenOutcome::InUse:
      return {TableNotice::Kind::Fatal,
              QString::fromUtf8("Файл игроков %1 в этой папке занят другой запущенной копией "
                                "Vistra.\nЗакройте ее или запустите игру из другой папки.")
                  .arg(file),
              kTableUnusableStatus};
    case TableOpenOutcome::CannotOpen:
      return {TableNotice::Kind::Fatal,
              QString::fromUtf8("Не удалось открыть или создать файл игроков %1: %2.").arg(file,
                                                                                        reason),
              kTableUnusableStatus};
    case TableOpenOutcome::WriteFailed: {
      QString text =
          QString::fromUtf8("Файл игроков %1 поврежден, а восстановить его не удалось: %2.")
              .arg(file, reason);
      if (!result.damagedCopy.empty()) {
        text += QString::fromUtf8("\nКопия поврежденного файла сохранена как %1.")
                    .arg(QString::fromStdString(result.damagedCopy));
      }
      return {TableNotice::Kind::Fatal, text, kTableUnusableStatus};
    }
  }
  return {};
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
