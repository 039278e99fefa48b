/*
 * Provides helpers for stacked and table widgets, converting cell text between QString and
 * std::wstring.
 */
#include <tovrik_qt/Widgets.h>

#include <tovrik_qt/Conversions.h>

#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QTableWidget>

namespace Tovrik::Qt {

void clear(QStackedWidget* w)
{
    // Index 0 is removed each time because every removal shifts the rest down; a rising index
    // would skip pages.
    while (w->count() > 0)
        w->removeWidget(w->widget(0));
}

int selected_row(QTableWidget* t)
{
    QModelIndexList const rows = t->selectionModel()->selectedRows(0);
    // selectedRows(0) lists a row only when all of its columns are selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

std::wstring text(QTableWidget* t, int row, int column)
{
    QTableWidgetItem const* item = t->item(row, column);
    Q_ASSERT(item);
    return wstr(item->text());
}

void set_text(QTableWidget* t, int row, int column, std::wstring const& s)
{
    if (QTableWidgetItem* item = t->item(row, column)) {
        item->setText(qstr(s));
        return;
    }
    auto* item = new QTableWidgetItem(qstr(s));
    // New items are made read-only; an item that already exists keeps its flags.
    item->setFlags(item->flags() & ~::Qt::ItemIsEditable);
    t->setItem(row, column, item);
}

}
