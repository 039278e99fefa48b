#pragma once

#include <QItemDelegate>

class QTableWidget;

// Paints a palette cell: its small icon centred, greyed when the object may not be
// placed, in a thin frame; no selection or focus.
class Palette_item_delegate : public QItemDelegate
{
public:
    Palette_item_delegate(QObject* parent, QTableWidget* table);

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

private:
    QTableWidget* table_;
};
