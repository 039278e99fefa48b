/*
 * Draws a palette cell from its table item's small icon and placement message, skipping the
 * default item painting.
 */
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_item_delegate.h>

#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>

#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

Palette_item_delegate::Palette_item_delegate(QObject* parent, QTableWidget* table)
    : QItemDelegate(parent)
    , table_(table)
{
}

void Palette_item_delegate::paint(QPainter* painter, QStyleOptionViewItem const& option,
                                  QModelIndex const& index) const
{
    // The item is looked up in the table; an empty cell has none and paints nothing.
    QTableWidgetItem const* item = table_->item(index.row(), index.column());
    if (!item)
        return;
    QPixmap const icon = item->data(Palette_roles::small_icon).value<QPixmap>();
    // Without a small icon nothing is drawn, not even the frame.
    if (icon.isNull())
        return;
    QRect const rect = option.rect;
    painter->save();
    // The icon is centred: in a 80-wide cell a 64-wide icon starts 8 pixels in.
    painter->drawPixmap(rect.left() + (rect.width() - icon.width()) / 2,
                        rect.top() + (rect.height() - icon.height()) / 2, icon);
    // Any non-empty message washes the icon with translucent grey.
    if (!item->data(Palette_roles::message).value<std::string>().empty())
        painter->fillRect(rect, QColor(224, 224, 224, 128));
    // The frame's rectangle is shrunk by one pixel so that it stays inside the cell.
    painter->drawRect(QRect(rect.topLeft(), rect.bottomRight() - QPoint(1, 1)));
    painter->restore();
}
