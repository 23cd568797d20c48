// The words of what the player is told about the player table: the reasons a read or write
// failed, the start-up messages and the reports after rating writes (players/core/
// table_messages.h says which), in the language in use.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "players/core/player_table.h"
#include "players/core/table_messages.h"

namespace vistra {

class TableFileWords {
  Q_DECLARE_TR_FUNCTIONS(TableFileWords)

 public:
  // The system's reason for an error number, as a short phrase.
  static QString SystemError(int error);
  // Why a read or write failed, as a short phrase; never names a record.
  static QString Failure(TableFailure cause, int error);
  static QString Failure(const TableIoResult& result) { return Failure(result.cause, result.error); }
  // What start-up says about the table it opened; empty when it says nothing.
  static QString OpenText(const TableOpenResult& result);
  // A report after the rating writes of an input.
  static QString Report(const TableReport& report);
  // The table had been deleted and was written back.
  static QString Restored();
};

}  // namespace vistra
