// Every text a window shows or tells assistive technology, gathered from its widgets, its menus
// and its actions, each with where it was found; and the ones among them that hold a Cyrillic
// letter, for the tests that want a window wholly in English.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <utility>
#include <vector>

#include "players/name_score_grid.h"
#include "ui/move_log.h"

namespace vistra::testing {

struct ShownText {
  QString where;  // the widget's class and object name, and which of its texts
  QString text;
};

inline bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

class ShownTexts {
 public:
  std::vector<ShownText> texts;

  void Add(const QString& where, const QString& text) {
    if (!text.isEmpty()) texts.push_back({where, text});
  }

  void Action(const QString& where, const QAction* action) {
    const QString at = where + " > " + (action->objectName().isEmpty() ? action->text()
                                                                          : action->objectName());
    Add(at + " text", action->text());
    Add(at + " toolTip", action->toolTip());
    Add(at + " statusTip", action->statusTip());
    Add(at + " whatsThis", action->whatsThis());
    if (action->menu() != nullptr) Widget(action->menu());
  }

  // The widget and everything below it: windows, dialogs and menus that are its children too.
  void Widget(const QWidget* w) {
    const QString at = QString::fromLatin1(w->metaObject()->className()) + " '" +
                       w->objectName() + "'";
    if (w->isWindow()) Add(at + " windowTitle", w->windowTitle());
    Add(at + " toolTip", w->toolTip());
    Add(at + " statusTip", w->statusTip());
    Add(at + " whatsThis", w->whatsThis());
    Add(at + " accessibleName", w->accessibleName());
    Add(at + " accessibleDescription", w->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(w)) Add(at + " text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      Add(at + " text", button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) Add(at + " title", group->title());
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
      Add(at + " text", line->text());
      Add(at + " placeholder", line->placeholderText());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) Add(at + " item", combo->itemText(i));
    }
    // A table, a list or any view: its model's headers and every cell's text, tooltip and what
    // is read aloud of it.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
        view != nullptr && view->model() != nullptr) {
      const QAbstractItemModel& model = *view->model();
      for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const int count = o == Qt::Horizontal ? model.columnCount() : model.rowCount();
        for (int i = 0; i < count && o == Qt::Horizontal; ++i) {
          Add(at + " header", model.headerData(i, o).toString());
        }
      }
      for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
          const QModelIndex index = model.index(r, c);
          for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                 int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)}) {
            Add(at + " cell", model.data(index, role).toString());
          }
        }
      }
    }
    if (const auto* grid = qobject_cast<const NameScoreGrid*>(w)) {
      for (int c = 0; c < 2; ++c) Add(at + " header", grid->HeaderText(c));
      for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c < 2; ++c) Add(at + " cell", grid->CellText(r, c));
        Add(at + " row toolTip", grid->RowToolTip(r));
      }
      Add(at + " current row read aloud", grid->CurrentRowDescription());
    }
    if (const auto* log = qobject_cast<const MoveLog*>(w)) Add(at + " text", log->toPlainText());
    if (const auto* edit = qobject_cast<const QTextEdit*>(w)) Add(at + " text", edit->toPlainText());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
      Add(at + " text", plain->toPlainText());
    }
    if (const auto* menu = qobject_cast<const QMenu*>(w)) Add(at + " title", menu->title());
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) {
      Add(at + " text", box->text());
      Add(at + " informativeText", box->informativeText());
      Add(at + " detailedText", box->detailedText());
    }
    for (const QAction* action : w->actions()) Action(at, action);
    for (const QObject* child : w->children()) {
      if (const auto* widget = qobject_cast<const QWidget*>(child)) Widget(widget);
    }
  }

  // The texts holding a Cyrillic letter, but for those allowed as they are (mnemonics aside).
  std::vector<ShownText> Cyrillic(const QStringList& allowed = {}) const {
    std::vector<ShownText> found;
    for (const ShownText& t : texts) {
      if (HasCyrillic(t.text) && !allowed.contains(QString(t.text).remove(QLatin1Char('&')))) {
        found.push_back(t);
      }
    }
    return found;
  }
};

inline ShownTexts TextsOf(const QWidget* w) {
  ShownTexts texts;
  texts.Widget(w);
  return texts;
}

}  // namespace vistra::testing
