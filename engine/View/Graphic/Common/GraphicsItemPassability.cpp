/*
 * Keeps one passability cell per map tile and paints a translucent fill and an opaque outline over
 * each exposed tile that is not passable. init sizes the cells to the map, all passable.
 * set_passability changes one cell and repaints only that tile. clear drops the cells, so paint
 * then finds no tiles.
 */
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>
#include <engine/View/Graphic/Common/Overlay_tiles.h>
#include <engine/Model/Matrix.h>

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace Korvane {
namespace {

// paint skips yes, so every value that reaches here other than no is drawn yellow.
QColor tint(Passability value)
{
    return value == no ? QColor(255, 0, 0) : QColor(255, 255, 0);
}

} // namespace

GraphicsItemPassability::GraphicsItemPassability()
    : tile_size_(-1, -1)
    , map_size_(-1, -1)
{
    setFlag(ItemUsesExtendedStyleOption);
}

void GraphicsItemPassability::init(QSizeF const& tile_size, QSize const& map_size)
{
    prepareGeometryChange();
    tile_size_ = tile_size;
    map_size_ = map_size;
    // A negative map size gives an empty matrix rather than a negative one.
    assign(&cells_, map_size.expandedTo(QSize(0, 0)), yes);
}

void GraphicsItemPassability::show(bool visible)
{
    setVisible(visible);
    update();
}

bool GraphicsItemPassability::holds(QPoint const& tile) const
{
    QSize const cells = size(cells_);
    return tile.x() >= 0 && tile.y() >= 0 && tile.x() < cells.width() && tile.y() < cells.height();
}

void GraphicsItemPassability::set_passability(QPoint const& tile, Passability value)
{
    if (!holds(tile))
        return;
    set(&cells_, tile, value);
    update(tile_rect(tile, tile_size_));
}

void GraphicsItemPassability::clear()
{
    cells_.clear();
}

QRectF GraphicsItemPassability::boundingRect() const
{
    return map_rect(tile_size_, map_size_);
}

void GraphicsItemPassability::paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget*)
{
    // The range is bounded by the cells rather than map_size_, so after clear() it is empty and
    // get() is never reached.
    QRect const tiles = exposed_tiles(option->exposedRect, tile_size_, size(cells_));
    for (int x = tiles.left(); x <= tiles.right(); ++x) {
        for (int y = tiles.top(); y <= tiles.bottom(); ++y) {
            QPoint const tile(x, y);
            Passability const value = get(cells_, tile);
            if (value == yes)
                continue;
            QColor colour = tint(value);
            // Alpha 64 of 255 lets the ground show through the fill. The outline is opaque, with a
            // cosmetic pen (width 0) one device pixel wide at any zoom.
            colour.setAlpha(64);
            painter->fillRect(tile_rect(tile, tile_size_), colour);
            colour.setAlpha(255);
            painter->setPen(QPen(colour, 0));
            painter->drawRect(tile_outline(tile, tile_size_));
        }
    }
}

} // namespace Korvane
