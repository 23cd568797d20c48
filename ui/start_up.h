// What start-up tells the player about the player table it opened, and the application object
// that shows an error escaping an event handler instead of ending the game.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

#include "players/core/player_table.h"
#include "players/core/table_messages.h"

namespace vistra {

// Exit status when an error escapes start-up.
inline constexpr int kStartUpFailedStatus = 1;

struct TableNotice {
  enum class Kind { None, Information, Fatal };
  Kind kind = Kind::None;
  QString text;
  int exitStatus = 0;  // for a fatal notice: the program ends with it
};

// Nothing for a sound or new table; an information naming the kept copy of a rebuilt one; a
// fatal notice, with the reason, when the table is held elsewhere, a link or unusable (the
// wording is TableFileWords::OpenText's).
TableNotice TableOpenNotice(const TableOpenResult& result);

// The text of the error box for an exception that reached the event loop or start-up.
QString ErrorText(std::exception_ptr error);

// Runs deliver; an exception it throws is given to report as text and the event counts as not
// handled, so the loop goes on.
bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const QString&)>& report);

// Exit status for a command line the game cannot follow (an unknown --language).
inline constexpr int kBadCommandLineStatus = 64;

// The game in Russian, whatever the locale, and a palette whose texts all read, are in place
// before any window is built.
class VistraApplication : public QApplication {
 public:
  VistraApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The application's error box.
void ShowErrorBox(const QString& text);

}  // namespace vistra
