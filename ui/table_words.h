// The table's words: why a place of the human's turn would not act, what a click on the felt
// does, the table's tooltip made of them, and the name assistive technology hears for the place
// the keyboard's focus is on. The engine says which (engine/table/table_help.h,
// keyboard_focus.h); the words are chosen here.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/table/keyboard_focus.h"
#include "engine/table/table_help.h"

namespace vistra {

class TableWords {
  Q_DECLARE_TR_FUNCTIONS(TableWords)

 public:
  // One sentence each, without its full stop; empty for None.
  static QString WhyNot(const WhyNotReason& reason);
  static QString Felt(FeltAction action);
  // The tooltip, with its full stop; empty when there is nothing to say. orderedBy names the
  // player whose queen ordered the suit, when it is known.
  static QString Tooltip(const TableTip& tip, const QString& orderedBy = {});
  // The ordered suit, and whose queen ordered it (when orderedBy is not empty).
  static QString OrderedSuit(SuitCode suit, const QString& orderedBy);
  // The place's name ("дама пик", "колода", "ваша метка", "масть: пики") and whether a click on
  // it acts now.
  static QString FocusPlace(const TableSituation& s, const TableFocus& focus);
};

}  // namespace vistra
