#pragma once

#include <tovrik_qt_export.h>

#include <string>

class QStackedWidget;
class QTableWidget;

namespace Tovrik::Qt {

// Removes every page; the pages are not deleted and keep the widget as parent.
TOVRIK_QT_EXPORT void clear(QStackedWidget* w);

// The first wholly selected row, or -1 when no whole row is selected.
TOVRIK_QT_EXPORT int selected_row(QTableWidget* t);

// The text of the cell's item; the item must exist.
TOVRIK_QT_EXPORT std::wstring text(QTableWidget* t, int row, int column);

// Sets the text of the cell's item. A cell without an item gets a new,
// non-editable one.
TOVRIK_QT_EXPORT void set_text(QTableWidget* t, int row, int column, std::wstring const& s);

}
