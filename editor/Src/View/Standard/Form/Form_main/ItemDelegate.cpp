/*
 * Paints the editor's list and table cells. In decoration-only mode it paints just the selection
 * fill and the item's centred picture. Otherwise QItemDelegate paints from a copy of the option
 * whose inactive highlight colours are the active ones. drawFocus replaces the base focus
 * rectangle and draws a frame only when focus_frame_ is set.
 */
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>

#include <QPainter>
#include <QPixmap>

namespace {

bool shows_selection(QStyleOptionViewItem const& option)
{
    // A selected cell counts only when the option also asks for its decoration to show the
    // selection.
    return option.showDecorationSelected && (option.state & QStyle::State_Selected);
}

}

ItemDelegate::ItemDelegate(QObject* parent, bool focus_frame, bool decoration_only)
    : QItemDelegate(parent)
    , focus_frame_(focus_frame)
    , decoration_only_(decoration_only)
{
}

void ItemDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option,
                         QModelIndex const& index) const
{
    if (decoration_only_) {
        paint_decoration(painter, option, index);
        return;
    }
    QStyleOptionViewItem copy(option);
    if (shows_selection(option)) {
        copy.palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                              option.palette.brush(QPalette::Active, QPalette::Highlight));
        copy.palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                              option.palette.brush(QPalette::Active, QPalette::HighlightedText));
    }
    QItemDelegate::paint(painter, copy, index);
}

void ItemDelegate::paint_decoration(QPainter* painter, QStyleOptionViewItem const& option,
                                    QModelIndex const& index) const
{
    if (shows_selection(option))
        painter->fillRect(option.rect, option.palette.brush(QPalette::Active, QPalette::Highlight));
    QPixmap const pixmap = decoration(option, index.data(Qt::DecorationRole));
    QRect const cell = option.rect;
    // A picture larger than its cell would spill over its neighbours.
    if (pixmap.isNull() || pixmap.width() > cell.width() || pixmap.height() > cell.height())
        return;
    // The picture is centred in the cell. For example, a 16-pixel picture in a 40-pixel cell
    // starts 12 pixels in.
    painter->drawPixmap(cell.left() + (cell.width() - pixmap.width()) / 2,
                        cell.top() + (cell.height() - pixmap.height()) / 2, pixmap);
}

void ItemDelegate::drawFocus(QPainter* painter, QStyleOptionViewItem const& option,
                             QRect const& rect) const
{
    if (!focus_frame_ || !(option.state & QStyle::State_HasFocus) || !rect.isValid())
        return;
    QColor const highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
    painter->save();
    // The frame uses the inverse of the active highlight, each channel being 255 minus its value.
    // For example, a highlight of (0, 120, 215) gives (255, 135, 40).
    painter->setPen(QColor(255 - highlight.red(), 255 - highlight.green(), 255 - highlight.blue(), 255));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
