/*
 * Puts the outcome of opening the table, and exceptions that escape, into words for the player.
 * Events pass through VistraApplication::notify, which runs them under DeliverGuarded; what they
 * throw is worded by ErrorText and shown by ShowErrorBox.
 */
#include "ui/start_up.h"

#include <QLibraryInfo>
#include <QMessageBox>

#include <new>
#include <system_error>

#include "ui/readable_palette.h"

namespace vistra {

TableNotice TableOpenNotice(const TableOpenResult& result) {
  const TableOpenMessage message = TableOpenText(result);
  TableNotice notice;
  switch (message.kind) {
    // Returns before the copying below, so the text stays empty and the exit status 0.
    case TableOpenMessage::Kind::None: return notice;
    case TableOpenMessage::Kind::Information: notice.kind = TableNotice::Kind::Information; break;
    case TableOpenMessage::Kind::Fatal: notice.kind = TableNotice::Kind::Fatal; break;
  }
  notice.text = QString::fromStdString(message.text);
  notice.exitStatus = message.exitStatus;
  return notice;
}

QString ErrorText(std::exception_ptr error) {
  // The error must not be null. Both named library types derive from std::exception, so their
  // handlers have to stand before the general one.
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QString::fromUtf8("Недостаточно памяти.");
  } catch (const std::system_error& e) {
    // The library's words for it are English; the error number is worded like the table's.
    return QString::fromUtf8("Ошибка: %1.")
        .arg(QString::fromStdString(SystemErrorText(e.code().value())));
  } catch (const std::exception&) {
    // Its text is the library's English and means nothing to a player.
    return QString::fromUtf8("Внутренняя ошибка программы.");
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

QTranslator* InstallQtRussian(QCoreApplication& app, const QString& folder) {
  // The application owns the translator, which must outlive its installation; one that fails to
  // load or install is deleted at once.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

VistraApplication::VistraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  InstallQtRussian(*this, QtTranslationsFolder());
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
